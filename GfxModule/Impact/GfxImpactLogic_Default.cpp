/*
 * Shows an impact's timed effects and nothing more: each tick spawns what is due, and after the
 * duration the tied effects go back to the pool and the record turns inactive.
 */
#include "GfxModule/Impact/GfxImpactLogic_Default.h"

#include "Platform/Engine/Core/Profiler.h"

void GfxImpactLogic_Default::StartImpact(ImpactLogicInfo&) { }

void GfxImpactLogic_Default::Tick(ImpactLogicInfo& logicInfo)
{
    Engine::ProfilerSection sample("GfxImpactLogic_Default.Tick");
    UpdateEffect(logicInfo);
    // Duration is in milliseconds: 1500 ends the reaction on the first tick more than 1.5 s after
    // StartTime.
    if (Now() > logicInfo.StartTime + static_cast<float>(logicInfo.Duration) / 1000.0f)
        StopImpact(logicInfo);
}

bool GfxImpactLogic_Default::OnOtherImpact(int, ImpactLogicInfo& logicInfo, bool)
{
    OnInterrupted(logicInfo);
    return true;
}

void GfxImpactLogic_Default::StopImpact(ImpactLogicInfo& logicInfo)
{
    RecycleEffectsDelWithImpact(logicInfo);
    logicInfo.IsActive = false;
}

void GfxImpactLogic_Default::OnInterrupted(ImpactLogicInfo& logicInfo) { StopImpact(logicInfo); }
