#pragma once
// The world's users and NPCs: look-ups and counts, the player's own mecha,
// creation from the player table and from map units, the per-tick pass over
// users, name plates, and the requests that change move modes, combat state
// and the blocked-view shader.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Characters/CharacterStates.h"

class CharacterInfo;
class Data_Unit;
class EquipmentManager;
class ISkillController;
class MechaInfo;
class MechaManager;
class NpcInfo;
class NpcManager;
class SceneContextInfo;
class SpatialSystem;
class WorldCombat;
class WorldMechas;
class WorldSceneChange;

class WorldCharacters {
public:
    WorldCharacters(::NpcManager& npcMgr, ::MechaManager& mechaMgr, ::EquipmentManager& equipMgr,
                    SceneContextInfo& sceneContext, ::SpatialSystem& spatialSystem, WorldSceneChange& scenes,
                    WorldMechas& mechas, WorldCombat& combat);
    ~WorldCharacters();
    WorldCharacters(const WorldCharacters&) = delete;
    WorldCharacters& operator=(const WorldCharacters&) = delete;

    // The NPC, else the user, else the equipment actor of that id; null when none.
    CharacterInfo* GetCharacterById(std::int32_t id) const;
    CharacterInfo* GetCharacterByUnitId(std::int32_t unitId) const;
    MechaInfo* GetMechaInfoById(std::int32_t id) const;
    MechaInfo* GetPlayerSelf() const { return m_PlayerSelf; }
    MechaInfo* GetCurMechInfo() const { return m_PlayerSelf; }
    std::int32_t PlayerSelfId() const { return m_PlayerSelfId; }
    void SetPlayerSelf(MechaInfo* self) { m_PlayerSelf = self; }
    void SetPlayerSelfId(std::int32_t id) { m_PlayerSelfId = id; }
    std::int32_t HeroId() const;
    std::int32_t GetPlayerSelfActorId() const;
    std::int32_t GetLivingUserCount() const;
    bool IsPlayerInCombatState() const;
    std::int32_t GetBattleNpcCount() const;
    std::int32_t GetBattleNpcCount(const CharacterInfo& src, CharacterRelation relation) const;
    NpcInfo* GetNearestNpc(const CharacterInfo& src, CharacterRelation relation, float& minPowDist) const;
    bool IsObserver() const { return m_IsObserver; }
    void SetObserver(bool v) { m_IsObserver = v; }
    bool IsFollowObserver() const { return m_IsFollowObserver; }
    std::int32_t FollowTargetId() const { return m_FollowTargetId; }
    std::int32_t UserViewCount() const;

    MechaInfo* CreateUser(std::int32_t id, std::int32_t resId);
    MechaInfo* CreatePlayerSelf(std::int32_t id, std::int32_t resId);
    void AddFightingScoreCB(MechaInfo& user);
    void TickUsers();
    void UpdateUserTalent(CharacterInfo& info);
    void SyncGfxUsersInfo();
    void SyncGfxMechaInfo(std::int32_t objId);

    std::int32_t CreateNpcEntity(std::int32_t unitId);
    std::int32_t CreateNpcEntity(std::int32_t unitId, float rnd);
    std::int32_t CreateNpcEntityWithPos(std::int32_t unitId, float x, float y, float z, float rotateAngle);
    std::int32_t CreateNpcAndAddAttr(std::int32_t unitId, std::int32_t attrId, std::int32_t level);
    // No view is created.
    NpcInfo* CreateNpc(std::int32_t id, std::int32_t unitId);
    NpcInfo* CreateNpcByLinkId(std::int32_t id, std::int32_t linkId);
    std::int32_t CreateNpcBornEffectEntity(std::int32_t unitId, const std::string& effect);
    void CustomNpcByUnitId(NpcInfo& npc, std::int32_t unitId);
    void RefixNpcAttr(NpcInfo& npcInfo);
    void SyncGfxNpcInfo(std::int32_t objId);

    void ChangePlayerMoveMode(std::int32_t mode);
    void ChangeNpcMoveMode(std::int32_t objId, std::int32_t mode);
    void SwitchCombatState(std::int32_t objId, std::int32_t timeCoefficient);
    void SetBlockedShader(std::uint32_t rimColor1, float rimPower1, float rimCutValue1, std::uint32_t rimColor2,
                          float rimPower2, float rimCutValue2);
    void HighlightPrompt(std::int32_t dict, const ObjectArray& args);
    void GetPlayerInfoForCache(const std::vector<std::int32_t>& userList,
                               const std::vector<std::int32_t>& userSkillList);
    void RefixSkills(MechaInfo& user);

    // The world owns the skill controllers of the characters it creates.
    ISkillController* AttachSkillController(CharacterInfo& character, std::unique_ptr<ISkillController> controller);
    void DetachSkillController(CharacterInfo& character);
    // The current scene's map unit, or null.
    const Data_Unit* FindUnit(std::int32_t unitId) const;

private:
    void UpdateTargetIndicator(MechaInfo& user);
    // An NPC from a map unit with a ready skill controller; id 0 lets the manager choose.
    NpcInfo* AddNpcWithController(const Data_Unit& unit, std::int32_t id);

    ::NpcManager& m_NpcMgr;
    ::MechaManager& m_MechaMgr;
    ::EquipmentManager& m_EquipMgr;
    SceneContextInfo& m_SceneContext;
    ::SpatialSystem& m_SpatialSystem;
    WorldSceneChange& m_Scenes;
    WorldMechas& m_Mechas;
    WorldCombat& m_Combat;

    MechaInfo* m_PlayerSelf = nullptr;
    std::int32_t m_PlayerSelfId = -1;
    bool m_IsObserver = false;
    bool m_IsFollowObserver = false;
    std::int32_t m_FollowTargetId = 0;
    std::unordered_map<const CharacterInfo*, std::unique_ptr<ISkillController>> m_SkillControllers;
};
