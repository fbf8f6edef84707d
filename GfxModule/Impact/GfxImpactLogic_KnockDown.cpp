#include "GfxModule/Impact/GfxImpactLogic_KnockDown.h"

#include "Common/Foundation/ClientException.h"

void GfxImpactLogic_KnockDown::StartImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_KnockDown::StartImpact");
}
void GfxImpactLogic_KnockDown::Tick(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_KnockDown::Tick");
}
bool GfxImpactLogic_KnockDown::OnOtherImpact(int, ImpactLogicInfo&, bool)
{
    throw ClientException("not built yet: GfxImpactLogic_KnockDown::OnOtherImpact");
}
void GfxImpactLogic_KnockDown::StopImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_KnockDown::StopImpact");
}
void GfxImpactLogic_KnockDown::OnInterrupted(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_KnockDown::OnInterrupted");
}
void GfxImpactLogic_KnockDown::UpdateMovement(ImpactLogicInfo&, float)
{
    throw ClientException("not built yet: GfxImpactLogic_KnockDown::UpdateMovement");
}
GfxImpactLogic_KnockDown::KnockDownParams& GfxImpactLogic_KnockDown::GetKnockDownParams(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_KnockDown::GetKnockDownParams");
}
