#include "GfxModule/Impact/GfxImpactSystem.h"

#include "Common/Foundation/ClientException.h"

GfxImpactSystem& GfxImpactSystem::Instance()
{
    static GfxImpactSystem s_Instance;
    return s_Instance;
}

GfxImpactLogicManager& GfxImpactLogicManager::Instance()
{
    static GfxImpactLogicManager s_Instance;
    return s_Instance;
}

GfxImpactLogicManager::GfxImpactLogicManager() { }

AbstarctGfxImpactLogic* GfxImpactLogicManager::GetGfxImpactLogic(int id) const
{
    auto it = m_GfxImpactLogics.find(id);
    return it == m_GfxImpactLogics.end() ? nullptr : it->second.get();
}

void GfxImpactSystem::Init() { throw ClientException("not built yet: GfxImpactSystem::Init"); }
void GfxImpactSystem::Tick() { throw ClientException("not built yet: GfxImpactSystem::Tick"); }
void GfxImpactSystem::SendImpactToCharacter(int, int, int, float, float, float, float, int)
{
    throw ClientException("not built yet: GfxImpactSystem::SendImpactToCharacter");
}
void GfxImpactSystem::StopGfxImpact(int, int)
{
    throw ClientException("not built yet: GfxImpactSystem::StopGfxImpact");
}
void GfxImpactSystem::StopAllGfxImpact(int)
{
    throw ClientException("not built yet: GfxImpactSystem::StopAllGfxImpact");
}
ImpactLogicInfo* GfxImpactSystem::GetImpactInfoById(int, int) const
{
    throw ClientException("not built yet: GfxImpactSystem::GetImpactInfoById");
}
Engine::Vector3 GfxImpactSystem::GetImpactEndPos(const Engine::Vector3&, const Engine::Quaternion&,
                                                 const ImpactLogicInfo&) const
{
    throw ClientException("not built yet: GfxImpactSystem::GetImpactEndPos");
}
Engine::Vector3 GfxImpactSystem::GetImpactRealEndPos(const ImpactLogicInfo&) const
{
    throw ClientException("not built yet: GfxImpactSystem::GetImpactRealEndPos");
}
Engine::Vector3 GfxImpactSystem::GetAdjustPoint(const Engine::Vector3&, const ImpactLogicInfo&) const
{
    throw ClientException("not built yet: GfxImpactSystem::GetAdjustPoint");
}
void GfxImpactSystem::GetPreImpactMoveInfo(Engine::GameObject*, float&, float&, float&, float&) const
{
    throw ClientException("not built yet: GfxImpactSystem::GetPreImpactMoveInfo");
}
void GfxImpactSystem::SendImpactToCharacterImpl(Engine::GameObject*, Engine::GameObject*, int, float, float, float,
                                                float, int)
{
    throw ClientException("not built yet: GfxImpactSystem::SendImpactToCharacterImpl");
}
void GfxImpactSystem::AddImpactInfo(const std::shared_ptr<ImpactLogicInfo>&)
{
    throw ClientException("not built yet: GfxImpactSystem::AddImpactInfo");
}
const ImpactCacheData* GfxImpactSystem::GetCacheData(int) const
{
    throw ClientException("not built yet: GfxImpactSystem::GetCacheData");
}
void GfxImpactSystem::Clear() { throw ClientException("not built yet: GfxImpactSystem::Clear"); }
int GfxImpactSystem::LogicIdOf(const ImpactLogicData&, int) const
{
    throw ClientException("not built yet: GfxImpactSystem::LogicIdOf");
}
void GfxImpactSystem::Release(std::size_t) { throw ClientException("not built yet: GfxImpactSystem::Release"); }
