/*
 * Loads three script triggers and runs each once its start time is reached. Execute returns true
 * while the section time is still short of the start and false after its single attempt, whether
 * or not anything was found. The area trigger sends impacts through the SkillDamageManager kept in
 * the instance's custom data, which other passes of the same run share. The two target triggers
 * change nothing on the target; they only add a MoveTargetInfo to that custom data. Load must come
 * first, since Execute works from the fields it fills.
 */
#include "GfxModule/Skill/Triggers/AreaDamageTrigger.h"

#include <algorithm>

#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Skill/RunData.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "Platform/Engine/Physics/Physics.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// Gives the run's one damage manager, made with this owner the first time it is asked for. Later
// passes in the same instance find that manager again, so its list of damaged objects and its hit
// flag carry over from pass to pass.
SkillDamageManager& PoolOf(SkillInstance& instance, Engine::GameObject* owner)
{
    if (SkillDamageManager* pool = SkillDamageManager::Find(instance))
        return *pool;
    return *instance.CustomDatas().AddData(RunData::Make<SkillDamageManager>(owner));
}

// Null when the node is null or is another kind of syntax node, which lets the block loaders skip
// statements that are not calls.
const ScriptableData::CallData* AsCall(const ScriptableData::ISyntaxComponent* node)
{
    return dynamic_cast<const ScriptableData::CallData*>(node);
}

}

// ---- area damage ----

void AreaDamageTriger::Reset()
{
    // Clears only what was read from the caster, so the next run reads it afresh. The settings
    // from the script stay.
    IsInitBreakSuperArmor = false;
    m_BreakSuperArmor = false;
}

void AreaDamageTriger::Load(const ScriptableData::CallData& callData)
{
    // All six parameters or nothing: a shorter call leaves every field, the start time included,
    // at its former value.
    if (callData.GetParamNum() < 6)
        return;
    m_StartTime = DamageTriggerParams::Int64(callData, 0);
    m_RelativeCenter = Engine::Vector3(DamageTriggerParams::Float(callData, 1), DamageTriggerParams::Float(callData, 2),
                                       DamageTriggerParams::Float(callData, 3));
    m_Range = DamageTriggerParams::Float(callData, 4);
    m_IsClearWhenFinish = DamageTriggerParams::Bool(callData, 5);
}

void AreaDamageTriger::Load(const ScriptableData::FunctionData& funcData)
{
    // The head call sets the sphere first, then the block's statements add to it. Statements with
    // an unknown id are passed over.
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        if (sub == nullptr)
            continue;
        const std::string_view id = sub->GetId();
        if (id == "stateimpact") {
            auto impact = std::make_shared<const StateImpact>(TriggerUtil::ParseStateImpact(*sub));
            // Keyed by state, so a second stateimpact for the same state replaces the first.
            m_StateImpacts[impact->m_State] = impact;
        } else if (id == "showtip") {
            m_IsShowTip = true;
            if (sub->GetParamNum() >= 1)
                m_ShowTime = DamageTriggerParams::Int64(*sub, 0);
            // The colour needs all three channels after the time: with two or three parameters
            // only the time is taken and the colour stays. Alpha is fixed at 1.
            if (sub->GetParamNum() >= 4)
                m_Color = Engine::Color(DamageTriggerParams::Float(*sub, 1), DamageTriggerParams::Float(*sub, 2),
                                        DamageTriggerParams::Float(*sub, 3), 1.0f);
        } else if (id == "breaksuperarmorimpact") {
            // Records that the script has a table for this case at all; without it Execute stays
            // with the normal table even when the caster's flag is set.
            m_BlockMeaning = true;
            auto impact = std::make_shared<const StateImpact>(TriggerUtil::ParseStateImpact(*sub));
            m_BreakSuperArmorImpacts[impact->m_State] = impact;
        }
    }
}

bool AreaDamageTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                               std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // The caster's flag is read once per run and then held until Reset. Without a shared record it
    // stays false, which selects the normal impacts.
    if (!IsInitBreakSuperArmor) {
        IsInitBreakSuperArmor = true;
        if (auto info = LogicSystem::GetSharedGameObjectInfo(sender))
            m_BreakSuperArmor = info->StopSuperArmor.load();
    }
    // Returning false here ends the attempt for this run; the trigger does not wait for damage to
    // be enabled again.
    if (!instance.IsDamageEnable())
        return false;
    // The centre is given in the caster's local space, so it turns and moves with the caster. For
    // an unrotated, unscaled caster at (10, 0, 5), a relative centre of (0, 1, 2) gives (10, 1,
    // 7). The range is used as it stands, without the caster's scale.
    const Engine::Vector3 center = sender->GetTransform().TransformPoint(m_RelativeCenter);
    // The list this thread kept from its last query (a query made while this
    // one's hits are walked finds none kept and makes its own).
    thread_local std::vector<Engine::Collider*> t_Kept;
    std::vector<Engine::Collider*> hits;
    // Takes the kept buffer and leaves t_Kept empty, so a hit that starts another query on this
    // thread cannot overwrite the list being walked here.
    hits.swap(t_Kept);
    Engine::Physics::OverlapSphere(hits, center, m_Range,
                                   Engine::LayerMask{static_cast<std::uint32_t>(TriggerUtil::CHARACTER_LAYER())});
    // Hands the buffer back on every way out, an exception included. It is declared after hits and
    // so destroyed before it, while the list is still alive. Clearing first keeps the capacity but
    // drops the collider pointers, which must not outlive this pass.
    struct KeepList {
        std::vector<Engine::Collider*>& List;
        ~KeepList()
        {
            List.clear();
            t_Kept.swap(List);
        }
    } keep{hits};
    SkillDamageManager& pool = PoolOf(instance, sender);
    // Taken once, before the loop, so all impacts of this pass carry the same id and the next pass
    // gets a new one.
    const std::int64_t hitCountId = TriggerUtil::NextHitCountId();
    // One table or the other, never a mix: once the break table is chosen, states listed only
    // under stateimpact have no entry in this pass.
    const StateImpactTable& table = m_BlockMeaning && m_BreakSuperArmor ? m_BreakSuperArmorImpacts : m_StateImpacts;
    for (Engine::Collider* collider : hits) {
        Engine::GameObject* obj = &collider->GetGameObject();
        if (!SkillDamageManager::IsEnemy(sender, obj))
            continue;
        pool.SetIsDamagedEnemy(true);
        pool.SendImpactToObject(sender, obj, &table, instance.SkillId(), hitCountId);
        // With the clear setting on, the object is hit but not entered in the pool's list of
        // damaged objects.
        if (!m_IsClearWhenFinish)
            pool.AddDamagedObject(obj);
    }
    // The flag belongs to the shared pool, not to this pass, so a hit noted earlier in the run
    // also counts while the flag is still set.
    if (pool.IsDamagedEnemy())
        instance.SendMessage("oncollide");
    return false;
}

// ---- target choice ----

void ChooseTargetTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // The first eight parameters are required together; the ninth and tenth are optional. As they
    // go by position, a relation can be given only after the adjust-move value.
    if (num < 8)
        return;
    m_StartTime = DamageTriggerParams::Int64(callData, 0);
    m_Center = ScriptableDataUtility::CalcVector3(AsCall(callData.GetParam(1)));
    m_Radius = DamageTriggerParams::Float(callData, 2);
    m_Degree = DamageTriggerParams::Float(callData, 3);
    m_DistancePriority = DamageTriggerParams::Float(callData, 4);
    m_DegreePriority = DamageTriggerParams::Float(callData, 5);
    m_ToTargetDistanceRatio = DamageTriggerParams::Float(callData, 6);
    m_ToTargetConstDistance = DamageTriggerParams::Float(callData, 7);
    if (num >= 9)
        m_IsAdjustMove = DamageTriggerParams::Bool(callData, 8);
    if (num >= 10) {
        const std::string_view relation = callData.GetParamId(9);
        // An unknown relation name falls back to enemy without any report.
        if (relation == "friend")
            m_Relation = CharacterRelation::RELATION_FRIEND;
        else if (relation == "owner")
            m_Relation = CharacterRelation::RELATION_OWNER;
        else if (relation == "sons")
            m_Relation = CharacterRelation::RELATION_FITSIGNSONS;
        else
            m_Relation = CharacterRelation::RELATION_ENEMY;
    }
}

void ChooseTargetTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        if (sub == nullptr)
            continue;
        const std::string_view id = sub->GetId();
        const int num = sub->GetParamNum();
        if (id == "filtstate" && num >= 1) {
            // A misspelt state name comes back as kDefault, so it filters out candidates in the
            // default state. Repeated names are stored once.
            const BeHitState state = TriggerUtil::GetBeHitStateFromStr(DamageTriggerParams::Text(*sub, 0));
            if (std::find(m_FiltStates.begin(), m_FiltStates.end(), state) == m_FiltStates.end())
                m_FiltStates.push_back(state);
        } else if (id == "filtsupperarmer") {
            m_IsFiltSuperArmer = true;
        } else if (id == "signforskill" && num >= 1) {
            m_SignForSkill = DamageTriggerParams::Int(*sub, 0);
            if (num >= 2)
                m_NeedCollider = DamageTriggerParams::Bool(*sub, 1);
        }
    }
}

bool ChooseTargetTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                  std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    Engine::Transform& transform = sender->GetTransform();
    const Engine::Vector3 center = transform.TransformPoint(m_Center);
    std::vector<Engine::GameObject*> candidates;
    // Summons can be gathered by walking the caster's own descendants, but only when the script
    // turned the collider requirement off. In the other cases a physical search comes first and
    // the relation is tested afterwards.
    if (m_Relation == CharacterRelation::RELATION_FITSIGNSONS && !m_NeedCollider) {
        candidates = TriggerUtil::FindTargetInProgeny(center, m_Radius, sender, m_SignForSkill, m_Degree);
    } else {
        // The distance is measured from the offset centre, but the angle from the caster's own
        // position and forward direction.
        std::vector<Engine::GameObject*> inSector =
            TriggerUtil::FindTargetInSector(center, m_Radius, transform.Forward(), transform.Position(), m_Degree);
        candidates = TriggerUtil::FiltByRelation(sender, inSector, m_Relation, m_SignForSkill);
    }
    std::erase_if(candidates, [this](Engine::GameObject* candidate) {
        // A candidate without a shared record is not dropped here; it still has to pass the state
        // test below.
        if (m_IsFiltSuperArmer) {
            auto info = LogicSystem::GetSharedGameObjectInfo(candidate);
            if (info && info->IsSuperArmor.load())
                return true;
        }
        const BeHitState state = SkillDamageManager::GetBeHitState(candidate);
        return std::find(m_FiltStates.begin(), m_FiltStates.end(), state) != m_FiltStates.end();
    });
    // The search radius and angle serve again as the upper limits for scoring, so they shape the
    // choice as well as the search.
    Engine::GameObject* target =
        TriggerUtil::GetObjectByPriority(sender, candidates, m_DistancePriority, m_DegreePriority, m_Radius, m_Degree);
    // With no target nothing is added, and this trigger leaves the run's custom data as it was.
    if (target != nullptr)
        instance.CustomDatas().AddData(
            RunData::Make<MoveTargetInfo>(target, m_ToTargetDistanceRatio, m_ToTargetConstDistance, m_IsAdjustMove));
    return false;
}

// ---- the target given at the start ----

void LockTargetTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num >= 1)
        m_StartTime = DamageTriggerParams::Int64(callData, 0);
    if (num >= 2)
        m_IsAdjustMove = DamageTriggerParams::Bool(callData, 1);
    // Each pair is read only when both ends are present: with three parameters the third is
    // ignored, and with five the fifth is.
    if (num >= 4) {
        m_MinToTargetDistanceRatio = DamageTriggerParams::Float(callData, 2);
        m_MaxToTargetDistanceRatio = DamageTriggerParams::Float(callData, 3);
    }
    if (num >= 6) {
        m_ToMinTargetConstDistance = DamageTriggerParams::Float(callData, 4);
        m_ToMaxTargetConstDistance = DamageTriggerParams::Float(callData, 5);
    }
}

namespace {

// Uniform in [low, high]; the value itself when both ends are equal.
float RandomBetween(float low, float high)
{
    if (low == high)
        return low;
    // With ends 2 and 4 and a draw of 0.25 this gives 2.5. Reversed ends work too: 4 and 2 give
    // 3.5. The clamp below keeps floating-point rounding from stepping past either end, hence its
    // min and max.
    const float value = low + Helper::Random::NextFloat() * (high - low);
    return std::clamp(value, std::min(low, high), std::max(low, high));
}

}

bool LockTargetTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    Engine::GameObject* target = instance.Target();
    // The target was set before this moment and may have been destroyed since. In that case no
    // move target is added and the trigger is finished.
    if (target == nullptr || target->IsDestroyed())
        return false;
    // Ratio and constant distance are drawn separately, so a high ratio can go with a low
    // distance. Relation, range and state are not tested for this target.
    instance.CustomDatas().AddData(RunData::Make<MoveTargetInfo>(
        target, RandomBetween(m_MinToTargetDistanceRatio, m_MaxToTargetDistanceRatio),
        RandomBetween(m_ToMinTargetConstDistance, m_ToMaxTargetConstDistance), m_IsAdjustMove));
    return false;
}
