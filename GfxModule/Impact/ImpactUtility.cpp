#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

#include "Common/Foundation/ClientException.h"

int ImpactUtility::PlayerIgnoreBlockLayer()
{
    throw ClientException("not built yet: ImpactUtility::PlayerIgnoreBlockLayer");
}
int ImpactUtility::MonsterIgnoreBlockLayer()
{
    throw ClientException("not built yet: ImpactUtility::MonsterIgnoreBlockLayer");
}
int ImpactUtility::PlayerLayer() { throw ClientException("not built yet: ImpactUtility::PlayerLayer"); }
int ImpactUtility::MonsterLayer() { throw ClientException("not built yet: ImpactUtility::MonsterLayer"); }
void ImpactUtility::SetLayer(Engine::GameObject*, int)
{
    throw ClientException("not built yet: ImpactUtility::SetLayer");
}
float ImpactUtility::RadianToDegree(float) { throw ClientException("not built yet: ImpactUtility::RadianToDegree"); }
Engine::Vector3 ImpactUtility::ConvertVector3D(std::string_view)
{
    throw ClientException("not built yet: ImpactUtility::ConvertVector3D");
}
void ImpactUtility::MoveObject(Engine::GameObject*, const Engine::Vector3&)
{
    throw ClientException("not built yet: ImpactUtility::MoveObject");
}
void ImpactUtility::PlaySound(Engine::GameObject*, const std::string&)
{
    throw ClientException("not built yet: ImpactUtility::PlaySound");
}
