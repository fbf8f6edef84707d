#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Client/GameLogicThread.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IPlayerControl.h"
#include "Client/Interfaces/IRoomClient.h"
#include "Client/Interfaces/IWorld.h"
#include "Client/LogicLogger.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"

namespace {

struct Recording {
    std::vector<std::string> Steps;
    std::vector<std::string> Diagnostics;
    std::vector<std::string> Errors;
    MyAction<> Step(const std::string& name)
    {
        return MyAction<>([this, name] { Steps.push_back(name); });
    }
};

// Each subsystem the logic thread ticks, recording its tick.
struct TickedRoom final : NullRoomClient {
    MyAction<> OnTick;
    void Tick() override { OnTick(); }
};
struct TickedLobby final : NullLobbyClient {
    MyAction<> OnTick;
    void Tick() override { OnTick(); }
};
struct TickedPlayerControl final : NullPlayerControl {
    MyAction<> OnTick;
    void Tick() override { OnTick(); }
};
struct TickedWorld final : NullWorld {
    MyAction<> OnTick;
    bool PvpScene = false;
    bool MultiPveScene = false;
    void Tick() override { OnTick(); }
    bool IsPvpScene() const override { return PvpScene; }
    bool IsMultiPveScene() const override { return MultiPveScene; }
};

class GameLogicThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeUtility::SetLocalMillisecondsForTest(0);
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            if (type == Log_Type::LT_Error)
                m_Rec.Errors.push_back(text);
        }));
        m_Thread.SetDiagnosticLog(
            MyAction<std::string>([this](std::string line) { m_Rec.Diagnostics.push_back(line); }));
    }
    void TearDown() override
    {
        Environment::Instance().UnwireAll();
        LogSystem::SetOnOutput({});
    }

    // Wires a recording tick into every subsystem the thread ticks, and a
    // logger whose flush check (the one read of its clock) records "log".
    void WireRecordingSteps()
    {
        m_Room.OnTick = m_Rec.Step("room");
        m_Lobby.OnTick = m_Rec.Step("lobby");
        m_PlayerControl.OnTick = m_Rec.Step("player control");
        m_World.OnTick = m_Rec.Step("world");
        m_Logger.SetClock([this] {
            m_Rec.Steps.push_back("log");
            return std::int64_t(0);
        });
        Environment& env = Environment::Instance();
        env.RoomClient.Wire(&m_Room);
        env.LobbyClient.Wire(&m_Lobby);
        env.PlayerControl.Wire(&m_PlayerControl);
        env.World.Wire(&m_World);
        m_Thread.SetLogicLogger(&m_Logger);
    }

    Recording m_Rec;
    TickedRoom m_Room;
    TickedLobby m_Lobby;
    TickedPlayerControl m_PlayerControl;
    TickedWorld m_World;
    LogicLogger m_Logger;
    GameLogicThread m_Thread;
};

TEST_F(GameLogicThreadTest, TicksRoomLobbyPlayerControlWorldThenLog)
{
    WireRecordingSteps();
    m_Thread.RunTick();
    m_Thread.RunTick();
    EXPECT_EQ(m_Rec.Steps, (std::vector<std::string>{"room", "lobby", "player control", "world", "log", "room", "lobby",
                                                     "player control", "world", "log"}));
}

TEST_F(GameLogicThreadTest, AThrowingStepSkipsTheRestOfThatTickOnlyAndIsLogged)
{
    WireRecordingSteps();
    bool fail = true;
    m_Lobby.OnTick = MyAction<>([&] {
        m_Rec.Steps.push_back("lobby");
        if (fail)
            throw std::runtime_error("lobby broke");
    });
    m_Thread.RunTick();
    fail = false;
    m_Thread.RunTick();
    EXPECT_EQ(m_Rec.Steps,
              (std::vector<std::string>{"room", "lobby", "room", "lobby", "player control", "world", "log"}));
    ASSERT_EQ(m_Rec.Errors.size(), 1u);
    EXPECT_EQ(m_Rec.Errors[0].rfind("[Error]:GameLogicThread.Tick throw Exception:lobby broke\n", 0), 0u)
        << m_Rec.Errors[0];
}

TEST_F(GameLogicThreadTest, DiagnosticsRunOnceTheClockPassesTenSecondsAndThenEveryTenSeconds)
{
    struct Case {
        std::int64_t Clock;
        bool Runs;
    };
    WireRecordingSteps();
    m_World.PvpScene = true;
    TimeUtility::SetAverageRoundtripTime(42);
    for (Case c : {Case{10000, false}, Case{10001, true}, Case{20001, false}, Case{20002, true}}) {
        m_Rec.Diagnostics.clear();
        TimeUtility::SetLocalMillisecondsForTest(c.Clock);
        m_Thread.RunTick();
        bool ran = !m_Rec.Diagnostics.empty() && m_Rec.Diagnostics[0] == "AverageRoundtripTime:42";
        EXPECT_EQ(ran, c.Runs) << "clock " << c.Clock;
    }
}

TEST_F(GameLogicThreadTest, TheRoundtripTimeIsReportedInPvpAndMultiPlayerPveScenesOnly)
{
    struct Case {
        bool Pvp;
        bool MultiPve;
        bool Reported;
    };
    WireRecordingSteps();
    TimeUtility::SetAverageRoundtripTime(42);
    std::int64_t clock = 0;
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        m_World.PvpScene = c.Pvp;
        m_World.MultiPveScene = c.MultiPve;
        m_Rec.Diagnostics.clear();
        clock += 10001;
        TimeUtility::SetLocalMillisecondsForTest(clock);
        m_Thread.RunTick();
        bool reported = !m_Rec.Diagnostics.empty() && m_Rec.Diagnostics[0] == "AverageRoundtripTime:42";
        EXPECT_EQ(reported, c.Reported) << "pvp " << c.Pvp << " multi-player PvE " << c.MultiPve;
    }
}

TEST_F(GameLogicThreadTest, ASubsystemWiredLaterLeavesTheOthersTicking)
{
    m_Room.OnTick = m_Rec.Step("room");
    m_World.OnTick = m_Rec.Step("world");
    Environment::Instance().RoomClient.Wire(&m_Room);
    m_Thread.RunTick();
    Environment::Instance().World.Wire(&m_World);
    m_Thread.RunTick();
    EXPECT_EQ(m_Rec.Steps, (std::vector<std::string>{"room", "room", "world"}));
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
        TimeUtility::SetLocalMillisecondsForTest(10001);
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
