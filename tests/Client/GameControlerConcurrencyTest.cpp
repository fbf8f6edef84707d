// What the logic facade does to the lobby client and the real room client at
// quit and at release, the room client connected to a loopback server in the
// room's place (whose io thread, and the room client's socket thread, start).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/GameControler.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Network/NetworkSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "LoopbackRoom.h"
#include "Platform/Engine/Engine.h"
#include "World/WorldFixture.h"

namespace {

using Calls = std::vector<std::string>;
using namespace WorldTests;

// The room client as the lobby's quit finds it: still in its battle on an
// open connection, or already gone from it.
std::string RoomSeenByTheLobby()
{
    const NetworkSystem& room = NetworkSystem::Instance();
    if (room.IsWaitStart())
        return "after the battle quit";
    return room.State() == NetworkSystem::ConnectionState::Unconfirmed ? "before the room" : "after the room quit";
}

struct RecordingLobby final : NullLobbyClient {
    explicit RecordingLobby(Calls& calls)
        : m_Calls(calls)
    { }
    void Tick() override { }
    void QuitClient() override { m_Calls.push_back("lobby quit " + RoomSeenByTheLobby()); }
    Calls& m_Calls;
};

// What the loopback server saw of the room client, in the facade's terms,
// once the connection has ended: the quit message and the end of the
// connection (the handshake of the connection is left out).
Calls RoomCalls(ClientTests::LoopbackRoom& server)
{
    Calls calls;
    if (!server.WaitFor("closed"))
        return {"the room connection never ended"};
    for (const std::string& seen : server.Take()) {
        if (seen == "shake hands")
            continue;
        if (seen == "quit forced" || seen == "quit not forced")
            calls.push_back("battle " + seen);
        else if (seen == "closed")
            calls.push_back("room quit");
        else
            calls.push_back(seen);
    }
    return calls;
}

// On the real client world, fresh for each test, with a scene table of one
// scene of each kind, and the real room client connected to the server.
class GameControlerQuitTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Environment& env = Environment::Instance();
        env.UnwireAll();
        env.LobbyClient.Wire(&m_Lobby);
        NetworkSystem::Instance().Init();
    }
    void TearDown() override
    {
        NetworkSystem::Instance().QuitClient();
        NetworkSystem::Instance().Init();
        WorldFixture::TearDown();
        Engine::Reset();
    }

    ClientTests::LoopbackRoom m_Server;
    Calls m_Calls;
    RecordingLobby m_Lobby{m_Calls};
};

TEST_F(GameControlerQuitTest, StopLogicLeavesTheBattleOnlyOutsideFieldAndPureClientScenes)
{
    struct Case {
        const char* Name;
        int Scene;  // 0: none
        Calls Expected;
    };
    const std::vector<Case> cases = {
        {"no current scene", 0, {"lobby quit before the room", "room quit"}},
        {"pure-client scene", c_City, {"lobby quit before the room", "room quit"}},
        {"PvE scene", c_Stage, {"lobby quit before the room", "battle quit not forced", "room quit"}},
        {"PvP scene", c_Arena, {"lobby quit before the room", "battle quit not forced", "room quit"}},
        {"server-select scene", c_ServerSelect, {"lobby quit before the room", "battle quit not forced", "room quit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorldSystem::Instance().ResetForTests();
        if (c.Scene != 0) {
            ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(c.Scene));
        }
        ASSERT_FALSE(WorldSystem::Instance().Scenes().IsFieldScene());
        // The next battle's connect, past the spacing of connect attempts.
        AdvanceMs(NetworkSystem::c_ReconnectInterval + 1);
        ASSERT_TRUE(m_Server.Connect(NetworkSystem::Instance()));
        m_Server.Take();
        m_Calls.clear();
        GameControler::StopLogic();
        for (const std::string& call : RoomCalls(m_Server))
            m_Calls.push_back(call);
        EXPECT_EQ(m_Calls, c.Expected);
    }
}

TEST_F(GameControlerQuitTest, ReleaseClosesTheRoomClientsConnection)
{
    ASSERT_TRUE(WorldSystem::Instance().Scenes().ChangeScene(c_City));
    ASSERT_TRUE(m_Server.Connect(NetworkSystem::Instance()));
    m_Server.Take();
    GameControler::Release();
    EXPECT_EQ(RoomCalls(m_Server), Calls{"room quit"});
}

}
