#pragma once
// Skill triggers that play and stop sounds: "playsound" plays a clip drawn
// at random from its group on a source of the caster, its own or a pooled
// emitter placed at or on it; "stopsound" stops a source by name.  The
// sources of one run are shared by name through the instance's AudioManager.

#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Common/Foundation/Helper.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

// What a PlaySoundTriger holds while its skill runs; a copy starts it fresh,
// with a clip draw seeded of its own from the battle's seeded generator, so
// that copies do not pick in step and a seed gives one battle.
struct PlaySoundTrigerRun {
    std::mt19937 m_Random{static_cast<std::uint32_t>(Helper::Random::Next(std::numeric_limits<int>::max()))};
    Engine::ObjectRef<Engine::AudioSource> m_AudioSource;
    // The pool's hand-out of the source's object (0: not pooled).
    std::uint64_t m_AudioSourceHandOut = 0;
    bool m_IsResourcePreloaded = false;
};

class PlaySoundTriger final : public ClonableWith<PlaySoundTriger, AbstractSkillTriger>,
                              private TrigerRunState<PlaySoundTrigerRun> {
public:
    // The name under which the caster's own audio source is registered.
    static const std::string DefaultAudioName;

    void Reset() override;
    // A fresh run state, with a clip draw seeded anew as a new copy's is.
    void Renew() override { RenewState(); }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    // Read-back of the loaded values.
    const std::string& Name() const { return m_Name; }
    const std::vector<std::string>& AudioGroup() const { return m_AudioGroup; }
    float Volume() const { return m_volume; }
    bool IsBoneSound() const { return m_IsBoneSound; }
    bool IsAttach() const { return m_IsAttach; }
    const Engine::Vector3& Position() const { return m_Position; }
    // The source of the current run; null before its first tick.
    Engine::AudioSource* RunSource() const { return UsableSource(); }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    void PreloadResource(Engine::GameObject* caster, SkillInstance& instance);
    Engine::AudioSource* CreateNewAudioSource(Engine::GameObject* caster);
    const std::string& PickClipPath();
    void UseSource(Engine::AudioSource* source);
    // The source of this run, or null once the pool has taken its emitter back.
    Engine::AudioSource* UsableSource() const;

    std::string m_Name;
    std::string m_AudioSourceName;
    // Milliseconds, counted with the start time.
    std::int64_t m_AudioSourceLifeTime = 0;
    std::vector<std::string> m_AudioGroup;
    bool m_IsNeedCollide = false;
    float m_volume = 1.0f;
    bool m_IsBoneSound = false;
    Engine::Vector3 m_Position = Engine::Vector3::Zero();
    std::string m_BoneName;
    bool m_IsAttach = true;
};

class StopSoundTrigger final : public ClonableWith<StopSoundTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_Name;
};
