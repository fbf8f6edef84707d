/*
 * Supplies the shared steps of an impact reaction: state bits, collision layers, clips, movement
 * and effects. Working data lives in the ImpactLogicInfo of the running impact and in the target's
 * shared record, fetched through RecordOf. GeneralStartImpact has to run first, because it fixes
 * the MoveDir by which CurveVelocity later turns curve speeds into world space. While the impact
 * runs, UpdateEffect spawns delayed effects and notes those that must end with it.
 * GeneralStopImpact or OnInterrupted then sends the finish notices that match the start, but only
 * the former recycles the noted effects.
 */
#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Physics.h"

namespace {

constexpr float kPi = 3.1415927f;
// The longest motion that Move hands to MoveObject in one call.
constexpr float kMaxMoveStep = 2.0f;
// The ground ray starts this far above the position and runs 30 down, so it finds ground as deep
// as 28 below. For y = 5 it spans 7 down to -23, and a hit at 4.2 is returned as 4.3.
constexpr float kGroundRayLift = 2.0f;
constexpr float kGroundRayLength = 30.0f;
constexpr float kAboveGround = 0.1f;

// The names of the kinds the reactions play, for the log.
std::string TypeName(Animation_Type type)
{
    switch (type) {
    case Animation_Type::AT_Hurt0:
        return "AT_Hurt0";
    case Animation_Type::AT_Hurt1:
        return "AT_Hurt1";
    case Animation_Type::AT_Hurt2:
        return "AT_Hurt2";
    case Animation_Type::AT_GetUp1:
        return "AT_GetUp1";
    case Animation_Type::AT_FlyUp:
        return "AT_FlyUp";
    case Animation_Type::AT_FlyDown:
        return "AT_FlyDown";
    case Animation_Type::AT_FlyDownGround:
        return "AT_FlyDownGround";
    case Animation_Type::AT_OnGround:
        return "AT_OnGround";
    case Animation_Type::AT_Grab:
        return "AT_Grab";
    default:
        return std::to_string(static_cast<int>(type));
    }
}

// The object's animation component, or null with the error line of a missing object or component.
Engine::Animation* AnimationOf(Engine::GameObject* obj)
{
    if (!obj) {
        Engine::Console::LogError("null obj");
        return nullptr;
    }
    auto* animation = obj->GetComponent<Engine::Animation>();
    if (!animation)
        Engine::Console::LogError("null anim");
    return animation;
}

}

// ---- State ----

bool AbstarctGfxImpactLogic::IsLogicDead(Engine::GameObject* obj)
{
    // An object without a record counts as dead, so the stop paths take their dead branch for it.
    auto info = RecordOf(obj);
    if (!info)
        return true;
    // Written as a negated comparison so that a NaN blood value also counts as dead; Blood <= 0
    // would call it alive.
    return !(info->Blood.load() > 0.0f);
}

void AbstarctGfxImpactLogic::SetGfxDead(Engine::GameObject* obj, bool isDead)
{
    if (auto info = RecordOf(obj))
        info->IsDead = isDead;
}

void AbstarctGfxImpactLogic::SetGfxStateFlag(Engine::GameObject* obj, Operate_Type opType, GfxCharacterState_Type mask)
{
    auto info = RecordOf(obj);
    if (!info)
        return;
    // Single atomic operations change the bits, so a bit that another thread sets at the same
    // moment is not lost, as it could be with a separate load and store. Operation types other
    // than add and remove change nothing.
    const int bits = static_cast<int>(mask);
    if (opType == Operate_Type::OT_AddBit)
        info->GfxStateFlag.fetch_or(bits);
    else if (opType == Operate_Type::OT_RemoveBit)
        info->GfxStateFlag.fetch_and(~bits);
}

void AbstarctGfxImpactLogic::ClearGfxStateFlag(Engine::GameObject* obj)
{
    if (auto info = RecordOf(obj))
        info->GfxStateFlag = 0;
}

// Moves the target to a layer that ignores blocks, only for impacts whose config asks for it.
// ResetLayer tests the same IgnoreBlock flag, so an impact that never changed the layer does not
// reset it either.
void AbstarctGfxImpactLogic::InitLayer(Engine::GameObject* obj, const ImpactLogicInfo& info)
{
    if (!info.ConfigData || !info.ConfigData->IgnoreBlock)
        return;
    auto record = RecordOf(obj);
    if (!record)
        return;
    ImpactUtility::SetLayer(obj, record->IsPlayer ? ImpactUtility::PlayerIgnoreBlockLayer()
                                                  : ImpactUtility::MonsterIgnoreBlockLayer());
}

void AbstarctGfxImpactLogic::ResetLayer(Engine::GameObject* obj, const ImpactLogicInfo& info)
{
    if (!info.ConfigData || !info.ConfigData->IgnoreBlock)
        return;
    auto record = RecordOf(obj);
    if (!record)
        return;
    // The NPC flag is tested first and therefore wins if a record carries both flags.
    if (record->IsNpc)
        ImpactUtility::SetLayer(obj, ImpactUtility::MonsterLayer());
    else if (record->IsPlayer)
        ImpactUtility::SetLayer(obj, ImpactUtility::PlayerLayer());
}

// Fixes the impact's direction once, at its start. A move mode not handled here, or a missing
// sender or target, leaves MoveDir as it was.
void AbstarctGfxImpactLogic::InitMovement(ImpactLogicInfo& info)
{
    if (!info.ConfigData)
        return;
    switch (static_cast<ImpactMovementType>(info.ConfigData->MoveMode)) {
    case ImpactMovementType::SenderDir:
    case ImpactMovementType::Inherit:
        // ImpactSrcDir is in radians while Euler takes degrees: a source direction of about 1.5708
        // becomes a yaw of 90.
        if (info.Sender())
            info.MoveDir = Engine::Quaternion::Euler(0.0f, ImpactUtility::RadianToDegree(info.ImpactSrcDir), 0.0f);
        break;
    case ImpactMovementType::SenderToTarget:
        if (Engine::GameObject* target = info.Target()) {
            Engine::Vector3 dir = target->GetTransform().Position() - info.ImpactSrcPos;
            // Dropping the height keeps the push level when the two stand at different heights.
            // Source (1, 0, 1) and target (4, 2, 5) give (3, 0, 4), normalized to (0.6, 0, 0.8).
            dir.y = 0.0f;
            // A target exactly above or on the source point leaves a zero vector, which has no
            // direction to normalize, so the identity rotation stands in.
            info.MoveDir = dir.SqrMagnitude() > 0.0f ? Engine::Quaternion::LookRotation(dir.Normalized())
                                                     : Engine::Quaternion::Identity();
        }
        break;
    default:
        break;
    }
}

// ---- Start and stop ----

void AbstarctGfxImpactLogic::GeneralStartImpact(ImpactLogicInfo& logicInfo)
{
    // The animation and move-control notices sent here are paired with the finish notices in
    // GeneralStopImpact and OnInterrupted; a reaction that starts through this method must end
    // through one of them.
    Engine::GameObject* target = logicInfo.Target();
    InitLayer(target, logicInfo);
    LogicSystem::NotifyGfxAnimationStart(target, false);
    LogicSystem::NotifyGfxMoveControlStart(target, logicInfo.ImpactId, false);
    InitMovement(logicInfo);
}

// The regular end of an impact. For a dead target only the listed bits are removed and the layer
// stays as the impact set it; a living one gets its layer back and loses all state bits.
void AbstarctGfxImpactLogic::GeneralStopImpact(ImpactLogicInfo& logicInfo)
{
    Engine::GameObject* target = logicInfo.Target();
    if (IsLogicDead(target)) {
        // A character lying dead keeps its knock-down and grab bits.
        SetGfxStateFlag(target, Operate_Type::OT_RemoveBit,
                        static_cast<GfxCharacterState_Type>(static_cast<int>(GfxCharacterState_Type::Stiffness) |
                                                            static_cast<int>(GfxCharacterState_Type::HitFly) |
                                                            static_cast<int>(GfxCharacterState_Type::GetUp)));
    } else {
        ResetLayer(target, logicInfo);
        ClearGfxStateFlag(target);
    }
    logicInfo.ClearCustomDatas();
    // Effects that were to last only as long as the impact go back to the pool here, before the
    // stop is announced.
    RecycleEffectsDelWithImpact(logicInfo);
    LogicSystem::NotifyGfxAnimationFinish(target, false);
    LogicSystem::NotifyGfxMoveControlFinish(target, logicInfo.ImpactId, false);
    LogicSystem::NotifyGfxStopImpact(logicInfo.Sender(), logicInfo.ImpactId, target);
}

// The end of an impact that is cut short. Unlike GeneralStopImpact it restores the layer of a dead
// target too, keeps that target's GetUp bit, and leaves custom data and spawned effects alone. It
// also sends no NotifyGfxStopImpact.
void AbstarctGfxImpactLogic::OnInterrupted(ImpactLogicInfo& logicInfo)
{
    Engine::GameObject* target = logicInfo.Target();
    if (IsLogicDead(target))
        SetGfxStateFlag(target, Operate_Type::OT_RemoveBit,
                        static_cast<GfxCharacterState_Type>(static_cast<int>(GfxCharacterState_Type::Stiffness) |
                                                            static_cast<int>(GfxCharacterState_Type::HitFly)));
    else
        ClearGfxStateFlag(target);
    ResetLayer(target, logicInfo);
    LogicSystem::NotifyGfxAnimationFinish(target, false);
    LogicSystem::NotifyGfxMoveControlFinish(target, logicInfo.ImpactId, false);
}

// ---- Effects ----

void AbstarctGfxImpactLogic::UpdateEffect(ImpactLogicInfo& logicInfo)
{
    // Most reactions have no timed effects: nothing to look up for them.
    if (logicInfo.EffectList.empty())
        return;
    Engine::GameObject* target = logicInfo.Target();
    if (!target)
        return;
    // Only a record that refuses stiff effects blocks them; a target without a record still gets
    // its effects.
    if (auto record = RecordOf(target); record && !record->AcceptStiffEffect)
        return;
    const float now = Engine::Time::GameTime();
    for (const auto& effect : logicInfo.EffectList) {
        // A negative StartTime marks an effect as not yet spawned. SpawnEffect overwrites it with
        // the game time, which keeps later frames from spawning the effect again.
        if (!effect || effect->StartTime >= 0.0f)
            continue;
        // DelayTime is in milliseconds and StartTime in seconds: an impact begun at 10.0 with a
        // delay of 250 spawns the effect on the first update after 10.25.
        if (now > logicInfo.StartTime + effect->DelayTime / 1000.0f)
            SpawnEffect(logicInfo, *effect, true);
    }
}

void AbstarctGfxImpactLogic::SpawnEffect(ImpactLogicInfo& logicInfo, EffectInfo& effect, bool keepForStop)
{
    // Both marks are set before the object is requested, so an effect whose object cannot be
    // created is not tried again every frame.
    effect.IsActive = true;
    effect.StartTime = Engine::Time::GameTime();
    Engine::GameObject* obj = ResourceSystem::NewObject(effect.Path, effect.PlayTime / 1000.0f);
    if (!obj)
        return;
    // The entry is made before the target is checked, so an object that never gets placed can
    // still be recycled. Its second value is the time the pool takes it back: started at 10.0 with
    // a PlayTime of 1500, that is 11.5.
    if (keepForStop && effect.DelWithImpact)
        logicInfo.EffectsDelWithImpact.push_back({obj, effect.StartTime + effect.PlayTime / 1000.0f});
    Engine::GameObject* target = logicInfo.Target();
    if (!target)
        return;
    Engine::Transform& placed = obj->GetTransform();
    // Without a mount point the effect is placed in the world beside the target and does not
    // follow it afterwards.
    if (effect.MountPoint.empty()) {
        const Engine::Vector3 targetPos = target->GetTransform().Position();
        Engine::Quaternion rotation = Engine::Quaternion::Euler(effect.RelativeRotation);
        if (effect.RotateWithTarget) {
            if (Engine::GameObject* sender = logicInfo.Sender()) {
                // The effect faces along the line from sender to target, and the configured angles
                // are added to that facing axis by axis. Without a sender the configured angles
                // alone apply.
                const Engine::Quaternion look = Engine::Quaternion::LookRotation(
                    targetPos - sender->GetTransform().Position(), Engine::Vector3::Up());
                rotation = Engine::Quaternion::Euler(look.EulerAngles() + effect.RelativeRotation);
            }
        }
        placed.SetPositionAndRotation(targetPos + effect.RelativePoint, rotation);
        return;
    }
    if (Engine::Transform* bone = LogicSystem::FindChildRecursive(&target->GetTransform(), effect.MountPoint)) {
        // Parenting without keeping the world pose, then zeroing the local position, puts the
        // effect exactly on the bone, which carries it along from then on. If no such bone is
        // found, the object stays unparented where it was created.
        placed.SetParent(bone, false);
        placed.SetLocalPosition(Engine::Vector3::Zero());
        placed.SetLocalRotation(Engine::Quaternion::Euler(effect.RelativeRotation * (180.0f / kPi)));
    }
}

// ---- Animation ----

const std::string& AbstarctGfxImpactLogic::GetAnimationNameByType(Engine::GameObject* obj, Animation_Type type)
{
    // The result is returned by reference, so the empty answer needs an object that outlives the
    // call. Callers read an empty name as "this object has no such animation".
    static const std::string s_None;
    auto record = RecordOf(obj);
    if (!record)
        return s_None;
    // The record's AnimConfigId selects the row, and the row maps the kind to a clip name, so two
    // objects may play different clips for the same kind.
    const Data_ActionConfig* row = ActionConfigProvider::Instance().ActionConfigMgr().GetDataById(record->AnimConfigId);
    if (!row)
        return s_None;
    const std::string* name = row->m_ActionAnimNameContainer.Find(type);
    return name ? *name : s_None;
}

void AbstarctGfxImpactLogic::PlayAnimation(Engine::GameObject* obj, Animation_Type anim, float speed,
                                           Engine::AnimationBlendMode blendMode)
{
    Engine::Animation* animation = AnimationOf(obj);
    if (!animation)
        return;
    const std::string& name = GetAnimationNameByType(obj, anim);
    if (name.empty())
        return;
    Engine::AnimationState* state = ResourceSystem::PrepareAnimation(obj, name);
    // A clip that is already running is neither restarted nor given the new speed and blend mode;
    // use SetAnimationSpeed to change a running clip.
    if (!state || animation->IsPlaying(name))
        return;
    state->SetSpeed(speed);
    animation->Play(name);
    state->SetBlendMode(blendMode);
}

void AbstarctGfxImpactLogic::CrossFadeAnimation(Engine::GameObject* obj, Animation_Type anim, float time, float speed)
{
    Engine::Animation* animation = AnimationOf(obj);
    if (!animation)
        return;
    const std::string& name = GetAnimationNameByType(obj, anim);
    if (name.empty())
        return;
    // There is no check for a running clip here, unlike in PlayAnimation, so a repeated call sets
    // the speed and asks for the fade again.
    if (Engine::AnimationState* state = ResourceSystem::PrepareAnimation(obj, name)) {
        state->SetSpeed(speed);
        animation->CrossFade(name, time);
    }
}

Engine::AnimationState* AbstarctGfxImpactLogic::SetAnimationSpeed(Engine::GameObject* obj, Animation_Type anim,
                                                                  float speed)
{
    if (!obj) {
        Engine::Console::LogError("null obj");
        return nullptr;
    }
    if (!obj->GetComponent<Engine::Animation>()) {
        Engine::Console::LogError("obj " + obj->Name() + " does not have animation");
        return nullptr;
    }
    const std::string& name = GetAnimationNameByType(obj, anim);
    if (name.empty())
        return nullptr;
    Engine::AnimationState* state = ResourceSystem::PrepareAnimation(obj, name);
    if (state)
        state->SetSpeed(speed);
    else
        Engine::Console::LogError("obj" + obj->Name() + " can't find animation clip" + name);
    return state;
}

// Does the same as the overload above but keeps the found state in the impact's info, so repeated
// calls for one clip skip PrepareAnimation.
Engine::AnimationState* AbstarctGfxImpactLogic::SetAnimationSpeed(ImpactLogicInfo& info, Engine::GameObject* obj,
                                                                  Animation_Type anim, float speed)
{
    if (!obj) {
        Engine::Console::LogError("null obj");
        return nullptr;
    }
    Engine::Animation* animation = obj->GetComponent<Engine::Animation>();
    if (!animation) {
        Engine::Console::LogError("obj " + obj->Name() + " does not have animation");
        return nullptr;
    }
    const std::string& name = GetAnimationNameByType(obj, anim);
    if (name.empty())
        return nullptr;
    Engine::AnimationState* state = info.SpeedState;
    // The kept state is the component's state of that name while the
    // component lives and no state was removed or replaced since (names are
    // distinct among a component's states).
    const bool kept = state && info.SpeedAnimation.Get() == animation &&
                      animation->StatesVersion() == info.SpeedStatesVersion && !obj->IsDestroyed() &&
                      state->Name() == name;
    if (!kept) {
        state = ResourceSystem::PrepareAnimation(obj, name);
        // A failed lookup stores null, which can never count as kept, so the next call searches
        // again.
        info.SpeedAnimation = state ? animation : nullptr;
        // Read after PrepareAnimation, so that changes the preparation itself made to the states
        // are already counted and do not void the entry on the next call.
        info.SpeedStatesVersion = animation->StatesVersion();
        info.SpeedState = state;
    }
    if (state)
        state->SetSpeed(speed);
    else
        Engine::Console::LogError("obj" + obj->Name() + " can't find animation clip" + name);
    return state;
}

void AbstarctGfxImpactLogic::StopAnimation(Engine::GameObject* obj, Animation_Type anim)
{
    Engine::Animation* animation = AnimationOf(obj);
    if (!animation)
        return;
    const std::string& name = GetAnimationNameByType(obj, anim);
    // Asks for the state without preparing it, so a clip that was never loaded is not loaded just
    // to be stopped.
    if (!name.empty() && animation->GetState(name))
        animation->Stop(name);
}

// Stays silent on a missing object or component, where the play and stop methods log an error, and
// simply answers false.
bool AbstarctGfxImpactLogic::IsAnimationPlaying(Engine::GameObject* obj, Animation_Type anim)
{
    if (!obj)
        return false;
    auto* animation = obj->GetComponent<Engine::Animation>();
    if (!animation)
        return false;
    const std::string& name = GetAnimationNameByType(obj, anim);
    return !name.empty() && animation->IsPlaying(name);
}

// Gives the clip's length in its unscaled time, or 0 for a missing object, component, name or clip
// and for an exception while loading. Callers cannot tell these cases apart and must cope with a
// length of 0.
float AbstarctGfxImpactLogic::GetAnimationLenthByType(Engine::GameObject* obj, Animation_Type type)
{
    const std::string& name = GetAnimationNameByType(obj, type);
    if (name.empty() || !obj)
        return 0.0f;
    if (!obj->GetComponent<Engine::Animation>())
        return 0.0f;
    try {
        // The clip is loaded as the play operations load it: read as 0 before
        // its first play, a phase would be timed without the clip that then plays.
        Engine::AnimationState* state = ResourceSystem::PrepareAnimation(obj, name);
        if (!state) {
            Engine::Console::LogError("Obj " + obj->Name() + " GetAnimationLenthBy Type " + TypeName(type) +
                                      " is null");
            return 0.0f;
        }
        return LengthOfState(*state);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

float AbstarctGfxImpactLogic::LengthOfState(const Engine::AnimationState& state)
{
    const float length = state.Length();
    // An infinite or NaN length would spread into the timing computed from it, so it is treated as
    // no length.
    return std::isfinite(length) ? length : 0.0f;
}

float AbstarctGfxImpactLogic::GetAnimationSpeedByTime(const ImpactLogicInfo& info, float time)
{
    const float animation = info.AnimationInfo ? info.AnimationInfo->GetSpeedByTime(time) : 1.0f;
    // The two rates multiply and a missing one counts as 1: a curve speed of 1.5 under a
    // lock-frame rate of 0.2 plays at 0.3, and a lock-frame rate of 0 freezes the clip.
    return animation * GetLockFrameRate(info, time);
}

float AbstarctGfxImpactLogic::GetLockFrameRate(const ImpactLogicInfo& info, float time)
{
    return info.LockFrameInfo ? info.LockFrameInfo->GetSpeedByTime(time) : 1.0f;
}

// ---- Movement ----

void AbstarctGfxImpactLogic::Move(Engine::GameObject* obj, Engine::Vector3 motion)
{
    auto record = RecordOf(obj);
    // Objects without a record, or whose record forbids hit movement, stay put; MoveTo obeys this
    // too, because it goes through here.
    if (!record || !record->CanHitMove)
        return;
    float length = motion.Magnitude();
    // This must come before the loop: an infinite length would never shrink to the limit, and a
    // NaN would skip the loop and reach MoveObject.
    if (!std::isfinite(length)) {
        Engine::Console::LogError("impact move of " + obj->Name() + " is not finite, ignored");
        return;
    }
    // Cuts a long motion into pieces along its own direction: a length of 5 is moved as 2, 2 and
    // then the remaining 1 after the loop.
    while (length > kMaxMoveStep) {
        const Engine::Vector3 step = motion * (kMaxMoveStep / length);
        motion = motion - step;
        ImpactUtility::MoveObject(obj, step);
        length = motion.Magnitude();
    }
    ImpactUtility::MoveObject(obj, motion);
}

// Moves by the offset to the position instead of placing the object there, so Move's checks and
// splitting apply.
void AbstarctGfxImpactLogic::MoveTo(Engine::GameObject* obj, const Engine::Vector3& pos)
{
    if (obj)
        Move(obj, pos - obj->GetTransform().Position());
}

float AbstarctGfxImpactLogic::GetTerrainHeight(const Engine::Vector3& pos)
{
    const int layer = Engine::LayerMask::NameToLayer("Terrains");
    // A negative index means the layer is not defined and cannot select a mask bit. The result 0
    // is the same as for a ray that hits nothing.
    if (layer < 0)
        return 0.0f;
    Engine::RaycastHit hit;
    const Engine::Vector3 origin{pos.x, pos.y + kGroundRayLift, pos.z};
    if (Engine::Physics::Raycast(origin, Engine::Vector3::Down(), hit, kGroundRayLength, Engine::LayerMask::Of(layer)))
        return hit.Point.y + kAboveGround;
    return 0.0f;
}

Engine::Vector3 AbstarctGfxImpactLogic::CurveVelocity(const ImpactLogicInfo& info, float curveTime, float gravity)
{
    const Engine::Vector3 local =
        info.MovementInfo ? info.MovementInfo->GetSpeedByTime(curveTime, gravity) : Engine::Vector3{0.0f, 0.0f, 0.0f};
    // Curve speeds are relative to the impact's direction: with a MoveDir of 90 degrees yaw, a
    // local (0, 0, 3) becomes (3, 0, 0) in the world. Without movement data the velocity is zero.
    return info.MoveDir * local;
}

Engine::Vector3 AbstarctGfxImpactLogic::DesiredPosition(const ImpactLogicInfo& info)
{
    // The adjustment works on the displacement since the start, not on a world position. With
    // OrignalPos (10, 0, 0) and NormalPos (12, 0, 0) it receives (2, 0, 0), and the start is added
    // back to its result.
    return GfxImpactSystem::Instance().GetAdjustPoint(info.NormalPos - info.OrignalPos, info) + info.OrignalPos;
}

// Sends the position on every call, but converts the rotation to a facing angle only when it
// differs from the last one reported.
void AbstarctGfxImpactLogic::ReportPosition(ImpactLogicInfo& info, Engine::GameObject* target)
{
    if (!target)
        return;
    const Engine::Transform& transform = target->GetTransform();
    const Engine::Vector3 pos = transform.Position();
    const Engine::Quaternion rotation = transform.Rotation();
    // Compares bit patterns, so an unchanged NaN counts as equal and is not converted again each
    // time. A switch between 0 and -0 counts as a change, which costs just one extra conversion.
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    const Engine::Quaternion& last = info.ReportedRotation;
    // HasReportedFacing forces the conversion on the first report, when there is no earlier
    // rotation to compare with.
    if (!info.HasReportedFacing || !same(rotation.x, last.x) || !same(rotation.y, last.y) ||
        !same(rotation.z, last.z) || !same(rotation.w, last.w)) {
        info.ReportedRotation = rotation;
        // The logic side is given radians: a yaw of 90 degrees is stored as about 1.5708.
        info.ReportedFacing = rotation.EulerAngles().y * kPi / 180.0f;
        info.HasReportedFacing = true;
    }
    LogicSystem::NotifyGfxUpdatePosition(target, pos.x, pos.y, pos.z, 0.0f, info.ReportedFacing, 0.0f);
}

float AbstarctGfxImpactLogic::Now() { return Engine::Time::GameTime(); }

float AbstarctGfxImpactLogic::FrameTime() { return Engine::Time::DeltaTime(); }

// Accepts a null object and answers null for it, so callers need one test to cover both a missing
// object and a missing record.
std::shared_ptr<SharedGameObjectInfo> AbstarctGfxImpactLogic::RecordOf(Engine::GameObject* obj)
{
    return obj ? LogicSystem::GetSharedGameObjectInfo(obj) : nullptr;
}

void AbstarctGfxImpactLogic::RecycleEffectsDelWithImpact(ImpactLogicInfo& logicInfo)
{
    std::vector<SpawnedEffect> effects;
    // Taking the list out first leaves the info's own list empty, so a second stop finds nothing
    // and cannot recycle the same objects twice.
    effects.swap(logicInfo.EffectsDelWithImpact);
    const float now = Now();
    for (const SpawnedEffect& effect : effects) {
        Engine::GameObject* obj = effect.Get();
        // An effect with a play time is the pool's again once that time is up.
        const bool timed = effect.RecycleTime > 0.0f;
        // With a RecycleTime of 12.5, a stop at 12.0 recycles the object, while a stop at 13.0
        // leaves it alone, since the pool may have handed it out again by then.
        if (obj && (!timed || now < effect.RecycleTime))
            ResourceSystem::RecycleObject(obj);
    }
}
