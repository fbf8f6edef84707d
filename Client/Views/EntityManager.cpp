#include "Client/Views/EntityManager.h"

#include "Common/Foundation/ClientException.h"

namespace {
[[noreturn]] void NotBuilt(const char* m) { throw ClientException(std::string("not built yet: EntityManager::") + m); }
}

EntityManager& EntityManager::Instance()
{
    static EntityManager s_instance_;
    return s_instance_;
}
void EntityManager::Tick() { NotBuilt("Tick"); }
void EntityManager::CreatePlayerSelfView(int) { NotBuilt("CreatePlayerSelfView"); }
void EntityManager::CreateMechaView(int) { NotBuilt("CreateMechaView"); }
MechaView* EntityManager::GetUserViewById(int objId) const { return Lookup(m_MechaViews, objId); }
MechaView* EntityManager::GetUserViewByGuid(std::int64_t) const { NotBuilt("GetUserViewByGuid"); }
void EntityManager::DestroyUserView(int, bool) { NotBuilt("DestroyUserView"); }
void EntityManager::CreateNpcView(int) { NotBuilt("CreateNpcView"); }
void EntityManager::CreateNpcBornEffectView(float, float, float, const std::string&, float)
{
    NotBuilt("CreateNpcBornEffectView");
}
void EntityManager::DestroyNpcView(int) { NotBuilt("DestroyNpcView"); }
NpcView* EntityManager::GetNpcViewById(int objId) const { return Lookup(m_NpcViews, objId); }
void EntityManager::CreateEquipmentView(int) { NotBuilt("CreateEquipmentView"); }
EquipmentView* EntityManager::GetEquipmentViewById(int objId) const { return Lookup(m_EquipmentViews, objId); }
void EntityManager::DestroyEquipmentView(int) { NotBuilt("DestroyEquipmentView"); }
CharacterView* EntityManager::GetCharacterViewById(int objId) const
{
    if (CharacterView* view = GetUserViewById(objId))
        return view;
    if (CharacterView* view = GetNpcViewById(objId))
        return view;
    return GetEquipmentViewById(objId);
}
void EntityManager::UpdateSpaceInfoView(int, bool, float, float, float, float) { NotBuilt("UpdateSpaceInfoView"); }
SpaceInfoView* EntityManager::GetSpaceInfoViewById(int objId) const { return Lookup(m_SpaceInfoViews, objId); }
SpaceInfoView* EntityManager::CreateSpaceInfoView(int, bool) { NotBuilt("CreateSpaceInfoView"); }
void EntityManager::DestroySpaceInfoView(int) { NotBuilt("DestroySpaceInfoView"); }
void EntityManager::MarkSpaceInfoViews() { NotBuilt("MarkSpaceInfoViews"); }
void EntityManager::DestroyUnusedSpaceInfoViews() { NotBuilt("DestroyUnusedSpaceInfoViews"); }
void EntityManager::Reset() { NotBuilt("Reset"); }
