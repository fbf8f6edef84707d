#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Client/GameLogicThread.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"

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

class GameLogicThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TimeUtility::SetLocalMillisecondsForTest(0);
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            if (type == Log_Type::LT_Error)
                m_Rec.Errors.push_back(text);
        }));
        m_Thread.SetDiagnosticLog(MyAction<std::string>([this](std::string line) { m_Rec.Diagnostics.push_back(line); }));
    }
    void TearDown() override { LogSystem::SetOnOutput({}); }

    GameLogicThread::TickSteps RecordingSteps()
    {
        GameLogicThread::TickSteps steps;
        steps.RoomTick = m_Rec.Step("room");
        steps.LobbyTick = m_Rec.Step("lobby");
        steps.PlayerControlTick = m_Rec.Step("player control");
        steps.WorldTick = m_Rec.Step("world");
        steps.LogTick = m_Rec.Step("log");
        return steps;
    }

    Recording m_Rec;
    GameLogicThread m_Thread;
};

TEST_F(GameLogicThreadTest, TicksRoomLobbyPlayerControlWorldThenLog)
{
    m_Thread.SetTickSteps(RecordingSteps());
    m_Thread.RunTick();
    m_Thread.RunTick();
    EXPECT_EQ(m_Rec.Steps, (std::vector<std::string>{"room", "lobby", "player control", "world", "log", "room", "lobby",
                                                     "player control", "world", "log"}));
}

TEST_F(GameLogicThreadTest, AThrowingStepSkipsTheRestOfThatTickOnlyAndIsLogged)
{
    auto steps = RecordingSteps();
    bool fail = true;
    steps.LobbyTick = MyAction<>([&] {
        m_Rec.Steps.push_back("lobby");
        if (fail)
            throw std::runtime_error("lobby broke");
    });
    m_Thread.SetTickSteps(steps);
    m_Thread.RunTick();
    fail = false;
    m_Thread.RunTick();
    EXPECT_EQ(m_Rec.Steps, (std::vector<std::string>{"room", "lobby", "room", "lobby", "player control", "world", "log"}));
    ASSERT_EQ(m_Rec.Errors.size(), 1u);
    EXPECT_EQ(m_Rec.Errors[0].rfind("[Error]:GameLogicThread.Tick throw Exception:lobby broke\n", 0), 0u) << m_Rec.Errors[0];
}

TEST_F(GameLogicThreadTest, DiagnosticsRunOnceTheClockPassesTenSecondsAndThenEveryTenSeconds)
{
    struct Case {
        std::int64_t Clock;
        bool Runs;
    };
    bool roundtripScene = true;
    auto steps = RecordingSteps();
    steps.IsRoundtripScene = MyFunc<bool>([&] { return roundtripScene; });
    m_Thread.SetTickSteps(steps);
    TimeUtility::SetAverageRoundtripTime(42);
    for (Case c : {Case{10000, false}, Case{10001, true}, Case{20001, false}, Case{20002, true}}) {
        m_Rec.Diagnostics.clear();
        TimeUtility::SetLocalMillisecondsForTest(c.Clock);
        m_Thread.RunTick();
        bool ran = !m_Rec.Diagnostics.empty() && m_Rec.Diagnostics[0] == "AverageRoundtripTime:42";
        EXPECT_EQ(ran, c.Runs) << "clock " << c.Clock;
    }
}

TEST_F(GameLogicThreadTest, QueueLengthIsReportedOnlyAboveTenWaitingActions)
{
    m_Thread.SetTickSteps(RecordingSteps());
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
