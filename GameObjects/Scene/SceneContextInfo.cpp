/*
 * Finds characters by id across the NPC, mecha and equipment managers, and clears what the
 * remaining characters hold of one that is going away. A manager that is not set is skipped in
 * both jobs.
 */
#include "GameObjects/Scene/SceneContextInfo.h"

#include <type_traits>

#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"

// The order decides when managers share an id: the NPC wins, then the mecha, then the equipment.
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

namespace {

template <class Dictionary>
void ForgetIn(Dictionary& characters, const CharacterInfo& gone)
{
    for (auto* node = characters.FirstValue(); node; node = node->Next()) {
        auto* c = node->Value().get();
        // Empty slots are passed over, and the departing character's own lists are left as they
        // are.
        if (c == nullptr || c == &gone)
            continue;
        c->RemoveFromHateList(&gone);
        c->GetSkillStateInfo().RecyleSummonObject(&gone);
        // Checked at compile time, so the other character types need no DropEquipment.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*c)>, MechaInfo>)
            c->DropEquipment(&gone);
    }
}

}

void SceneContextInfo::ForgetCharacter(const CharacterInfo& character) const
{
    if (m_NpcMgr)
        ForgetIn(m_NpcMgr->Npcs(), character);
    if (m_MechaMgr)
        ForgetIn(m_MechaMgr->Mechas(), character);
    if (m_EquipMgr)
        ForgetIn(m_EquipMgr->Equips(), character);
}
