#include "GfxModule/Impact/GfxImpactLogic_Grab.h"

#include "Common/Foundation/ClientException.h"

void GfxImpactLogic_Grab::StartImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Grab::StartImpact");
}
void GfxImpactLogic_Grab::Tick(ImpactLogicInfo&) { throw ClientException("not built yet: GfxImpactLogic_Grab::Tick"); }
bool GfxImpactLogic_Grab::OnOtherImpact(int, ImpactLogicInfo&, bool)
{
    throw ClientException("not built yet: GfxImpactLogic_Grab::OnOtherImpact");
}
void GfxImpactLogic_Grab::StopImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Grab::StopImpact");
}
void GfxImpactLogic_Grab::OnInterrupted(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Grab::OnInterrupted");
}
