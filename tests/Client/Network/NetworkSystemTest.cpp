// The room client without a connection: the handler table, the clock update
// from pongs, sends that cannot go out, the idle state and the impact batch.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Client/Network/MessageDispatch.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomTestSupport.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/TimeUtility.h"

namespace {

namespace Msg = MerrowgateMessage;

class RoomClient : public ::testing::Test {
protected:
    RoomClient()
        : world(network)
    {
        network.SetWorld(&world);
        network.Init();
        TimeUtility::SetAverageRoundtripTime(0);
        TimeUtility::SetRemoteTimeOffset(0);
    }
    RoomLogCapture log;
    NetworkSystem network;
    FixtureRoomWorld world;
};

TEST_F(RoomClient, TheTableHandsEachMessageToTheHandlerOfItsExactClass)
{
    // Every message the room sends that has a handler reaches it; a derived
    // class does not.
    struct DerivedYaw : Msg::Msg_RC_CameraYaw { };
    int yaws = 0;
    network.RegisterMsgHandler(typeid(Msg::Msg_RC_CameraYaw), [&](const IExtensible&) { ++yaws; });
    network.Dispatch(Msg::Msg_RC_CameraYaw());
    network.Dispatch(DerivedYaw());
    EXPECT_EQ(yaws, 1);

    // A second registration replaces the first.
    network.RegisterMsgHandler(typeid(Msg::Msg_RC_CameraYaw), [&](const IExtensible&) { yaws += 10; });
    network.Dispatch(Msg::Msg_RC_CameraYaw());
    EXPECT_EQ(yaws, 11);

    // A message without a handler is dropped silently.
    network.Dispatch(Msg::Msg_RC_UpdateUserBattleInfo());
    network.Dispatch(Msg::Msg_CR_Quit());
    EXPECT_EQ(log.All(), "");
}

// Queued messages are handled oldest first, at most a tick's bound at a time,
// each once: also when a handler drains the queue again from inside its tick
// (the batch storage the client keeps between ticks is then the inner one's).
TEST_F(RoomClient, QueuedMessagesAreHandledInOrderAndOnceAlsoWhenAHandlerDrainsAgain)
{
    std::vector<float> handled;
    bool drainInside = false;
    network.RegisterMsgHandler(typeid(Msg::Msg_RC_CameraYaw), [&](const IExtensible& m) {
        handled.push_back(static_cast<const Msg::Msg_RC_CameraYaw&>(m).yaw());
        if (std::exchange(drainInside, false))
            network.ProcessMsg();
    });
    auto queue = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) {
            auto yaw = std::make_unique<Msg::Msg_RC_CameraYaw>();
            yaw->set_yaw(static_cast<float>(i));
            network.QueueReceived(std::move(yaw));
        }
    };
    network.SetMaxMessagesPerTick(3);
    queue(0, 7);
    EXPECT_EQ(network.ProcessMsg(), 3u);
    EXPECT_EQ(network.ProcessMsg(), 3u);
    queue(7, 2);
    EXPECT_EQ(network.ProcessMsg(), 3u);
    EXPECT_EQ(network.ProcessMsg(), 0u);
    EXPECT_EQ(handled, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // The first handler of a tick drains the next three from inside it.
    handled.clear();
    queue(9, 8);
    drainInside = true;
    EXPECT_EQ(network.ProcessMsg(), 3u);
    while (network.ProcessMsg() > 0) { }
    std::vector<float> sorted = handled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<float>{9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(handled.front(), 9.0f);
    EXPECT_EQ(network.QueuedMessageCount(), 0u);
}

// A table copied keeps handlers of its own: the copy dispatches after the
// original is gone, and a handler removed from it dispatches nothing.
TEST_F(RoomClient, ACopiedTableKeepsItsHandlersAndARemovedOneDispatchesNothing)
{
    int yaws = 0, pongs = 0;
    std::optional<MessageDispatch> original(std::in_place);
    original->Register<Msg::Msg_RC_CameraYaw>([&](const Msg::Msg_RC_CameraYaw&, RoomContext&) { ++yaws; });
    original->Register<Msg::Msg_Pong>([&](const Msg::Msg_Pong&, RoomContext&) { ++pongs; });
    MessageDispatch copy = *original;
    original.reset();
    RoomContext room{network, world};
    EXPECT_TRUE(copy.Dispatch(Msg::Msg_RC_CameraYaw(), room));
    EXPECT_TRUE(copy.Dispatch(Msg::Msg_Pong(), room));
    EXPECT_EQ(yaws, 1);
    EXPECT_EQ(pongs, 1);

    copy.RegisterHandler(typeid(Msg::Msg_Pong), nullptr);
    EXPECT_FALSE(copy.Dispatch(Msg::Msg_Pong(), room));
    EXPECT_FALSE(copy.Dispatch(Msg::Msg_CR_Quit(), room));
    EXPECT_TRUE(copy.Dispatch(Msg::Msg_RC_CameraYaw(), room));
    EXPECT_EQ(yaws, 2);
    EXPECT_EQ(pongs, 1);
}

TEST_F(RoomClient, AHandlerGetsItsMessageAsItsClassAndTheContextOfTheClientThatDispatchedIt)
{
    // A second client with a world of its own: each handler acts on the client it was dispatched by.
    NetworkSystem other;
    FixtureRoomWorld otherWorld(other);
    other.SetWorld(&otherWorld);
    other.Init();
    std::vector<std::string> seen;
    auto record = [&](const Msg::Msg_RC_CameraYaw& yaw, RoomContext& room) {
        const bool mine = &room.Client == &network && &room.World == &world;
        const bool others = &room.Client == &other && &room.World == &otherWorld;
        seen.push_back(std::to_string(yaw.smooth_lag()) + (mine ? " network" : others ? " other" : " neither"));
    };
    network.RegisterMsgHandler<Msg::Msg_RC_CameraYaw>(record);
    other.RegisterMsgHandler<Msg::Msg_RC_CameraYaw>([&](const Msg::Msg_RC_CameraYaw& yaw, RoomContext& room) {
        record(yaw, room);
        // A dispatch on another client from inside a handler acts on that one.
        Msg::Msg_RC_CameraYaw inner;
        inner.set_smooth_lag(yaw.smooth_lag() + 1);
        network.Dispatch(inner);
    });
    Msg::Msg_RC_CameraYaw yaw;
    yaw.set_smooth_lag(7);
    other.Dispatch(yaw);
    network.Dispatch(yaw);
    EXPECT_EQ(seen, (std::vector<std::string>{"7 other", "8 network", "7 network"}));

    // The room's own handlers act on the dispatching client and its world.
    Msg::Msg_RC_ShakeHands_Ret accepted;
    other.Dispatch(accepted);
    EXPECT_TRUE(other.CanSendMessage());
    EXPECT_FALSE(network.CanSendMessage());
    EXPECT_EQ(otherWorld.connectedNotices, 1);
    EXPECT_EQ(world.connectedNotices, 0);
}

TEST_F(RoomClient, DispatchPassesAHandlersFailureToTheCaller)
{
    network.RegisterMsgHandler(typeid(Msg::Msg_RC_ShowUi),
                               [](const IExtensible&) { throw InvalidOperationException("refused"); });
    EXPECT_THROW(network.Dispatch(Msg::Msg_RC_ShowUi()), InvalidOperationException);
    // The dispatch lock was released: the next dispatch runs.
    int shown = 0;
    network.RegisterMsgHandler(typeid(Msg::Msg_RC_ShowUi), [&](const IExtensible&) { ++shown; });
    network.Dispatch(Msg::Msg_RC_ShowUi());
    EXPECT_EQ(shown, 1);
}

TEST_F(RoomClient, TheHandshakeResultEnablesSendingOrReturnsToTheLogin)
{
    Msg::Msg_RC_ShakeHands_Ret ret;
    network.Dispatch(ret);
    EXPECT_TRUE(network.CanSendMessage());
    EXPECT_EQ(world.connectedNotices, 1);

    network.SetCanSendMessage(false);
    ret.set_auth_result(Msg::Msg_RC_ShakeHands_Ret::RetType::ERROR);
    network.Dispatch(ret);
    EXPECT_FALSE(network.CanSendMessage());
    EXPECT_EQ(world.returnToLogin, 1);
    EXPECT_EQ(log.Count("auth failed !!!", Log_Type::LT_Info), 1);
}

TEST_F(RoomClient, PongsSetTheRoundTripAndOffsetOfTheConnection)
{
    // First pong: the round trip exactly, the offset from that one sample.
    network.OnPong(1000, 900, 50000);
    EXPECT_EQ(network.PingPongNumber(), 1);
    EXPECT_EQ(TimeUtility::AverageRoundtripTime(), 100);
    EXPECT_EQ(TimeUtility::RemoteTimeOffset(), 50000 - 1000 + 50);
    EXPECT_TRUE(network.HasPong());

    // Later pongs: the round trip weighs the new sample at 0.3, the offset is the mean of all samples.
    network.OnPong(2000, 1800, 60000);  // rtt 200, offset sample 58100
    EXPECT_EQ(TimeUtility::AverageRoundtripTime(), static_cast<std::int64_t>(200 * 0.3f + 100 * 0.7f));
    EXPECT_EQ(TimeUtility::RemoteTimeOffset(), (58100 + 49050) / 2);
    network.OnPong(3000, 2900, 70000);  // rtt 100, offset sample 67050
    EXPECT_EQ(TimeUtility::RemoteTimeOffset(), (67050 + 53575 * 2) / 3);

    // A pong from the future changes nothing.
    std::int64_t offset = TimeUtility::RemoteTimeOffset();
    network.OnPong(3000, 3001, 1);
    EXPECT_EQ(network.PingPongNumber(), 3);
    EXPECT_EQ(TimeUtility::RemoteTimeOffset(), offset);

    // Times beyond 32 bits keep their value.
    NetworkSystem other;
    other.OnPong(0x2'0000'0010LL, 0x2'0000'0000LL, 0x3'0000'0000LL);
    EXPECT_EQ(TimeUtility::AverageRoundtripTime(), 16);
    EXPECT_EQ(TimeUtility::RemoteTimeOffset(), 0x3'0000'0000LL - 0x2'0000'0010LL + 8);
}

TEST_F(RoomClient, PongsWithImpossibleStampsAreIgnoredAndExtremeOnesDoNotOverflow)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    network.OnPong(1000, 900, 50000);
    std::int64_t offset = TimeUtility::RemoteTimeOffset();
    struct Case {
        std::int64_t time, sendPing, sendPong;
    };
    for (Case c : {Case{1000, -1, 5}, Case{1000, 5, -7}, Case{kMax, 0, 5},
                   Case{kMax, std::numeric_limits<std::int64_t>::min(), 5}}) {
        network.OnPong(c.time, c.sendPing, c.sendPong);
        EXPECT_EQ(network.PingPongNumber(), 1) << c.sendPing << " " << c.sendPong;
        EXPECT_EQ(TimeUtility::RemoteTimeOffset(), offset);
    }
    EXPECT_EQ(log.Count("Pong ignored", Log_Type::LT_Warn), 4);

    // A peer clock at the far end of the range: the offset saturates and blends without wrapping.
    network.OnPong(2000, 1900, kMax);
    EXPECT_EQ(network.PingPongNumber(), 2);
    EXPECT_GT(TimeUtility::RemoteTimeOffset(), offset);
    network.OnPong(3000, 2900, kMax);
    EXPECT_GT(TimeUtility::RemoteTimeOffset(), kMax / 2);
}

TEST_F(RoomClient, ThePongHandlerFeedsTheClientThatDispatchesIt)
{
    Msg::Msg_Pong pong;
    pong.set_send_ping_time(TimeUtility::GetLocalMilliseconds());
    pong.set_send_pong_time(123456789);
    network.Dispatch(pong);
    EXPECT_EQ(network.PingPongNumber(), 1);
}

TEST_F(RoomClient, SendingWithoutASocketFailsAndIsLoggedOncePerConnection)
{
    Msg::Msg_CR_GiveUpBattle giveUp;
    EXPECT_FALSE(network.SendMessage(giveUp));
    EXPECT_FALSE(network.SendMessage(giveUp));
    EXPECT_EQ(log.Count("NetworkSystem.SendMessage"), 0) << "no socket and no handshake: nothing is tried";
    EXPECT_FALSE(network.SendMessage(Msg::Msg_RC_QuitResult()));
    EXPECT_EQ(log.Count("no room message id"), 0);
    network.SetCanSendMessage(true);  // the flag alone does not make a socket
    EXPECT_FALSE(network.SendMessage(giveUp));
    EXPECT_FALSE(network.SendMessage(giveUp));
    EXPECT_EQ(log.Count("NetworkSystem.SendMessage throw Exception:"), 1);
    EXPECT_EQ(log.Count("room socket is not open, MerrowgateMessage.Msg_CR_GiveUpBattle not sent"), 1);

    // A class without an id is refused, and said so every time.
    EXPECT_FALSE(network.SendMessage(Msg::Msg_RC_QuitResult()));
    EXPECT_EQ(log.Count("no room message id for MerrowgateMessage.Msg_RC_QuitResult"), 1);
}

TEST_F(RoomClient, IdleTicksDoNothingAndStartLeavesIdle)
{
    EXPECT_EQ(network.State(), NetworkSystem::ConnectionState::Idle);
    EXPECT_TRUE(network.IsWaitStart());
    network.Tick();
    EXPECT_EQ(log.All(), "");
    network.Start(5, "127.0.0.1", 1, 2, 3, 4);
    EXPECT_FALSE(network.IsWaitStart());
    EXPECT_EQ(network.Key(), 5u);
    EXPECT_EQ(network.HeroId(), 2);
    EXPECT_EQ(network.CampId(), 3);
    EXPECT_EQ(network.SceneId(), 4);
    EXPECT_EQ(log.Count("NetworkSystem.Start ip:127.0.0.1 port:1 heroId:2 campId:3 sceneId:4", Log_Type::LT_Info), 1);
    network.QuitBattlePassive();
    EXPECT_TRUE(network.IsWaitStart());
    world.RunQueuedActions();
}

TEST_F(RoomClient, ImpactsAreBatchedWithDistinctTargetsAndClearedOnQuit)
{
    MechaInfo& sender = world.AddMecha(3);
    for (int target : {7, 9, 7})
        network.SyncSendImpact(&sender, 11, target, 21, 500, ScriptRuntime::Vector3(1, 2, 3), 0.5f, 4, 99);
    ASSERT_EQ(network.PendingImpacts().size(), 3u);
    EXPECT_EQ(network.PendingImpactTargets(), (std::vector<std::int32_t>{7, 9}));
    const auto& first = network.PendingImpacts()[0];
    EXPECT_EQ(first.sender_id(), 3);
    EXPECT_EQ(first.impact_id(), 11);
    EXPECT_EQ(first.skill_id(), 21);
    EXPECT_EQ(first.duration(), 500);
    ASSERT_TRUE(first.sender_pos());
    EXPECT_EQ(first.sender_pos()->y(), 2.0f);
    EXPECT_EQ(first.sender_dir(), 0.5f);

    network.QuitBattle(false);
    EXPECT_TRUE(network.PendingImpacts().empty());
    EXPECT_TRUE(network.PendingImpactTargets().empty());
    world.RunQueuedActions();
}

TEST_F(RoomClient, TheInitialTableHasEveryHandlerOfTheRoomMessages)
{
    // The relayed moves go to the two operations of one handler; the new move
    // message to its own handler.
    MechaInfo& mecha = world.AddMecha(5);
    Msg::Msg_CRC_MoveStart start;
    start.set_role_id(5);
    start.set_dir(1.0f);
    network.Dispatch(start);
    EXPECT_TRUE(mecha.IsMoving());
    Msg::Msg_CRC_MoveStop stop;
    stop.set_role_id(5);
    network.Dispatch(stop);
    EXPECT_FALSE(mecha.IsMoving());
    Msg::Msg_CRC_Move move;
    move.set_role_id(5);
    Msg::Position3D p;
    p.set_x(4);
    p.set_y(1);
    p.set_z(6);
    move.set_position(p);
    network.Dispatch(move);
    EXPECT_EQ(mecha.GetMovementStateInfo().GetPosition3D().Z, 6.0f);
}

}  // namespace
