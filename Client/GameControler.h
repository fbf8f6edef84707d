#pragma once
// The static facade through which the engine side starts, drives and stops
// the logic.  It owns the logic thread and the logic log.
//
// It calls the modules below it directly (the world, the entity views'
// notification sink, the graphic skill and impact systems); the lobby and
// room clients through their interfaces in the environment
// (GfxLogicBridge/Environment.h), which an offline launch (the lobby) or a
// test wires to its own.

#include <cstdint>
#include <string>

#include "Client/GameLogicThread.h"
#include "Client/LogicLogger.h"

class GameControler {
public:
    using LogicLogger = ::LogicLogger;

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

    static LogicLogger& LogicLoggerInstance();
    static GameLogicThread& LogicThread();
    static bool IsLogicRunning();

    // Graphics-side log lines (GfxSystem.GfxLog / GfxErrorLog).
    static void GfxLog(const std::string& text);
    static void GfxErrorLog(const std::string& text);
};
