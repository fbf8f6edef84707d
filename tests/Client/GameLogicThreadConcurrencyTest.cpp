// The order of the logic thread's tick over the real room client (connected
// to a loopback server in the room's place: its io thread and the room
// client's socket thread start), the real player control, a recording lobby
// client, the real client world and the logic log.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Client/GameLogicThread.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/LogicLogger.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Views/Control/PlayerControl.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "LoopbackRoom.h"
#include "World/WorldFixture.h"

namespace {

using namespace WorldTests;
using Steps = std::vector<std::string>;

struct TickedLobby final : NullLobbyClient {
    MyAction<> OnTick;
    void Tick() override { OnTick(); }
};

// Each step of a tick shows as it happens: the room client's tick as the
// handler of the message queued for it, the lobby's as its recording tick,
// the world's as the action queued on it (the world runs its queue in its
// tick), the log's as its flush check (the one read of its clock).  The
// player control's tick shows as the interval it measured since the test
// set its last tick to 0: it is noted at the first step after it.
class GameLogicThreadOrderTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        SetClock(0);
        TimeUtility::SetRemoteTimeOffset(0);
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            if (type == Log_Type::LT_Error)
                m_Errors.push_back(text);
        }));
        NetworkSystem& room = NetworkSystem::Instance();
        room.Init();
        ASSERT_TRUE(m_Server.Connect(room));
        room.RegisterMsgHandler(typeid(MerrowgateMessage::Msg_RC_CameraYaw),
                                [this](const IExtensible&) { Step("room"); });
        PlayerControl::Instance().ResetForTests();
    }
    void TearDown() override
    {
        NetworkSystem::Instance().QuitClient();
        NetworkSystem::Instance().Init();
        PlayerControl::Instance().ResetForTests();
        LogSystem::SetOnOutput({});
        WorldFixture::TearDown();
    }

    void SetClock(std::int64_t ms)
    {
        m_Now = ms;
        TimeUtility::FreezeLocalMilliseconds(m_Now);
    }
    void Step(const std::string& name)
    {
        if (m_WatchPlayerControl && !m_PlayerControlNoted && PlayerControl::Instance().LastTickIntervalMs() == m_Now) {
            m_PlayerControlNoted = true;
            m_Steps.push_back("player control");
        }
        m_Steps.push_back(name);
    }
    // One logic tick 40 ms after the last (the world ticks at most every
    // 40 ms), with a message waiting for the room client and a step for the
    // world, unless the last one has not run yet.
    void RunTick()
    {
        SetClock(m_Now + 40);
        PlayerControl::Instance().ResetForTests();
        m_PlayerControlNoted = false;
        NetworkSystem::Instance().QueueReceived(std::make_unique<MerrowgateMessage::Msg_RC_CameraYaw>());
        if (!m_WorldStepQueued) {
            m_WorldStepQueued = true;
            WorldSystem::Instance().QueueAction(MyAction<>([this] {
                m_WorldStepQueued = false;
                Step("world");
            }));
        }
        m_Thread.RunTick();
    }
    // Watches the player control, records the lobby's tick and the log.
    void WatchEveryStep()
    {
        m_WatchPlayerControl = true;
        m_Lobby.OnTick = MyAction<>([this] { Step("lobby"); });
        m_Logger.SetClock([this] {
            Step("log");
            return std::int64_t(0);
        });
        Environment::Instance().LobbyClient.Wire(&m_Lobby);
        m_Thread.SetLogicLogger(&m_Logger);
    }

    ClientTests::LoopbackRoom m_Server;
    Steps m_Steps;
    std::vector<std::string> m_Errors;
    bool m_WatchPlayerControl = false;
    bool m_PlayerControlNoted = false;
    bool m_WorldStepQueued = false;
    TickedLobby m_Lobby;
    LogicLogger m_Logger;
    GameLogicThread m_Thread;
};

TEST_F(GameLogicThreadOrderTest, TicksRoomLobbyPlayerControlWorldThenLog)
{
    WatchEveryStep();
    RunTick();
    RunTick();
    EXPECT_EQ(m_Steps, (Steps{"room", "lobby", "player control", "world", "log", "room", "lobby", "player control",
                              "world", "log"}));
}

TEST_F(GameLogicThreadOrderTest, AThrowingStepSkipsTheRestOfThatTickOnlyAndIsLogged)
{
    WatchEveryStep();
    bool fail = true;
    m_Lobby.OnTick = MyAction<>([&] {
        Step("lobby");
        if (fail)
            throw std::runtime_error("lobby broke");
    });
    RunTick();
    fail = false;
    RunTick();
    EXPECT_EQ(m_Steps, (Steps{"room", "lobby", "room", "lobby", "player control", "world", "log"}));
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(m_Errors[0].rfind("[Error]:GameLogicThread.Tick throw Exception:lobby broke\n", 0), 0u) << m_Errors[0];
}

TEST_F(GameLogicThreadOrderTest, ASubsystemWiredLaterLeavesTheOthersTicking)
{
    m_Lobby.OnTick = MyAction<>([this] { Step("lobby"); });
    RunTick();
    Environment::Instance().LobbyClient.Wire(&m_Lobby);
    RunTick();
    EXPECT_EQ(m_Steps, (Steps{"room", "world", "room", "lobby", "world"}));
}

}
