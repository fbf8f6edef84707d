#include "GfxModule/Impact/GfxImpactSoundManager.h"

#include "Common/Foundation/ClientException.h"

GfxImpactSoundManager& GfxImpactSoundManager::Instacne()
{
    static GfxImpactSoundManager s_Instance;
    return s_Instance;
}

void GfxImpactSoundManager::Init() { throw ClientException("not built yet: GfxImpactSoundManager::Init"); }
void GfxImpactSoundManager::TryPlaySound(int, int)
{
    throw ClientException("not built yet: GfxImpactSoundManager::TryPlaySound");
}
void GfxImpactSoundManager::TryPlaySound(Engine::GameObject*, const std::string&)
{
    throw ClientException("not built yet: GfxImpactSoundManager::TryPlaySound");
}
bool GfxImpactSoundManager::CanPlaySoundNow() const
{
    throw ClientException("not built yet: GfxImpactSoundManager::CanPlaySoundNow");
}
void GfxImpactSoundManager::RecordSoundPlay()
{
    throw ClientException("not built yet: GfxImpactSoundManager::RecordSoundPlay");
}
void GfxImpactSoundManager::UpdateSoundInfos()
{
    throw ClientException("not built yet: GfxImpactSoundManager::UpdateSoundInfos");
}
void GfxImpactSoundManager::Reset() { throw ClientException("not built yet: GfxImpactSoundManager::Reset"); }
