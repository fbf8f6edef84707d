#pragma once
// The static facade through which the engine side starts, drives and stops
// the logic.  It owns the logic thread and the logic log.
//
// The later modules (world, player control, lobby and room clients, graphic
// skill and impact systems) plug their calls into Modules() as they are
// initialised; a call that no module has installed is skipped.

#include <cstdint>
#include <string>

#include "Client/GameLogicThread.h"
#include "GfxLogicBridge/IGameLogicNotification.h"
#include "Client/LogicLogger.h"
#include "Common/Foundation/Delegate.h"

class GameControler {
public:
    using LogicLogger = ::LogicLogger;

    struct ModuleCalls {
        MyAction<> InitLobby;                 // LobbyNetworkSystem.Init with the logic thread
        MyAction<> InitRoom;                  // NetworkSystem.Init
        MyAction<> QuitLobby;                 // LobbyNetworkSystem.QuitClient
        MyAction<> QuitBattle;                // NetworkSystem.QuitBattle(false)
        MyAction<> QuitRoom;                  // NetworkSystem.QuitClient
        MyFunc<bool> IsFieldOrPureClientScene;
        MyAction<> ReleaseWorld;              // WorldSystem.Release
        MyAction<> ReleaseNetwork;            // NetworkSystem.Release
        MyAction<std::int32_t> WorldChangeScene;
        MyAction<> WorldOnRoomServerConnected;
        MyAction<> GfxSkillTick;              // GfxSkillSystem.Tick
        MyAction<> GfxImpactTick;             // GfxImpactSystem.Tick
        MyAction<> GfxSkillInit;              // GfxSkillSystem.Init
        MyAction<> GfxSkillClearInstancePool; // GfxSkillSystem.ClearSkillInstancePool
        MyAction<> SkillConfigClear;          // SkillConfigManager.Clear
        // WorldSystem.m_CurSceneId, written from the main thread after a
        // scene load; the world keeps it as an atomic.
        MyAction<std::int32_t> WorldSetCurSceneId;
        // The graphics-to-logic sink (GameLogicNotification.Instance); Init
        // hands it to the bridge.
        IGameLogicNotification* GameLogicNotification = nullptr;
    };

    static bool IsInited();
    // Main thread, once, before the logic thread starts: opens the logic log,
    // sets the data root, installs the file-read and log-output hooks and
    // wires the bridge to the logic thread.
    static void Init(const std::string& logPath, const std::string& dataPath);
    static void InitLogic();
    // Starts the logic thread; an error starting it is raised to the caller.
    static void StartLogic();
    static void StopLogic();
    // Releases the world, the network and the bridge, then the logic log.  A
    // released facade may be initialised again (fresh thread and log).
    static void Release();
    static void TickGame();
    static void ChangeScene(std::int32_t sceneId);
    static void NotifyRoomServerConnected();

    static LogicLogger& LogicLoggerInstance();
    static GameLogicThread& LogicThread();
    static bool IsLogicRunning();
    static ModuleCalls& Modules();

    // Graphics-side log lines (GfxSystem.GfxLog / GfxErrorLog).
    static void GfxLog(const std::string& text);
    static void GfxErrorLog(const std::string& text);
};
