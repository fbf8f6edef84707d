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

class SetTransformTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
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

    std::string m_BoneName;
    std::string m_RelativeType;
    Engine::Vector3 m_Postion;
    Engine::Vector3 m_Rotate;
    bool m_IsAttach = false;
    bool m_IsUseTerrainHeight = false;
    Engine::Vector3 m_RandomRotate;
};

class StorePosTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

class RestorePosTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

class MoveChildTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_ChildName;
    std::string m_NodeName;
};

class RotateTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::int64_t m_RemainTime = 0;
    Engine::Vector3 m_RotateSpeed;
};

// What a FaceToTargetTrigger holds while its skill runs; a copy starts it fresh.
struct FaceToTargetTriggerRun {
    bool m_IsExecuted = false;
};

class FaceToTargetTrigger final : public AbstractSkillTriger, private TrigerRunState<FaceToTargetTriggerRun> {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override { m_IsExecuted = false; }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::int64_t m_RemainTime = 0;
    bool m_IsHaveRotateSpeed = false;
    // Only y is used, radians per second.
    Engine::Vector3 m_RotateSpeed;
};

class FaceToAttackerTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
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
    std::shared_ptr<SharedGameObjectInfo> m_SharedObjInfo;
    bool m_IsInited = false;
};

class EnableChangeDirTrigger final : public AbstractSkillTriger, private TrigerRunState<EnableChangeDirTriggerRun> {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    static void PublishGestureEnable(bool enable);

    std::int64_t m_RemainTime = 0;
};

class MoveControlTriger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool m_IsControlMove = false;
};

class MoveSyncTriger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool m_sycnMove = false;
};

class SimulateMoveTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

class CheckOnGroundTrigger final : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override;
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    float m_GroundHeight = 0.0f;
    std::string m_Message;
};
