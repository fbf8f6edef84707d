/*
 * Runs one flinch from start to stop, keeping its state in the ImpactLogicInfo passed to each
 * call. StartImpact draws a hurt clip and stores it in the record; Tick then moves the character,
 * sets the clip's speed, offers effects and advances two clocks. ElapsedTime follows the clip and
 * decides the end, while ElapsedTimeForEffect follows the lock-frame rate and drives the push and
 * the effects. StopImpact and OnInterrupted both clear IsActive, which lets GfxImpactSystem
 * release the record.
 */
#include "GfxModule/Impact/GfxImpactLogic_Stiffness.h"

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/Foundation/Helper.h"
#include "Platform/Engine/Core/Profiler.h"

Animation_Type GfxImpactLogic_Stiffness::GetStiffnessAction(const ImpactLogicInfo& logicInfo)
{
    // Without a row or with an empty list there is nothing to draw from, so Hurt0 stands in.
    if (!logicInfo.ConfigData || logicInfo.ConfigData->ActionList.empty())
        return Animation_Type::AT_Hurt0;
    const std::vector<int>& actions = logicInfo.ConfigData->ActionList;
    switch (actions[static_cast<std::size_t>(Helper::Random::Next(static_cast<int>(actions.size())))]) {
    case 1:
        return Animation_Type::AT_Hurt1;
    case 2:
        return Animation_Type::AT_Hurt2;
    default:
        return Animation_Type::AT_Hurt0;
    }
}

void GfxImpactLogic_Stiffness::StartImpact(ImpactLogicInfo& logicInfo)
{
    GeneralStartImpact(logicInfo);
    // Drawn once and kept in the record, because Tick and OnInterrupted must address the same clip
    // that was started here.
    logicInfo.ActionType = static_cast<int>(GetStiffnessAction(logicInfo));
    Engine::GameObject* target = logicInfo.Target();
    SetGfxStateFlag(target, Operate_Type::OT_AddBit, GfxCharacterState_Type::Stiffness);
    PlayAnimation(target, static_cast<Animation_Type>(logicInfo.ActionType), 1.0f, Engine::AnimationBlendMode::Blend);
}

void GfxImpactLogic_Stiffness::Tick(ImpactLogicInfo& logicInfo)
{
    Engine::ProfilerSection sample("GfxImpactLogic_Stiffness.Tick");
    Engine::GameObject* target = logicInfo.Target();
    const auto action = static_cast<Animation_Type>(logicInfo.ActionType);
    const float t = Now() - logicInfo.StartTime;
    const float speed = GetAnimationSpeedByTime(logicInfo, t);
    const float frameTime = FrameTime();
    // Runs before the clocks advance, so the push uses the curve velocity at the beginning of this
    // frame's step.
    UpdateMovement(logicInfo, frameTime);
    const Engine::AnimationState* state = SetAnimationSpeed(logicInfo, target, action, speed);
    UpdateEffect(logicInfo);
    // Counts clip time, not real time: at speed 0.5 a 0.02 s frame adds 0.01, so a 0.6 s clip
    // lasts 1.2 s.
    logicInfo.ElapsedTime += speed * frameTime;
    logicInfo.ElapsedTimeForEffect += frameTime * GetLockFrameRate(logicInfo, t);
    // The length look-up would find the state the speed was just set on (the
    // effects spawned in between change neither the character's clips nor its
    // action row); without one it goes its own way, with its own error lines.
    const float length = state ? LengthOfState(*state) : GetAnimationLenthByType(target, action);
    if (logicInfo.ElapsedTime > length)
        StopImpact(logicInfo);
}

// True lets the caller release this record and start the new reaction; false keeps this one
// running and votes against the new one.
bool GfxImpactLogic_Stiffness::OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact)
{
    switch (logicId) {
    case 1:
        // The same flinch again takes over without a stop: its bit stays for the new one.
        if (!isSameImpact)
            StopImpact(logicInfo);
        return true;
    case 2:
    case 3:
    case 4:
        StopImpact(logicInfo);
        return true;
    default:
        return false;
    }
}

void GfxImpactLogic_Stiffness::UpdateEffect(ImpactLogicInfo& logicInfo)
{
    // Most reactions have no timed effects: nothing to look up for them.
    if (logicInfo.EffectList.empty())
        return;
    Engine::GameObject* target = logicInfo.Target();
    if (!target)
        return;
    // A character without a shared record still gets its effects; a record has to refuse them
    // explicitly.
    if (auto record = RecordOf(target); record && !record->AcceptStiffEffect)
        return;
    for (const auto& effect : logicInfo.EffectList) {
        // A negative StartTime marks an effect still waiting. DelayTime is in milliseconds, so 250
        // is due at 0.25 on the clock.
        if (!effect || effect->StartTime >= 0.0f)
            continue;
        // On the lock-frame clock; these effects always run their full play time.
        if (logicInfo.ElapsedTimeForEffect >= effect->DelayTime / 1000.0f)
            SpawnEffect(logicInfo, *effect, false);
    }
}

void GfxImpactLogic_Stiffness::StopImpact(ImpactLogicInfo& logicInfo)
{
    SetGfxStateFlag(logicInfo.Target(), Operate_Type::OT_RemoveBit, GfxCharacterState_Type::Stiffness);
    logicInfo.IsActive = false;
    GeneralStopImpact(logicInfo);
}

void GfxImpactLogic_Stiffness::OnInterrupted(ImpactLogicInfo& logicInfo)
{
    Engine::GameObject* target = logicInfo.Target();
    // The clip is cut off midway here, so it is stopped explicitly; StopImpact leaves it alone.
    StopAnimation(target, static_cast<Animation_Type>(logicInfo.ActionType));
    SetGfxStateFlag(target, Operate_Type::OT_RemoveBit, GfxCharacterState_Type::Stiffness);
    logicInfo.IsActive = false;
    GeneralStopImpact(logicInfo);
}

void GfxImpactLogic_Stiffness::UpdateMovement(ImpactLogicInfo& info, float deltaTime)
{
    Engine::GameObject* target = info.Target();
    if (!info.ConfigData || !target)
        return;
    const Engine::Vector3 v = CurveVelocity(info, info.ElapsedTimeForEffect, 0.0f);
    // The lock-frame rate scales the step: velocity 3, a 0.02 s frame and rate 0.5 move 0.03, and
    // rate 0 holds the character in place.
    info.NormalPos += v * (deltaTime * GetLockFrameRate(info, Now() - info.StartTime));
    const Engine::Vector3 desired = DesiredPosition(info);
    // The height comes from the terrain, so a vertical part of the curve does not lift the feet.
    MoveTo(target, {desired.x, GetTerrainHeight(desired), desired.z});
    ReportPosition(info, target);
}
