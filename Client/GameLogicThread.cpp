/*
 * Runs one guarded logic tick at a time and, at intervals, reports on the thread's own queue. All
 * the tick's steps share one try block, so a standard exception skips the rest of that tick, is
 * logged, and the loop can go on with the next.
 */
#include "Client/GameLogicThread.h"

#include "Client/Interfaces/ILobbyClient.h"
#include "Client/LogicLogger.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"

namespace {
constexpr std::int64_t c_DiagnosticIntervalMs = 10000;
constexpr std::int32_t c_QueueLengthToReport = 10;
constexpr std::int32_t c_PoolTrimSize = 1024;
}

GameLogicThread::GameLogicThread() = default;

// Stop belongs in this destructor, while the members and overrides the running loop uses still
// exist.
GameLogicThread::~GameLogicThread() { Stop(); }

void GameLogicThread::OnStart() { DeferredStackTraces::DeferOnThisThread(true); }

void GameLogicThread::OnTick()
{
    try {
        TimeUtility::SampleClientTick();
        TickDiagnostics();
        NetworkSystem::Instance().Tick();
        Environment::Instance().LobbyClient->Tick();
        PlayerControl::Instance().Tick();
        WorldSystem::Instance().Tick();
        if (m_Logger)
            m_Logger->Tick();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "GameLogicThread.Tick throw Exception:{0}\n{1}");
    }
}

void GameLogicThread::TickDiagnostics()
{
    std::int64_t now = TimeUtility::GetLocalMilliseconds();
    // With a last time of 5000, a tick at 15000 still returns and one at 15001 reports.
    if (m_LastLogTime + c_DiagnosticIntervalMs >= now)
        return;
    m_LastLogTime = now;
    const WorldSystem& world = WorldSystem::Instance();
    if (world.Scenes().IsPvpScene() || world.Scenes().IsMultiPveScene())
        Diagnostic(StringFormat("AverageRoundtripTime:{0}", TimeUtility::AverageRoundtripTime()));
    std::int32_t waiting = CurActionNum();
    // Ten waiting actions stay silent; eleven are reported.
    if (waiting > c_QueueLengthToReport)
        Diagnostic(StringFormat("LogicThread.Tick actionNum {0}", waiting));
    DebugPoolCount(
        MyAction<std::string>([this](std::string line) { Diagnostic(StringFormat("LogicActionQueue {0}", line)); }));
    ClearPool(c_PoolTrimSize);
}

// Without a delegate set, the line is dropped.
void GameLogicThread::Diagnostic(const std::string& line) { m_DiagnosticLog.InvokeIfAny(line); }
