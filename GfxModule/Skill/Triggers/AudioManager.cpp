#include "GfxModule/Skill/Triggers/AudioManager.h"

#include "Common/Foundation/ClientException.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

AudioManager* AudioManager::Find(SkillInstance&) { throw ClientException("not built yet: AudioManager::Find"); }

void AudioManager::AddAudioSource(const std::string&, Engine::AudioSource*)
{
    throw ClientException("not built yet: AudioManager::AddAudioSource");
}

Engine::AudioSource* AudioManager::GetAudioSource(const std::string&) const
{
    throw ClientException("not built yet: AudioManager::GetAudioSource");
}

bool AudioManager::Contains(const std::string&) const
{
    throw ClientException("not built yet: AudioManager::Contains");
}
