/*
 * Parses the statements that place, turn or hand over a skill's object and carries them out over
 * the section. Load copies parameters into fields; Execute returns true while it still has
 * something to wait for or do, and false once it has finished. One-shot triggers finish on the
 * call that does their work, while the turning ones stay active until their window closes.
 * Triggers of one skill meet through the instance's custom data, where a stored position, the move
 * target and the attacker are looked up by type. MoveControlTriger and MoveSyncTriger read no
 * start time and act on their first call.
 */
#include "GfxModule/Skill/Triggers/TransformTriggers.h"

#include <cmath>

#include "Common/Foundation/Helper.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/ImpactTriggers.h"
#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "Platform/Engine/Math/VectorRotation.h"
#include "ScriptableData/CallData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// Yaw in radians from the world's forward axis.
float YawOf(const Engine::Vector3& direction) { return std::atan2(direction.x, direction.z); }

const ScriptableData::CallData* CallParam(const ScriptableData::CallData& call, int index)
{
    const ScriptableData::ISyntaxComponent* param = call.GetParam(index);
    // The kind check is what makes the static_cast below valid; a missing parameter and a plain
    // value both end here as null.
    if (param == nullptr || param->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
        return nullptr;
    return static_cast<const ScriptableData::CallData*>(param);
}

// A missing parameter, or one that is not a call, counts as the zero vector instead of raising an
// error.
Engine::Vector3 VectorParam(const ScriptableData::CallData& call, int index)
{
    const ScriptableData::CallData* vector = CallParam(call, index);
    return vector ? ScriptableDataUtility::CalcVector3(vector) : Engine::Vector3::Zero();
}

// Null covers two cases, no MoveTargetInfo stored in this run and a stored one whose target yields
// no object, so callers need a single check.
Engine::GameObject* MoveTarget(SkillInstance& instance)
{
    const MoveTargetInfo* info = instance.CustomDatas().GetData<MoveTargetInfo>();
    return info ? info->Target.Get() : nullptr;
}

// The end of the window still belongs to it: with start 200 and length 300, time 500 is inside and
// 501 is after.
bool IsAfterWindow(std::int64_t curSectionTime, std::int64_t start, std::int64_t length)
{
    return curSectionTime > start + length;
}

}

// ---- SetTransformTrigger

void SetTransformTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // With fewer than six parameters nothing is read; the relative type then stays empty, matches
    // no branch in Execute and the object is not placed.
    if (num < 6)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_BoneName = ScriptableDataUtility::ParamString(callData, 1);
    // A single blank is how the statement says "no bone", since the parameter's position has to be
    // filled.
    if (m_BoneName == " ")
        m_BoneName.clear();
    m_Postion = VectorParam(callData, 2);
    const ScriptableData::CallData* rotation = CallParam(callData, 3);
    // The angles pass through a quaternion, so they can come back as different numbers for the
    // same orientation.
    m_Rotate = rotation ? ScriptableDataUtility::CalcEularRotation(rotation).EulerAngles() : Engine::Vector3::Zero();
    m_RelativeType = ScriptableDataUtility::ParamString(callData, 4);
    m_IsAttach = ScriptableDataUtility::ParamBool(callData, 5);
    // The last two parameters are optional, and a missing one keeps its field's default. The
    // random spread takes effect only for "RelativeOwner".
    if (num > 6)
        m_IsUseTerrainHeight = ScriptableDataUtility::ParamBool(callData, 6);
    if (num > 7)
        m_RandomRotate = VectorParam(callData, 7);
}

// Poses obj in the space of the reference or one of its bones by parenting it there first. With an
// unrotated, unscaled bone at (10, 0, 5) and an offset of (0, 1, 2), obj ends at (10, 1, 7).
void SetTransformTrigger::Attach(Engine::GameObject& obj, Engine::GameObject& reference, const Engine::Vector3& euler)
{
    Engine::Transform* node = m_BoneName.empty() ? nullptr : TriggerUtil::GetChildNodeByName(&reference, m_BoneName);
    // An unknown bone name is not an error: the reference's own transform takes its place.
    if (node == nullptr)
        node = &reference.GetTransform();
    Engine::Transform& transform = obj.GetTransform();
    // Parenting has to come before the local position and rotation are set, because those are
    // measured from the new parent.
    transform.SetParent(node, false);
    transform.SetLocalPosition(m_Postion);
    transform.SetLocalRotation(Engine::Quaternion::Euler(euler));
    // Detaching with the world pose kept leaves obj where the parent put it, but it no longer
    // follows the parent.
    if (!m_IsAttach)
        transform.SetParent(nullptr, true);
}

void SetTransformTrigger::AttachToObject(Engine::GameObject& obj, Engine::GameObject& reference)
{
    Attach(obj, reference, m_Rotate);
}

void SetTransformTrigger::AttachToObjectForRandomRotate(Engine::GameObject& obj, Engine::GameObject& reference)
{
    // Centres the random offset on zero: for a width of 40, a draw of 0.25 gives 10 - 20 = -10. A
    // width of zero leaves the angle as loaded.
    auto spread = [](float width) { return Helper::Random::NextFloat() * width - width / 2.0f; };
    const float x = m_Rotate.x + spread(m_RandomRotate.x);
    const float y = m_Rotate.y + spread(m_RandomRotate.y);
    const float z = m_Rotate.z + spread(m_RandomRotate.z);
    Attach(obj, reference, Engine::Vector3(x, y, z));
}

// Moves the object by an offset in its own axes. Both new values are computed from the old pose
// before either is written; turning first would swing the offset. At unit scale, an object at (5,
// 0, 5) with yaw 90 and offset (0, 0, 2) goes to (7, 0, 5).
void SetTransformTrigger::SetTransformRelativeSelf(Engine::GameObject& obj)
{
    Engine::Transform& transform = obj.GetTransform();
    const Engine::Vector3 position = transform.TransformPoint(m_Postion);
    const Engine::Quaternion rotation = transform.Rotation() * Engine::Quaternion::Euler(m_Rotate);
    transform.SetPositionAndRotation(position, rotation);
}

void SetTransformTrigger::SetTransformRelativeOwner(Engine::GameObject& obj)
{
    const auto info = LogicSystem::GetSharedGameObjectInfo(&obj);
    // An object without shared info or with a negative owner id has no summoner, so it is placed
    // relative to itself.
    if (!info || info->SummonOwnerActorId.load() < 0) {
        SetTransformRelativeSelf(obj);
        return;
    }
    // An owner id whose object cannot be found leaves the object unplaced; there is no fallback to
    // itself here.
    if (Engine::GameObject* owner = LogicSystem::GetGameObject(info->SummonOwnerActorId.load()))
        AttachToObjectForRandomRotate(obj, *owner);
}

bool SetTransformTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                  std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    if (m_RelativeType == "RelativeOwner") {
        SetTransformRelativeOwner(*sender);
    } else if (m_RelativeType == "RelativeSelf") {
        SetTransformRelativeSelf(*sender);
    } else if (m_RelativeType == "RelativeTarget") {
        // Without a target the placement is skipped, but the terrain and update steps below still
        // run.
        if (Engine::GameObject* target = MoveTarget(instance))
            AttachToObject(*sender, *target);
    } else if (m_RelativeType == "RelativeWorld") {
        sender->GetTransform().SetPositionAndRotation(m_Postion, Engine::Quaternion::Euler(m_Rotate));
    }
    // Runs after the placement because the ground point is looked up under the new position.
    if (m_IsUseTerrainHeight)
        TriggerUtil::MoveObjTo(sender, TriggerUtil::GetGroundPos(sender->GetTransform().Position()));
    // These updates come last so that they work from the final pose, after any terrain adjustment.
    TriggerUtil::UpdateObjWantDir(sender);
    TriggerUtil::UpdateObjTransform(sender);
    return false;
}

// ---- Stored positions

void StorePosTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() >= 1)
        m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
}

bool StorePosTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                              std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // Stored under its type, Engine::Vector3, which is also the key RestorePosTrigger looks it up
    // by; changing the type on one side would break the pair.
    instance.CustomDatas().AddData(sender->GetTransform().Position());
    return false;
}

void RestorePosTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() >= 1)
        m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
}

// Puts the object back where StorePosTrigger recorded it, so the store has to run earlier in the
// same skill instance.
bool RestorePosTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // Nothing stored in this run: the object stays where it is.
    const Engine::Vector3* stored = instance.CustomDatas().GetData<Engine::Vector3>();
    if (stored == nullptr)
        return false;
    TriggerUtil::MoveObjTo(sender, *stored);
    // Follows the move, so that the update works from the restored position.
    TriggerUtil::UpdateObjPosition(sender);
    return false;
}

// ---- MoveChildTrigger

void MoveChildTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // Parameters are read one by one, so a shorter statement still sets those it has.
    if (num > 0)
        m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    if (num > 1)
        m_ChildName = ScriptableDataUtility::ParamString(callData, 1);
    if (num > 2)
        m_NodeName = ScriptableDataUtility::ParamString(callData, 2);
}

bool MoveChildTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    TriggerUtil::MoveChildToNode(sender, m_ChildName, m_NodeName);
    return false;
}

// ---- Turning

void RotateTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    m_RotateSpeed = VectorParam(callData, 2);
}

// Spins the object a little on each call until the window closes. Losing the instance's rotate
// permission also ends the trigger, and it does not resume if the permission returns.
bool RotateTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                            std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    if (IsAfterWindow(curSectionTime, m_StartTime, m_RemainTime) || !instance.IsRotateEnable())
        return false;
    // delta is in microseconds, so the speed is per second: a speed of 90 with a delta of 50000
    // turns 90 * 0.05 = 4.5 in this call, about the object's own axes.
    sender->GetTransform().Rotate(m_RotateSpeed * (static_cast<float>(delta) / 1000000.0f), Engine::Space::Self);
    return true;
}

void FaceToTargetTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    // The third parameter is given in degrees per second and kept in radians, the unit
    // RotateTowards takes. Without it the object turns to the target at once.
    if (num > 2) {
        m_RotateSpeed.y = Helper::DegreeToRadian(ScriptableDataUtility::ParamFloat(callData, 2));
        m_IsHaveRotateSpeed = true;
    }
}

bool FaceToTargetTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                                  std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // The window is checked only after a first run, so a long frame that jumps past a short window
    // still gets one turn. With start 100 and length 0, a first call at 130 still faces the
    // target.
    if (m_IsExecuted && IsAfterWindow(curSectionTime, m_StartTime, m_RemainTime))
        return false;
    m_IsExecuted = true;
    Engine::GameObject* target = MoveTarget(instance);
    // No target yet is not the end: the trigger keeps looking until the window closes, so one
    // chosen later is still faced.
    if (target == nullptr)
        return true;
    const Engine::Transform& transform = sender->GetTransform();
    const Engine::Vector3 toTarget = target->GetTransform().Position() - transform.Position();
    float angle = YawOf(toTarget);
    // A speed of zero is treated like no speed, giving an immediate turn instead of none.
    if (m_IsHaveRotateSpeed && m_RotateSpeed.y != 0.0f) {
        // The most the object may turn in this call, in radians: 180 degrees per second is about
        // 3.14, so 0.1 seconds allows about 0.314, or 18 degrees.
        const float maxTurn = m_RotateSpeed.y * TriggerUtil::ConvertToSecond(delta);
        angle = YawOf(Engine::RotateTowards(transform.Forward(), toTarget, maxTurn, 0.0f));
    }
    GfxSkillSystem::ChangeDir(sender, angle);
    return true;
}

void FaceToAttackerTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
}

// Faces the attacker anew on each call in the window, so a moving attacker is followed. Unlike
// FaceToTargetTrigger, a first call that comes after the window does nothing.
bool FaceToAttackerTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                    std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr || IsAfterWindow(curSectionTime, m_StartTime, m_RemainTime))
        return false;
    const GameObjectBox* box = instance.CustomDatas().GetData<GameObjectBox>();
    Engine::GameObject* attacker = box ? box->MyGameObject() : nullptr;
    // The box may still hold an attacker the logic side no longer knows, hence the existence check
    // before its position is read.
    if (attacker != nullptr && LogicSystem::ExistGameObject(attacker))
        GfxSkillSystem::ChangeAllDir(sender,
                                     YawOf(attacker->GetTransform().Position() - sender->GetTransform().Position()));
    return true;
}

// ---- EnableChangeDirTrigger

void EnableChangeDirTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
}

// The message carries just the flag and not the object, so listeners cannot tell which caster it
// came from.
void EnableChangeDirTrigger::PublishGestureEnable(bool enable)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::SetGestureEnable, enable);
}

// While the window is open, gestures are switched off and the object is turned to the wanted
// direction in its shared info. The shared info is fetched once and kept until Reset.
bool EnableChangeDirTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                     std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // Tested before the set-up, so a first call after the window never switches gestures off.
    if (IsAfterWindow(curSectionTime, m_StartTime, m_RemainTime)) {
        PublishGestureEnable(true);
        return false;
    }
    if (!m_IsInited) {
        m_SharedObjInfo = LogicSystem::GetSharedGameObjectInfo(sender);
        // Leaves before gestures are switched off, so an object without shared info does not block
        // input.
        if (!m_SharedObjInfo)
            return false;
        m_IsInited = true;
        PublishGestureEnable(false);
        m_SharedObjInfo->IsSkillGfxRotateControl = false;
    }
    // Read afresh on each call, so a change of the wanted direction during the window shows at
    // once.
    GfxSkillSystem::ChangeDir(sender, m_SharedObjInfo->WantFaceDir.load());
    return true;
}

// Switches gestures back on even when the skill stops inside the window and Execute never reaches
// its end. It may run before any Execute, so the shared info can be null here.
void EnableChangeDirTrigger::Reset()
{
    m_IsInited = false;
    if (m_SharedObjInfo)
        m_SharedObjInfo->IsSkillGfxRotateControl = false;
    m_SharedObjInfo.reset();
    PublishGestureEnable(true);
}

// ---- Movement hand-over

void MoveControlTriger::Load(const ScriptableData::CallData& callData)
{
    // The comparison is exact: any text other than "true", "True" included, means false.
    if (callData.GetParamNum() >= 1)
        m_IsControlMove = callData.GetParamId(0) == "true";
}

// Start and finish both carry the skill id, and a skill that takes control needs a second
// statement with "false" to give it back through this trigger.
bool MoveControlTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t, std::int64_t)
{
    if (sender == nullptr)
        return false;
    if (m_IsControlMove)
        LogicSystem::NotifyGfxMoveControlStart(sender, instance.SkillId(), true);
    else
        LogicSystem::NotifyGfxMoveControlFinish(sender, instance.SkillId(), true);
    // Keeps the instance's own flag in step with what the logic side was just told.
    instance.SetIsControlMove(m_IsControlMove);
    return false;
}

void MoveSyncTriger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() >= 1)
        m_sycnMove = callData.GetParamId(0) == "true";
}

bool MoveSyncTriger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t)
{
    if (sender != nullptr)
        LogicSystem::NotifyGfxMoveSync(sender, m_sycnMove);
    return false;
}

void SimulateMoveTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() >= 1)
        m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
}

bool SimulateMoveTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender != nullptr)
        LogicSystem::NotifyGfxSimulateMove(sender);
    return false;
}

// ---- CheckOnGroundTrigger

void CheckOnGroundTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_GroundHeight = ScriptableDataUtility::ParamFloat(callData, 1);
    m_Message = ScriptableDataUtility::ParamString(callData, 2);
}

// Polls the height above ground on each call once the start time is reached. There is no time
// limit here, so an object that stays high keeps the trigger active.
bool CheckOnGroundTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                   std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // A height equal to the limit counts as landed: with a limit of 0.5, a height of 0.6 waits and
    // 0.5 sends the message.
    if (TriggerUtil::GetHeightWithGround(sender) > m_GroundHeight)
        return true;
    // Returning false right after the send keeps the message to one per run.
    instance.SendMessage(m_Message);
    return false;
}
