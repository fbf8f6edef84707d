#pragma once
// The audio sources that the sound triggers of one running skill instance
// play on, by name, kept in the instance's CustomDatas.  The first
// registration of a name wins, a missing source included.  The sources
// belong to the caster or to pooled emitters; a source on an emitter that
// the pool has taken back reads as none.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Object.h"

class SkillInstance;

class AudioManager {
public:
    // The instance's manager, or null.
    static AudioManager* Find(SkillInstance& instance);

    // Adds the pair unless the name is present already; source may be null.
    void AddAudioSource(const std::string& name, Engine::AudioSource* source);
    // The source under the name, or null.
    Engine::AudioSource* GetAudioSource(const std::string& name) const;
    bool Contains(const std::string& name) const;

private:
    struct AudioEntry {
        std::string Name;
        Engine::ObjectRef<Engine::AudioSource> Source;
        // The pool's hand-out of the source's object when it was added (0: not pooled).
        std::uint64_t HandOut = 0;
    };
    const AudioEntry* FindEntry(const std::string& name) const;

    // A run names few sources (the caster's own and an emitter or two):
    // the first ones are kept in the manager itself, any more in a list.
    static constexpr std::size_t c_InlineEntries = 4;
    std::array<AudioEntry, c_InlineEntries> m_Entries;
    std::size_t m_EntryCount = 0;
    std::vector<AudioEntry> m_MoreEntries;
};
