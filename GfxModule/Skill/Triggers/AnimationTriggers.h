#pragma once
// The triggers that drive the caster's animations: play a clip, change a
// clip's speed, play a clip on a named part, tell the logic the next
// cross-fade time, and hold a clip at a lock speed for a moment (the stop
// of a landing hit), optionally slowing the skill's own time with it.

#include <cstdint>
#include <optional>
#include <string>

#include "GfxModule/Skill/GfxSkillTriger.h"
#include "Platform/Engine/Animation/AnimationCurve.h"
#include "SkillSystem/TrigerRunState.h"

// "animation"(name [, start]) with an optional block of settings.
class AnimationTriger final : public GfxSkillTriger<AnimationTriger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    std::string m_AnimName;
    float m_Speed = 1.0f;
    bool m_IsEffectSkillTime = false;
    float m_Weight = 1.0f;
    int m_Layer = 0;
    int m_WrapMode = 8;
    int m_PlayMode = 0;
    int m_BlendMode = 0;
    std::string m_MixingNode;
    std::int64_t m_CrossFadeTime = 300;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;
};

// "setanimspeed"(start, name, speed [, affects skill time]).
class AnimationSpeedTrigger final : public GfxSkillTriger<AnimationSpeedTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    std::string m_AnimName;
    float m_Speed = 1.0f;
    bool m_IsEffectSkillTime = false;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// "playpartanimation"(start, part, clip [, wrap mode [, speed [, fade seconds]]]).
class PlayPartAnimTrigger final : public GfxSkillTriger<PlayPartAnimTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    std::string m_PartName;
    std::string m_AnimName;
    int m_WrapMode = 1;
    float m_AnimSpeed = 1.0f;
    float m_FadeLength = 0.0f;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// "setcross2othertime"(start, "stand" or "run", fade ms).
class SetCrossFadeTimeTrigger final : public GfxSkillTriger<SetCrossFadeTimeTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    std::string m_TargetAnimType;
    // Seconds.
    float m_CrossFadeTime = 0.0f;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// "lockframe"(start, name, need collide, lock speed, lock time, after-lock
// speed, restore time [, affects skill time, effect, move, skill speeds])
// with an optional block of "keyframe" sub-calls for the restore curve.
// Measured in game time, so the skill's own time scale does not stretch it.
// What a LockFrameTriger holds while its skill runs: when the lock began
// and the scales it found, so that a reset in the middle of it can put them
// back (the instance owns this trigger).  A copy starts it fresh, so a copy
// never puts back the scales of another trigger's instance.
struct LockFrameTrigerRun {
    bool m_IsInited = false;
    float m_WorldStartTime = 0.0f;
    bool m_HasChangedScales = false;
    SkillInstance* m_Instance = nullptr;
    float m_SavedSkillScale = 1.0f;
    float m_SavedEffectScale = 1.0f;
    float m_SavedMoveScale = 1.0f;
};

class LockFrameTriger final : public GfxSkillTriger<LockFrameTriger>, private TrigerRunState<LockFrameTrigerRun> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;
    void Reset() override;
    void Init();
    using AbstractSkillTriger::Init;
    void SetSkillTimeScale(SkillInstance& instance, float effectSpeed, float moveSpeed, float skillSpeed);

    std::string m_AnimName;
    bool m_IsNeedCollide = false;
    float m_LockSpeed = 0.0f;
    std::int64_t m_LockTime = 0;
    float m_AfterLockAnimSpeed = 1.0f;
    float m_AfterLockEffectSpeed = 1.0f;
    float m_AfterLockMoveSpeed = 1.0f;
    float m_AfterLockSkillSpeed = 1.0f;
    std::int64_t m_RestoreTime = 0;
    bool m_IsEffectSkillTime = false;
    using LockFrameTrigerRun::m_IsInited;
    using LockFrameTrigerRun::m_WorldStartTime;
    std::optional<Engine::AnimationCurve> m_Curve;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    static void SetParticleSpeed(SkillInstance& instance, float speed);
};
