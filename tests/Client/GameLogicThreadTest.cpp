// The logic thread's diagnostics over the real client world, an idle room
// client and a recording lobby client (no thread starts; the order of the
// tick's steps, which connects the room client, is in
// GameLogicThreadConcurrencyTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/GameLogicThread.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/LogicLogger.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "World/WorldFixture.h"

namespace {

using namespace WorldTests;

struct Recording {
    std::vector<std::string> Steps;
    std::vector<std::string> Diagnostics;
    std::vector<std::string> Errors;
    MyAction<> Step(const std::string& name)
    {
        return MyAction<>([this, name] { Steps.push_back(name); });
    }
};

// The lobby client as the logic thread ticks it, recording its tick.
struct TickedLobby final : NullLobbyClient {
    MyAction<> OnTick;
    void Tick() override { OnTick(); }
};

// On the real client world (no scene unless a test changes to one) and the
// real room client (idle: never started, its tick does nothing).
class GameLogicThreadTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_Now = 0;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            if (type == Log_Type::LT_Error)
                m_Rec.Errors.push_back(text);
        }));
        m_Thread.SetDiagnosticLog(
            MyAction<std::string>([this](std::string line) { m_Rec.Diagnostics.push_back(line); }));
    }
    void TearDown() override
    {
        LogSystem::SetOnOutput({});
        WorldFixture::TearDown();
    }

    // Sets the clock; the world ticks at most every 40 ms of it.
    void SetClock(std::int64_t ms)
    {
        m_Now = ms;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
    }
    // Wires a recording tick into the lobby client, and a logger whose flush
    // check (the one read of its clock) records "log".
    void WireRecordingSteps()
    {
        m_Lobby.OnTick = m_Rec.Step("lobby");
        m_Logger.SetClock([this] {
            m_Rec.Steps.push_back("log");
            return std::int64_t(0);
        });
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        m_Thread.SetLogicLogger(&m_Logger);
    }

    Recording m_Rec;
    TickedLobby m_Lobby;
    LogicLogger m_Logger;
    GameLogicThread m_Thread;
};

TEST_F(GameLogicThreadTest, DiagnosticsRunOnceTheClockPassesTenSecondsAndThenEveryTenSeconds)
{
    struct Case {
        std::int64_t Clock;
        bool Runs;
    };
    WireRecordingSteps();
    ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(c_Arena));
    ASSERT_TRUE(WorldSystem::Instance().Scenes().IsPvpScene());
    TimeUtility::SetAverageRoundtripTime(42);
    for (Case c : {Case{10000, false}, Case{10001, true}, Case{20001, false}, Case{20002, true}}) {
        m_Rec.Diagnostics.clear();
        SetClock(c.Clock);
        m_Thread.RunTick();
        bool ran = !m_Rec.Diagnostics.empty() && m_Rec.Diagnostics[0] == "AverageRoundtripTime:42";
        EXPECT_EQ(ran, c.Runs) << "clock " << c.Clock;
    }
}

TEST_F(GameLogicThreadTest, TheRoundtripTimeIsReportedInPvpAndMultiPlayerPveScenesOnly)
{
    struct Case {
        int Scene;  // 0: none
        bool Reported;
    };
    WireRecordingSteps();
    TimeUtility::SetAverageRoundtripTime(42);
    std::int64_t clock = 0;
    for (Case c : {Case{0, false}, Case{c_City, false}, Case{c_Stage, false}, Case{c_ServerSelect, false},
                   Case{c_Arena, true}}) {
        WorldSystem::Instance().ResetForTests();
        if (c.Scene != 0) {
            ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(c.Scene));
        }
        // No scene of the table is a multi-player PvE one: only PvP reports here.
        ASSERT_FALSE(WorldSystem::Instance().Scenes().IsMultiPveScene());
        m_Rec.Diagnostics.clear();
        clock += 10001;
        SetClock(clock);
        m_Thread.RunTick();
        bool reported = !m_Rec.Diagnostics.empty() && m_Rec.Diagnostics[0] == "AverageRoundtripTime:42";
        EXPECT_EQ(reported, c.Reported) << "scene " << c.Scene;
    }
}

TEST_F(GameLogicThreadTest, QueueLengthIsReportedOnlyAboveTenWaitingActions)
{
    WireRecordingSteps();
    for (int waiting : {10, 11}) {
        GameLogicThread thread;
        thread.SetDiagnosticLog(MyAction<std::string>([this](std::string line) { m_Rec.Diagnostics.push_back(line); }));
        for (int i = 0; i < waiting; ++i)
            thread.QueueAction(MyAction<>([] {}));
        m_Rec.Diagnostics.clear();
        SetClock(10001);
        thread.RunTick();
        bool reported = false;
        for (const auto& line : m_Rec.Diagnostics)
            reported = reported || line == "LogicThread.Tick actionNum " + std::to_string(waiting);
        EXPECT_EQ(reported, waiting > 10) << waiting << " waiting";
        for (const auto& line : m_Rec.Diagnostics)
            EXPECT_TRUE(line.rfind("LogicActionQueue ", 0) == 0 || line.rfind("LogicThread.Tick", 0) == 0) << line;
    }
}

}
