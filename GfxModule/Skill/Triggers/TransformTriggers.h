/*
 * Declares the triggers as final classes that Load fills from a statement and Execute then drives
 * with the section time. The start time is inherited, which is why the classes that use it declare
 * no field for it. Values that change during a run live in a separate struct behind
 * TrigerRunState, apart from the loaded parameters, so a copy keeps the parameters but none of the
 * progress. A new field that changes in Execute belongs in such a struct and has to be cleared in
 * Reset.
 */
#pragma once
// Triggers that place, turn and hand over the caster: placement relative
// to itself, its owner, the move target or the world; stored positions;
// re-parented children; spins and turns towards the target or the
// attacker; a steering window; movement control and synchronisation; a
// simulated move; and a wait for the ground.

#include <cstdint>
#include <memory>
#include <string>

#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

// Places the object once, at the start time, in the frame named by m_RelativeType.
class SetTransformTrigger final : public ClonableWith<SetTransformTrigger, AbstractSkillTriger> {
public:
    // Nothing to clear: Execute changes no field of the trigger.
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void SetTransformRelativeOwner(Engine::GameObject& obj);
    void SetTransformRelativeSelf(Engine::GameObject& obj);
    void AttachToObject(Engine::GameObject& obj, Engine::GameObject& reference);
    void AttachToObjectForRandomRotate(Engine::GameObject& obj, Engine::GameObject& reference);
    void Attach(Engine::GameObject& obj, Engine::GameObject& reference, const Engine::Vector3& euler);

    // Bone of the reference object to attach to; empty means the object itself. Unused when
    // placing relative to self or the world.
    std::string m_BoneName;
    // One of "RelativeOwner", "RelativeSelf", "RelativeTarget" or "RelativeWorld"; other text
    // places nothing.
    std::string m_RelativeType;
    // Offset in the space of the reference, or a world position for "RelativeWorld".
    Engine::Vector3 m_Postion;
    Engine::Vector3 m_Rotate;
    // Whether the object stays a child of the reference after placement; false uses the parent
    // just to work out the pose.
    bool m_IsAttach = false;
    bool m_IsUseTerrainHeight = false;
    // Full width of the random spread per axis, centred on m_Rotate: 40 means up to 20 either way.
    Engine::Vector3 m_RandomRotate;
};

// Saves the object's position in the skill instance instead of in the trigger, so that a separate
// RestorePosTrigger can read it.
class StorePosTrigger final : public ClonableWith<StorePosTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

class RestorePosTrigger final : public ClonableWith<RestorePosTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// Hands the child and node names to TriggerUtil once, at the start time.
class MoveChildTrigger final : public ClonableWith<MoveChildTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_ChildName;
    std::string m_NodeName;
};

class RotateTrigger final : public ClonableWith<RotateTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    // Length of the window counted from the start time, not a countdown; Execute never changes it.
    std::int64_t m_RemainTime = 0;
    // Turn per second about each of the object's own axes.
    Engine::Vector3 m_RotateSpeed;
};

// What a FaceToTargetTrigger holds while its skill runs; a copy starts it fresh.
struct FaceToTargetTriggerRun {
    // Set by the first call past the start time, even if no target was found; until then the end
    // of the window is ignored.
    bool m_IsExecuted = false;
};

class FaceToTargetTrigger final : public ClonableWith<FaceToTargetTrigger, AbstractSkillTriger>,
                                  private TrigerRunState<FaceToTargetTriggerRun> {
public:
    void Reset() override { m_IsExecuted = false; }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::int64_t m_RemainTime = 0;
    // False when the statement has no third parameter; the turn is then immediate.
    bool m_IsHaveRotateSpeed = false;
    // Only y is used, radians per second.
    Engine::Vector3 m_RotateSpeed;
};

// Takes the attacker from the GameObjectBox in the instance's custom data, and does nothing while
// there is none.
class FaceToAttackerTrigger final : public ClonableWith<FaceToAttackerTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::int64_t m_RemainTime = 0;
};

// What a EnableChangeDirTrigger holds while its skill runs; a copy starts it fresh.
struct EnableChangeDirTriggerRun {
    // Null until the first successful set-up and again after Reset; shared ownership keeps the
    // info alive between calls.
    std::shared_ptr<SharedGameObjectInfo> m_SharedObjInfo;
    // Makes the gesture switch-off happen once per run; m_SharedObjInfo is non-null whenever this
    // is true.
    bool m_IsInited = false;
};

class EnableChangeDirTrigger final : public ClonableWith<EnableChangeDirTrigger, AbstractSkillTriger>,
                                     private TrigerRunState<EnableChangeDirTriggerRun> {
public:
    // Does more than clear fields: it also switches gestures back on, so it matters for a skill
    // that is cut short.
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    static void PublishGestureEnable(bool enable);

    std::int64_t m_RemainTime = 0;
};

class MoveControlTriger final : public ClonableWith<MoveControlTriger, AbstractSkillTriger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    // True takes movement control for the skill, false gives it back.
    bool m_IsControlMove = false;
};

class MoveSyncTriger final : public ClonableWith<MoveSyncTriger, AbstractSkillTriger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool m_sycnMove = false;
};

// Notifies the logic side once, at the start time; the move itself is not carried out here.
class SimulateMoveTrigger final : public ClonableWith<SimulateMoveTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

class CheckOnGroundTrigger final : public ClonableWith<CheckOnGroundTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    // Greatest height above ground that still counts as landed, the limit itself included.
    float m_GroundHeight = 0.0f;
    // Sent to the skill instance on landing.
    std::string m_Message;
};
