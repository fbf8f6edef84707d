#include "GfxModule/Skill/Triggers/AudioManager.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "SkillSystem/SkillInstance.h"

AudioManager* AudioManager::Find(SkillInstance& instance) { return instance.CustomDatas().GetData<AudioManager>(); }

void AudioManager::AddAudioSource(const std::string& name, Engine::AudioSource* source)
{
    if (m_AudioDict.ContainsKey(name))
        return;
    const std::uint64_t handOut = source ? ResourceSystem::HandOutId(&source->GetGameObject()) : 0;
    m_AudioDict.Set(name, AudioEntry{Engine::ObjectRef<Engine::AudioSource>(source), handOut});
}

Engine::AudioSource* AudioManager::GetAudioSource(const std::string& name) const
{
    const AudioEntry* entry = m_AudioDict.Find(name);
    if (!entry)
        return nullptr;
    Engine::AudioSource* source = entry->Source.Get();
    if (!source)
        return nullptr;
    // An emitter that the pool has taken back may already play for someone else.
    if (entry->HandOut != 0 && ResourceSystem::HandOutId(&source->GetGameObject()) != entry->HandOut)
        return nullptr;
    return source;
}

bool AudioManager::Contains(const std::string& name) const { return m_AudioDict.ContainsKey(name); }
