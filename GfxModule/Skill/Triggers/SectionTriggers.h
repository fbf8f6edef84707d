#pragma once
// The triggers that steer a running skill and its dialogue with the logic:
// break windows, section jumps on conditions, an early section end, taps
// turned into skill messages, the forbid-next-skill and lock-input reports,
// and the order to the caster's summons to cast a skill.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameObjects/Skills/SkillInfo.h"
#include "GfxModule/Skill/BeHitState.h"
#include "GfxModule/Skill/GfxSkillTriger.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/TrigerRunState.h"

// A message and the wait before the next one may be sent (the cross trigger's list).
struct MessageConfig {
    std::string Message;
    std::int64_t NextMessageInterval = 0;
};

// A test of a "gotosection" block; holds loaded values only, so clones share it.
class Condition {
public:
    virtual ~Condition() = default;
    virtual void Load(const ScriptableData::CallData& callData);
    virtual bool IsSatisfied(Engine::GameObject* obj, SkillInstance& instance) const;
};

// "targetcondition"(need target): whether the run has chosen a target.
class TargetCondition final : public Condition {
public:
    void Load(const ScriptableData::CallData& callData) override;
    bool IsSatisfied(Engine::GameObject* obj, SkillInstance& instance) const override;

    bool m_IsNeedTarget = false;
};

// "statecondition"(equals, state name): the caster's graphic hit state.
class StateCondition final : public Condition {
public:
    void Load(const ScriptableData::CallData& callData) override;
    bool IsSatisfied(Engine::GameObject* obj, SkillInstance& instance) const override;

    bool m_IsEquals = false;
    BeHitState m_TargetState = BeHitState::kDefault;
};

// "flycondition" / "groundcondition"(height, include hit states): the
// caster's height above the ground.
class HeightCondition final : public Condition {
public:
    explicit HeightCondition(bool isJudgeFly)
        : m_IsJudgeFly(isJudgeFly)
    { }
    void Load(const ScriptableData::CallData& callData) override;
    bool IsSatisfied(Engine::GameObject* obj, SkillInstance& instance) const override;

    bool m_IsIncludeBehitState = false;
    bool m_IsJudgeFly;
    float m_Height = 0.0f;
};

// "addbreaksection"(type, window start, window end [, interrupt]) with an
// optional "sendmessage"(message) block.  The window start is the start time.
class BreakSectionTrigger final : public GfxSkillTriger<BreakSectionTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    int m_BreakType = 0;
    std::int64_t m_EndTime = 0;
    bool m_IsInterrupt = true;
    std::string m_SkillGoOnMessage;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;
};

// "removebreaksection"(type).
class RemoveBreakSectionTrigger final : public GfxSkillTriger<RemoveBreakSectionTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    int m_BreakType = 0;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// "gotosection"(start, section index, remain time) with an optional block of conditions.
class GotoSectionTrigger final : public GfxSkillTriger<GotoSectionTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;
    bool IsConditionTriggered(Engine::GameObject* sender, SkillInstance& instance) const;

    int m_SectionNum = -1;
    std::int64_t m_RemainTime = 0;
    bool m_IsHaveCondition = false;
    std::vector<std::shared_ptr<const Condition>> m_Conditions;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;
};

// "stopcursection"(start).
class StopCurSectionTrigger final : public GfxSkillTriger<StopCurSectionTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// "oninput"(start, remain, interval, max count, require count, message,
// require message): the player's taps become skill messages; taps missing
// at the end of the span are sent as the require message.
// The taps an OnInputTrigger counted in its run; a copy starts them fresh.
struct OnInputTriggerRun {
    int m_CurCount = 0;
    std::int64_t m_NextTriggerTime = 0;
};

class OnInputTrigger final : public GfxSkillTriger<OnInputTrigger>, private TrigerRunState<OnInputTriggerRun> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;
    void Reset() override;
    static void StoreTouchPos(Engine::GameObject* obj);
    static Engine::Vector3 CalcScenePos(Engine::GameObject* obj, const Engine::Vector3& p);

    std::int64_t m_RemainTime = 0;
    std::int64_t m_TriggerInterval = 0;
    int m_MaxCount = 0;
    int m_RequireCount = 0;
    std::string m_Message;
    std::string m_RequireMessage;
    using OnInputTriggerRun::m_CurCount;
    using OnInputTriggerRun::m_NextTriggerTime;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void SupplementCount(SkillInstance& instance) const;
};

// "forbidnextskill"(start).
class ForbidNextSkillTrigger final : public GfxSkillTriger<ForbidNextSkillTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// "addlockinputtime"(category, lock ms).
class AddLockInputTimeTrigger final : public GfxSkillTriger<AddLockInputTimeTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    SkillCategory m_SkillCategory = SkillCategory::kNone;
    // Seconds.
    float m_LockInputTime = 0.0f;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// "sonreleaseskill"(start, sign for skill, skill id).
class SonReleaseSkillTrigger final : public GfxSkillTriger<SonReleaseSkillTrigger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    int m_signforskill = 0;
    int m_SkillId = 0;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};
