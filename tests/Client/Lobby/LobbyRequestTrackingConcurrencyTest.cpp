// The requests of the link's request table against the lobby test peer:
// every row, and the families' own sends of them, across a dropped link
// (sent again or reported failed, as the row says), the requests made while
// a silent re-login brings the role back, and a request whose answer never
// comes.  The clock is frozen and moved by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyRequestKinds.h"
#include "LobbyLoginPeerFixture.h"

namespace {

using namespace LobbyTests;

constexpr int c_RoleEnter = 40;

std::string FailedEvent(std::int32_t request)
{
    return "ge_lobby_request_failed/lobby(" + std::to_string(request) + ")";
}

class LobbyRequestTracking : public LobbyLoginPeer {
protected:
    void SetUp() override
    {
        LobbyLoginPeer::SetUp();
        Watch(GfxTopics::GeLobbyRequestFailed);
    }

    // Logs in and enters the role.  Entering the city asks for the role's
    // place there, a read of the table the peer answers at once: it is
    // settled here, and its frames and counts are left out of the tests'.
    void EnterRole()
    {
        Peer().AddRole(c_Device, 1, "Ann");
        StartLogin();
        ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
        ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_InFlight == 0; }));
        m_Entered = Lobby().Link().Requests();
        m_FramesBefore.clear();
        for (int id : Peer().ReceivedIds())
            ++m_FramesBefore[id];
        Seen();
    }
    // The counts of the requests sent since the role came in.
    LobbyLink::RequestCounts RequestsSinceEntered()
    {
        LobbyLink::RequestCounts counts = Lobby().Link().Requests();
        counts.m_Taken -= m_Entered.m_Taken;
        counts.m_Sent -= m_Entered.m_Sent;
        counts.m_Withdrawn -= m_Entered.m_Withdrawn;
        counts.m_Answered -= m_Entered.m_Answered;
        counts.m_Resent -= m_Entered.m_Resent;
        counts.m_Failed -= m_Entered.m_Failed;
        return counts;
    }
    // The peer drops the link; the client logs in again and re-enters.
    void DropAndReEnter()
    {
        Peer().Drop();
        ASSERT_TRUE(PumpUntilLost());
        AdvanceMs(1);
        ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    }
    // Plays the logic thread until the peer has `count` frames of each id.
    bool PumpUntilReceivedAll(const std::vector<std::int32_t>& ids, std::size_t count = 1)
    {
        return PumpUntil([&] {
            std::map<int, std::size_t> received;
            for (int id : Peer().ReceivedIds())
                ++received[id];
            return std::all_of(ids.begin(), ids.end(), [&](std::int32_t id) { return received[id] >= count; });
        });
    }
    // The sessions that carried frames of the id since the role came in, in
    // arrival order.
    std::vector<int> SessionsOf(std::int32_t id)
    {
        std::vector<int> sessions;
        const std::vector<LobbyPeerProcess::ReceivedFrame> frames = Peer().Received(id);
        for (std::size_t i = m_FramesBefore[id]; i < frames.size(); ++i)
            sessions.push_back(frames[i].m_Session);
        return sessions;
    }

    LobbyLink::RequestCounts m_Entered;
    std::map<int, std::size_t> m_FramesBefore;
    // What a drop did to each request, as its row asks: a read went once on
    // each session, a spend went once and was reported failed.
    void ExpectSettledByKind(const std::vector<std::int32_t>& ids)
    {
        const std::vector<std::string> seen = Seen();
        for (std::int32_t id : ids) {
            const std::optional<LobbyRequestKind> kind = LobbyRequestKinds::Find(id);
            ASSERT_TRUE(kind) << id;
            const bool failed = std::count(seen.begin(), seen.end(), FailedEvent(id)) == 1;
            if (kind->m_Repeat == LobbyRequestRepeat::Resend) {
                EXPECT_EQ(SessionsOf(id), (std::vector<int>{1, 2})) << "read " << id << " goes again";
                EXPECT_FALSE(failed) << "read " << id;
            } else {
                EXPECT_EQ(SessionsOf(id), std::vector<int>{1}) << "spend " << id << " goes once";
                EXPECT_TRUE(failed) << "spend " << id << " is reported failed";
            }
        }
    }
};

// Every row of the table, unanswered when the link falls.
TEST_F(LobbyRequestTracking, EveryRowOfTheTableIsSentAgainOrReportedFailedAfterADrop)
{
    EnterRole();
    std::vector<std::int32_t> ids;
    for (const LobbyRequestKind& kind : LobbyRequestKinds::c_Table) {
        const auto id = static_cast<std::int32_t>(kind.m_Request);
        ids.push_back(id);
        Peer().Mute(id);
        JsonMessage msg(id);
        JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Lobby().Guid());
        EXPECT_TRUE(Lobby().Link().SendFeatureMessage(msg)) << id;
    }
    ASSERT_TRUE(PumpUntilReceivedAll(ids));
    ASSERT_EQ(Lobby().Link().Requests().m_InFlight, static_cast<std::int64_t>(ids.size()));
    // The reads go again on the new session: the peer leaves them unanswered too.
    for (std::int32_t id : ids)
        if (LobbyRequestKinds::Find(id)->m_Repeat == LobbyRequestRepeat::Resend)
            Peer().Mute(id);
    DropAndReEnter();
    std::vector<std::int32_t> reads;
    for (std::int32_t id : ids)
        if (LobbyRequestKinds::Find(id)->m_Repeat == LobbyRequestRepeat::Resend)
            reads.push_back(id);
    ASSERT_TRUE(PumpUntilReceivedAll(reads, 2));
    ExpectSettledByKind(ids);
    const LobbyLink::RequestCounts counts = RequestsSinceEntered();
    EXPECT_EQ(counts.m_Resent, static_cast<std::int64_t>(reads.size()));
    EXPECT_EQ(counts.m_Failed, static_cast<std::int64_t>(ids.size() - reads.size()));
}

// The families' own ways of sending rows of the table take the same path.
TEST_F(LobbyRequestTracking, TheFamiliesRequestsAreSentAgainOrReportedFailedAfterADrop)
{
    struct Case {
        const char* name;
        std::int32_t id;
        std::function<void()> send;
    };
    const std::vector<Case> cases{
        {"the mail list", static_cast<std::int32_t>(JsonMessageID::GetMailList),
         [] { LogicSystem::PublishLogicEvent(LogicTopics::GeGetMailList); }},
        {"the vigor", static_cast<std::int32_t>(JsonMessageID::RequestVigor),
         [] { LogicSystem::PublishLogicEvent(LogicTopics::GeRequestVigor); }},
        {"a sale", static_cast<std::int32_t>(JsonMessageID::SellItem),
         [] { LogicSystem::PublishLogicEvent(LogicTopics::GeSellItem, 1, std::int64_t{5}); }},
        {"an exchange", static_cast<std::int32_t>(JsonMessageID::ExchangeGoods),
         [] { Lobby().Hall().SendHallMessage(Lobby().Hall().BuildExchangeGoods(1)); }},
        {"a user's position", static_cast<std::int32_t>(JsonMessageID::RequestUserPosition),
         [] { Lobby().RequestUserPosition(7); }},
    };
    EnterRole();
    std::vector<std::int32_t> ids;
    for (const Case& c : cases) {
        ids.push_back(c.id);
        Peer().Mute(c.id);
        c.send();
        RunLogic();
        EXPECT_EQ(Lobby().Link().Requests().m_InFlight, static_cast<std::int64_t>(ids.size())) << c.name;
    }
    ASSERT_TRUE(PumpUntilReceivedAll(ids));
    for (std::int32_t id : ids)
        Peer().Mute(id);
    DropAndReEnter();
    PumpUntil([&] { return RequestsSinceEntered().m_Sent >= 8; });
    PumpFor(100ms);
    ExpectSettledByKind(ids);
}

// The forge's strengthen in flight when the link drops: the peer leaves it
// unanswered, the link falls, and after the reconnect the client reports it
// failed (the forge and the wait hint hear it) and tells the player once.
TEST_F(LobbyRequestTracking, AStrengthenInFlightWhenTheLinkDropsIsReportedFailedAfterTheReconnect)
{
    EnterRole();
    std::vector<std::string> dialogs;
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    ScopedReceipts receipts;
    receipts.Add(channel,
                 channel.Subscribe(GfxTopics::GeShowDialog,
                                   MyAction<std::string, std::string, std::any, std::any, MyAction<std::int32_t>, bool>(
                                       [&](std::string text, std::string, std::any, std::any, MyAction<std::int32_t>,
                                           bool) { dialogs.push_back(text); })));
    const auto strengthen = static_cast<std::int32_t>(JsonMessageID::UpgradeItem);
    Peer().Mute(strengthen);
    ASSERT_TRUE(Lobby().Link().SendFeatureMessage(Lobby().Game().BuildUpgradeItem(0, 30001, false)));
    ASSERT_TRUE(PumpUntilReceivedAll({strengthen}));
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 1);
    LogCapture log;
    DropAndReEnter();
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_InFlight == 0; }));
    RunLogic();
    EXPECT_EQ(Seen(), std::vector<std::string>{FailedEvent(strengthen)});
    EXPECT_EQ(SessionsOf(strengthen), std::vector<int>{1}) << "a strengthen goes once";
    EXPECT_EQ(log.CountContaining("Lobby request 52 (UpgradeItem) lost with the link; it is not sent again"), 1u);
    EXPECT_EQ(dialogs.size(), 1u) << "the player is told";
    EXPECT_EQ(Lobby().Link().Requests().m_Failed, 1);
}

// A request made while the role is away goes once the lobby let it back in,
// not before the role enter (the lobby would refuse it).
TEST_F(LobbyRequestTracking, ARequestMadeDuringAReLoginGoesAfterTheRoleEnter)
{
    EnterRole();
    Lobby().Link().SetRoleEnterRetryDelay(5000);
    Peer().DelayNextRoleEnter();
    Peer().Drop();
    ASSERT_TRUE(PumpUntilLost());
    AdvanceMs(1);
    // The new session waits for its role: the first enter was asked to wait.
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<int> enters = SessionsOf(c_RoleEnter);
        return std::count(enters.begin(), enters.end(), 2) == 1;
    }));
    PumpFor(100ms);
    ASSERT_FALSE(Entered());
    const auto mailList = static_cast<std::int32_t>(JsonMessageID::GetMailList);
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetMailList);
    PumpFor(100ms);
    EXPECT_TRUE(SessionsOf(mailList).empty()) << "not before the role is in";
    AdvanceMs(5000);
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    ASSERT_TRUE(PumpUntilReceivedAll({mailList}));
    std::vector<int> order;
    for (const LobbyPeerProcess::ReceivedFrame& frame : Peer().Received())
        if (frame.m_Session == 2 && (frame.m_Id == c_RoleEnter || frame.m_Id == mailList))
            order.push_back(frame.m_Id);
    EXPECT_EQ(order, (std::vector<int>{c_RoleEnter, c_RoleEnter, mailList}));
}

// An answer that never comes: the request is reported failed at its
// time-out, with one line, and no longer waited for.
TEST_F(LobbyRequestTracking, ARequestUnansweredUntilItsTimeOutIsReportedFailed)
{
    EnterRole();
    Lobby().Link().SetRequestTimeout(5000);
    const std::vector<std::int32_t> ids{static_cast<std::int32_t>(JsonMessageID::RequestVigor),
                                        static_cast<std::int32_t>(JsonMessageID::MidasTouch)};
    for (std::int32_t id : ids) {
        Peer().Mute(id);
        JsonMessage msg(id);
        JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Lobby().Guid());
        Lobby().Link().SendFeatureMessage(msg);
    }
    ASSERT_TRUE(PumpUntilReceivedAll(ids));
    LogCapture log;
    AdvanceMs(4999);
    Step();
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 2);
    EXPECT_TRUE(Seen().empty());
    AdvanceMs(1);
    Step();
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 0);
    EXPECT_EQ(Seen(), (std::vector<std::string>{FailedEvent(ids[0]), FailedEvent(ids[1])}));
    EXPECT_EQ(log.CountContaining("unanswered after 5000 ms; reported failed"), 2u);
    EXPECT_EQ(Lobby().Link().Requests().m_Failed, 2);
    EXPECT_TRUE(Lobby().IsConnected()) << "the link itself is well";
}

// Every kind of request across 50 drops of the link, on a seeded mix of
// answered and unanswered requests: each request is answered or reported
// failed, none twice, no spend goes twice, and the role is in at the end.
TEST_F(LobbyRequestTracking, EveryKindAcrossFiftySeededDropsLosesNothingAndDoublesNothing)
{
    constexpr int c_Drops = 50;
    constexpr unsigned c_Seed = 2027;
    std::mt19937 random(c_Seed);
    EnterRole();
    LobbyLink& link = Lobby().Link();
    link.SetStableSession(1);
    // Each request is answered with its answer id, unless muted for this session.
    const std::size_t kinds = std::size(LobbyRequestKinds::c_Table);
    for (const LobbyRequestKind& kind : LobbyRequestKinds::c_Table)
        Peer().Reply(static_cast<int>(kind.m_Request), std::to_string(static_cast<int>(kind.m_Answer)) + "|{}");

    // Every request of a row handed to the link from here on that is not
    // the test's own: those the client makes by itself on the answers it
    // receives (an answer that takes the role back to its city makes the
    // client ask for its place there).
    std::int64_t own = 0;
    link.SetFeatureRequestTap(MyAction<const JsonMessage&>([&own](const JsonMessage& msg) {
        if (LobbyRequestKinds::Find(msg.m_ID) && !msg.m_JsonData.contains("m_Serial"))
            ++own;
    }));
    struct TapOff {
        LobbyLink& m_Link;
        ~TapOff() { m_Link.SetFeatureRequestTap({}); }
    } tapOff{link};

    int serial = 0;
    std::map<int, bool> spendOf;  // serial -> a spend
    std::set<int> mutedSerials;
    std::multiset<std::string> mutedSpends;  // the failure each one is owed
    std::size_t mutedReads = 0;
    for (int drop = 0; drop < c_Drops; ++drop) {
        // The kinds of this round: every kind comes in turn, and two drawn.
        std::vector<std::size_t> rows;
        for (std::size_t row = static_cast<std::size_t>(drop); row < kinds; row += c_Drops)
            rows.push_back(row);
        rows.push_back(std::uniform_int_distribution<std::size_t>(0, kinds - 1)(random));
        rows.push_back(std::uniform_int_distribution<std::size_t>(0, kinds - 1)(random));
        std::vector<std::int32_t> ids;
        for (std::size_t row : rows) {
            const LobbyRequestKind& kind = LobbyRequestKinds::c_Table[row];
            const auto id = static_cast<std::int32_t>(kind.m_Request);
            const bool muted = std::bernoulli_distribution(0.5)(random);
            if (muted && std::find(ids.begin(), ids.end(), id) == ids.end()) {
                Peer().Mute(id);
                mutedSerials.insert(serial);
                if (kind.m_Repeat == LobbyRequestRepeat::Resend)
                    ++mutedReads;
                else
                    mutedSpends.insert(FailedEvent(id));
            }
            ids.push_back(id);
            JsonMessage msg(id);
            JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Lobby().Guid());
            msg.m_JsonData["m_Serial"] = serial;
            spendOf[serial++] = kind.m_Repeat == LobbyRequestRepeat::ReportFailed;
            link.SendFeatureMessage(msg);
        }
        ASSERT_TRUE(PumpUntil([&] {
            std::set<int> seen;
            for (const LobbyPeerProcess::ReceivedFrame& frame : Peer().Received())
                if (frame.m_Json.is_object() && frame.m_Json.contains("m_Serial"))
                    seen.insert(frame.m_Json["m_Serial"].get<int>());
            return seen.size() == static_cast<std::size_t>(serial);
        })) << "round "
            << drop;
        AdvanceMs(2);
        DropAndReEnter();
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(PumpUntil([&] { return link.Requests().m_InFlight == 0; })) << link.Requests().m_InFlight;
    EXPECT_TRUE(Entered() && Lobby().IsConnected() && link.IsRoleIn()) << "the role is in at the end";

    // The counts of the link take in the client's own requests as well.
    const LobbyLink::RequestCounts counts = RequestsSinceEntered();
    EXPECT_EQ(counts.m_Taken, serial + own) << "each request tracked once (" << own << " the client's own)";
    EXPECT_EQ(counts.m_Answered + counts.m_Failed + counts.m_Withdrawn, counts.m_Taken)
        << "each request answered, reported failed or taken back, once";
    // Each unanswered read of the test's went again (checked one by one
    // below); a request of the client's own in flight at a drop may have
    // gone again too.
    EXPECT_GE(counts.m_Resent, static_cast<std::int64_t>(mutedReads)) << "each unanswered read went again";
    // By its kind: the spends left unanswered, and only they, were reported failed, each by its id.
    std::multiset<std::string> failedEvents;
    for (const std::string& p : Seen())
        if (p.rfind("ge_lobby_request_failed/lobby(", 0) == 0)
            failedEvents.insert(p);
    EXPECT_EQ(failedEvents, mutedSpends);
    EXPECT_EQ(counts.m_Failed, static_cast<std::int64_t>(mutedSpends.size()));
    // A read left unanswered went once more, on the next session; every other request went once.
    std::map<int, std::vector<int>> sessionsOf;
    for (const LobbyPeerProcess::ReceivedFrame& frame : Peer().Received())
        if (frame.m_Json.is_object() && frame.m_Json.contains("m_Serial"))
            sessionsOf[frame.m_Json["m_Serial"].get<int>()].push_back(frame.m_Session);
    ASSERT_EQ(sessionsOf.size(), static_cast<std::size_t>(serial));
    for (const auto& [number, sessions] : sessionsOf) {
        if (spendOf[number] || !mutedSerials.count(number)) {
            EXPECT_EQ(sessions.size(), 1u) << (spendOf[number] ? "spend " : "read ") << number << " went twice";
        } else {
            ASSERT_EQ(sessions.size(), 2u) << "unanswered read " << number;
            EXPECT_EQ(sessions[1], sessions[0] + 1) << "read " << number << " goes again on the next session";
        }
    }
}

}  // namespace
