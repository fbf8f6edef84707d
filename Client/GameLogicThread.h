#pragma once
// The logic thread.  Each loop runs one tick, then at most 100 queued actions,
// then sleeps 10 ms (the MyClientThread loop).  The tick samples the clock,
// runs the ten-second diagnostics, then ticks the room client, the lobby
// client, player control and the world (through the environment) and last
// the logic log.

#include <cstdint>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/MyClientThread.h"

class LogicLogger;

class GameLogicThread : public MyClientThread {
public:
    GameLogicThread();
    ~GameLogicThread() override;

    // Before Start only: the logger whose ten-second flush check is the
    // tick's last step (none: no such step).
    void SetLogicLogger(LogicLogger* logger) { m_Logger = logger; }
    // Where the diagnostics lines go (GfxSystem.GfxLog in the client).
    void SetDiagnosticLog(MyAction<std::string> log) { m_DiagnosticLog = std::move(log); }
    std::int64_t LastLogTime() const { return m_LastLogTime; }

    // One tick, as the loop runs it; public so that a test can drive it.
    void RunTick() { OnTick(); }

protected:
    // The logic thread defers symbolising the stacks it logs to the log thread.
    void OnStart() override;
    void OnTick() override;
    void OnQuit() override { }

private:
    void TickDiagnostics();
    void Diagnostic(const std::string& line);

    LogicLogger* m_Logger = nullptr;
    MyAction<std::string> m_DiagnosticLog;
    std::int64_t m_LastLogTime = 0;
};
