/*
 * Loads and runs the summonnpc and createshadow triggers. Both load their header call first and
 * their body statements after it, so a statement can refine what the header set.
 * SummonObjectTrigger waits for its start time, sends a single request to LogicSystem and ends.
 * CreateShadowTrigger stays active over many ticks, keeping a schedule and a count in its run
 * state, and hands each copy to ShadowProduct. In both, Execute returns true to be called again
 * and false when finished.
 */
#include "GfxModule/Skill/Triggers/SummonTriggers.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/Triggers/ShadowProduct.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "Platform/Engine/Core/GameObject.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

bool IsSceneObject(const Engine::GameObject* obj) { return obj && !obj->IsDestroyed(); }

// A single space in the script stands for an empty text.
std::string TextOrEmpty(const ScriptableData::CallData& call, int index)
{
    std::string text = EffectTriggerParams::Text(call, index);
    return text == " " ? std::string() : text;
}

}

// ---- summonnpc ----

void SummonObjectTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // The first four parameters are taken together or not at all. The later ones are optional but
    // positional: a call with seven sets indexes 4 to 6 and leaves the rest at their defaults, so
    // none can be left out in the middle.
    if (num > 3) {
        m_StartTime = EffectTriggerParams::Int64(callData, 0);
        m_NpcTypeId = EffectTriggerParams::Int(callData, 1);
        m_ModelPrefab = TextOrEmpty(callData, 2);
        m_SkillId = EffectTriggerParams::Int(callData, 3);
    }
    if (num > 4)
        m_LocalPostion = TriggerParams::Vector3Of(TriggerParams::CallParam(callData, 4));
    if (num > 5)
        m_LocalRotate = TriggerParams::Vector3Of(TriggerParams::CallParam(callData, 5));
    if (num > 6)
        m_AiLogicId = EffectTriggerParams::Int(callData, 6);
    if (num > 7)
        m_followsummonerdead = EffectTriggerParams::Bool(callData, 7);
    if (num > 8)
        m_AiParamStr = TextOrEmpty(callData, 8);
    if (num > 9)
        m_SignForSkill = EffectTriggerParams::Int(callData, 9);
}

void SummonObjectTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const auto* sub = dynamic_cast<const ScriptableData::CallData*>(statement);
        if (!sub || sub->GetParamNum() < 1)
            continue;
        // Overrides the tenth header parameter, which was read before the statements.
        if (sub->GetId() == "signforskill")
            m_SignForSkill = EffectTriggerParams::Int(*sub, 0);
        else if (sub->GetId() == "issimulate")
            m_IsSimulate = EffectTriggerParams::Bool(*sub, 0);
    }
}

bool SummonObjectTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                  std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (!IsSceneObject(sender))
        return false;
    // Worked out when the request is sent, so the point follows the caster's position and facing
    // at that tick, not at the start of the skill.
    const Engine::Vector3 point = sender->GetTransform().TransformPoint(m_LocalPostion);
    LogicSystem::NotifyGfxSummonNpc(sender, instance.SkillId(), m_NpcTypeId, m_ModelPrefab, m_SkillId, m_AiLogicId,
                                    m_followsummonerdead, point.x, point.y, point.z, m_AiParamStr, m_SignForSkill,
                                    m_IsSimulate, instance.TargetID());
    return false;
}

// ---- createshadow ----

void CreateShadowTrigger::Reset()
{
    // The next creation time needs no clearing, because the first active tick of a run sets it
    // again.
    m_IsInited = false;
    m_IsCreateOver = false;
    m_CreatedCount = 0;
}

void CreateShadowTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 8)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_CreateInterval = EffectTriggerParams::Int64(callData, 1);
    m_MaxShadowCount = EffectTriggerParams::Int(callData, 2);
    m_HoldTime = EffectTriggerParams::Int64(callData, 3);
    m_FadeOutTime = EffectTriggerParams::Int64(callData, 4);
    m_ShadowMaterial = EffectTriggerParams::Text(callData, 5);
    m_ShaderName = EffectTriggerParams::Text(callData, 6);
    m_StartAlpha = EffectTriggerParams::Float(callData, 7);
}

void CreateShadowTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const auto* sub = dynamic_cast<const ScriptableData::CallData*>(statement);
        // Each statement adds one name, its first parameter; several statements build up the list.
        if (sub && sub->GetId() == "ignorelist" && sub->GetParamNum() >= 1)
            m_IgnoreList.push_back(EffectTriggerParams::Text(*sub, 0));
    }
}

bool CreateShadowTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (!IsSceneObject(sender))
        return false;
    if (!m_IsInited) {
        m_IsInited = true;
        // Starts the schedule at the first tick that gets here, not at the nominal start time.
        // With a start of 100, an interval of 50 and a first tick at 110, copies fall due at 110,
        // 160 and 210.
        m_NextCreateTime = curSectionTime;
    }
    // Keeps a finished trigger from making more copies if it is called again before Reset.
    if (m_IsCreateOver)
        return false;
    // Passes on the tick that set the schedule, so the first copy is made at once.
    if (curSectionTime < m_NextCreateTime)
        return true;
    // The schedule advances from the last scheduled time, so late ticks catch up.
    m_NextCreateTime += m_CreateInterval;
    // Without a positive interval the due time would never move ahead and each tick would make a
    // copy, so such a trigger stops after one.
    if (m_CreateInterval <= 0)
        m_IsCreateOver = true;
    CreateShadow(sender);
    // At most one copy is made per tick. If 160 was due and the tick comes at 270, this tick makes
    // one and moves the due time to 210, and the next tick makes another.
    ++m_CreatedCount;
    // The count is tested after the creation, so a maximum of zero or less still yields one copy.
    if (m_CreatedCount < m_MaxShadowCount)
        return !m_IsCreateOver;
    m_IsCreateOver = true;
    return false;
}

void CreateShadowTrigger::CreateShadow(Engine::GameObject* caster)
{
    ShadowProduct::Make(caster, m_ShadowMaterial, m_ShaderName, m_HoldTime, m_FadeOutTime, m_StartAlpha, m_IgnoreList);
}
