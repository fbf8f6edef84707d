/*
 * Keeps named audio sources for one skill instance and finds them by a linear search, first
 * through a small inline array, then through an overflow list. Adding, reading and testing a name
 * share that search, so a name registered with a null source still counts as present while reading
 * it gives null.
 */
#include "GfxModule/Skill/Triggers/AudioManager.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "SkillSystem/SkillInstance.h"

AudioManager* AudioManager::Find(SkillInstance& instance) { return instance.CustomDatas().GetData<AudioManager>(); }

const AudioManager::AudioEntry* AudioManager::FindEntry(const std::string& name) const
{
    for (std::size_t i = 0; i < m_EntryCount; ++i)
        if (m_Entries[i].Name == name)
            return &m_Entries[i];
    for (const AudioEntry& entry : m_MoreEntries)
        if (entry.Name == name)
            return &entry;
    return nullptr;
}

void AudioManager::AddAudioSource(const std::string& name, Engine::AudioSource* source)
{
    if (FindEntry(name) != nullptr)
        return;
    // This id is compared again in GetAudioSource; 0 turns the comparison off.
    const std::uint64_t handOut = source ? ResourceSystem::HandOutId(&source->GetGameObject()) : 0;
    AudioEntry entry{name, Engine::ObjectRef<Engine::AudioSource>(source), handOut};
    // Entries are not removed, so the array fills first: with four names stored, the fifth goes to
    // the list.
    if (m_EntryCount < c_InlineEntries)
        m_Entries[m_EntryCount++] = std::move(entry);
    else
        m_MoreEntries.push_back(std::move(entry));
}

Engine::AudioSource* AudioManager::GetAudioSource(const std::string& name) const
{
    const AudioEntry* entry = FindEntry(name);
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

bool AudioManager::Contains(const std::string& name) const { return FindEntry(name) != nullptr; }
