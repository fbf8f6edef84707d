#pragma once
// Skill triggers that place visual effects taken from the resource pool:
// "charactereffect" on a node of the caster, "sceneeffect" into the scene
// beside the caster or at a world position, and "stopeffect", which returns
// every effect of the running instance to the pool.  The first two read
// their start time from p3.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"

class CharacterEffectTriger final : public ClonableWith<CharacterEffectTriger, AbstractSkillTriger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    std::string m_EffectPath;
    std::string m_AttachPath;
    // Seconds; 0 or less: the pool does not take the effect back by itself.
    float m_DeleteTime = 0.0f;
    bool m_IsAttach = true;
    Engine::Vector3 m_Pos = Engine::Vector3::Zero();
    Engine::Quaternion m_Dir = Engine::Quaternion::Identity();
    Engine::Vector3 m_Scale = Engine::Vector3::One();
};

class SceneEffectTriger final : public ClonableWith<SceneEffectTriger, AbstractSkillTriger> {
public:
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_EffectPath;
    // Offset from the caster, or the world position with m_IsAbsolutePos.
    Engine::Vector3 m_Pos = Engine::Vector3::Zero();
    Engine::Quaternion m_Dir = Engine::Quaternion::Identity();
    Engine::Vector3 m_Scale = Engine::Vector3::One();
    float m_DeleteTime = 0.0f;
    bool m_IsRotateRelativeUser = false;
    bool m_IsAbsolutePos = false;
};

class StopEffectTrigger final : public ClonableWith<StopEffectTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};
