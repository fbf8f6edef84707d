#pragma once
// The logic thread's model of the scene the player is in: the scene's object
// managers, AI, spatial system, blackboard and scene context, the current
// scene resource, the player's own mecha and the world's queue of actions.
// One per process; everything here runs on the logic thread unless a
// comment says otherwise.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "AiSystem/AiSystem.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Ai/BlackBoard.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Scene/SceneLogicInfoManager.h"
#include "SceneLogic/SceneLogicSystem.h"
#include "SpatialSystem/SpatialSystem.h"

class CharacterInfo;
class Data_Unit;
class EquipmentInfo;
class MapDataProvider;
class MechaInfo;
class NpcInfo;
class SceneResource;
class ScrollMessageConfig;

class ISkillController;

namespace Engine {
struct Color;
class GameObject;
}  // namespace Engine

// Timings of the stretches of the last world tick, in microseconds.
class WorldSystemProfiler {
public:
    std::int64_t sceneTickTime = 0;
    std::int64_t entityMgrTickTime = 0;
    std::int64_t controlSystemTickTime = 0;
    std::int64_t movementSystemTickTime = 0;
    std::int64_t spatialSystemTickTime = 0;
    std::int64_t aiSystemTickTime = 0;
    std::int64_t sceneLogicSystemTickTime = 0;
    std::int64_t storySystemTickTime = 0;
    std::int64_t usersTickTime = 0;
    std::int64_t npcsTickTime = 0;
    std::int64_t combatSystemTickTime = 0;

    std::string GenerateLogString(std::int64_t tickTime) const;
};

class WorldSystem {
public:
    static WorldSystem& Instance();

    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    // --- lifecycle and tick -------------------------------------------------
    void Init();
    void Tick();
    void Reset();
    void Release();

    // Any thread: runs on the logic thread in a later world tick, at most
    // 1,000 actions per tick, first in first out.
    void QueueAction(MyAction<> action);
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args);
    IActionQueue& ActionQueue();
    // Logic thread: like QueueAction, for an action that changes scenes (a
    // game the lobby started): while the current scene is still loading or
    // not yet entered it is kept, the latest one, and queued on the tick the
    // scene is entered, instead of being refused by the change.  A scene
    // change made meanwhile drops it with a line in the log; `what` names it.
    void QueueActionAfterEntry(std::string what, MyAction<> action);
    // Back to the state of a fresh process: no scene, nothing queued (tests).
    void ResetForTests();

    // --- owned systems --------------------------------------------------------
    SceneContextInfo& SceneContext() { return m_SceneContext; }
    ::SceneLogicInfoManager& SceneLogicInfoManager() { return m_SceneLogicInfoMgr; }
    ::NpcManager& NpcManager() { return m_NpcMgr; }
    ::MechaManager& MechaManager() { return m_MechaMgr; }
    ::EquipmentManager& EquipmentManager() { return m_EquipMgr; }
    ::AiSystem& GetAiSystem() { return m_AiSystem; }
    ::SpatialSystem& GetSpatialSystem() { return m_SpatialSystem; }
    ::SceneLogicSystem& GetSceneLogicSystem() { return m_SceneLogicSystem; }
    ::BlackBoard& GetBlackBoard() { return m_BlackBoard; }
    const WorldSystemProfiler& Profiler() const { return m_Profiler; }
    // World ticks that ran past the 40 ms cadence, and the length of the last
    // one that reached its end, in microseconds.
    std::int64_t TickCount() const { return m_TickCount; }
    std::int64_t LastTickUs() const { return m_LastTickUs; }

    // --- the current scene ------------------------------------------------------
    SceneResource* GetCurScene() const { return m_CurScene.get(); }
    // The current scene's id, 0 without a scene.
    std::int32_t GetCurSceneId() const;
    std::int32_t GetLastSceneId() const { return m_LastSceneID; }
    // Written by the main thread after a level load.
    void SetCurSceneId(std::int32_t id) { m_CurSceneId.store(id, std::memory_order_relaxed); }
    std::int32_t LoadedSceneId() const { return m_CurSceneId.load(std::memory_order_relaxed); }
    bool GetLookAt(float& x, float& y, float& z) const;
    std::int64_t SceneStartTime() const { return m_SceneStartTime; }
    // Also the scene context's start time.
    void SetSceneStartTime(std::int64_t ms);
    std::int32_t WaitMatchSceneId() const { return m_WaitMatchSceneId; }
    void SetWaitMatchSceneId(std::int32_t id);

    // Starts a change to that scene; false when it was refused or failed.
    bool ChangeScene(std::int32_t sceneId, bool forceEnter = false);
    void OnRoomServerConnected() { }

    // Scene kinds of the current scene.  Without a scene the pure-client and
    // server-select tests answer true, the others false.
    bool IsPureClientScene() const;
    bool IsServerSelectScene() const;
    bool IsPveScene() const;
    bool IsPvpScene() const;
    bool IsPvapScene() const;
    bool IsMultiPveScene() const;
    bool IsFieldScene() const;
    bool IsCorpsScene() const;
    bool IsCorpsBattleScene() const;
    bool IsTavernScene() const;
    bool IsAttemptScene() const;
    bool IsPlatformDefense() const;
    bool IsKillScene() const { return IsPlatformDefense(); }
    bool IsMobaScene() const;
    bool IsGoldScene() const;

    // --- users and NPCs (look-ups, creation, views' records) ------------------------
    // The NPC, else the user, else the equipment actor of that id; null when none.
    CharacterInfo* GetCharacterById(std::int32_t id) const;
    CharacterInfo* GetCharacterByUnitId(std::int32_t unitId) const;
    MechaInfo* GetMechaInfoById(std::int32_t id) const;
    MechaInfo* GetPlayerSelf() const { return m_PlayerSelf; }
    MechaInfo* GetCurMechInfo() const { return m_PlayerSelf; }
    std::int32_t PlayerSelfId() const { return m_PlayerSelfId; }
    std::int32_t HeroId() const;
    std::int32_t GetPlayerSelfActorId() const;
    std::int32_t GetLivingUserCount() const;
    bool IsPlayerInCombatState() const;
    std::int32_t GetBattleNpcCount() const;
    std::int32_t GetBattleNpcCount(const CharacterInfo& src, CharacterRelation relation) const;
    NpcInfo* GetNearestNpc(const CharacterInfo& src, CharacterRelation relation, float& minPowDist) const;
    bool IsObserver() const { return m_IsObserver; }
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

    // --- mechas, robots, heroes and towers -------------------------------------------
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

    // --- damage, kill income, pick-ups, reliving --------------------------------------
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

    // --- scene change (the rest of the flow) -------------------------------------------
    void ChangeSceneFromGfx(std::int32_t sceneId);
    void StartGame();
    void CreateSceneLogics();
    void PromptExceptionAndGotoMainCity();
    void ReturnToLogin(bool quitBattle);
    void QuitBattle();
    void DestroyObstacleObjects();
    bool IsLoadedPureClientScene() const;

    // --- per-tick services ----------------------------------------------------------------
    void UpdateCamera();
    void TickSystemByCharacters();
    void TickScrollMessage();
    void TickPve();
    void TickRecover();
    void InitScrollMessageInfos(const std::vector<const ScrollMessageConfig*>& scrolls);
    void OnAreaClear(std::int32_t clearType);
    void OnStageClearLockFrame();
    void OnAutoFight();
    void OnStopAutoFight();
    bool IsPlayAutoFight() const;
    // The local date and time the notices use, in seconds since the epoch;
    // a negative value returns to the device clock.
    void SetLocalDateTimeForTest(std::int64_t seconds) { m_LocalDateTimeForTest = seconds; }

    // --- city users ---------------------------------------------------------------------
    void AddCityUser(std::uint64_t guid, std::int32_t heroid, const std::string& nick, float x, float z, float facedir,
                     const std::string& corpsName, std::int32_t corpsIconIndex);
    void UpdateCityUser(std::uint64_t guid, float x, float z, float facedir, const std::string& corpsName,
                        std::int32_t iconIndex);
    void RemoveCityUser(std::uint64_t guid);
    void TickCityUsers();

    // --- mission path finding and moves -----------------------------------------------------
    void StartMissionFindPath(std::int32_t missionID, std::int32_t sceneID, std::int32_t npcLinkID,
                              std::int32_t monsterLinkID, std::int32_t storyID, std::int32_t state, bool autoFinish,
                              std::int32_t logicMove);
    void MissionPathFindingTick();
    void PlayerSelfMoveToNpc(std::int32_t unitLinkID);
    void PlayerSelfMove(const ScriptRuntime::Vector3& pos);
    void CalculatePathEnding(std::vector<ScriptRuntime::Vector3>& waypoints);
    ScriptRuntime::Vector3 CaclEndPos(const ScriptRuntime::Vector3& spos, const ScriptRuntime::Vector3& tpos,
                                      float distant) const;
    std::int32_t GetUnitIdByLinkId(std::int32_t unitLinkID) const;
    ScriptRuntime::Vector3 GetNpcPosition(std::int32_t unitID) const;
    void MissionPathfindingArrived(std::int32_t id);
    void MissionDlgOver(std::int32_t storyid);
    void NotifyMoveMeetObstacle(bool force);
    void TickMoveMeetObstacle();
    bool IsAlreadyNotifyMeetObstacle() const { return m_IsAlreadyNotifyMeetObstacle; }
    void SetIsAlreadyNotifyMeetObstacle(bool v) { m_IsAlreadyNotifyMeetObstacle = v; }
    void GuideMoved();
    void GuideAttacked();

    // --- script, GM and debug hooks ------------------------------------------------------
    void ResetDsl();
    void ExecScript(const std::string& scriptFile);
    void ExecCommand(const std::string& cmd);
    // The GM requests of the logic channel ("ge_execscript", "ge_execcommand"):
    // run only in debug mode, whoever published them (a story, the console,
    // a downloaded script); refused with one line otherwise.
    void ExecScriptRequest(const std::string& scriptFile);
    void ExecCommandRequest(const std::string& cmd);
    void SetStoryState(std::int32_t state);
    void SwitchDebug();
    void ShowObstacle(bool isShow);

    // Battle state that the windows read (plain fields, as the rooms set them).
    std::int32_t myCampId = 0;
    std::vector<float> allWeaponDis;
    // Read by the battle control window on the main thread.
    std::atomic<bool> gameStarted{false};
    // Set by the room on the logic thread, taken by the main hall on the
    // main thread.
    std::atomic<bool> needAskBattleResult{false};
    bool hasBadge = false;

private:
    WorldSystem();
    void RegisterUIEvent();
    bool CanEnterFirstTime() const;
    void FirstEnterScene();
    void OnSceneDataLoaded(std::int32_t sceneId, const MapDataProvider* provider);
    // The world owns the skill controllers of the characters it creates.
    ISkillController* AttachSkillController(CharacterInfo& character, std::unique_ptr<ISkillController> controller);
    void DetachSkillController(CharacterInfo& character);
    void ChangeHeroTo(std::int32_t heroId);
    // No scene, or a PvE, city or corps scene: the stories hear of damage.
    bool IsLocalStoryScene() const;
    // A PvP, multi-player PvE or field scene: the room server runs it.
    bool IsRoomScene() const;
    void StartMoveCommand(std::vector<ScriptRuntime::Vector3> waypoints);
    void SwitchToAutoFight();
    void PublishMissionFinished(bool withProgress);
    void UpdateTargetIndicator(MechaInfo& user);
    // The current scene's map unit, or null.
    const Data_Unit* FindUnit(std::int32_t unitId) const;
    // An NPC from a map unit with a ready skill controller; id 0 lets the manager choose.
    NpcInfo* AddNpcWithController(const Data_Unit& unit, std::int32_t id);
    ~WorldSystem();

    ::EquipmentManager m_EquipMgr{48};
    ::NpcManager m_NpcMgr{256};
    ::MechaManager m_MechaMgr{16};
    ::SceneLogicInfoManager m_SceneLogicInfoMgr{256};
    ::AiSystem m_AiSystem;
    ::SceneLogicSystem m_SceneLogicSystem;
    ::SpatialSystem m_SpatialSystem;
    ::BlackBoard m_BlackBoard;
    SceneContextInfo m_SceneContext;
    // No scene, or the current one loaded and entered: a scene change may leave it.
    bool CanChangeSceneNow() const;

    ClientDelayActionProcessor m_DelayActionProcessor;
    // The one action kept for the current scene's entry, and its name.
    MyAction<> m_AfterEntry;
    std::string m_AfterEntryName;
    WorldSystemProfiler m_Profiler;

    std::unique_ptr<SceneResource> m_CurScene;
    std::atomic<std::int32_t> m_CurSceneId{0};
    std::int32_t m_LastSceneID = 0;
    std::int64_t m_SceneStartTime = 0;
    std::int32_t m_WaitMatchSceneId = -1;
    MechaInfo* m_PlayerSelf = nullptr;
    std::int32_t m_PlayerSelfId = -1;

    std::int64_t m_LastLogicTickTime = 0;
    std::int64_t m_TickCount = 0;
    std::int64_t m_LastTickUs = 0;
    std::int64_t m_LastTryChangeSceneTime = 0;
    std::int64_t m_LastPromptExceptionTime = 0;

    bool m_IsObserver = false;
    bool m_IsFollowObserver = false;
    std::int32_t m_FollowTargetId = 0;

    // Per-tick services.
    bool m_IsCameraInCombatState = true;
    bool m_ForceUpdateCamerState = false;
    bool m_IsAreaClear = true;
    bool m_IsStroyProceed = false;
    std::int64_t m_LastTickTimeForTickPerSecond = 0;
    std::int64_t m_LastScrollMessageTickTime = 0;
    struct ScrollMessageInfo {
        std::int32_t m_Week = -1;
        std::int32_t m_StartSecondOfDay = 0;  // time of day of the window's start
        std::int32_t m_EndSecondOfDay = 0;    // time of day of its end, excluded
        std::int64_t m_Interval = 0;
        std::string m_Message;
        std::int32_t m_ScrollCount = 0;
        std::int64_t m_LastSendTime = 0;
    };
    std::vector<ScrollMessageInfo> m_ScrollMessageInfos;
    std::int64_t m_LocalDateTimeForTest = -1;
    std::int64_t LocalDateTimeSeconds() const;

    // Mechas and towers.
    std::vector<MerrowgateMessage::Msg_RC_MechaInfo> _mechas;
    std::int32_t mechaCount = 0;
    std::vector<std::string> towerPosStrArray;
    std::int32_t towerCount = 0;  // logic thread only, like the rest of the tower state
    std::vector<std::int32_t> curTowerCamps;
    bool m_HasTowerCamps = false;
    // The towers' objects in the scene are the main thread's (PowerTowerViews).
    std::unordered_map<const CharacterInfo*, std::unique_ptr<ISkillController>> m_SkillControllers;

    // City users.
    std::unordered_map<std::uint64_t, std::int32_t> m_CityUsers;
    std::int64_t m_LastCityUserTickTime = 0;
    std::int32_t m_CurCityUserTickCount = 0;
    std::int32_t m_NextCityUserId = 2;
    std::int32_t m_CurCityUserWithModelCount = 0;

    // Mission path finding.
    bool m_IsAlreadyNotifyMeetObstacle = false;
    std::int64_t m_LastNotifyMoveMeetObstacleTime = 0;
    std::int32_t m_MissionPathFindingState = 0;
    std::int32_t m_CurPathFindingMissionID = 0;
    std::int32_t m_NpcLinkID = 0;
    std::int32_t m_MonsterLinkID = 0;
    std::int32_t m_SceneID = 0;
    std::int32_t m_StoryID = 0;
    std::int32_t m_MissionState = 0;
    bool m_autoFinish = false;
    std::int32_t m_logicMove = 0;

    // Debug obstacle overlay.
    bool m_IsDebugObstacleCreated = false;
    std::vector<std::int32_t> m_DebugObstacleActors;
};
