/*
 * Moves the skill's sender, and in one case its summon, while reporting the new positions to the
 * logic side. The triggers that need a target settle it once, in an Init at the first active tick,
 * and later ticks interpolate from the stored start. Jump and charge have no target and add a
 * forward step each tick, scaled by the tick's length. Owners and summons are found through the
 * shared object records of LogicSystem, which hold actor ids that must still be turned into scene
 * objects. Execute returns true to be called again and false when the trigger is finished.
 */
#include "GfxModule/Skill/Triggers/TargetMoveTriggers.h"

#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Physics.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

void ReportPosition(Engine::GameObject& obj, const Engine::Vector3& position)
{
    LogicSystem::NotifyGfxUpdatePosition(&obj, position.x, position.y, position.z);
}

// Distance covered in one tick: units per millisecond of skill time times
// the tick's whole microseconds over 1000.
Engine::Vector3 ForwardStep(const Engine::GameObject& obj, float velocity, std::int64_t delta)
{
    // With a velocity of 0.01 and a delta of 33000, the tick lasts 33 milliseconds and the step is
    // 0.33 units along the object's forward axis.
    const float millis = static_cast<float>(static_cast<std::int32_t>(delta)) / 1000.0f;
    return obj.GetTransform().Forward() * (velocity * millis);
}

// Returns null for a disabled controller as well as a missing one, so that callers fall back to
// setting the transform themselves.
Engine::CharacterController* EnabledController(Engine::GameObject& obj)
{
    Engine::CharacterController* controller = obj.GetComponent<Engine::CharacterController>();
    return controller && controller->IsActiveAndEnabled() ? controller : nullptr;
}

// The owner's scene object named by the object's record, or null.
Engine::GameObject* OwnerObject(Engine::GameObject& obj)
{
    const auto info = LogicSystem::GetSharedGameObjectInfo(&obj);
    // A negative owner id means that the object was not summoned by anyone.
    if (!info || info->SummonOwnerActorId.load() < 0)
        return nullptr;
    return LogicSystem::GetGameObject(info->SummonOwnerActorId.load());
}

}

// ---- Move2TargetPosTrigger

void Move2TargetPosTrigger::Load(const ScriptableData::CallData& callData)
{
    // Both times or neither: a shorter call leaves the defaults.
    if (callData.GetParamNum() < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_MoveTime = ScriptableDataUtility::ParamInt64(callData, 1);
}

void Move2TargetPosTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        if (statement == nullptr)
            continue;
        const std::string_view id = statement->GetId();
        if (id == "ownerlasttouchpos") {
            // Needs no parameters, so a bare identifier works as well as a call. If both target
            // statements appear, the later one decides.
            m_TargetPosType = TargetPosType::kOwnerLastTouchPos;
        } else if (id == "ownerrandompos") {
            // The type is set before the parameters are checked, so a statement without usable
            // parameters still selects the random target and keeps the present centre and radius.
            m_TargetPosType = TargetPosType::kOwnerRandomPos;
            if (statement->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
                continue;
            const auto& call = static_cast<const ScriptableData::CallData&>(*statement);
            if (call.GetParamNum() < 2)
                continue;
            const ScriptableData::ISyntaxComponent* center = call.GetParam(0);
            // Only a nested call can be read as a vector; a centre of another kind falls back to
            // the owner's own origin.
            m_RelativeCenter =
                center && center->GetSyntaxKind() == ScriptableData::SyntaxKind::Call
                    ? ScriptableDataUtility::CalcVector3(static_cast<const ScriptableData::CallData*>(center))
                    : Engine::Vector3::Zero();
            m_Radius = ScriptableDataUtility::ParamFloat(call, 1);
        }
    }
}

Engine::Vector3 Move2TargetPosTrigger::GetOwnerLastTouchPos(Engine::GameObject& obj) const
{
    const auto info = LogicSystem::GetSharedGameObjectInfo(&obj);
    if (info && info->SummonOwnerActorId.load() >= 0) {
        // Reads the owner's record, not its scene object, so the touch point is available even
        // when the owner has no object in the scene.
        if (const auto owner = LogicSystem::GetSharedGameObjectInfo(info->SummonOwnerActorId.load()))
            return Engine::Vector3(owner->LastTouchX.load(), owner->LastTouchY.load(), owner->LastTouchZ.load());
    }
    // Without an owner the object's own position is the target, which Init treats as nothing to
    // turn towards.
    return obj.GetTransform().Position();
}

Engine::Vector3 Move2TargetPosTrigger::GetOwnerRandomPos(Engine::GameObject& obj) const
{
    Engine::GameObject* owner = OwnerObject(obj);
    if (owner == nullptr)
        return obj.GetTransform().Position();
    // Two separate statements fix which draw goes to x and which to z; as arguments of one
    // constructor call their order would be unspecified.
    const float u = Helper::Random::NextFloat();
    const float w = Helper::Random::NextFloat();
    const Engine::Transform& ownerTransform = owner->GetTransform();
    // The offset is in the owner's local space and so turns with the owner; its height is not
    // randomised. A centre of (0, 0, 2), a radius of 3 and draws of 0.5 and 0.2 give the local
    // point (1.5, 0, 2.6).
    const Engine::Vector3 candidate = ownerTransform.TransformPoint(
        Engine::Vector3(m_RelativeCenter.x + m_Radius * u, m_RelativeCenter.y, m_RelativeCenter.z + m_Radius * w));
    return CalcValidRandomPos(ownerTransform.Position(), candidate);
}

Engine::Vector3 Move2TargetPosTrigger::CalcValidRandomPos(const Engine::Vector3& start,
                                                          const Engine::Vector3& candidate)
{
    // The test line runs level, 3 units above the candidate's height, from above or below the
    // owner to the candidate. For a candidate at height 2 both ends lie at 5, whatever the owner's
    // own height is.
    const Engine::Vector3 from(start.x, candidate.y + 3.0f, start.z);
    const Engine::Vector3 to(candidate.x, candidate.y + 3.0f, candidate.z);
    Engine::RaycastHit hit;
    // An air wall in between cuts the move short: the point where the line meets it replaces the
    // candidate, so the target does not end up behind the wall.
    if (Engine::Physics::Linecast(from, to, hit, Engine::LayerMask::GetMask({"AirWall"})))
        return TriggerUtil::GetGroundPos(hit.Point);
    return TriggerUtil::GetGroundPos(to);
}

void Move2TargetPosTrigger::Init(Engine::GameObject& obj)
{
    // Start and target are fixed here for the whole run. An owner that moves or touches elsewhere
    // later does not change them, and the random point is drawn only once.
    m_IsInited = true;
    m_StartPos = obj.GetTransform().Position();
    switch (m_TargetPosType) {
    case TargetPosType::kOwnerLastTouchPos:
        m_TargetPos = GetOwnerLastTouchPos(obj);
        break;
    case TargetPosType::kOwnerRandomPos:
        m_TargetPos = GetOwnerRandomPos(obj);
        break;
    default:
        m_TargetPos = m_StartPos;
        break;
    }
    // Equal points give a zero vector, which has no direction to face.
    if (m_TargetPos != m_StartPos)
        GfxSkillSystem::ChangeDir(&obj, m_TargetPos - m_StartPos);
}

bool Move2TargetPosTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                    std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    if (!m_IsInited)
        Init(*sender);
    if (m_MoveTime != 0) {
        // Measured from the nominal start time, not from the first active tick. With a start of
        // 100 and a move time of 200, the tick at 200 is halfway, at 0.5.
        const float fraction = static_cast<float>(curSectionTime - m_StartTime) / static_cast<float>(m_MoveTime);
        TriggerUtil::MoveObjTo(sender, Engine::Vector3::Lerp(m_StartPos, m_TargetPos, fraction));
        TriggerUtil::UpdateObjPosition(sender);
        return true;
    }
    // A move time of zero would divide by zero above, so it means an immediate placement that ends
    // the trigger.
    TriggerUtil::MoveObjTo(sender, m_TargetPos);
    // The logic learns this placement as it learns every glide step.
    TriggerUtil::UpdateObjPosition(sender);
    return false;
}

// ---- JumpTriger

void JumpTriger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num > 0)
        m_Duration = ScriptableDataUtility::ParamFloat(callData, 0);
    if (num > 1)
        m_Height = ScriptableDataUtility::ParamFloat(callData, 1);
    if (num > 2)
        m_Velocity = ScriptableDataUtility::ParamFloat(callData, 2);
    if (num > 3)
        m_StartTime = ScriptableDataUtility::ParamInt64(callData, 3);
    // Has to follow the parameters, since the arc depends on both duration and height. It also
    // runs when some are left out, so the derived values always match the fields.
    DeriveArc();
}

void JumpTriger::DeriveArc()
{
    // The duration is cut to whole milliseconds first, so one below 1 also counts as zero and
    // meets the guard against division.
    const float seconds = static_cast<float>(static_cast<std::int64_t>(m_Duration)) / 1000.0f;
    // A jump without duration has no arc.
    if (seconds == 0.0f) {
        m_VelocityY = 0.0f;
        m_G = 0.0f;
        return;
    }
    // The two values are matched so that the rise and the fall cancel at the end of the duration.
    // A duration of 1000 and a height of 2 give 4 and 8: after one second the rise is 4 and the
    // fall is 0.5 * 8 = 4, back at the starting height.
    m_VelocityY = 2.0f * m_Height / seconds;
    m_G = 4.0f * m_Height / (seconds * seconds);
}

bool JumpTriger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t delta, std::int64_t curSectionTime)
{
    if (sender == nullptr)
        return false;
    Engine::Transform& transform = sender->GetTransform();
    // The base height is taken once. Reading it anew each tick would add the arc on top of height
    // already gained.
    if (!m_HasInitY) {
        m_HasInitY = true;
        m_InitY = transform.Position().y;
    }
    // Outside its duration the jump moves nothing but stays active.
    if (m_Duration <= 0.0f || static_cast<float>(curSectionTime) > m_Duration)
        return true;
    const float s = static_cast<float>(static_cast<std::int32_t>(curSectionTime - m_StartTime)) / 1000.0f;
    // Height is computed afresh from the base, while the horizontal part builds up step by step.
    // With the values 4 and 8, a quarter of a second gives 1 - 0.25 = 0.75 above the base.
    const float y = m_InitY + m_VelocityY * s - 0.5f * m_G * s * s;
    const Engine::Vector3 current = transform.Position();
    const Engine::Vector3 ahead = current + ForwardStep(*sender, m_Velocity, delta);
    const Engine::Vector3 next(ahead.x, y, ahead.z);
    if (Engine::CharacterController* controller = EnabledController(*sender))
        controller->Move(next - current);
    else
        transform.SetPosition(next);
    ReportPosition(*sender, next);
    return true;
}

// ---- ChargeTriger

void ChargeTriger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num > 0)
        m_Duration = ScriptableDataUtility::ParamInt64(callData, 0);
    if (num > 1)
        m_Velocity = ScriptableDataUtility::ParamFloat(callData, 1);
    if (num > 2)
        m_StartTime = ScriptableDataUtility::ParamInt64(callData, 2);
}

bool ChargeTriger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t delta, std::int64_t curSectionTime)
{
    if (sender == nullptr)
        return false;
    // The limit is compared with the section time. Once it is passed the sender is left where it
    // is, and the trigger stays active.
    if (curSectionTime > m_Duration)
        return true;
    Engine::Transform& transform = sender->GetTransform();
    const Engine::Vector3 step = ForwardStep(*sender, m_Velocity, delta);
    if (Engine::CharacterController* controller = EnabledController(*sender)) {
        // A blocked dash reports where the controller let it go.
        controller->Move(step);
        ReportPosition(*sender, transform.Position());
        return true;
    }
    transform.SetPosition(transform.Position() + step);
    ReportPosition(*sender, transform.Position());
    return true;
}

// ---- CrossSummonMoveTrigger

void CrossSummonMoveTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 5)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_IsSummon = ScriptableDataUtility::ParamBool(callData, 1);
    m_StartIndex = ScriptableDataUtility::ParamInt(callData, 2);
    m_EndIndex = ScriptableDataUtility::ParamInt(callData, 3);
    m_MoveTime = ScriptableDataUtility::ParamInt64(callData, 4);
}

// Lists the actor ids to visit. A summoner visits its own summons; a summon visits its siblings,
// found through its owner. The list is empty when a record is missing.
std::vector<int> CrossSummonMoveTrigger::GetSummonList(Engine::GameObject& obj) const
{
    const auto info = LogicSystem::GetSharedGameObjectInfo(&obj);
    if (!info)
        return {};
    if (!m_IsSummon)
        return info->Summons.Snapshot();
    const int ownerId = info->SummonOwnerActorId.load();
    const auto owner = ownerId >= 0 ? LogicSystem::GetSharedGameObjectInfo(ownerId) : nullptr;
    if (!owner)
        return {};
    std::vector<int> list = owner->Summons.Snapshot();
    // A summon must not hop to itself. Removing it shifts the indexes: from 11, 12, 13, actor 12
    // gets 11, 13, and index 1 now means 13.
    std::erase(list, info->m_ActorId.load());
    return list;
}

Engine::GameObject* CrossSummonMoveTrigger::GetGameObjectByIndex(int index) const
{
    // The range is checked before the cast to an unsigned index, so a negative value cannot turn
    // into a large one. Null can also mean that the actor has no scene object.
    if (index < 0 || index >= static_cast<int>(m_SummonList.size()))
        return nullptr;
    return LogicSystem::GetGameObject(m_SummonList[static_cast<std::size_t>(index)]);
}

void CrossSummonMoveTrigger::InitNextSummonInfo(Engine::GameObject& obj)
{
    Engine::GameObject* summon = GetGameObjectByIndex(m_CurIndex);
    m_CurTargetSummon = Engine::ObjectRef<Engine::GameObject>(summon);
    m_StartPos = obj.GetTransform().Position();
    // After this line the field holds the end of the hop now being set up, which is also the start
    // of the one after it. With a start of 100 and a move time of 200 it goes from 100 to 300, and
    // Execute gets the hop's start back by subtracting.
    m_NextSummonBeginTime += m_MoveTime;
    if (summon != nullptr)
        GfxSkillSystem::ChangeDir(&obj, summon->GetTransform().Position() - m_StartPos);
}

void CrossSummonMoveTrigger::Init(Engine::GameObject& obj)
{
    m_IsInited = true;
    m_SummonList = GetSummonList(obj);
    m_CurIndex = m_StartIndex;
    m_NextSummonBeginTime = m_StartTime;
    // A start index of zero or more puts the object on that summon at once, and the first hop
    // leads to the next index. A negative one leaves it where it stands and hops to index 0 first.
    if (m_StartIndex >= 0) {
        if (Engine::GameObject* first = GetGameObjectByIndex(m_StartIndex)) {
            TriggerUtil::MoveObjTo(&obj, first->GetTransform().Position());
            TriggerUtil::UpdateObjPosition(&obj);
        }
        m_CurIndex = m_StartIndex + 1;
    } else {
        m_CurIndex = 0;
    }
    // Comes last, because it takes the hop's starting point from the position the object has just
    // been given.
    InitNextSummonInfo(obj);
}

bool CrossSummonMoveTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                     std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    if (!m_IsInited)
        Init(*sender);
    Engine::GameObject* summon = m_CurTargetSummon.Get();
    if (summon != nullptr) {
        const std::int64_t hopStart = m_NextSummonBeginTime - m_MoveTime;
        // Capped at the move time, so a late tick lands on the summon and not beyond it. For a hop
        // from 100 to 300, a tick at 310 counts as 200 of 200.
        const std::int64_t elapsed = std::min(m_MoveTime, curSectionTime - hopStart);
        // A move time of zero completes the hop at once instead of dividing by zero.
        const float fraction = m_MoveTime == 0 ? 1.0f : static_cast<float>(elapsed) / static_cast<float>(m_MoveTime);
        // The summon's position is read on each tick, so the hop bends towards a summon that is
        // moving.
        TriggerUtil::MoveObjTo(sender, Engine::Vector3::Lerp(m_StartPos, summon->GetTransform().Position(), fraction));
        TriggerUtil::UpdateObjPosition(sender);
        // Past the end, control falls through and the next hop is set up in the same tick. Its
        // start stays at the planned time: after a hop due at 300, a tick at 340 is already 40
        // milliseconds into the next.
        if (curSectionTime <= m_NextSummonBeginTime)
            return true;
    }
    ++m_CurIndex;
    if (m_CurIndex >= static_cast<int>(m_SummonList.size()))
        return false;
    // The end index is inclusive and counts only when it is not below the start index; otherwise
    // the hops run to the end of the list. With a start of 0 and an end of 2, the object is put on
    // 0, hops to 1 and 2, and stops.
    if (m_EndIndex >= m_StartIndex && m_CurIndex > m_EndIndex)
        return false;
    InitNextSummonInfo(*sender);
    return true;
}

// ---- ExchangePositionTrigger

void ExchangePositionTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 1)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
}

bool ExchangePositionTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                      std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    const auto info = LogicSystem::GetSharedGameObjectInfo(sender);
    if (!info)
        return false;
    const std::vector<int> summons = info->Summons.Snapshot();
    // Only the first summon in the list takes part. With none, or with one that has no scene
    // object, the trigger ends and nothing moves.
    Engine::GameObject* summon = summons.empty() ? nullptr : LogicSystem::GetGameObject(summons.front());
    if (summon == nullptr)
        return false;
    // Both positions are read before either object moves; otherwise the summon would be sent to
    // the place the sender had just taken.
    const Engine::Vector3 own = sender->GetTransform().Position();
    const Engine::Vector3 other = summon->GetTransform().Position();
    TriggerUtil::MoveObjTo(sender, other);
    TriggerUtil::MoveObjTo(summon, own);
    // Both objects have moved, so the logic side is told about each of them.
    ReportPosition(*sender, other);
    ReportPosition(*summon, own);
    return false;
}
