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

#include "AiSystem/AiSystem.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/BlackBoard.h"
#include "GameObjects/EquipmentManager.h"
#include "GameObjects/MechaManager.h"
#include "GameObjects/NpcManager.h"
#include "GameObjects/SceneContextInfo.h"
#include "GameObjects/SceneLogicInfoManager.h"
#include "SpatialSystem/SpatialSystem.h"

class CharacterInfo;
class EquipmentInfo;
class MapDataProvider;
class MechaInfo;
class NpcInfo;
class SceneResource;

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

    // --- owned systems --------------------------------------------------------
    SceneContextInfo& SceneContext() { return m_SceneContext; }
    ::SceneLogicInfoManager& SceneLogicInfoManager() { return m_SceneLogicInfoMgr; }
    ::NpcManager& NpcManager() { return m_NpcMgr; }
    ::MechaManager& MechaManager() { return m_MechaMgr; }
    ::EquipmentManager& EquipmentManager() { return m_EquipMgr; }
    ::AiSystem& GetAiSystem() { return m_AiSystem; }
    ::SpatialSystem& GetSpatialSystem() { return m_SpatialSystem; }
    ::BlackBoard& GetBlackBoard() { return m_BlackBoard; }
    const WorldSystemProfiler& Profiler() const { return m_Profiler; }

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
    void SetSceneStartTime(std::int64_t ms) { m_SceneStartTime = ms; }
    std::int32_t WaitMatchSceneId() const { return m_WaitMatchSceneId; }
    void SetWaitMatchSceneId(std::int32_t id);

    // Starts a change to that scene; false when it cannot start.
    bool ChangeScene(std::int32_t sceneId, bool isForce = false);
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

    // --- characters -----------------------------------------------------------
    // The NPC, else the user, else the equipment actor of that id; null when none.
    CharacterInfo* GetCharacterById(std::int32_t id) const;
    MechaInfo* GetMechaInfoById(std::int32_t id) const;
    MechaInfo* GetPlayerSelf() const { return m_PlayerSelf; }
    MechaInfo* GetCurMechInfo() const { return m_PlayerSelf; }
    std::int32_t PlayerSelfId() const { return m_PlayerSelfId; }
    std::int32_t GetPlayerSelfActorId() const;
    bool IsObserver() const { return m_IsObserver; }
    bool IsFollowObserver() const { return m_IsFollowObserver; }
    std::int32_t FollowTargetId() const { return m_FollowTargetId; }
    std::int32_t UserViewCount() const;

    MechaInfo* CreateMechaSelf(const MerrowgateMessage::Msg_RC_MechaInfo& mechaInfo, std::int32_t campId);
    MechaInfo* CreateBattleRobotInfo(const MerrowgateMessage::Msg_RC_MechaInfo& mechaInfo, std::int32_t campId,
                                     bool isSelf);
    NpcInfo* CreateNpc(std::int32_t id, std::int32_t unitId);
    NpcInfo* CreateNpcByLinkId(std::int32_t id, std::int32_t linkId);
    void DestroyCharacterById(std::int32_t id);
    void DropNpc(std::int32_t dropType, std::int32_t npcId, const std::string& model, const std::string& particle,
                 std::int32_t value);

    void SyncGfxNpcInfo(std::int32_t id);
    void SyncGfxMechaInfo(std::int32_t id);
    void SetCurMechaDead();
    void RelivePlayer();
    void HighlightPrompt(std::int32_t dict, const ObjectArray& args);
    void SetBlockedShader(float rimColor1, float rimPower1, float rimCutValue1, float rimColor2, float rimPower2,
                          float rimCutValue2);
    void NotifyMoveMeetObstacle(bool force);

    // --- battle flow ----------------------------------------------------------
    void SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo> list, std::int32_t curIndex);
    void SelectMecha(std::int32_t index);
    const MerrowgateMessage::Msg_RC_MechaInfo* GetSelectMechaInfo(std::int32_t index) const;
    void SetTowerCampId(std::int32_t index, std::int32_t campId, std::int32_t status);
    void BattleStart();
    void StartGame();
    void ReturnToLogin(bool quitBattle);
    void QuitBattle();
    void PromptExceptionAndGotoMainCity();

    // --- moves, missions, city users, stories -------------------------------------
    void PlayerSelfMove(const ScriptRuntime::Vector3& pos);
    void PlayerSelfMoveToNpc(std::int32_t npcLinkId);
    void StartMissionFindPath(std::int32_t missionId, std::int32_t sceneId, std::int32_t npcLinkId,
                              std::int32_t monsterLinkId, std::int32_t storyId, std::int32_t state, bool autoFinish,
                              std::int32_t logicMove);
    void RemoveCityUser(std::uint64_t guid);
    void SetStoryState(std::int32_t state);
    ScriptRuntime::Vector3 GetNpcPosition(std::int32_t unitId) const;
    void GuideMoved();
    void GuideAttacked();

    // Battle state that the windows read (plain fields, as the rooms set them).
    std::int32_t myCampId = 0;
    std::vector<float> allWeaponDis;
    bool gameStarted = false;
    bool needAskBattleResult = false;
    bool hasBadge = false;

private:
    WorldSystem();
    ~WorldSystem();

    ::EquipmentManager m_EquipMgr{48};
    ::NpcManager m_NpcMgr{256};
    ::MechaManager m_MechaMgr{16};
    ::SceneLogicInfoManager m_SceneLogicInfoMgr{256};
    ::AiSystem m_AiSystem;
    ::SpatialSystem m_SpatialSystem;
    ::BlackBoard m_BlackBoard;
    SceneContextInfo m_SceneContext;
    ClientDelayActionProcessor m_DelayActionProcessor;
    WorldSystemProfiler m_Profiler;

    std::unique_ptr<SceneResource> m_CurScene;
    std::atomic<std::int32_t> m_CurSceneId{0};
    std::int32_t m_LastSceneID = 0;
    std::int64_t m_SceneStartTime = 0;
    std::int32_t m_WaitMatchSceneId = -1;
    MechaInfo* m_PlayerSelf = nullptr;
    std::int32_t m_PlayerSelfId = -1;

    std::int64_t m_LastLogicTickTime = 0;
    std::int64_t m_LastTryChangeSceneTime = 0;
    std::int64_t m_LastPromptExceptionTime = 0;

    bool m_IsObserver = false;
    bool m_IsFollowObserver = false;
    std::int32_t m_FollowTargetId = 0;

    std::vector<MerrowgateMessage::Msg_RC_MechaInfo> _mechas;
    std::int32_t mechaCount = 0;
};
