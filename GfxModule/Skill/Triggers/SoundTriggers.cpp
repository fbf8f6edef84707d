#include "GfxModule/Skill/Triggers/SoundTriggers.h"

#include "Common/Foundation/ClientException.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

const std::string PlaySoundTriger::DefaultAudioName = "default";

PlaySoundTriger::PlaySoundTriger() { }

std::unique_ptr<ISkillTriger> PlaySoundTriger::Clone() const
{
    throw ClientException("not built yet: PlaySoundTriger::Clone");
}

bool PlaySoundTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: PlaySoundTriger::Execute");
}

void PlaySoundTriger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: PlaySoundTriger::Load");
}

void PlaySoundTriger::Reset() { throw ClientException("not built yet: PlaySoundTriger::Reset"); }

void PlaySoundTriger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: PlaySoundTriger::Load");
}

void PlaySoundTriger::PreloadResource(Engine::GameObject*, SkillInstance&)
{
    throw ClientException("not built yet: PlaySoundTriger::PreloadResource");
}

Engine::AudioSource* PlaySoundTriger::CreateNewAudioSource(Engine::GameObject*)
{
    throw ClientException("not built yet: PlaySoundTriger::CreateNewAudioSource");
}

const std::string& PlaySoundTriger::PickClipPath()
{
    throw ClientException("not built yet: PlaySoundTriger::PickClipPath");
}

std::unique_ptr<ISkillTriger> StopSoundTrigger::Clone() const
{
    throw ClientException("not built yet: StopSoundTrigger::Clone");
}

bool StopSoundTrigger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: StopSoundTrigger::Execute");
}

void StopSoundTrigger::Load(const ScriptableData::CallData&)
{
    throw ClientException("not built yet: StopSoundTrigger::Load");
}
