#include "GfxModule/Skill/Triggers/SectionTriggers.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Physics.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

using Param = ScriptableDataUtility;

namespace {

const ScriptableData::CallData* AsCall(const ScriptableData::ISyntaxComponent* node)
{
    if (node == nullptr || node->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
        return nullptr;
    return static_cast<const ScriptableData::CallData*>(node);
}

// The start time, when the statement has at least one parameter.
void LoadStartTime(const ScriptableData::CallData& callData, std::int64_t& startTime)
{
    if (callData.GetParamNum() >= 1)
        startTime = Param::ParamInt64(callData, 0);
}

}  // namespace

// ---- Conditions ----

void Condition::Load(const ScriptableData::CallData&) { }

bool Condition::IsSatisfied(Engine::GameObject*, SkillInstance&) const { return false; }

void TargetCondition::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() >= 1)
        m_IsNeedTarget = Param::ParamBool(callData, 0);
}

bool TargetCondition::IsSatisfied(Engine::GameObject*, SkillInstance& instance) const
{
    const auto* info = instance.CustomDatas().GetData<MoveTargetInfo>();
    const bool hasTarget = info != nullptr && info->Target.Get() != nullptr;
    return hasTarget == m_IsNeedTarget;
}

void StateCondition::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_IsEquals = Param::ParamBool(callData, 0);
    m_TargetState = TriggerUtil::GetBeHitStateFromStr(callData.GetParamId(1));
}

bool StateCondition::IsSatisfied(Engine::GameObject* obj, SkillInstance&) const
{
    const bool equals = SkillDamageManager::GetBeHitState(obj) == m_TargetState;
    return m_IsEquals ? equals : !equals;
}

void HeightCondition::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_Height = Param::ParamFloat(callData, 0);
    m_IsIncludeBehitState = Param::ParamBool(callData, 1);
}

bool HeightCondition::IsSatisfied(Engine::GameObject* obj, SkillInstance&) const
{
    if (!m_IsIncludeBehitState && SkillDamageManager::GetBeHitState(obj) != BeHitState::kStand)
        return false;
    const float height = TriggerUtil::GetHeightWithGround(obj);
    return m_IsJudgeFly ? height >= m_Height : height <= m_Height;
}

// ---- BreakSectionTrigger ----

void BreakSectionTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num >= 1)
        m_BreakType = Param::ParamInt(callData, 0);
    if (num >= 2)
        m_StartTime = Param::ParamInt(callData, 1);
    if (num >= 3)
        m_EndTime = Param::ParamInt64(callData, 2);
    if (num >= 4)
        m_IsInterrupt = Param::ParamBool(callData, 3);
}

void BreakSectionTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        if (sub != nullptr && sub->GetId() == "sendmessage" && sub->GetParamNum() >= 1)
            m_SkillGoOnMessage = Param::ParamString(*sub, 0);
    }
}

bool BreakSectionTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t, std::int64_t)
{
    if (sender == nullptr)
        return false;
    // The window is reported at the section's first tick, in skill time.
    const std::int64_t now = instance.CurTime();
    LogicSystem::NotifyGfxSkillBreakSection(sender, instance.SkillId(), m_BreakType,
                                            static_cast<int>(m_StartTime + now), static_cast<int>(m_EndTime + now),
                                            m_IsInterrupt, m_SkillGoOnMessage);
    return false;
}

// ---- RemoveBreakSectionTrigger ----

void RemoveBreakSectionTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() >= 1)
        m_BreakType = Param::ParamInt(callData, 0);
}

bool RemoveBreakSectionTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t, std::int64_t)
{
    if (sender != nullptr)
        LogicSystem::NotifyGfxRemoveSkillBreakSection(sender, instance.SkillId(), m_BreakType);
    return false;
}

// ---- GotoSectionTrigger ----

void GotoSectionTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = Param::ParamInt64(callData, 0);
    m_SectionNum = Param::ParamInt(callData, 1);
    m_RemainTime = Param::ParamInt64(callData, 2);
}

void GotoSectionTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        if (sub == nullptr)
            continue;
        const std::string_view id = sub->GetId();
        std::shared_ptr<Condition> condition;
        if (id == "targetcondition")
            condition = std::make_shared<TargetCondition>();
        else if (id == "statecondition")
            condition = std::make_shared<StateCondition>();
        else if (id == "flycondition")
            condition = std::make_shared<HeightCondition>(true);
        else if (id == "groundcondition")
            condition = std::make_shared<HeightCondition>(false);
        else
            continue;
        condition->Load(*sub);
        m_Conditions.push_back(std::move(condition));
        m_IsHaveCondition = true;
    }
}

bool GotoSectionTrigger::IsConditionTriggered(Engine::GameObject* sender, SkillInstance& instance) const
{
    for (const auto& condition : m_Conditions)
        if (!condition->IsSatisfied(sender, instance))
            return false;
    return true;
}

bool GotoSectionTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                 std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr || m_SectionNum < 0)
        return false;
    if (m_IsHaveCondition && !IsConditionTriggered(sender, instance)) {
        if (m_RemainTime <= 0)
            return false;
        return curSectionTime <= m_StartTime + m_RemainTime;
    }
    instance.SetGoToSection(m_SectionNum);
    return false;
}

// ---- StopCurSectionTrigger ----

void StopCurSectionTrigger::Load(const ScriptableData::CallData& callData) { LoadStartTime(callData, m_StartTime); }

bool StopCurSectionTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                    std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender != nullptr)
        instance.StopCurSection();
    return false;
}

// ---- OnInputTrigger ----

void OnInputTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 7)
        return;
    m_StartTime = Param::ParamInt64(callData, 0);
    m_RemainTime = Param::ParamInt64(callData, 1);
    m_TriggerInterval = Param::ParamInt64(callData, 2);
    m_MaxCount = Param::ParamInt(callData, 3);
    m_RequireCount = Param::ParamInt(callData, 4);
    m_Message = Param::ParamString(callData, 5);
    m_RequireMessage = Param::ParamString(callData, 6);
}

void OnInputTrigger::Reset()
{
    m_CurCount = 0;
    m_NextTriggerTime = 0;
}

void OnInputTrigger::SupplementCount(SkillInstance& instance) const
{
    for (int i = m_CurCount; i < m_RequireCount; ++i)
        instance.SendMessage(m_RequireMessage);
}

bool OnInputTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                             std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (curSectionTime >= m_StartTime + m_RemainTime) {
        SupplementCount(instance);
        return false;
    }
    if (sender == nullptr)
        return false;
    if (!TriggerUtil::IsTouching(sender))
        return true;
    if (curSectionTime < m_NextTriggerTime)
        return true;
    m_NextTriggerTime = curSectionTime + m_TriggerInterval;
    ++m_CurCount;
    StoreTouchPos(sender);
    instance.SendMessage(m_Message);
    return m_CurCount < m_MaxCount;
}

void OnInputTrigger::StoreTouchPos(Engine::GameObject* obj)
{
    const Engine::Vector3 pos = CalcScenePos(obj, TriggerUtil::GetTouchPos(obj));
    if (auto info = LogicSystem::GetSharedGameObjectInfo(obj)) {
        info->LastTouchX = pos.x;
        info->LastTouchY = pos.y;
        info->LastTouchZ = pos.z;
    }
}

Engine::Vector3 OnInputTrigger::CalcScenePos(Engine::GameObject* obj, const Engine::Vector3& p)
{
    if (obj == nullptr)
        return p;
    const Engine::Vector3 from = obj->GetTransform().Position();
    Engine::RaycastHit hit;
    if (Engine::Physics::Linecast({from.x, p.y + 3.0f, from.z}, {p.x, p.y + 3.0f, p.z}, hit,
                                  Engine::LayerMask::GetMask({"AirWall"})))
        return TriggerUtil::GetGroundPos(hit.Point);
    return p;
}

// ---- ForbidNextSkillTrigger ----

void ForbidNextSkillTrigger::Load(const ScriptableData::CallData& callData) { LoadStartTime(callData, m_StartTime); }

bool ForbidNextSkillTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                     std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (auto info = LogicSystem::GetSharedGameObjectInfo(sender))
        LogicSystem::NotifyGfxForbidNextSkill(info->m_LogicObjectId);
    return false;
}

// ---- AddLockInputTimeTrigger ----

void AddLockInputTimeTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_SkillCategory = static_cast<SkillCategory>(Param::ParamInt(callData, 0));
    m_LockInputTime = Param::ParamFloat(callData, 1) / 1000.0f;
}

bool AddLockInputTimeTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t)
{
    if (sender != nullptr)
        LogicSystem::NotifyGfxAddLockInputTime(sender, m_SkillCategory, m_LockInputTime);
    return false;
}

// ---- SonReleaseSkillTrigger ----

void SonReleaseSkillTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = Param::ParamInt64(callData, 0);
    m_signforskill = Param::ParamInt(callData, 1);
    m_SkillId = Param::ParamInt(callData, 2);
}

bool SonReleaseSkillTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                     std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender != nullptr)
        LogicSystem::NotifyGfxSonsReleaseSkill(sender, m_signforskill, m_SkillId, -1);
    return false;
}
