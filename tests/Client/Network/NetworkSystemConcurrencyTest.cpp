// The room client against the room server test peer: the connection states,
// the handshake, pings and pongs, reconnects, the receive queue's bound per
// tick and the round trip of every message id.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <sstream>
#include <thread>

#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomTestSupport.h"
#include "Client/Network/Serialize.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "Platform/Net/RoomPeerProcess.h"

namespace {

namespace Msg = MerrowgateMessage;
using State = NetworkSystem::ConnectionState;

// Two uppercase digits per byte, high four bits first, which is the form the peer's push and flood
// commands take in these tests. The byte 45 is 0x2D: 45 >> 4 is 2 and 45 & 15 is 13, so it becomes
// "2D".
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

// The encoded frame is dereferenced unchecked, so msg must be of a class that Serialize can
// encode.
std::string FrameHex(const IExtensible& msg) { return Hex(*Serialize::Encode(msg)); }

// Owns a client wired to a fixture world. Tests create their peer as a local, so the peer is gone
// before this fixture is torn down. Handlers that capture test locals by reference likewise
// outlive those locals and must not be dispatched after the test body.
class RoomConnection : public ::testing::Test {
protected:
    RoomConnection()
        : world(network)
    {
        network.SetWorld(&world);
        network.Init();
    }
    // Runs while log, network and world are all still alive, because members are destroyed after
    // the destructor body. Several tests have already called QuitClient by then, so a second call
    // has to be harmless.
    ~RoomConnection() override { network.QuitClient(); }

    // Ticks the client until the condition holds.
    template <class Condition>
    bool TickUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        // The condition is checked once per round, after both the tick and the world's queued
        // actions. A state that comes and goes within one round is therefore missed. Running the
        // queued actions matters because the client leaves the closing of its socket to them.
        return WaitUntil(
            [&] {
                network.Tick();
                world.RunQueuedActions();
                return condition();
            },
            timeout);
    }
    // The default key matches peers started with "--key 7"; another value makes such a peer refuse
    // the handshake. The last three arguments are hero 1, camp 2 and scene 3. The connect itself
    // is left to later ticks.
    void StartOn(RoomPeerProcess& peer, std::uint32_t key = 7)
    {
        network.Start(key, "127.0.0.1", peer.Port(), 1, 2, 3);
    }

    // Declaration order counts: world is built from network, so network has to come first, and it
    // is destroyed only after world.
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
    // The stall is what makes this state observable. Without it the handshake answer could arrive
    // between two checks, and the client would seem to jump from Connecting straight to Ready.
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Unconfirmed; }));
    // An open socket is not enough to send: the flag waits for the peer's handshake result, and so
    // does the world's connected notice.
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
    // The zeroed address leaves the port at 0, so bind picks a free one. getsockname then reads
    // back which port that was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The kernel completes TCP connects into this backlog although nothing calls accept. The
    // client thus gets a connection on which the upgrade answer never comes, unlike a refused
    // port, which fails at once.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);

    network.Start(7, "127.0.0.1", ntohs(addr.sin_port), 1, 2, 3);
    network.Tick();
    // A blocking connect would have waited out its time-out before returning.
    EXPECT_EQ(network.State(), State::Connecting);
    // No failure has been reported after the first tick, so the tick returned while the attempt
    // was still pending.
    EXPECT_EQ(log.CountAny(">> 连接服务器"), 0);
    // The attempt that hangs is given up after its time-out and tried again.
    ASSERT_TRUE(TickUntil([&] { return log.CountAny(">> 连接服务器") >= 1; }, std::chrono::seconds(8)));
    EXPECT_EQ(log.Count(">> 连接服务器127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "失败！", Log_Type::LT_Warn),
              1);
    EXPECT_EQ(network.State(), State::Connecting);
    // Ends the client while the listener still exists, so closing the listener cannot cause one
    // more failed attempt.
    network.QuitClient();
    ::close(listener);
}

// A local port that refuses every connect: bound, never listening.
class RefusingPort {
public:
    // Binds to port 0 on loopback so the kernel picks a free port. Staying bound keeps other
    // programs off that port for as long as the object lives. If socket or bind fails, m_Port
    // stays 0, which the tests check before they use it.
    RefusingPort()
    {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_Socket >= 0 && ::bind(m_Socket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            socklen_t len = sizeof addr;
            ::getsockname(m_Socket, reinterpret_cast<sockaddr*>(&addr), &len);
            m_Port = ntohs(addr.sin_port);
        }
    }
    ~RefusingPort()
    {
        if (m_Socket >= 0)
            ::close(m_Socket);
    }
    // The object owns its descriptor; a copy would close the same one a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int Port() const { return m_Port; }

private:
    int m_Socket = -1;
    int m_Port = 0;
};

// The local clock held at a value for the test, let go at its end.
struct FrozenClock {
    explicit FrozenClock(std::int64_t ms) { Set(ms); }
    // The held time is static state of TimeUtility and would leak into later tests. Passing -1
    // lets the clock run again.
    ~FrozenClock() { TimeUtility::FreezeLocalMilliseconds(-1); }
    // A copy's destructor would release the clock while the original still relies on it.
    FrozenClock(const FrozenClock&) = delete;
    FrozenClock& operator=(const FrozenClock&) = delete;
    void Set(std::int64_t ms) { TimeUtility::FreezeLocalMilliseconds(ms); }
};

// The client runs on a held clock while the sockets work in real time, so the moment of each retry
// is set by the test and not by the speed of the machine.
TEST_F(RoomConnection, ARefusedConnectIsWarnedLikeATimedOutOneAndRetriedOnlyAfterTheInterval)
{
    RefusingPort port;
    ASSERT_NE(port.Port(), 0);
    const std::string warning = ">> 连接服务器127.0.0.1:" + std::to_string(port.Port()) + "失败！";
    auto warnings = [&] { return log.Count(warning, Log_Type::LT_Warn); };
    // Ticks a while on a held clock: the refusals that come back are all told.
    auto tickAWhile = [&] {
        // Forty rounds of 5 ms give the socket at least 200 ms of real time to deliver a late or
        // duplicate refusal, while the client's own clock stands still.
        for (int i = 0; i < 40; ++i) {
            network.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    constexpr std::int64_t c_Start = 5'000'000;
    // Frozen before Start, so the first attempt is stamped with exactly c_Start and the offsets
    // below count from there.
    FrozenClock clock(c_Start);

    network.Start(7, "127.0.0.1", port.Port(), 1, 2, 3);
    ASSERT_TRUE(TickUntil([&] { return warnings() >= 1; }, std::chrono::seconds(5)));
    tickAWhile();
    EXPECT_EQ(warnings(), 1) << "one refused attempt, told once";
    EXPECT_EQ(network.State(), State::Connecting);

    // A new Start within the interval does not hurry the next attempt.
    clock.Set(c_Start + 1000);
    network.Start(7, "127.0.0.1", port.Port(), 1, 2, 3);
    tickAWhile();
    EXPECT_EQ(warnings(), 1) << "no attempt 1000 ms after the last";
    // The elapsed time must be greater than the interval, not equal to it. This step and the next
    // one, a single millisecond later, pin down both sides of that comparison.
    clock.Set(c_Start + NetworkSystem::c_ReconnectInterval);
    tickAWhile();
    EXPECT_EQ(warnings(), 1) << "none at exactly the interval either";

    clock.Set(c_Start + NetworkSystem::c_ReconnectInterval + 1);
    ASSERT_TRUE(TickUntil([&] { return warnings() >= 2; }, std::chrono::seconds(5)));
    tickAWhile();
    EXPECT_EQ(warnings(), 2);
    // Quits while the port is still bound and the clock still held. Both locals are destroyed
    // before the fixture's destructor runs.
    network.QuitClient();
}

TEST_F(RoomConnection, MessagesOfAConnectionGivenUpAreDropped)
{
    RefusingPort port;
    ASSERT_NE(port.Port(), 0);
    constexpr std::int64_t c_Start = 5'000'000;
    FrozenClock clock(c_Start);
    std::vector<std::int64_t> handled;
    network.RegisterMsgHandler(typeid(Msg::Msg_Pong), [&](const IExtensible& msg) {
        // The static_cast is sound because the handler table matches on the exact class, so only a
        // Msg_Pong gets here.
        handled.push_back(static_cast<const Msg::Msg_Pong&>(msg).send_ping_time());
    });
    auto pong = [](std::int64_t mark) {
        auto msg = std::make_unique<Msg::Msg_Pong>();
        msg->set_send_ping_time(mark);
        return msg;
    };

    network.Start(7, "127.0.0.1", port.Port(), 1, 2, 3);
    network.Tick();
    // Read after a tick, since it is the tick that begins the attempt. The value identifies that
    // attempt, and PushMsg compares it with the current one.
    const std::uint64_t first = network.CurrentConnection();
    network.PushMsg(first, pong(1));
    EXPECT_EQ(network.QueuedMessageCount(), 1u);
    // The next attempt, after the interval, is a new connection.
    clock.Set(c_Start + NetworkSystem::c_ReconnectInterval + 1);
    ASSERT_TRUE(TickUntil([&] { return network.CurrentConnection() != first; }));
    // Pushed under the old number after the switch, as a late callback of a closed socket would
    // do, so it is dropped. Pong 1 was pushed while its connection was still current and pong 3
    // carries the new number, which leaves 1 and 3 handled.
    network.PushMsg(first, pong(2));
    network.PushMsg(network.CurrentConnection(), pong(3));
    network.ProcessMsg();
    EXPECT_EQ(handled, (std::vector<std::int64_t>{1, 3}));
    network.QuitClient();
}

TEST_F(RoomConnection, RefusedKeyReturnsToTheLogin)
{
    RoomPeerProcess peer({"--key", "7"});
    // Key 8 against a peer that expects 7 brings a failed handshake result.
    StartOn(peer, 8);
    ASSERT_TRUE(TickUntil([&] { return world.returnToLogin == 1; }));
    EXPECT_EQ(log.Count("auth failed !!!", Log_Type::LT_Info), 1);
    // Idle rather than Connecting: a refused key is not retried, since idle ticks do not connect.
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
    EXPECT_TRUE(network.HasPong());
    EXPECT_GE(TimeUtility::AverageRoundtripTime(), 0);
    EXPECT_LT(TimeUtility::AverageRoundtripTime(), 1000);
    // The peer stamps pongs with the wall clock: the offset maps local time onto it.
    std::int64_t wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Both clocks are read now, while the client sampled them at the pong. The tolerance of 1000
    // ms absorbs the time between, as well as the estimate of the one-way delay.
    std::int64_t expected = wall - TimeUtility::GetLocalMilliseconds();
    EXPECT_NEAR(static_cast<double>(TimeUtility::RemoteTimeOffset()), static_cast<double>(expected), 1000.0);

    ASSERT_TRUE(TickUntil([&] { return network.PingPongNumber() >= 4; }));
    std::string received = peer.Command("received");
    int pings = 0;
    // The answer is the word "received" followed by the ids in order of arrival, for example
    // "received 3 1 1". The word is cut off so that the loop reads numbers until extraction fails
    // at the end.
    std::istringstream in(received.substr(std::string("received").size()));
    for (int id; in >> id;)
        pings += id == 1 ? 1 : 0;
    // Each counted pong answers a ping the peer has received. There may be more pings than pongs,
    // because the latest answer can still be on its way.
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
    // The first ping waits a whole interval after the handshake instead of leaving at once. The
    // 500 ms of slack allow for Ready being noticed a little after it began; the 8 s wait is the
    // upper bound.
    EXPECT_GE(firstPong, std::chrono::milliseconds(4500));
    EXPECT_EQ(NetworkSystem::c_DefaultPingInterval, 5000);
}

TEST_F(RoomConnection, SilentRoomIsNoticedWithinThePongTimeout)
{
    RoomPeerProcess peer({"--key", "7"});
    network.SetPingInterval(100);
    network.SetPongTimeout(600);
    StartOn(peer);
    // One pong must have arrived first, because a pong is what arms the timeout. The stall of 3000
    // ms then outlasts the 600 ms allowed.
    ASSERT_TRUE(TickUntil([&] { return network.PingPongNumber() >= 1; }));
    peer.Command("stall 3000");
    ASSERT_TRUE(TickUntil([&] { return world.returnToLogin == 1; }, std::chrono::seconds(3)));
    EXPECT_EQ(network.State(), State::Idle);
    EXPECT_EQ(log.CountAny("the room link is dead"), 1);
    // With a timeout no longer than the ping interval, a healthy link would be declared dead
    // between two pongs.
    EXPECT_GT(NetworkSystem::c_DefaultPongTimeout, NetworkSystem::c_DefaultPingInterval);
    EXPECT_EQ(NetworkSystem::c_DefaultPongTimeout, 2000000);
}

TEST_F(RoomConnection, APongInTheClocksFirstMillisecondStillArmsTheTimeout)
{
    RoomPeerProcess peer({"--key", "7"});
    // The client has to leave Idle, as an idle tick would not check the timeout.
    StartOn(peer);
    network.SetPongTimeout(100);
    // Puts the pong's arrival at or near time 0. A client that took a stamp of 0 to mean "no pong
    // yet" would fail the HasPong check and never time out.
    TimeUtility::SetLocalMillisecondsForTest(0);
    std::int64_t now = TimeUtility::GetLocalMilliseconds();
    network.OnPong(now, now, 5000);
    EXPECT_TRUE(network.HasPong());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    network.Tick();
    EXPECT_EQ(world.returnToLogin, 1);
}

TEST_F(RoomConnection, DroppedConnectionIsNoticedAndReconnected)
{
    RoomPeerProcess peer({"--key", "7"});
    StartOn(peer);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    peer.Command("drop");
    // The socket reports itself closed before its close notice clears the send flag.
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Connecting && !network.CanSendMessage(); }));
    // The next attempt comes after the reconnect interval, then hand-shakes anew.
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }, std::chrono::seconds(6)));
    // One notice for each completed handshake, so the reconnect counts like a first connect.
    EXPECT_EQ(world.connectedNotices, 2);
    EXPECT_EQ(peer.Command("clients"), "clients 1 1");
    std::string received = peer.Command("received");
    // Id 3 is the handshake, sent once on each connection. The expected text has 12 characters but
    // up to 14 are compared, so a third id after the two would also fail the test.
    EXPECT_EQ(received.substr(0, 14), "received 3 3") << received;
}

TEST_F(RoomConnection, StartOnAnOpenSocketClosesItAndHandShakesAnew)
{
    RoomPeerProcess first({"--key", "7"});
    RoomPeerProcess second({"--key", "9"});
    StartOn(first);
    ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
    // The second peer accepts only key 9, so reaching Ready again proves that the new key and port
    // were used and not those of the first Start.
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
    // Waits without ticking: frames are queued as they arrive, independently of Tick, and nothing
    // drains them meanwhile. That makes the count exact.
    ASSERT_TRUE(WaitUntil([&] { return network.QueuedMessageCount() == 10000; }));

    int ticks = 0;
    // The limit of 1000 ticks ends the loop with a failed count, rather than a hang, if messages
    // are lost.
    while (handled < 10000 && ticks < 1000) {
        int before = handled;
        network.Tick();
        ++ticks;
        EXPECT_LE(handled - before, static_cast<int>(NetworkSystem::c_DefaultMaxMessagesPerTick));
    }
    EXPECT_EQ(handled, 10000);
    // Handling 10000 messages with a fixed maximum per tick takes at least 10000 divided by that
    // maximum, so fewer ticks would mean the bound was exceeded.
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
    // A frame starts with a two-byte id, high byte first, followed by the message body. 002D is
    // thus id 45 with a two-byte body, which matches the "id(45) len(2)" logged below, and 001D is
    // id 29.
    peer.Command("push 00");        // shorter than an id
    peer.Command("push 002DFFFF");  // a quit request whose field is cut off
    peer.Command("push 001D0801");  // id 29 names no message: dropped silently
    Msg::Msg_RC_CameraYaw yaw;
    // A valid frame sent last serves as a marker: frames are handled in order, so once it arrives
    // the three before it have been dealt with.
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
    // Pointers to type_info stay valid after the message is destroyed, since these objects live
    // until the program ends. The messages themselves are not kept.
    std::vector<const std::type_info*> arrived;
    for (std::int32_t id : ids)
        network.RegisterMsgHandler(*Serialize::TypeOf(id),
                                   [&](const IExtensible& m) { arrived.push_back(&typeid(m)); });

    // Client to peer: every id, in order, as the client encodes it.
    std::string before = peer.Command("received");
    for (std::int32_t id : ids) {
        // A frame with an id and no body decodes to a message of that class with default values.
        // Id 45, for example, gives the bytes 00 and 2D.
        const std::uint8_t empty[] = {static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
        std::unique_ptr<IExtensible> msg = Serialize::Decode(empty);
        ASSERT_TRUE(msg) << id;
        EXPECT_TRUE(network.SendMessage(*msg)) << id;
    }
    // Starts from what the peer had already received, which includes the connection's own
    // handshake, and appends each id once in sending order.
    std::ostringstream expected;
    expected << before;
    for (std::int32_t id : ids)
        expected << ' ' << id;
    EXPECT_TRUE(peer.WaitForAnswer("received", expected.str()));
    // The ping and the handshake were answered (pong, handshake result).
    ASSERT_TRUE(TickUntil([&] { return arrived.size() == 2; }));
    // The ping has the lower id and was sent first, so its answer comes first. The recording
    // handlers have replaced the client's own by now, so neither answer changes the client's
    // state.
    EXPECT_EQ(*arrived[0], typeid(Msg::Msg_Pong));
    EXPECT_EQ(*arrived[1], typeid(Msg::Msg_RC_ShakeHands_Ret));

    // Peer to client: every id decodes to its class and reaches its handler.
    arrived.clear();
    for (std::int32_t id : ids) {
        std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
        peer.Command("push " + Hex(frame));
    }
    ASSERT_TRUE(TickUntil([&] { return arrived.size() >= ids.size(); }));
    // The wait accepts more messages than expected; this check rules out extras before the two
    // lists are compared by index.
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
    // Ids 3, 45 and 63 are the handshake, the quit and the give-up. Waiting here must not go
    // through TickUntil, which would run the queued close too early.
    ASSERT_TRUE(peer.WaitForAnswer("received", "received 3 45 63"));
    world.RunQueuedActions();
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 0 0"));
}

}  // namespace

namespace {

// The senders against a peer that echoes every frame: what leaves is what
// comes back, decoded, to a recording handler.
class RoomSenders : public RoomConnection {
protected:
    // The recorders are installed only after Ready, because the handshake needs the client's own
    // handlers. Ids 2 and 4 keep those for good. A fatal failure in SetUp makes the test framework
    // skip the test body.
    void SetUp() override
    {
        peer = std::make_unique<RoomPeerProcess>(std::vector<std::string>{"--any-key", "--echo"});
        StartOn(*peer);
        ASSERT_TRUE(TickUntil([&] { return network.State() == State::Ready; }));
        for (std::int32_t id : Serialize::Ids())
            if (id != 2 && id != 4)
                network.RegisterMsgHandler(*Serialize::TypeOf(id), [this](const IExtensible& m) {
                    // The handler only borrows the message, so a round trip through the encoder
                    // makes a copy that echoed can own.
                    echoed.push_back(Serialize::Decode(*Serialize::Encode(m)));
                });
    }
    // The count is one-based: WaitFor<T>(5) returns the fifth echo. The result is null on a
    // time-out and also when that echo is of another class, so a check against null tests position
    // and type together. The pointer stays valid as echoed grows, because only the owning pointers
    // move.
    template <class T>
    const T* WaitFor(std::size_t count)
    {
        if (!TickUntil([&] { return echoed.size() >= count; }))
            return nullptr;
        return dynamic_cast<const T*>(echoed[count - 1].get());
    }
    // Destroyed before the base class destructor runs, so the peer is already gone when the client
    // quits.
    std::unique_ptr<RoomPeerProcess> peer;
    std::vector<std::unique_ptr<IExtensible>> echoed;
};

TEST_F(RoomSenders, SkillStartsAndStopsCarryTheCharactersState)
{
    // Makes mecha 1 the player. The stop calls below are treated differently depending on whether
    // the object is the player, the player's equipment, or an NPC the player owns.
    world.playerSelfId = 1;
    MechaInfo& self = world.AddMecha(1);
    self.GetMovementStateInfo().SetPosition(3, 4, 5);
    self.GetMovementStateInfo().SetFaceDir(0.5f);
    self.GetMovementStateInfo().SetWantFaceDir(0.75f);
    self.SetIsMoving(true);
    network.SyncPlayerSkill(&self, 301, true, 2);
    auto* skill = WaitFor<Msg::Msg_CRC_Skill>(1);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->charactor_id(), 1);
    EXPECT_EQ(skill->skill_id(), 301);
    ASSERT_TRUE(skill->stand_pos());
    // Exact comparison is fine here: 3, 5, 0.5 and 0.75 are all representable as floats and cross
    // the wire unchanged.
    EXPECT_EQ(skill->stand_pos()->x(), 3.0f);
    EXPECT_EQ(skill->stand_pos()->z(), 5.0f);
    EXPECT_EQ(skill->face_direction(), 0.5f);
    EXPECT_EQ(skill->want_face_dir(), 0.75f);
    EXPECT_TRUE(skill->need_stop());
    EXPECT_EQ(skill->remain_num(), 2);
    EXPECT_TRUE(skill->is_moving());
    EXPECT_GT(skill->send_time(), 0);

    // The player's stop carries only the skill; an equipment actor's its id
    // and count; a summoned NPC's goes as the NPC stop; another's nothing.
    network.SyncPlayerStopSkill(&self, 301, 9);
    EquipmentInfo& gun = world.AddEquipment(50, 1);
    network.SyncPlayerStopSkill(&gun, 302, 4);
    NpcInfo& pet = world.AddNpc(60);
    pet.SetOwnerId(1);
    network.SyncPlayerStopSkill(&pet, 303, 0);
    NpcInfo& stranger = world.AddNpc(61);
    stranger.SetOwnerId(2);
    network.SyncPlayerStopSkill(&stranger, 304, 0);
    // A sleeping character sends nothing.
    self.StateFlags().SetStateFlag(OT_AddBit, CST_Sleep);
    network.SyncPlayerSkill(&self, 305, false, 0);
    network.SyncPlayerStopSkill(&self, 305, 0);
    // Five echoes are expected: the skill start, three stops and this marker. Had the stranger or
    // the sleeping player sent anything, it would have come earlier and pushed the marker out of
    // fifth place.
    network.SyncPickUpNpc(&pet);  // marks the end of the sequence

    ASSERT_NE(WaitFor<Msg::Msg_CR_PickUpNpc>(5), nullptr);
    auto* own = dynamic_cast<const Msg::Msg_CRC_StopSkill*>(echoed[1].get());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->skill_id(), 301);
    // The player's own stop leaves the character id at 0 and drops the count of 9 passed above,
    // whereas the equipment's stop keeps both 50 and 4.
    EXPECT_EQ(own->charactor_id(), 0);
    EXPECT_EQ(own->remain_num(), 0);
    auto* equip = dynamic_cast<const Msg::Msg_CRC_StopSkill*>(echoed[2].get());
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->charactor_id(), 50);
    EXPECT_EQ(equip->remain_num(), 4);
    auto* npc = dynamic_cast<const Msg::Msg_CRC_NpcStopSkill*>(echoed[3].get());
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->npc_id(), 60);
    EXPECT_EQ(npc->skill_id(), 303);
    EXPECT_EQ(dynamic_cast<const Msg::Msg_CR_PickUpNpc*>(echoed[4].get())->npc_id(), 60);
}

TEST_F(RoomSenders, ImpactsOfOneIntervalLeaveAsOnePackage)
{
    MechaInfo& self = world.AddMecha(1);
    network.RestImpactSend();
    for (int target : {7, 9, 7})
        network.SyncSendImpact(&self, 11, target, 21, 500, ScriptRuntime::Vector3(1, 2, 3), 0.5f);
    // Nothing is sent by the calls themselves; the ticks inside WaitFor send the batch once its
    // interval has passed.
    auto* package = WaitFor<Msg::Msg_CRC_SendImpactToEntityPackage>(1);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->impact_msgs().size(), 3u);
    // Targets 7, 9, 7 give three impacts but two target ids, each listed once in order of first
    // use.
    EXPECT_EQ(package->relation_target_id(), (std::vector<std::int32_t>{7, 9}));
    EXPECT_FALSE(package->send_all_user());
    EXPECT_TRUE(network.PendingImpacts().empty());

    // An interval without impacts sends nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    for (int i = 0; i < 5; ++i)
        network.Tick();
    // Arriving as the second echo, right after the package, proves that the ticks above sent no
    // empty package.
    network.SyncGiveUpCombat();
    ASSERT_NE(WaitFor<Msg::Msg_CR_GiveUpBattle>(2), nullptr);
}

TEST_F(RoomSenders, MovementAndStateReportsCarryTheObject)
{
    world.playerSelfId = 1;
    MechaInfo& self = world.AddMecha(1);
    self.GetMovementStateInfo().SetPosition(6, 0, 7);
    self.GetMovementStateInfo().SetFaceDir(1.0f);
    self.StateFlags().SetGfxStateFlag(4);
    network.SyncGfxMoveControlStart(&self, 12, true);
    network.SyncGfxMoveControlStop(&self, 12, false);
    network.SyncCharacterGfxState(&self);
    network.SyncStopGfxImpact(&self, 33, 44);
    network.SyncFieldRelive();
    network.SummonPartner();
    // Waits for the sixth and last message first; the five before it have then arrived and can be
    // read by index.
    ASSERT_NE(WaitFor<Msg::Msg_CR_SummonPartner>(6), nullptr);
    auto* start = dynamic_cast<const Msg::Msg_CRC_GfxControlMoveStart*>(echoed[0].get());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->obj_id(), 1);
    EXPECT_TRUE(start->is_skill());
    ASSERT_TRUE(start->cur_pos());
    EXPECT_EQ(start->cur_pos()->z(), 7.0f);
    auto* stop = dynamic_cast<const Msg::Msg_CRC_GfxControlMoveStop*>(echoed[1].get());
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->is_skill());
    EXPECT_EQ(stop->face_dir(), 1.0f);
    EXPECT_EQ(dynamic_cast<const Msg::Msg_CR_SyncCharacterGfxState*>(echoed[2].get())->gfx_state(), 4);
    auto* gfx = dynamic_cast<const Msg::Msg_CRC_StopGfxImpact*>(echoed[3].get());
    EXPECT_EQ(gfx->target_Id(), 33);
    EXPECT_EQ(gfx->impact_Id(), 44);
    EXPECT_EQ(dynamic_cast<const Msg::Msg_CR_UserRelive*>(echoed[4].get())->room_id(), 1);
    EXPECT_EQ(dynamic_cast<const Msg::Msg_CR_SummonPartner*>(echoed[5].get())->obj_id(), 1);
}

TEST_F(RoomSenders, AFailingHandlerIsLoggedAndTheNextMessageIsHandled)
{
    // Replaces the recorder for this class, so the failing message is not added to echoed. That is
    // why the give-up below is expected as echo number one.
    network.RegisterMsgHandler(typeid(Msg::Msg_CR_DlgClosed),
                               [](const IExtensible&) { throw InvalidOperationException("handler broke"); });
    network.SendMessage(Msg::Msg_CR_DlgClosed());
    network.SyncGiveUpCombat();
    ASSERT_NE(WaitFor<Msg::Msg_CR_GiveUpBattle>(1), nullptr);
    // The exception stays inside the client: it is logged once with its text, and the tick that
    // met it does not throw.
    EXPECT_EQ(log.Count("ProcessMsg Exception:handler broke"), 1);
}

}  // namespace
