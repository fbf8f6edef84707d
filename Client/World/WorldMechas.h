#pragma once
// The player's mechas and robots, their equipment, heroes, and the scene's
// power towers; and the battle state the windows read.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "ClientProtoBuf/RoomMessages.h"

class EquipmentInfo;
class EquipmentManager;
class MechaInfo;
class MechaManager;
class NpcManager;
class SceneContextInfo;
class SceneLogicInfoManager;
class SpatialSystem;
class WorldCharacters;
class WorldSceneChange;

class WorldMechas {
public:
    WorldMechas(::EquipmentManager& equipMgr, ::MechaManager& mechaMgr, ::NpcManager& npcMgr,
                SceneContextInfo& sceneContext, ::SceneLogicInfoManager& sceneLogicInfoMgr,
                ::SpatialSystem& spatialSystem, WorldSceneChange& scenes, WorldCharacters& characters);
    WorldMechas(const WorldMechas&) = delete;
    WorldMechas& operator=(const WorldMechas&) = delete;

    void SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo> list, std::int32_t curIndex);
    void SelectMecha(std::int32_t index);
    const MerrowgateMessage::Msg_RC_MechaInfo* GetSelectMechaInfo(std::int32_t index) const;
    void SetCurMechaDead();
    void BattleStart();
    MechaInfo* CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo& mechaInfo, std::int32_t campId);
    MechaInfo* CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo& msgInfo, std::int32_t campId, bool isSelf);
    MechaInfo* CreateMecha(std::int32_t mechaID, std::int32_t configID, std::int32_t campId);
    void CreateCurRobot(std::int32_t index, bool isSelf);
    MechaInfo* CreateCurRobotInfo(std::int32_t index, bool isSelf);
    void TickEquipment(MechaInfo& info);
    std::int32_t GetEquipActorID(const EquipmentInfo* equipInfo) const;
    void CreateTowers();
    void ClearAllTowers();
    void SetTowerCampId(std::int32_t index, std::int32_t campId, std::int32_t campState);
    // The scene's power towers (logic thread).
    std::int32_t TowerCount() const { return towerCount; }
    void ChangeHero(std::int32_t heroid);
    void ChangeHero();
    void ChangeHeroFromGfx();
    void DestroyCharacterById(std::int32_t id);
    void DestroyHero();
    void SwitchUnitId2ActorId(std::int32_t unitId);
    void ResetForTests();

    // Battle state that the windows read (plain fields, as the rooms set them).
    std::int32_t myCampId = 0;
    std::vector<float> allWeaponDis;
    // Read by the battle control window on the main thread.
    std::atomic<bool> gameStarted{false};

private:
    void ChangeHeroTo(std::int32_t heroId);

    ::EquipmentManager& m_EquipMgr;
    ::MechaManager& m_MechaMgr;
    ::NpcManager& m_NpcMgr;
    SceneContextInfo& m_SceneContext;
    ::SceneLogicInfoManager& m_SceneLogicInfoMgr;
    ::SpatialSystem& m_SpatialSystem;
    WorldSceneChange& m_Scenes;
    WorldCharacters& m_Characters;

    std::vector<MerrowgateMessage::Msg_RC_MechaInfo> _mechas;
    std::int32_t mechaCount = 0;
    std::vector<std::string> towerPosStrArray;
    std::int32_t towerCount = 0;  // logic thread only, like the rest of the tower state
    std::vector<std::int32_t> curTowerCamps;
    bool m_HasTowerCamps = false;
    // The towers' objects in the scene are the main thread's (PowerTowerViews).
};
