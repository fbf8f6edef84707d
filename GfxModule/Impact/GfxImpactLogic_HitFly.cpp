#include "GfxModule/Impact/GfxImpactLogic_HitFly.h"

#include "Common/Foundation/ClientException.h"

void GfxImpactLogic_HitFly::StartImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_HitFly::StartImpact");
}
void GfxImpactLogic_HitFly::Tick(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_HitFly::Tick");
}
bool GfxImpactLogic_HitFly::OnOtherImpact(int, ImpactLogicInfo&, bool)
{
    throw ClientException("not built yet: GfxImpactLogic_HitFly::OnOtherImpact");
}
void GfxImpactLogic_HitFly::StopImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_HitFly::StopImpact");
}
void GfxImpactLogic_HitFly::OnInterrupted(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_HitFly::OnInterrupted");
}
void GfxImpactLogic_HitFly::UpdateMovement(ImpactLogicInfo&, float)
{
    throw ClientException("not built yet: GfxImpactLogic_HitFly::UpdateMovement");
}
GfxImpactLogic_HitFly::HitFlyParams& GfxImpactLogic_HitFly::GetHitFlyParams(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_HitFly::GetHitFlyParams");
}
