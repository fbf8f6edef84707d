// The room client against the room server test peer: the connection states,
// the handshake, pings and pongs, reconnects, the receive queue's bound per
// tick and the round trip of every message id.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>
#include <sstream>

#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomTestSupport.h"
#include "Client/Network/Serialize.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Platform/Net/RoomPeerProcess.h"

namespace {

namespace Msg = MerrowgateMessage;
using State = NetworkSystem::ConnectionState;

std::string Hex(const std::vector<std::uint8_t>& frame)
{
    std::string text;
    static const char* digits = "0123456789ABCDEF";
    for (auto b : frame) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

std::string FrameHex(const IExtensible& msg) { return Hex(*Serialize::Encode(msg)); }

class RoomConnection : public ::testing::Test {
protected:
    RoomConnection()
        : world(network)
    {
        network.SetWorld(&world);
        network.Init();
    }
    ~RoomConnection() override { network.QuitClient(); }

    // Ticks the client until the condition holds.
    template <class Condition>
    bool TickUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        return WaitUntil(
            [&] {
                network.Tick();
                world.RunQueuedActions();
                return condition();
            },
            timeout);
    }
    void StartOn(RoomPeerProcess& peer, std::uint32_t key = 7)
    {
        network.Start(key, "127.0.0.1", peer.Port(), 1, 2, 3);
    }

    RoomLogCapture log;
    NetworkSystem network;
    FixtureRoomWorld world;
};

TEST_F(RoomConnection, GoesFromIdleThroughConnectingAndUnconfirmedToReady)
{
    RoomPeerProcess peer({"--key", "7"});
    EXPECT_EQ(network.State(), State::Idle);
    for (int i = 0; i < 5; ++i)
        network.Tick();  // idle: no connect
    EXPECT_EQ(peer.Command("clients"), "clients 0 0");

    // The peer reads nothing for a while: the socket opens, the handshake waits.
    peer.Command("stall 1500");
    StartOn(peer);
    EXPECT_EQ(network.State(), State::Connecting);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Unconfirmed; }));
    EXPECT_FALSE(network.CanSendMessage());
    EXPECT_EQ(world.connectedNotices, 0);

    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    EXPECT_TRUE(network.CanSendMessage());
    EXPECT_EQ(world.connectedNotices, 1);
    EXPECT_EQ(log.Count("auth ok !!!", Log_Type::LT_Info), 1);
    EXPECT_EQ(peer.Command("clients"), "clients 1 1");
    EXPECT_EQ(network.HeroId(), 1);
    EXPECT_EQ(network.CampId(), 2);
    EXPECT_EQ(network.SceneId(), 3);
}

TEST_F(RoomConnection, ConnectingDoesNotHoldTheTick)
{
    // A listener that never answers the WebSocket upgrade.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);

    network.Start(7, "127.0.0.1", ntohs(addr.sin_port), 1, 2, 3);
    network.Tick();
    // A blocking connect would have waited out its time-out before returning.
    EXPECT_EQ(network.State(), State::Connecting);
    EXPECT_EQ(log.CountAny(">> 连接服务器"), 0);
    // The attempt that hangs is given up after its time-out and tried again.
    ASSERT_TRUE(TickUntil([&] { return log.CountAny(">> 连接服务器") >= 1; }, std::chrono::seconds(8)));
    EXPECT_EQ(log.Count(">> 连接服务器127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "失败！", Log_Type::LT_Warn),
              1);
    EXPECT_EQ(network.State(), State::Connecting);
    network.QuitClient();
    ::close(listener);
}

TEST_F(RoomConnection, RefusedKeyReturnsToTheLogin)
{
    RoomPeerProcess peer({"--key", "7"});
    StartOn(peer, 8);
    ASSERT_TRUE(TickUntil([&] { return world.returnToLogin == 1; }));
    EXPECT_EQ(log.Count("auth failed !!!", Log_Type::LT_Info), 1);
    EXPECT_EQ(network.State(), State::Idle);
    EXPECT_FALSE(network.CanSendMessage());
    // The queued shutdown closes the socket.
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 0 0"));
}

TEST_F(RoomConnection, FirstPongSetsRoundTripAndOffsetAndPingsFollowTheInterval)
{
    RoomPeerProcess peer({"--key", "7"});
    network.SetPingInterval(200);
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    ASSERT_TRUE(TickUntil([&] { return network.PingPongNumber() >= 1; }));
    EXPECT_GT(network.LastPongTime(), 0);
    EXPECT_GE(TimeUtility::AverageRoundtripTime(), 0);
    EXPECT_LT(TimeUtility::AverageRoundtripTime(), 1000);
    // The peer stamps pongs with the wall clock: the offset maps local time onto it.
    std::int64_t wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::int64_t expected = wall - TimeUtility::GetLocalMilliseconds();
    EXPECT_NEAR(static_cast<double>(TimeUtility::RemoteTimeOffset()), static_cast<double>(expected), 1000.0);

    ASSERT_TRUE(TickUntil([&] { return network.PingPongNumber() >= 4; }));
    std::string received = peer.Command("received");
    int pings = 0;
    std::istringstream in(received.substr(std::string("received").size()));
    for (int id; in >> id;)
        pings += id == 1 ? 1 : 0;
    EXPECT_GE(pings, 4);
}

TEST_F(RoomConnection, PingsEveryFiveSecondsByDefault)
{
    RoomPeerProcess peer({"--key", "7"});
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    auto ready = std::chrono::steady_clock::now();
    ASSERT_TRUE(TickUntil([&] { return network.PingPongNumber() == 1; }, std::chrono::seconds(8)));
    auto firstPong = std::chrono::steady_clock::now() - ready;
    EXPECT_GE(firstPong, std::chrono::milliseconds(4500));
    EXPECT_EQ(NetworkSystem::c_DefaultPingInterval, 5000);
}

TEST_F(RoomConnection, SilentRoomIsNoticedWithinThePongTimeout)
{
    RoomPeerProcess peer({"--key", "7"});
    network.SetPingInterval(100);
    network.SetPongTimeout(600);
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.PingPongNumber() >= 1; }));
    peer.Command("stall 3000");
    ASSERT_TRUE(TickUntil([&] { return world.returnToLogin == 1; }, std::chrono::seconds(3)));
    EXPECT_EQ(network.State(), State::Idle);
    EXPECT_EQ(log.CountAny("the room link is dead"), 1);
    EXPECT_GT(NetworkSystem::c_DefaultPongTimeout, NetworkSystem::c_DefaultPingInterval);
    EXPECT_LE(NetworkSystem::c_DefaultPongTimeout, 15000);
}

TEST_F(RoomConnection, DroppedConnectionIsNoticedAndReconnected)
{
    RoomPeerProcess peer({"--key", "7"});
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    peer.Command("drop");
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Connecting; }));
    EXPECT_FALSE(network.CanSendMessage());
    // The next attempt comes after the reconnect interval, then hand-shakes anew.
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }, std::chrono::seconds(6)));
    EXPECT_EQ(world.connectedNotices, 2);
    EXPECT_EQ(peer.Command("clients"), "clients 1 1");
    std::string received = peer.Command("received");
    EXPECT_EQ(received.substr(0, 14), "received 3 3") << received;
}

TEST_F(RoomConnection, StartOnAnOpenSocketClosesItAndHandShakesAnew)
{
    RoomPeerProcess first({"--key", "7"});
    RoomPeerProcess second({"--key", "9"});
    StartOn(first);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    StartOn(second, 9);
    EXPECT_EQ(network.State(), State::Connecting);
    ASSERT_TRUE(first.WaitForAnswer("clients", "clients 0 0"));
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    EXPECT_EQ(second.Command("clients"), "clients 1 1");
}

TEST_F(RoomConnection, FloodIsDrainedOverSeveralTicksWithABoundEach)
{
    RoomPeerProcess peer({"--key", "7"});
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));

    int handled = 0;
    network.RegisterMsgHandler(typeid(Msg::Msg_RC_CameraYaw), [&](const IExtensible&) { ++handled; });
    Msg::Msg_RC_CameraYaw yaw;
    yaw.set_yaw(1.5f);
    peer.Command("flood 10000 " + FrameHex(yaw));
    ASSERT_TRUE(WaitUntil([&] { return network.QueuedMessageCount() == 10000; }));

    int ticks = 0;
    while (handled < 10000 && ticks < 1000) {
        int before = handled;
        network.Tick();
        ++ticks;
        EXPECT_LE(handled - before, static_cast<int>(NetworkSystem::c_DefaultMaxMessagesPerTick));
    }
    EXPECT_EQ(handled, 10000);
    EXPECT_GE(ticks, static_cast<int>(10000 / NetworkSystem::c_DefaultMaxMessagesPerTick));
    EXPECT_EQ(network.QueuedMessageCount(), 0u);
}

TEST_F(RoomConnection, BadFramesAreLoggedAndDroppedAndTheLinkStays)
{
    RoomPeerProcess peer({"--key", "7"});
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    int yaws = 0;
    network.RegisterMsgHandler(typeid(Msg::Msg_RC_CameraYaw), [&](const IExtensible&) { ++yaws; });
    peer.Command("push 00");        // shorter than an id
    peer.Command("push 002DFFFF");  // a quit request whose field is cut off
    peer.Command("push 001D0801");  // id 29 names no message: dropped silently
    Msg::Msg_RC_CameraYaw yaw;
    peer.Command("push " + FrameHex(yaw));
    ASSERT_TRUE(TickUntil([&] { return yaws == 1; }));
    EXPECT_EQ(log.Count("Decode Message exception:"), 2);
    EXPECT_EQ(log.Count("decode message error:id(45) len(2)"), 1);
    EXPECT_EQ(log.CountAny("id(29)"), 0);
    EXPECT_EQ(network.State(), State::Ready);
}

TEST_F(RoomConnection, EveryMessageIdCrossesThePeerBothWays)
{
    RoomPeerProcess peer({"--any-key"});
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));

    std::vector<std::int32_t> ids = Serialize::Ids();
    ASSERT_EQ(ids.size(), 97u);
    std::vector<const std::type_info*> arrived;
    for (std::int32_t id : ids)
        network.RegisterMsgHandler(*Serialize::TypeOf(id),
                                   [&](const IExtensible& m) { arrived.push_back(&typeid(m)); });

    // Client to peer: every id, in order, as the client encodes it.
    std::string before = peer.Command("received");
    for (std::int32_t id : ids) {
        const std::uint8_t empty[] = {static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
        std::unique_ptr<IExtensible> msg = Serialize::Decode(empty);
        ASSERT_TRUE(msg) << id;
        EXPECT_TRUE(network.SendMessage(*msg)) << id;
    }
    std::ostringstream expected;
    expected << before;
    for (std::int32_t id : ids)
        expected << ' ' << id;
    EXPECT_TRUE(peer.WaitForAnswer("received", expected.str()));
    // The ping and the handshake were answered (pong, handshake result).
    ASSERT_TRUE(TickUntil([&] { return arrived.size() == 2; }));
    EXPECT_EQ(*arrived[0], typeid(Msg::Msg_Pong));
    EXPECT_EQ(*arrived[1], typeid(Msg::Msg_RC_ShakeHands_Ret));

    // Peer to client: every id decodes to its class and reaches its handler.
    arrived.clear();
    for (std::int32_t id : ids) {
        std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
        peer.Command("push " + Hex(frame));
    }
    ASSERT_TRUE(TickUntil([&] { return arrived.size() >= ids.size(); }));
    ASSERT_EQ(arrived.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(*arrived[i], *Serialize::TypeOf(ids[i])) << ids[i];
}

TEST_F(RoomConnection, QuitSendsTheQuitAndClosesOnTheWorldsLaterTick)
{
    RoomPeerProcess peer({"--key", "7"});
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    network.QuitBattle(true);
    EXPECT_EQ(network.State(), State::Idle);
    // Still open until the world runs the queued close: later sends leave.
    Msg::Msg_CR_GiveUpBattle giveUp;
    EXPECT_TRUE(network.SendMessage(giveUp));
    ASSERT_TRUE(peer.WaitForAnswer("received", "received 3 45 63"));
    world.RunQueuedActions();
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 0 0"));
}

}  // namespace
