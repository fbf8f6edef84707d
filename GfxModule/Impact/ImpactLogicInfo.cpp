#include "GfxModule/Impact/ImpactLogicInfo.h"

#include "Common/Foundation/ClientException.h"

void EffectInfo::Reset() { throw ClientException("not built yet: EffectInfo::Reset"); }
void EffectInfo::Recycle() { throw ClientException("not built yet: EffectInfo::Recycle"); }
void ImpactLogicInfo::Reset() { throw ClientException("not built yet: ImpactLogicInfo::Reset"); }
void ImpactLogicInfo::Recycle() { throw ClientException("not built yet: ImpactLogicInfo::Recycle"); }
void ImpactLogicInfo::AddEffectDataByinfo(int, const std::shared_ptr<EffectInfo>&)
{
    throw ClientException("not built yet: ImpactLogicInfo::AddEffectDataByinfo");
}
