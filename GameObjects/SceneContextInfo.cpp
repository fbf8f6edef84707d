/*
 * Resolves a character id by asking the NPC, mecha and equipment managers in that order, where the
 * first hit wins. Managers that are not set are skipped, and null means that none knew the id.
 */
#include "GameObjects/SceneContextInfo.h"

#include "GameObjects/EquipmentManager.h"
#include "GameObjects/MechaManager.h"
#include "GameObjects/NpcManager.h"

CharacterInfo* SceneContextInfo::GetCharacterInfoById(int id) const
{
    if (m_NpcMgr) {
        if (NpcInfo* npc = m_NpcMgr->GetNpcInfo(id))
            return npc;
    }
    if (m_MechaMgr) {
        if (MechaInfo* mecha = m_MechaMgr->GetMechaInfo(id))
            return mecha;
    }
    if (m_EquipMgr) {
        if (EquipmentInfo* equip = m_EquipMgr->GetEquipmentInfo(id))
            return equip;
    }
    return nullptr;
}

NpcInfo* SceneContextInfo::GetCharacterInfoByUnitId(int unitId) const
{
    return m_NpcMgr ? m_NpcMgr->GetNpcInfoByUnitId(unitId) : nullptr;
}
