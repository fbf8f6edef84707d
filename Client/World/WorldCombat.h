#pragma once
// The damage and money callbacks of the object managers, destroying NPCs,
// kill income, pick-ups and reviving the player.

#include <cstdint>
#include <string>

#include "AiSystem/AiLogic_DropOut_AutoPick.h"

class NpcInfo;
class NpcManager;
class WorldCharacters;
class WorldMechas;
class WorldSceneChange;

class WorldCombat {
public:
    WorldCombat(::NpcManager& npcMgr, WorldSceneChange& scenes, WorldCharacters& characters, WorldMechas& mechas);
    WorldCombat(const WorldCombat&) = delete;
    WorldCombat& operator=(const WorldCombat&) = delete;

    void NpcManager_OnDamage(std::int32_t receiver, std::int32_t caster, bool isOrdinaryDamage, bool isCritical,
                             std::int32_t hpDamage, std::int32_t npDamage);
    void UserManager_OnDamage(std::int32_t receiver, std::int32_t caster, bool isOrdinaryDamage, bool isCritical,
                              std::int32_t hpDamage, std::int32_t npDamage);
    void UserManager_GainMoney(std::int32_t receiver, std::int32_t money);
    void DestroyNpc(NpcInfo& ni);
    // Destroys the NPCs that stories or pick-ups marked for deletion; the
    // room server removes its own in networked scenes.
    void DestroyNpcsMarkedForDeletion();
    void PlayNpcDeadEffect(NpcInfo& ni);
    void CalcKillIncome(NpcInfo& npc);
    void DropNpc(DropOutType dropType, const std::string& model, const std::string& particle, std::int32_t value,
                 NpcInfo& npc);
    void DropNpc(DropOutType dropType, std::int32_t fromNpcId, const std::string& model, const std::string& particle,
                 std::int32_t value);
    void RelivePlayer();

private:
    ::NpcManager& m_NpcMgr;
    WorldSceneChange& m_Scenes;
    WorldCharacters& m_Characters;
    WorldMechas& m_Mechas;
};
