#include "GfxModule/Impact/GfxImpactLogic_Default.h"

#include "Common/Foundation/ClientException.h"

void GfxImpactLogic_Default::StartImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Default::StartImpact");
}
void GfxImpactLogic_Default::Tick(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Default::Tick");
}
bool GfxImpactLogic_Default::OnOtherImpact(int, ImpactLogicInfo&, bool)
{
    throw ClientException("not built yet: GfxImpactLogic_Default::OnOtherImpact");
}
void GfxImpactLogic_Default::StopImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Default::StopImpact");
}
void GfxImpactLogic_Default::OnInterrupted(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Default::OnInterrupted");
}
