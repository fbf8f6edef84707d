/*
 * Holds a character in the grab clip, between a start that announces animation and move control to
 * the logic side and a stop that hands both back. Tick has no time limit, so the reaction lasts
 * until StopImpact or OnInterrupted is called from outside.
 */
#include "GfxModule/Impact/GfxImpactLogic_Grab.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Profiler.h"

void GfxImpactLogic_Grab::StartImpact(ImpactLogicInfo& logicInfo)
{
    Engine::GameObject* target = logicInfo.Target();
    // Both notifications made here have their counterpart in StopImpact, with the same ImpactId
    // and flag, so a new exit path has to go through StopImpact as well.
    LogicSystem::NotifyGfxAnimationStart(target, false);
    PlayAnimation(target, Animation_Type::AT_Grab, 1.0f, Engine::AnimationBlendMode::Blend);
    LogicSystem::NotifyGfxMoveControlStart(target, logicInfo.ImpactId, false);
    SetGfxStateFlag(target, Operate_Type::OT_AddBit, GfxCharacterState_Type::Grab);
}

void GfxImpactLogic_Grab::Tick(ImpactLogicInfo& logicInfo)
{
    Engine::ProfilerSection sample("GfxImpactLogic_Grab.Tick");
    UpdateEffect(logicInfo);
    Engine::GameObject* target = logicInfo.Target();
    // The pose holds for as long as the grab lasts.
    if (target && !IsAnimationPlaying(target, Animation_Type::AT_Grab))
        PlayAnimation(target, Animation_Type::AT_Grab, 1.0f, Engine::AnimationBlendMode::Blend);
}

bool GfxImpactLogic_Grab::OnOtherImpact(int, ImpactLogicInfo&, bool) { return false; }

void GfxImpactLogic_Grab::StopImpact(ImpactLogicInfo& logicInfo)
{
    logicInfo.IsActive = false;
    Engine::GameObject* target = logicInfo.Target();
    StopAnimation(target, Animation_Type::AT_Grab);
    if (target) {
        // Upright again, facing the same way.
        Engine::Transform& transform = target->GetTransform();
        // Only the yaw survives: a body turned to Euler angles (20, 90, 5) ends at (0, 90, 0).
        transform.SetRotation(Engine::Quaternion::Euler(0.0f, transform.Rotation().EulerAngles().y, 0.0f));
    }
    SetGfxStateFlag(target, Operate_Type::OT_RemoveBit, GfxCharacterState_Type::Grab);
    LogicSystem::NotifyGfxMoveControlFinish(target, logicInfo.ImpactId, false);
    LogicSystem::NotifyGfxAnimationFinish(target, false);
    LogicSystem::NotifyGfxStopImpact(logicInfo.Sender(), logicInfo.ImpactId, target);
}

void GfxImpactLogic_Grab::OnInterrupted(ImpactLogicInfo& logicInfo)
{
    StopAnimation(logicInfo.Target(), Animation_Type::AT_Grab);
    StopImpact(logicInfo);
}
