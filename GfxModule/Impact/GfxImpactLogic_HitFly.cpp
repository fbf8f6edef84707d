/*
 * Throws a character along a movement curve under gravity and takes it through rising, falling,
 * lying and standing up. StartImpact fits the landing and get-up clips to the row's times and
 * keeps the results in the record, as one logic object serves all reactions. Each Tick moves the
 * character first and then judges the state from the new velocity and position. The reaction ends
 * through StopImpact, except when the same throw arrives again and takes over directly.
 */
#include "GfxModule/Impact/GfxImpactLogic_HitFly.h"

#include <algorithm>
#include <cmath>

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Physics/CharacterController.h"

namespace {

constexpr float kMinFade = 0.5f;
// Turns a speed or a height into a fade time in seconds: 24 gives 0.8, while 6 gives 0.2 and is
// raised to kMinFade.
constexpr float kFadeSpeed = 30.0f;
constexpr float kOnGroundFade = 0.3f;

// A disabled controller counts as none, so callers then fall back on the terrain height.
Engine::CharacterController* ControllerOf(Engine::GameObject* obj)
{
    auto* controller = obj ? obj->GetComponent<Engine::CharacterController>() : nullptr;
    return controller && controller->Enabled() ? controller : nullptr;
}

// The time given to a clip and the speed that fits the clip into it; the
// clip's own length at speed 1 when the row gives no time.
void FitClip(float rowTime, float clipLength, float& time, float& speed)
{
    // A 1.2 s clip with a row time of 0.6 plays at speed 2; with a row time of 0 or less it keeps
    // its 1.2 s at speed 1.
    if (rowTime > 0.0f) {
        time = rowTime;
        speed = clipLength / rowTime;
    } else {
        time = clipLength;
        speed = 1.0f;
    }
}

}

GfxImpactLogic_HitFly::HitFlyParams& GfxImpactLogic_HitFly::GetHitFlyParams(ImpactLogicInfo& logicInfo)
{
    // The first call for a record adds a default set, later calls return that same object, so
    // changes made through the reference last from tick to tick.
    if (HitFlyParams* params = logicInfo.CustomData<HitFlyParams>())
        return *params;
    return *logicInfo.CustomDatas().AddData(std::make_shared<HitFlyParams>());
}

void GfxImpactLogic_HitFly::StartImpact(ImpactLogicInfo& logicInfo)
{
    GeneralStartImpact(logicInfo);
    Engine::GameObject* target = logicInfo.Target();
    SetGfxStateFlag(target, Operate_Type::OT_AddBit, GfxCharacterState_Type::HitFly);
    const float vy = logicInfo.Velocity.y;
    HitFlyParams& params = GetHitFlyParams(logicInfo);
    params.ImpactState = HitFlyState::Rising;
    const ImpactLogicData* row = logicInfo.ConfigData;
    params.OnGroundTime = row ? row->OnGroundTime : 0.0f;
    // The -1 used without a row makes FitClip take the clip's own length.
    FitClip(row ? row->FallDownTime : -1.0f, GetAnimationLenthByType(target, Animation_Type::AT_FlyDownGround),
            params.FallDownTime, params.FallDownSpeed);
    FitClip(row ? row->GetUpTime : -1.0f, GetAnimationLenthByType(target, Animation_Type::AT_GetUp1), params.GetUpTime,
            params.GetUpSpeed);
    CrossFadeAnimation(target, Animation_Type::AT_FlyUp, std::max(std::fabs(vy) / kFadeSpeed, kMinFade), 1.0f);
}

void GfxImpactLogic_HitFly::Tick(ImpactLogicInfo& logicInfo)
{
    Engine::ProfilerSection sample("GfxImpactLogic_HitFly.Tick");
    // This has to come before the state switch: Rising tests the Velocity.y written here, and
    // Falling tests the position reached here.
    UpdateMovement(logicInfo, FrameTime());
    UpdateEffect(logicInfo);
    Engine::GameObject* target = logicInfo.Target();
    if (!target)
        return;
    HitFlyParams& params = GetHitFlyParams(logicInfo);
    const float now = Now();
    // The row's current value wins; the copy made at the start serves only when the record has no
    // row.
    const float onGroundTime = logicInfo.ConfigData ? logicInfo.ConfigData->OnGroundTime : params.OnGroundTime;
    switch (params.ImpactState) {
    case HitFlyState::Rising:
        // The top of the throw is reached when the vertical velocity is no longer positive. The
        // height left above the ground sets the fade: 21 units give 0.7 s.
        if (logicInfo.Velocity.y <= 0.0f) {
            const Engine::Vector3 pos = target->GetTransform().Position();
            const float h = pos.y - GetTerrainHeight(pos);
            CrossFadeAnimation(target, Animation_Type::AT_FlyDown, std::max(std::fabs(h) / kFadeSpeed, kMinFade), 1.0f);
            params.ImpactState = HitFlyState::Falling;
        }
        break;
    case HitFlyState::Falling: {
        bool landed = false;
        if (Engine::CharacterController* controller = ControllerOf(target)) {
            landed = controller->IsGrounded();
        } else {
            // Without a controller the ground is the terrain under it.
            const Engine::Vector3 pos = target->GetTransform().Position();
            landed = pos.y <= GetTerrainHeight(pos);
        }
        if (landed) {
            target->SendMessage("OnHitGround", {}, Engine::MessageOptions::DontRequireReceiver);
            params.HitGroundTime = now;
            PlayAnimation(target, Animation_Type::AT_FlyDownGround, params.FallDownSpeed,
                          Engine::AnimationBlendMode::Blend);
            SetGfxStateFlag(target, Operate_Type::OT_RemoveBit, GfxCharacterState_Type::HitFly);
            SetGfxStateFlag(target, Operate_Type::OT_AddBit, GfxCharacterState_Type::KnockDown);
            params.ImpactState = HitFlyState::OnGround;
        }
        break;
    }
    case HitFlyState::OnGround:
        if (IsLogicDead(target)) {
            // Lying dead: no get-up follows, in this tick either; the get-up clip
            // would stand the body up again and flag it as getting up.
            SetGfxDead(target, true);
            StopImpact(logicInfo);
            CrossFadeAnimation(target, Animation_Type::AT_OnGround, kOnGroundFade, 1.0f);
            break;
        }
        // Landing at 10.0 with a FallDownTime of 0.6 and 1.0 s on the ground starts the get-up
        // after 11.6; a GetUpTime of 0.8 then ends the reaction after 12.4.
        if (now > params.FallDownTime + params.HitGroundTime + onGroundTime) {
            PlayAnimation(target, Animation_Type::AT_GetUp1, params.GetUpSpeed, Engine::AnimationBlendMode::Blend);
            SetGfxStateFlag(target, Operate_Type::OT_RemoveBit, GfxCharacterState_Type::KnockDown);
            SetGfxStateFlag(target, Operate_Type::OT_AddBit, GfxCharacterState_Type::GetUp);
            params.ImpactState = HitFlyState::StandUp;
        }
        break;
    case HitFlyState::StandUp:
        if (now > params.FallDownTime + params.HitGroundTime + onGroundTime + params.GetUpTime) {
            SetGfxStateFlag(target, Operate_Type::OT_RemoveBit, GfxCharacterState_Type::GetUp);
            StopImpact(logicInfo);
        }
        break;
    }
}

bool GfxImpactLogic_HitFly::OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact)
{
    const HitFlyState state = GetHitFlyParams(logicInfo).ImpactState;
    const bool inAir = state == HitFlyState::Rising || state == HitFlyState::Falling;
    Engine::GameObject* target = logicInfo.Target();
    switch (logicId) {
    // Logic 1 takes over only from a character that is already standing up. In the air it is
    // refused, but still shows as a hurt clip added on top of the flight clip; on the ground it
    // leaves no trace.
    case 1:
        if (inAir)
            PlayAnimation(target, Animation_Type::AT_Hurt0, 1.0f, Engine::AnimationBlendMode::Additive);
        if (state == HitFlyState::StandUp) {
            StopImpact(logicInfo);
            return true;
        }
        return false;
    case 2:
        if (inAir)
            PlayAnimation(target, Animation_Type::AT_Hurt0, 1.0f, Engine::AnimationBlendMode::Additive);
        // The same throw again takes over without a stop.
        if (!isSameImpact)
            StopImpact(logicInfo);
        return true;
    case 4:
        StopImpact(logicInfo);
        return true;
    // Ids other than 1, 2 and 4 leave the throw running, whatever its state.
    default:
        return false;
    }
}

void GfxImpactLogic_HitFly::StopImpact(ImpactLogicInfo& logicInfo)
{
    logicInfo.IsActive = false;
    GeneralStopImpact(logicInfo);
}

void GfxImpactLogic_HitFly::OnInterrupted(ImpactLogicInfo& logicInfo) { StopImpact(logicInfo); }

void GfxImpactLogic_HitFly::UpdateMovement(ImpactLogicInfo& info, float deltaTime)
{
    Engine::GameObject* target = info.Target();
    if (!info.ConfigData || !target)
        return;
    // The velocity is worked out anew from the time since StartTime; only NormalPos adds up from
    // frame to frame.
    info.Velocity = CurveVelocity(info, Now() - info.StartTime, Gravity);
    // After landing the vertical part is dropped, or gravity would go on pulling NormalPos down
    // while the character lies. The horizontal part of the curve still counts. A record without
    // parameters is treated as being in the air.
    if (const HitFlyParams* params = info.CustomData<HitFlyParams>();
        params && (params->ImpactState == HitFlyState::OnGround || params->ImpactState == HitFlyState::StandUp))
        info.Velocity.y = 0.0f;
    info.NormalPos += info.Velocity * deltaTime;
    const Engine::Vector3 desired = DesiredPosition(info);
    // Move takes a step, not a place. Measuring it from the actual position means that whatever an
    // earlier step fell short of is asked for again.
    Move(target, desired - target->GetTransform().Position());
    if (!ControllerOf(target)) {
        // Nothing else stops a character without a controller at the ground.
        Engine::Transform& transform = target->GetTransform();
        Engine::Vector3 pos = transform.Position();
        const float ground = GetTerrainHeight(pos);
        // Raising y to exactly the ground height also satisfies the landing test in Tick, which
        // accepts equality.
        if (pos.y < ground) {
            pos.y = ground;
            transform.SetPosition(pos);
        }
    }
    ReportPosition(info, target);
}
