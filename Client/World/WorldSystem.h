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
#include "Client/World/WorldCharacters.h"
#include "Client/World/WorldCombat.h"
#include "Client/World/WorldMechas.h"
#include "Client/World/WorldMissions.h"
#include "Client/World/WorldSceneChange.h"
#include "Client/World/WorldServices.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Ai/BlackBoard.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Scene/SceneLogicInfoManager.h"
#include "GameObjects/Skills/ISkillController.h"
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

    // --- the world's parts -------------------------------------------------------
    WorldSceneChange& Scenes() { return m_Scenes; }
    const WorldSceneChange& Scenes() const { return m_Scenes; }
    WorldCharacters& Characters() { return m_Characters; }
    const WorldCharacters& Characters() const { return m_Characters; }
    WorldMechas& Mechas() { return m_Mechas; }
    const WorldMechas& Mechas() const { return m_Mechas; }
    WorldCombat& Combat() { return m_Combat; }
    WorldServices& Services() { return m_Services; }
    WorldMissions& Missions() { return m_Missions; }

    // Set by the room on the logic thread, taken by the main hall on the
    // main thread.
    std::atomic<bool> needAskBattleResult{false};
    // Read by the main hall on the main thread with the flag above.
    std::atomic<bool> hasBadge{false};

private:
    WorldSystem();
    void RegisterUIEvent();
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

    ClientDelayActionProcessor m_DelayActionProcessor;
    // The one action kept for the current scene's entry, and its name.
    MyAction<> m_AfterEntry;
    std::string m_AfterEntryName;
    WorldSystemProfiler m_Profiler;

    std::int64_t m_LastLogicTickTime = 0;
    std::int64_t m_TickCount = 0;
    std::int64_t m_LastTickUs = 0;

    // The parts hold references to one another: each is bound before any is used.
    WorldSceneChange m_Scenes;
    WorldCharacters m_Characters;
    WorldMechas m_Mechas;
    WorldCombat m_Combat;
    WorldServices m_Services;
    WorldMissions m_Missions;
};
