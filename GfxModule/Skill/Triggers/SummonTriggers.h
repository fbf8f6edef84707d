#pragma once
// "summonnpc" asks the logic side to summon an NPC for the caster at a point
// in the caster's local space; the graphic side creates nothing itself.
// "createshadow" leaves afterimages of the caster at a fixed interval: pooled
// copies frozen in its current pose and redrawn with a given shader, texture
// and transparency (ShadowProduct).  p0 is the start time of both.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

class SummonObjectTrigger final : public ClonableWith<SummonObjectTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    int m_NpcTypeId = 0;
    std::string m_ModelPrefab;
    int m_SkillId = 0;
    int m_AiLogicId = 0;
    bool m_followsummonerdead = false;
    Engine::Vector3 m_LocalPostion = Engine::Vector3::Zero();
    // Read from the script; the request does not carry it.
    Engine::Vector3 m_LocalRotate = Engine::Vector3::Zero();
    std::string m_AiParamStr;
    int m_SignForSkill = 0;
    bool m_IsSimulate = false;
};

// What a CreateShadowTrigger holds while its skill runs; a copy starts it fresh.
struct CreateShadowTriggerRun {
    int m_CreatedCount = 0;
    std::int64_t m_NextCreateTime = 0;
    bool m_IsInited = false;
    bool m_IsCreateOver = false;
};

class CreateShadowTrigger final : public ClonableWith<CreateShadowTrigger, AbstractSkillTriger>,
                                  private TrigerRunState<CreateShadowTriggerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    int CreatedCount() const { return m_CreatedCount; }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    void CreateShadow(Engine::GameObject* caster);

    // Milliseconds.
    std::int64_t m_CreateInterval = 0;
    int m_MaxShadowCount = 0;
    std::int64_t m_HoldTime = 0;
    std::int64_t m_FadeOutTime = 0;
    // Resource path of the texture put on the copies.
    std::string m_ShadowMaterial;
    std::string m_ShaderName;
    float m_StartAlpha = 0.0f;
    std::vector<std::string> m_IgnoreList;
};
