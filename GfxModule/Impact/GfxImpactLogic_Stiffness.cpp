#include "GfxModule/Impact/GfxImpactLogic_Stiffness.h"

#include "Common/Foundation/ClientException.h"

void GfxImpactLogic_Stiffness::StartImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::StartImpact");
}
void GfxImpactLogic_Stiffness::Tick(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::Tick");
}
bool GfxImpactLogic_Stiffness::OnOtherImpact(int, ImpactLogicInfo&, bool)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::OnOtherImpact");
}
void GfxImpactLogic_Stiffness::StopImpact(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::StopImpact");
}
void GfxImpactLogic_Stiffness::OnInterrupted(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::OnInterrupted");
}
void GfxImpactLogic_Stiffness::UpdateMovement(ImpactLogicInfo&, float)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::UpdateMovement");
}
void GfxImpactLogic_Stiffness::UpdateEffect(ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::UpdateEffect");
}
Animation_Type GfxImpactLogic_Stiffness::GetStiffnessAction(const ImpactLogicInfo&)
{
    throw ClientException("not built yet: GfxImpactLogic_Stiffness::GetStiffnessAction");
}
