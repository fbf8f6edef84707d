#pragma once
// The logic thread.  Each loop runs one tick, then at most 100 queued actions,
// then sleeps 10 ms (the MyClientThread loop).  The tick samples the clock,
// runs the ten-second diagnostics, then ticks the room client, the lobby
// client, player control, the world and last the logic log.
//
// The modules it ticks install their steps in TickSteps before the thread
// starts; a step that is not installed is skipped.

#include <cstdint>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/MyClientThread.h"

class LogicLogger;

class GameLogicThread : public MyClientThread {
public:
    struct TickSteps {
        MyAction<> RoomTick;           // NetworkSystem.Tick
        MyAction<> LobbyTick;          // LobbyNetworkSystem.Tick
        MyAction<> PlayerControlTick;  // PlayerControl.Tick
        MyAction<> WorldTick;          // WorldSystem.Tick
        MyAction<> LogTick;            // LogicLogger.Tick; SetLogicLogger installs it
        // The current scene is a PvP or multi-player PvE scene.
        MyFunc<bool> IsRoundtripScene;
    };

    GameLogicThread();
    ~GameLogicThread() override;

    // Before Start only.  An empty LogTick keeps the installed one.
    void SetTickSteps(TickSteps steps)
    {
        if (!steps.LogTick)
            steps.LogTick = m_Steps.LogTick;
        m_Steps = std::move(steps);
    }
    // Installs the logger's ten-second flush check as the last step.
    void SetLogicLogger(LogicLogger* logger);
    // Where the diagnostics lines go (GfxSystem.GfxLog in the client).
    void SetDiagnosticLog(MyAction<std::string> log) { m_DiagnosticLog = std::move(log); }
    std::int64_t LastLogTime() const { return m_LastLogTime; }

    // One tick, as the loop runs it; public so that a test can drive it.
    void RunTick() { OnTick(); }

protected:
    void OnStart() override {}
    void OnTick() override;
    void OnQuit() override {}

private:
    void TickDiagnostics();
    void Diagnostic(const std::string& line);

    TickSteps m_Steps;
    MyAction<std::string> m_DiagnosticLog;
    std::int64_t m_LastLogTime = 0;
};
