/*
 * Knocks a character down along the terrain and takes it through falling, lying and getting up.
 * UpdateMovement sets the height from the ground on each step, so the fall ends after a fixed time
 * and needs no landing test. The moment of landing is kept in the record, and both later steps are
 * timed from it with the clips' lengths at speed 1.
 */
#include "GfxModule/Impact/GfxImpactLogic_KnockDown.h"

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Platform/Engine/Core/Profiler.h"

namespace {
constexpr float kFade = 0.3f;
}

GfxImpactLogic_KnockDown::KnockDownParams& GfxImpactLogic_KnockDown::GetKnockDownParams(ImpactLogicInfo& logicInfo)
{
    // The parameters belong to the record: they are added on first use and found again on later
    // ticks.
    if (KnockDownParams* params = logicInfo.CustomData<KnockDownParams>())
        return *params;
    return *logicInfo.CustomDatas().AddData(std::make_shared<KnockDownParams>());
}

void GfxImpactLogic_KnockDown::StartImpact(ImpactLogicInfo& logicInfo)
{
    GeneralStartImpact(logicInfo);
    Engine::GameObject* target = logicInfo.Target();
    SetGfxStateFlag(target, Operate_Type::OT_AddBit, GfxCharacterState_Type::KnockDown);
    GetKnockDownParams(logicInfo).ImpactState = KnockDownState::Falling;
    CrossFadeAnimation(target, Animation_Type::AT_FlyDown, kFade, 1.0f);
}

void GfxImpactLogic_KnockDown::Tick(ImpactLogicInfo& logicInfo)
{
    Engine::ProfilerSection sample("GfxImpactLogic_KnockDown.Tick");
    UpdateMovement(logicInfo, FrameTime());
    UpdateEffect(logicInfo);
    Engine::GameObject* target = logicInfo.Target();
    if (!target)
        return;
    KnockDownParams& params = GetKnockDownParams(logicInfo);
    const float now = Now();
    const float onGroundTime = logicInfo.ConfigData ? logicInfo.ConfigData->OnGroundTime : 0.0f;
    switch (params.ImpactState) {
    case KnockDownState::Falling:
        if (now > logicInfo.StartTime + FallTime) {
            // Taking the current time instead of StartTime + FallTime lets a late frame push the
            // later steps back, so the landing clip is not cut short.
            params.HitGroundTime = now;
            PlayAnimation(target, Animation_Type::AT_FlyDownGround, 1.0f, Engine::AnimationBlendMode::Blend);
            params.ImpactState = KnockDownState::OnGround;
        }
        break;
    case KnockDownState::OnGround:
        // Tested on each tick spent lying and ahead of the timer, so a character that dies while
        // on the ground stays down too.
        if (IsLogicDead(target)) {
            // Lying dead: no get-up follows, in this tick either; the get-up clip
            // would stand the body up again and flag it as getting up.
            SetGfxDead(target, true);
            CrossFadeAnimation(target, Animation_Type::AT_OnGround, kFade, 1.0f);
            StopImpact(logicInfo);
            break;
        }
        // With a landing clip of 0.8 s and an OnGroundTime of 1.5, landing at 20.0 starts the
        // get-up after 22.3; a get-up clip of 1.0 s ends the reaction after 23.3. A missing clip
        // counts as 0 s.
        if (now >
            params.HitGroundTime + GetAnimationLenthByType(target, Animation_Type::AT_FlyDownGround) + onGroundTime) {
            SetGfxStateFlag(target, Operate_Type::OT_RemoveBit, GfxCharacterState_Type::KnockDown);
            SetGfxStateFlag(target, Operate_Type::OT_AddBit, GfxCharacterState_Type::GetUp);
            PlayAnimation(target, Animation_Type::AT_GetUp1, 1.0f, Engine::AnimationBlendMode::Blend);
            params.ImpactState = KnockDownState::StandUp;
        }
        break;
    case KnockDownState::StandUp:
        if (now > params.HitGroundTime + GetAnimationLenthByType(target, Animation_Type::AT_FlyDownGround) +
                      onGroundTime + GetAnimationLenthByType(target, Animation_Type::AT_GetUp1)) {
            SetGfxStateFlag(target, Operate_Type::OT_RemoveBit, GfxCharacterState_Type::GetUp);
            StopImpact(logicInfo);
        }
        break;
    }
}

bool GfxImpactLogic_KnockDown::OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact)
{
    switch (logicId) {
    case 3:
        // The same knock-down again starts anew without a stop.
        if (!isSameImpact)
            StopImpact(logicInfo);
        return true;
    case 2:
    case 4:
        StopImpact(logicInfo);
        return true;
    // Other ids, 1 among them, are refused in every state, even while the character stands up,
    // where a throw would give way to logic 1.
    default:
        return false;
    }
}

void GfxImpactLogic_KnockDown::StopImpact(ImpactLogicInfo& logicInfo)
{
    logicInfo.IsActive = false;
    GeneralStopImpact(logicInfo);
}

void GfxImpactLogic_KnockDown::OnInterrupted(ImpactLogicInfo& logicInfo) { StopImpact(logicInfo); }

void GfxImpactLogic_KnockDown::UpdateMovement(ImpactLogicInfo& info, float deltaTime)
{
    Engine::GameObject* target = info.Target();
    if (!info.ConfigData || !target)
        return;
    // No gravity is passed, since the height comes from the terrain below.
    info.Velocity = CurveVelocity(info, Now() - info.StartTime, 0.0f);
    info.NormalPos += info.Velocity * deltaTime;
    const Engine::Vector3 desired = DesiredPosition(info);
    // Only x and z of the path are used: a desired point (4, 7, 9) over a ground height of 2.1
    // makes the target (4, 2.1, 9).
    MoveTo(target, {desired.x, GetTerrainHeight(desired), desired.z});
    ReportPosition(info, target);
}
