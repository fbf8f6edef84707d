#include "Client/Views/ImpactViewManager.h"

#include "Common/Foundation/ClientException.h"

namespace {
[[noreturn]] void NotBuilt(const char* m)
{
    throw ClientException(std::string("not built yet: ImpactViewManager::") + m);
}
}

ImpactViewManager& ImpactViewManager::Instance()
{
    static ImpactViewManager s_Instance;
    return s_Instance;
}
void ImpactViewManager::Init() { NotBuilt("Init"); }
void ImpactViewManager::OnSendImpact(CharacterInfo*, int, int, ScriptRuntime::Vector3, float)
{
    NotBuilt("OnSendImpact");
}
void ImpactViewManager::OnStopImpact(CharacterInfo*, int, int) { NotBuilt("OnStopImpact"); }
void ImpactViewManager::OnGfxStopImpact(CharacterInfo*, int, int) { NotBuilt("OnGfxStopImpact"); }
void ImpactViewManager::OnStopAllImpact(CharacterInfo*, int, int) { NotBuilt("OnStopAllImpact"); }
void ImpactViewManager::OnImpactDamage(CharacterInfo*, int, int, bool, bool, bool) { NotBuilt("OnImpactDamage"); }
void ImpactViewManager::OnImpactSkill(CharacterInfo*, int) { NotBuilt("OnImpactSkill"); }
void ImpactViewManager::OnImpactEffect(CharacterInfo*, std::string, std::string, float) { NotBuilt("OnImpactEffect"); }
void ImpactViewManager::OnImpactScreenTip(CharacterInfo*, std::string) { NotBuilt("OnImpactScreenTip"); }
void ImpactViewManager::OnRefreshSkill(CharacterInfo*) { NotBuilt("OnRefreshSkill"); }
void ImpactViewManager::OnStartDamageImmunityShiled(CharacterInfo*, int) { NotBuilt("OnStartDamageImmunityShiled"); }
void ImpactViewManager::OnUpdateDamageImmunityShiled(CharacterInfo*, int) { NotBuilt("OnUpdateDamageImmunityShiled"); }
void ImpactViewManager::OnStopDamageImmunityShiled(CharacterInfo*, int) { NotBuilt("OnStopDamageImmunityShiled"); }
void ImpactViewManager::OnStartSuperArmorShiled(CharacterInfo*, int) { NotBuilt("OnStartSuperArmorShiled"); }
void ImpactViewManager::OnUpdateSuperArmorShiled(CharacterInfo*, int) { NotBuilt("OnUpdateSuperArmorShiled"); }
void ImpactViewManager::OnStopSuperArmorShiled(CharacterInfo*, int) { NotBuilt("OnStopSuperArmorShiled"); }
void ImpactViewManager::OnHitRecover(CharacterInfo*, std::string, int) { NotBuilt("OnHitRecover"); }
