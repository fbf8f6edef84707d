/*
 * Joins the NPC, mecha and equipment managers of one scene, reached through its SceneContextInfo,
 * and skips any that is absent. The class keeps no state of its own. The managers call
 * ForgetCharacter during removal, while the leaving object is still alive and not yet reset;
 * damage flows the other way, from a character to the event of one manager.
 */
#include "GameObjects/Managers/SceneCharacters.h"

#include <type_traits>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"

// The search order decides when an id exists twice: an NPC hides a mecha, and a mecha hides an
// equipment actor. Ids made by the NPC and equipment managers cannot clash, as the ranges end at
// 39999 and begin at 40000.
CharacterInfo* SceneCharacters::GetCharacterInfoById(const SceneContextInfo& scene, int id)
{
    if (NpcManager* npcs = scene.GetNpcManager()) {
        if (NpcInfo* npc = npcs->GetNpcInfo(id))
            return npc;
    }
    if (MechaManager* mechas = scene.GetMechaManager()) {
        if (MechaInfo* mecha = mechas->GetMechaInfo(id))
            return mecha;
    }
    if (EquipmentManager* equips = scene.GetEquipManager()) {
        if (EquipmentInfo* equip = equips->GetEquipmentInfo(id))
            return equip;
    }
    return nullptr;
}

NpcInfo* SceneCharacters::GetCharacterInfoByUnitId(const SceneContextInfo& scene, int unitId)
{
    NpcManager* npcs = scene.GetNpcManager();
    return npcs ? npcs->GetNpcInfoByUnitId(unitId) : nullptr;
}

namespace {

template <class Dictionary>
void ForgetIn(Dictionary& characters, const CharacterInfo& gone)
{
    // Only an NPC can be a summon.
    const auto* goneNpc = dynamic_cast<const NpcInfo*>(&gone);
    for (auto* node = characters.FirstValue(); node; node = node->Next()) {
        auto* c = node->Value().get();
        if (c == nullptr || c == &gone)
            continue;
        c->Vitals().RemoveFromHateList(&gone);
        if (goneNpc)
            c->GetSkillStateInfo().RecyleSummonObject(goneNpc);
        // DropEquipment is compiled for the mecha dictionary alone, so the other two character
        // types need no such method.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*c)>, MechaInfo>)
            c->DropEquipment(&gone);
    }
}

}

void SceneCharacters::ForgetCharacter(const SceneContextInfo& scene, const CharacterInfo& character)
{
    if (NpcManager* npcs = scene.GetNpcManager())
        ForgetIn(npcs->Npcs(), character);
    if (MechaManager* mechas = scene.GetMechaManager())
        ForgetIn(mechas->Mechas(), character);
    if (EquipmentManager* equips = scene.GetEquipManager())
        ForgetIn(equips->Equips(), character);
}

void SceneCharacters::SetAttackerInfo(CharacterInfo& character, int attackerId, int, bool isKiller,
                                      bool isShootDamage, bool isCritical, int hpDamage, int npDamage)
{
    // The killer is stored before the scene check, so it is kept even when no event can be raised.
    if (isKiller)
        character.Vitals().SetKillerId(attackerId);
    const SceneContextInfo* scene = character.SceneContext();
    if (!scene) {
        LogSystem::Error("SetAttackerInfo: character {0} has no scene context; damage event not raised",
                         character.GetId());
        return;
    }
    // Characters that are not NPCs by this test are all reported through the mecha manager.
    if (character.IsNpc()) {
        if (NpcManager* npcs = scene->GetNpcManager())
            npcs->FireDamageEvent(character.GetId(), attackerId, isShootDamage, isCritical, hpDamage, npDamage);
    } else if (MechaManager* mechas = scene->GetMechaManager()) {
        mechas->FireDamageEvent(character.GetId(), attackerId, isShootDamage, isCritical, hpDamage, npDamage);
    }
}

// Each RemoveEquipment call may come back to this mecha through ForgetCharacter and DropEquipment.
// Without a manager the mounted list is left as it is.
void SceneCharacters::RemvoeALlEquipment(MechaInfo& mecha)
{
    EquipmentManager* manager = mecha.EquipManager();
    if (!manager) {
        if (mecha.EquipCount() > 0)
            LogSystem::Warn("mecha {0}: no equipment manager to remove its {1} mounted actors from", mecha.GetId(),
                            mecha.EquipCount());
        return;
    }
    // Ids first: removing an actor may destroy it.
    for (int id : mecha.EquipmentIds())
        manager->RemoveEquipment(id);
    mecha.ResetEquip();
}
