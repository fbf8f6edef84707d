#pragma once
// The smaller triggers of the damage family: impacts applied without a hit
// test ("addimpacttoself", "addimpacttotarget"), resets of the run's damage
// pool ("cleardamagepool", "cleardamagestate"), holding and releasing the
// chosen target ("grabtarget"), the palm buttons ("palmhit") and the watch
// on hits taken during a parry window ("parrycheck", "parrycheckover").

#include <cstdint>
#include <memory>
#include <string>

#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerLink.h"
#include "SkillSystem/TrigerRunState.h"

class SkillInstance;

// The last attacker of a parrying caster, kept in the run's data bag for
// "facetoattacker".
class GameObjectBox {
public:
    GameObjectBox() = default;
    explicit GameObjectBox(Engine::GameObject* obj)
        : myGameObject(obj)
    { }
    Engine::GameObject* MyGameObject() const { return myGameObject.Get(); }

private:
    Engine::ObjectRef<Engine::GameObject> myGameObject;
};

// The palm button pressed last.
enum class SignForMagicEx : int { None = 0, Left = 1, Right = 2 };

// The two add-impact keywords differ only in who receives the impact.
class AddImpactTrigger : public AbstractSkillTriger {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) final;
    int ImpactId() const { return m_ImpactId; }
    std::int64_t RemainTime() const { return m_RemainTime; }

protected:
    void Load(const ScriptableData::CallData& callData) final;
    // Null when there is nobody to receive it this time.
    virtual Engine::GameObject* Receiver(Engine::GameObject* sender, SkillInstance& instance) const = 0;

private:
    int m_ImpactId = 0;
    std::int64_t m_RemainTime = -1;
};

class AddImpactToSelfTrigger final : public ClonableWith<AddImpactToSelfTrigger, AddImpactTrigger> {
protected:
    Engine::GameObject* Receiver(Engine::GameObject* sender, SkillInstance&) const override { return sender; }
};

// The receiver is the target the skill chose last (its move-target record).
class AddImpactToTargetTrigger final : public ClonableWith<AddImpactToTargetTrigger, AddImpactTrigger> {
protected:
    Engine::GameObject* Receiver(Engine::GameObject* sender, SkillInstance& instance) const override;
};

// A trigger that acts once, at its start time (p0), for a caster that exists.
class OnceAtStartTrigger : public AbstractSkillTriger {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) final;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    virtual void Act(Engine::GameObject& sender, SkillInstance& instance) = 0;
};

class ClearDamagePoolTrigger final : public ClonableWith<ClearDamagePoolTrigger, OnceAtStartTrigger> {
protected:
    void Act(Engine::GameObject& sender, SkillInstance& instance) override;
};

class ClearDamageStateTrigger final : public ClonableWith<ClearDamageStateTrigger, OnceAtStartTrigger> {
protected:
    void Act(Engine::GameObject& sender, SkillInstance& instance) override;
};

class ParryCheckOverTrigger final : public ClonableWith<ParryCheckOverTrigger, OnceAtStartTrigger> {
protected:
    void Act(Engine::GameObject& sender, SkillInstance& instance) override;
};

// What a GrabTargetTrigger holds while its skill runs; a copy starts it fresh.
struct GrabTargetTriggerRun {
    bool m_IsInited = false;
};

class GrabTargetTrigger final : public ClonableWith<GrabTargetTrigger, AbstractSkillTriger>,
                                private TrigerRunState<GrabTargetTriggerRun> {
public:
    void Reset() override { m_IsInited = false; }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    using AbstractSkillTriger::Init;
    // Marks the run started; whether the object may be grabbed (no super
    // armour, or no record).
    bool Init(Engine::GameObject* obj);
    static bool IsGameObjectSupperArmer(Engine::GameObject* obj);

    bool IsGrab() const { return m_IsGrab; }
    const std::string& SourceNode() const { return m_SourceNode; }
    const std::string& TargetNode() const { return m_TargetNode; }
    std::int64_t UpdateTime() const { return m_UpdateTime; }

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool m_IsGrab = false;
    std::string m_SourceNode;
    std::string m_TargetNode;
    std::int64_t m_UpdateTime = 0;
};

// What a PalmHitTrigger holds while its skill runs; a copy starts it fresh.
struct PalmHitTriggerRun {
    bool m_IsInited = false;
    PublishSubscribeSystem::Receipt m_EventLeft;
    PublishSubscribeSystem::Receipt m_EventRight;
    SkillInstance* m_skillinstance = nullptr;
    SignForMagicEx m_LastButton = SignForMagicEx::None;
};

class PalmHitTrigger final : public ClonableWith<PalmHitTrigger, AbstractSkillTriger>,
                             private TrigerRunState<PalmHitTriggerRun> {
public:
    PalmHitTrigger() = default;
    // A copy starts without the button subscriptions of the run.
    PalmHitTrigger(const PalmHitTrigger&) = default;
    ~PalmHitTrigger() override;

    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    // The palm buttons.
    void Left();
    void Right();

    std::int64_t RemainTime() const { return m_RemainTime; }
    const std::string& LeftMessage() const { return m_LeftMessage; }
    const std::string& RightMessage() const { return m_RightMessage; }
    SignForMagicEx LastButton() const { return m_LastButton; }

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void Unsubscribe();

    std::int64_t m_RemainTime = 0;
    std::string m_LeftMessage = "left";
    std::string m_RightMessage = "right";
};

// What a ParryCheckTrigger holds while its skill runs; a copy starts it fresh.
struct ParryCheckTriggerRun {
    std::int64_t m_LastCheckTime = 0;
    bool m_IsFirstCheck = true;
    bool m_IsInited = false;
    bool m_Counterattack = false;
    std::int64_t m_AddBlockTime = 0;
    SkillInstance* m_SkillInstance = nullptr;
};

class ParryCheckTrigger final : public ClonableWith<ParryCheckTrigger, AbstractSkillTriger>,
                                private TrigerRunState<ParryCheckTriggerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    // The caster's hit-release hook while the watch runs.
    void CheckHitCanRelease(Engine::GameObject* attacker, int impactId);

    std::int64_t RemainTime() const { return m_RemainTime; }
    std::int64_t CheckDelay() const { return m_CheckDelay; }
    const std::string& MessageParryTrue() const { return m_MessageParryTrue; }
    const std::string& MessageParryFalse() const { return m_MessageParryFalse; }
    bool HasCounterattack() const { return m_BlockMeaning; }
    const std::string& CounterattackMessage() const { return m_CAMessage; }
    std::int64_t CounterattackStartTime() const { return m_CAStartTime; }
    std::int64_t CounterattackRemainTime() const { return m_CARemainTime; }
    bool IsInCounterattack() const { return m_Counterattack; }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    std::int64_t m_RemainTime = 0;
    std::int64_t m_CheckDelay = 0;
    std::string m_MessageParryTrue = "onparrytrue";
    std::string m_MessageParryFalse = "onparryfalse";
    bool m_BlockMeaning = false;
    std::string m_CAMessage = "counterattack";
    std::int64_t m_CAStartTime = 0;
    std::int64_t m_CARemainTime = 0;
    // The hook left on the caster's record reaches the trigger only
    // through this link, cut when the trigger goes.
    TrigerLink<ParryCheckTrigger> m_Link;
};
