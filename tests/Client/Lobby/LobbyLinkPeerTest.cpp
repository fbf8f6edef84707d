// The lobby link against the lobby test peer when the link goes wrong: steps
// of a log-in left unanswered, the back-off across sessions that end soon,
// the close codes that mean "do not come back", the requests a lost link
// left unanswered, the connect hint of a silent re-login, and what the log
// of such a re-login says.  The clock is frozen and moved by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/RechargeReceipts.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "LobbyLoginPeerFixture.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;
using namespace std::chrono_literals;

constexpr int c_VersionVerify = 1;
constexpr int c_DirectLogin = 86;
constexpr int c_RoleList = 34;
constexpr int c_RoleEnter = 40;
constexpr int c_CreateRole = 38;
constexpr int c_RoleLogout = 12;
constexpr int c_RequestVigor = 73;  // a read: sent again after a lost link
constexpr int c_MidasTouch = 89;    // spends: never sent twice
constexpr int c_RequestMatch = 2;   // answered by MatchResult 4 once the lobby has matched
constexpr int c_ArenaScene = 4001;
constexpr int c_Recharge = 318;  // carries a paid receipt, which the lobby takes once
constexpr int c_RechargeResult = 319;

class LobbyLinkPeer : public LobbyLoginPeer {
protected:
    void SetUp() override
    {
        LobbyLoginPeer::SetUp();
        Watch(GfxTopics::GeLobbyKicked);
        Watch(GfxTopics::GeLobbyRequestFailed);
        Watch(GfxTopics::GeUiConnectHint);
        Watch(GfxTopics::GeKickUser);
        Watch(GfxTopics::GeServerShutdown);
    }

    // Logs in and enters the account's one role; the publications so far are dropped.
    void EnterRole()
    {
        try {
            Peer().AddRole(c_Device, 1, "Ann");
        } catch (const std::runtime_error&) {
            // this peer has the role already
        }
        StartLogin();
        ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
        Seen();
    }
    // Plays the logic thread until the client has handled the end of its
    // link (the socket reports itself closed before that).
    void DropLink()
    {
        Peer().Drop();
        ASSERT_TRUE(PumpUntilLost());
    }
    // A feature request of the entered role, as a family sends it.
    void SendRequest(int id)
    {
        JsonMessage msg(id);
        JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", Lobby().Guid());
        Lobby().Link().SendFeatureMessage(msg);
    }
    static std::vector<std::string> Matching(const std::vector<std::string>& seen, const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& p : seen)
            if (p.rfind(prefix, 0) == 0)
                found.push_back(p);
        return found;
    }
};

// Each step of a log-in, first or silent, that the lobby leaves unanswered
// closes the link after the step's time-out; the reconnection then gets
// through (the peer leaves only one request unanswered).
TEST_F(LobbyLinkPeer, EveryStepOfALogInLeftUnansweredClosesTheLinkAndTheRetryGetsIn)
{
    struct Row {
        const char* name;
        bool silent;            // a re-login after a lost link, or the first log-in
        int request;            // the step's request, left unanswered once
        bool roleless = false;  // an account without a role: the client creates one
    };
    const Row rows[] = {
        {"first: version check", false, c_VersionVerify}, {"first: log-in", false, c_DirectLogin},
        {"first: role list", false, c_RoleList},          {"first: role create", false, c_CreateRole, true},
        {"first: role enter", false, c_RoleEnter},        {"silent: version check", true, c_VersionVerify},
        {"silent: log-in", true, c_DirectLogin},          {"silent: role enter", true, c_RoleEnter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby().Reset();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        m_Peer.reset();
        if (!row.roleless)
            Peer().AddRole(c_Device, 1, "Ann");
        std::size_t before = 0;
        if (row.silent) {
            StartLogin();
            ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
            before = Peer().Received(row.request).size();
            Peer().Mute(row.request);
            DropLink();
            AdvanceMs(1);
        } else {
            Peer().Mute(row.request);
            StartLogin();
        }
        ASSERT_EQ(PumpUntilReceived(row.request, before + 1).size(), before + 1);
        PumpFor(50ms);
        const std::size_t sessions = Peer().Received(c_VersionVerify).size();
        LogCapture log;
        AdvanceMs(LobbyLink::c_LoginStepTimeout - 1);
        Step();
        EXPECT_TRUE(Lobby().IsConnected()) << "not yet";
        AdvanceMs(1);
        Step();
        EXPECT_FALSE(Lobby().IsConnected()) << "the step's time-out closed the link";
        EXPECT_EQ(log.CountContaining("unanswered after"), 1u) << "one line for the close";
        EXPECT_FALSE(Lobby().Link().IsWaitStart()) << "the reconnect policy goes on";
        AdvanceMs(LobbyLink::c_ReconnectFirstDelay);
        ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
        EXPECT_GT(Peer().Received(c_VersionVerify).size(), sessions) << "a new session";
        Seen();
    }
}

// What the lobby of the measured hang did: it let the client connect and
// then read nothing at all, the version check included.
TEST_F(LobbyLinkPeer, ASilentReLoginToALobbyThatReadsNothingIsClosedAndRetried)
{
    EnterRole();
    const std::uint64_t first = Lobby().Link().ConnectionCount();
    Peer().Stall(3000ms);
    DropLink();
    AdvanceMs(1);
    // Open again, the version check sent and left unread.
    ASSERT_TRUE(PumpUntil([&] { return Lobby().IsConnected() && Lobby().Link().ConnectionCount() > first; }));
    PumpFor(100ms);
    LogCapture log;
    AdvanceMs(LobbyLink::c_LoginStepTimeout);
    Step();
    EXPECT_FALSE(Lobby().IsConnected());
    EXPECT_EQ(log.CountContaining("Lobby version check unanswered after 20000 ms, closing the link"), 1u);
    EXPECT_EQ(Lobby().Link().ReconnectAttempts(), 1);
    EXPECT_TRUE(Lobby().IsLogining());
}

// Sessions that end within a minute of their role enter are failed attempts:
// the back-off grows across them, and after the last attempt the client
// gives up.  A session that lasted clears the count.  The jitter shortens
// each delay by up to its fraction, the same for the same seed.
TEST_F(LobbyLinkPeer, TheBackOffGrowsAcrossShortSessionsWithASeededJitter)
{
    auto delaysOfShortSessions = [this](double jitter, std::uint32_t seed) {
        Lobby().Reset();
        LobbyClient::Instance().Reset();
        m_Peer.reset();
        Lobby().Link().SetReconnect(100, 400, 4);
        Lobby().Link().SetReconnectJitter(jitter, seed);
        std::vector<std::int64_t> delays;
        EnterRole();
        for (int session = 0; session < 4; ++session) {
            DropLink();
            delays.push_back(Lobby().Link().NextReconnectDelay());
            AdvanceMs(delays.back());
            EXPECT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); })) << "session " << session;
        }
        DropLink();
        AdvanceMs(1000);
        EXPECT_TRUE(PumpUntilPublished("ge_login_timeout/lobby()")) << "given up after the fourth attempt";
        EXPECT_TRUE(Lobby().Link().IsWaitStart());
        return delays;
    };
    EXPECT_EQ(delaysOfShortSessions(0, 1), (std::vector<std::int64_t>{1, 100, 200, 400}));
    const std::vector<std::int64_t> jittered = delaysOfShortSessions(0.5, 42);
    EXPECT_EQ(delaysOfShortSessions(0.5, 42), jittered) << "the same seed, the same delays";
    const std::int64_t plain[] = {1, 100, 200, 400};
    bool anyShorter = false;
    for (std::size_t i = 0; i < jittered.size(); ++i) {
        EXPECT_LE(jittered[i], plain[i]);
        EXPECT_GE(jittered[i], std::max<std::int64_t>(1, plain[i] / 2));
        anyShorter = anyShorter || jittered[i] < plain[i];
    }
    EXPECT_TRUE(anyShorter);

    // A session that lasts clears the count: the next loss retries at once.
    Lobby().Reset();
    m_Peer.reset();
    Lobby().Link().SetReconnect(100, 400, 4);
    Lobby().Link().SetReconnectJitter(0, 1);
    Lobby().Link().SetHeartbeat(LobbyLink::c_StableSession * 2, LobbyLink::c_StableSession * 2);
    EnterRole();
    DropLink();
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    DropLink();
    EXPECT_EQ(Lobby().Link().NextReconnectDelay(), 100) << "a short session";
    AdvanceMs(100);
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    AdvanceMs(LobbyLink::c_StableSession);
    Step();
    DropLink();
    EXPECT_EQ(Lobby().Link().NextReconnectDelay(), 1) << "a session that lasted";
    EXPECT_EQ(Lobby().Link().ReconnectAttempts(), 0);
}

// A close of the lobby with 1008 or a code of its own range stops the
// log-in with one line and "ge_lobby_kicked"; other codes are retried, and
// every close is logged with its code.
TEST_F(LobbyLinkPeer, CloseCodesThatMeanDoNotComeBackStopTheLogIn)
{
    // A kick and a shutdown are also told to the player by their windows.
    struct Row {
        int code;
        bool stops;
        std::vector<std::string> notices = {};
    };
    const Row rows[] = {{1008, true},
                        {4000, true},
                        {4003, true, {"ge_kick_user/ui()"}},
                        {4004, true, {"ge_server_shutdown/lobby()"}},
                        {4321, true},
                        {4999, true},
                        {1000, false},
                        {1001, false},
                        {1011, false},
                        {3000, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        Lobby().Reset();
        LobbyClient::Instance().Reset();
        m_Peer.reset();
        EnterRole();
        const std::size_t sessions = Peer().Received(c_VersionVerify).size();
        LogCapture log;
        Peer().Kick(row.code, "bye now");
        ASSERT_TRUE(PumpUntilLost());
        AdvanceMs(LobbyLink::c_ReconnectMaxDelay);
        if (row.stops) {
            PumpFor(100ms);
            EXPECT_TRUE(Lobby().Link().IsWaitStart());
            EXPECT_FALSE(Lobby().HasLoggedOn());
            EXPECT_EQ(Peer().Received(c_VersionVerify).size(), sessions) << "no reconnection";
            std::vector<std::string> seen = Seen();
            EXPECT_EQ(Matching(seen, "ge_lobby_kicked"),
                      std::vector<std::string>{"ge_lobby_kicked/lobby(" + std::to_string(row.code) + ", \"bye now\")"});
            std::vector<std::string> notices = Matching(seen, "ge_kick_user");
            for (const std::string& shutdown : Matching(seen, "ge_server_shutdown"))
                notices.push_back(shutdown);
            EXPECT_EQ(notices, row.notices);
            const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("code " + std::to_string(row.code)), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("not coming back"), std::string::npos) << errors[0];
        } else {
            ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
            EXPECT_GT(Peer().Received(c_VersionVerify).size(), sessions);
            EXPECT_EQ(log.CountContaining("closed by the lobby with code " + std::to_string(row.code)), 1u);
            const std::vector<std::string> seen = Seen();
            EXPECT_TRUE(Matching(seen, "ge_lobby_kicked").empty());
            EXPECT_TRUE(Matching(seen, "ge_kick_user").empty());
            EXPECT_TRUE(Matching(seen, "ge_server_shutdown").empty());
        }
    }
}

// A frame this client refused closes the link from its own side: logged
// with the code it sent, not as a close of the lobby, and retried.
TEST_F(LobbyLinkPeer, AFrameTheClientRefusedIsLoggedAsItsOwnClose)
{
    EnterRole();
    LogCapture log;
    Peer().SendBadText();
    ASSERT_TRUE(PumpUntilLost());
    EXPECT_EQ(log.CountContaining("closed by the client with code 1007"), 1u);
    EXPECT_EQ(log.CountContaining("closed by the lobby"), 0u);
    AdvanceMs(1);
    EXPECT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
}

// Requests a lost link left unanswered: a read goes again once the role is
// back in; a spend is reported failed and never sent twice; a request made
// during the re-login waits for the role and goes once.
TEST_F(LobbyLinkPeer, RequestsInFlightAreSentAgainOrReportedFailedOnceTheRoleIsBackIn)
{
    EnterRole();
    // Entering the city asks for the role's place there, a read the peer
    // answers at once: the counts below are those of this test's requests.
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_Answered == 1; }));
    const LobbyLink::RequestCounts entered = Lobby().Link().Requests();
    EXPECT_EQ(entered.m_Sent, 1);
    EXPECT_EQ(entered.m_InFlight, 0);
    // The peer answers a vigor read and a touch of Midas at once; these it
    // holds, and the touch made later too.
    Peer().Mute(c_RequestVigor);
    Peer().Mute(c_MidasTouch);
    SendRequest(c_RequestVigor);
    SendRequest(c_MidasTouch);
    ASSERT_EQ(PumpUntilReceived(c_MidasTouch).size(), 1u);
    ASSERT_EQ(PumpUntilReceived(c_RequestVigor).size(), 1u);
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 2);
    Peer().Mute(c_MidasTouch);
    // The lobby answers the read on the next session.
    Msg::Msg_LC_SyncVigor vigor;
    vigor.set_m_Vigor(77);
    JsonMessage answer(JsonMessageID::SyncVigor);
    answer.m_JsonData = nlohmann::json::object();
    answer.m_ProtoData = std::make_unique<Msg::Msg_LC_SyncVigor>(vigor);
    Peer().Reply(c_RequestVigor, JsonMessageDispatcher::BuildNodeMessage(answer));
    DropLink();
    SendRequest(c_MidasTouch);  // made while the role is away
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_InFlight == 1; }));

    std::vector<LobbyPeerProcess::ReceivedFrame> reads = Peer().Received(c_RequestVigor);
    ASSERT_EQ(reads.size(), 2u) << "the read went again";
    EXPECT_NE(reads[0].m_Session, reads[1].m_Session);
    std::vector<LobbyPeerProcess::ReceivedFrame> spends = PumpUntilReceived(c_MidasTouch, 2);
    ASSERT_EQ(spends.size(), 2u) << "the first spend once, the one made meanwhile once";
    EXPECT_NE(spends[0].m_Session, spends[1].m_Session);
    std::vector<std::string> seen = Seen();
    EXPECT_EQ(Matching(seen, "ge_lobby_request_failed"), std::vector<std::string>{"ge_lobby_request_failed/lobby(89)"});
    LobbyLink::RequestCounts counts = Lobby().Link().Requests();
    EXPECT_EQ(counts.m_Sent - entered.m_Sent, 4);
    EXPECT_EQ(counts.m_Resent, 1);
    EXPECT_EQ(counts.m_Answered - entered.m_Answered, 1);
    EXPECT_EQ(counts.m_Failed, 1);
    EXPECT_EQ(counts.m_InFlight, 1) << "the second spend waits for its answer";

    // A log-in that stops leaves no request waiting.
    Lobby().QuitClient();
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 0);
    EXPECT_EQ(Matching(Seen(), "ge_lobby_request_failed"),
              std::vector<std::string>{"ge_lobby_request_failed/lobby(89)"});
}

// A match asked for when the link falls is asked for again once the role is
// back in, and the new session's MatchResult settles it; it waits past a
// request's time-out, as a match takes as long as the lobby needs.  One
// taken back by its cancel is not asked for again.
TEST_F(LobbyLinkPeer, AMatchLostWithTheLinkIsAskedForAgainAndACancelledOneIsNot)
{
    EnterRole();
    Lobby().Link().SetRequestTimeout(100);
    LobbyGameMessages& game = Lobby().Game();
    // The lobby's answer: no match this time (a refusal, so no game starts).
    Msg::Msg_LC_MatchResult refused;
    refused.set_m_Result(1);
    JsonMessage answer(JsonMessageID::MatchResult);
    answer.m_JsonData = nlohmann::json::object();
    answer.m_ProtoData = std::make_unique<Msg::Msg_LC_MatchResult>(refused);
    Peer().Reply(c_RequestMatch, JsonMessageDispatcher::BuildNodeMessage(answer));
    Peer().Mute(c_RequestMatch);
    Lobby().Link().SendFeatureMessage(game.BuildRequestMatch(c_ArenaScene));
    ASSERT_EQ(PumpUntilReceived(c_RequestMatch).size(), 1u);
    AdvanceMs(500);
    Step();
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 1) << "still matching";
    DropLink();
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_InFlight == 0; }))
        << "the new session answers the match";
    std::vector<LobbyPeerProcess::ReceivedFrame> matches = Peer().Received(c_RequestMatch);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_NE(matches[0].m_Session, matches[1].m_Session);
    EXPECT_TRUE(Matching(Seen(), "ge_lobby_request_failed/lobby(2)").empty());
    EXPECT_EQ(Lobby().Link().Requests().m_Resent, 1);

    Peer().Mute(c_RequestMatch);
    Lobby().Link().SendFeatureMessage(game.BuildRequestMatch(c_ArenaScene));
    ASSERT_EQ(PumpUntilReceived(c_RequestMatch, 3).size(), 3u);
    Lobby().Link().SendFeatureMessage(game.BuildCancelMatch(c_ArenaScene));
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 0) << "the cancel takes the match back";
    // The session before was short: this reconnect waits its back-off.
    DropLink();
    AdvanceMs(Lobby().Link().NextReconnectDelay());
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    PumpFor(200ms);
    EXPECT_EQ(Peer().Received(c_RequestMatch).size(), 3u);
    EXPECT_TRUE(Matching(Seen(), "ge_lobby_request_failed/lobby(2)").empty());
}

// A paid recharge whose answer a lost link took goes again, with its
// receipt, once the role is back in, and only once: the new session's answer
// credits it and the receipt is done with.  A recharge the link gives up (the
// log-in stopped) leaves its receipt held for the next recharge of its kind.
TEST_F(LobbyLinkPeer, APaidRechargeLostWithTheLinkGoesAgainWithItsReceiptOnce)
{
    RechargeReceipts::Clear();
    EnterRole();
    Watch(GfxTopics::GeRequestRechargeResult);
    Peer().AddReceipt("R-1");
    Peer().Mute(c_Recharge);
    RechargeReceipts::Hold(1, 6, "R-1");
    Lobby().Link().SendFeatureMessage(Lobby().Activities().BuildRecharge(1, 6));
    ASSERT_EQ(PumpUntilReceived(c_Recharge).size(), 1u);
    EXPECT_EQ(RechargeReceipts::OnTheWay(), 1u);
    DropLink();
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    ASSERT_TRUE(PumpUntilPublished("ge_request_recharge_result/ui(0, 1, 6, 60)"));
    PumpFor(200ms);
    std::vector<LobbyPeerProcess::ReceivedFrame> recharges = Peer().Received(c_Recharge);
    ASSERT_EQ(recharges.size(), 2u) << "sent again once";
    EXPECT_NE(recharges[0].m_Session, recharges[1].m_Session);
    EXPECT_EQ(recharges[1].m_Body, recharges[0].m_Body) << "the same receipt";
    EXPECT_NE(recharges[1].m_BodyText.find("R-1"), std::string::npos) << recharges[1].m_BodyText;
    EXPECT_EQ(RechargeReceipts::OnTheWay(), 0u);
    EXPECT_EQ(RechargeReceipts::Count(), 0u);
    EXPECT_TRUE(Matching(Seen(), "ge_lobby_request_failed/lobby(318)").empty());

    // Given up with the log-in: the receipt is held again, not lost.
    Peer().AddReceipt("R-2");
    Peer().Mute(c_Recharge);
    RechargeReceipts::Hold(1, 6, "R-2");
    Lobby().Link().SendFeatureMessage(Lobby().Activities().BuildRecharge(1, 6));
    ASSERT_EQ(PumpUntilReceived(c_Recharge, 3).size(), 3u);
    Lobby().QuitClient();
    EXPECT_EQ(RechargeReceipts::OnTheWay(), 0u);
    EXPECT_EQ(RechargeReceipts::Take(1, 6), "R-2");
    EXPECT_EQ(Peer().Received(c_RechargeResult).size(), 0u);
    RechargeReceipts::Clear();
}

// Of two recharges on their way, the one the link gives up (no answer in
// time) has its receipt held again, and only that one: the other's answer
// still finishes its receipt, so the next purchase of that kind never goes
// with a receipt already credited.
TEST_F(LobbyLinkPeer, ARechargeUnansweredInTimeHoldsOnlyItsOwnReceiptAgain)
{
    RechargeReceipts::Clear();
    EnterRole();
    Lobby().Link().SetRequestTimeout(1000);
    RechargeReceipts::Hold(1, 6, "R-1");
    RechargeReceipts::Hold(2, 30, "R-2");
    // The peer leaves each unanswered (a mute holds for one request).
    Peer().Mute(c_Recharge);
    Lobby().Link().SendFeatureMessage(Lobby().Activities().BuildRecharge(1, 6));
    ASSERT_EQ(PumpUntilReceived(c_Recharge, 1).size(), 1u);
    AdvanceMs(500);
    Peer().Mute(c_Recharge);
    Lobby().Link().SendFeatureMessage(Lobby().Activities().BuildRecharge(2, 30));
    ASSERT_EQ(PumpUntilReceived(c_Recharge, 2).size(), 2u);
    EXPECT_EQ(RechargeReceipts::OnTheWay(), 2u);

    AdvanceMs(600);  // the first is past its time-out, the second not
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_Failed == 1; }));
    EXPECT_EQ(Matching(Seen(), "ge_lobby_request_failed"),
              std::vector<std::string>{"ge_lobby_request_failed/lobby(318)"});
    EXPECT_EQ(RechargeReceipts::Count(), 1u) << "the failed request's receipt only";
    EXPECT_EQ(RechargeReceipts::OnTheWay(), 1u) << "the other still waits for its answer";

    // The lobby answers the second: its receipt is done with.
    Msg::Msg_LC_RechargeResult result;
    result.set_m_Result(0);
    result.set_m_Type(2);
    result.set_m_Money(30);
    result.set_m_Diamond(300);
    JsonMessage answer(JsonMessageID::RechargeResult);
    answer.m_JsonData = nlohmann::json::object();
    answer.m_ProtoData = std::make_unique<Msg::Msg_LC_RechargeResult>(result);
    Peer().Push(JsonMessageDispatcher::BuildNodeMessage(answer));
    ASSERT_TRUE(PumpUntil([&] { return RechargeReceipts::OnTheWay() == 0; }));
    EXPECT_EQ(RechargeReceipts::Take(2, 30), std::nullopt) << "a credited receipt is not held again";
    EXPECT_EQ(RechargeReceipts::Take(1, 6), "R-1");
    RechargeReceipts::Clear();
}

// A lobby that writes its ids zero-padded: the link settles the request the
// answer is for, as the dispatcher hands the answer to its handler, and
// nothing is reported failed at the time-out.
TEST_F(LobbyLinkPeer, AnAnswerWithAZeroPaddedIdSettlesItsRequest)
{
    EnterRole();
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_InFlight == 0; }));
    const LobbyLink::RequestCounts entered = Lobby().Link().Requests();
    Lobby().Link().SetRequestTimeout(1000);
    Msg::Msg_LC_SyncVigor vigor;
    vigor.set_m_Vigor(64);
    JsonMessage answer(JsonMessageID::SyncVigor);
    answer.m_JsonData = nlohmann::json::object();
    answer.m_ProtoData = std::make_unique<Msg::Msg_LC_SyncVigor>(vigor);
    Peer().Reply(c_RequestVigor, "0000000" + JsonMessageDispatcher::BuildNodeMessage(answer));
    SendRequest(c_RequestVigor);
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().Requests().m_Answered == entered.m_Answered + 1; }));
    EXPECT_EQ(Lobby().Link().Requests().m_InFlight, 0);
    AdvanceMs(1100);
    PumpFor(100ms);
    EXPECT_EQ(Lobby().Link().Requests().m_Failed, entered.m_Failed);
    EXPECT_TRUE(Matching(Seen(), "ge_lobby_request_failed").empty());
}

// A lobby that refuses every connection: the log-in stops at its time-out
// and says that the lobby could not be reached and why, not that it timed out.
TEST_F(LobbyLinkPeer, ALobbyThatRefusesEveryConnectionIsSaidToBeUnreachableAndWhy)
{
    Lobby().Link().SetReconnect(1, 1, 1000);
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, c_Device, "1.0", "linux");
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer, std::string("ws://127.0.0.1:1/"), 3);
    LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin);
    RunLogic();
    // Each attempt is due a millisecond after the last one failed.
    ASSERT_TRUE(PumpUntil([&] {
        AdvanceMs(1);
        return Lobby().Link().ReconnectAttempts() >= 2;
    }));
    EXPECT_NE(Lobby().Link().LastConnectionError().find("refused"), std::string::npos)
        << Lobby().Link().LastConnectionError();
    AdvanceMs(LobbyLink::c_LoginTimeout + 1);
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().IsWaitStart(); }));
    const std::string reason = Lobby().Link().LoginStopReason();
    EXPECT_EQ(reason.rfind("the lobby could not be reached: connect: ", 0), 0u) << reason;
    EXPECT_NE(reason.find("refused"), std::string::npos) << reason;
    EXPECT_NE(reason.find(" attempts in 30 s)"), std::string::npos) << reason;
    EXPECT_EQ(Matching(Seen(), "ge_login_timeout").size(), 1u);
}

// The player sees the connect hint while a silent re-login runs: once on at
// its start, however many attempts it takes, and off once the role is in.
TEST_F(LobbyLinkPeer, ASilentReLoginShowsTheConnectHintUntilTheRoleIsBackIn)
{
    EnterRole();
    EXPECT_TRUE(Matching(Seen(), "ge_ui_connect_hint").empty()) << "nothing on the first log-in";
    Peer().Mute(c_VersionVerify);
    DropLink();
    AdvanceMs(1);
    ASSERT_EQ(PumpUntilReceived(c_VersionVerify, 2).size(), 2u);
    AdvanceMs(LobbyLink::c_LoginStepTimeout);
    Step();
    EXPECT_EQ(Matching(Seen(), "ge_ui_connect_hint"), std::vector<std::string>{"ge_ui_connect_hint/ui(false, true)"});
    AdvanceMs(LobbyLink::c_ReconnectFirstDelay);
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    EXPECT_EQ(Matching(Seen(), "ge_ui_connect_hint"), std::vector<std::string>{"ge_ui_connect_hint/ui(false, false)"});
}

// A re-login that ends in a stopped log-in takes its hint down with it, and
// the next session's lost link shows the hint again.
TEST_F(LobbyLinkPeer, AStoppedReLoginHidesTheConnectHintAndTheNextOneShowsItAgain)
{
    EnterRole();
    Peer().RefuseNextLogin();
    DropLink();
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().IsWaitStart(); }));
    EXPECT_EQ(Matching(Seen(), "ge_ui_connect_hint"),
              (std::vector<std::string>{"ge_ui_connect_hint/ui(false, true)", "ge_ui_connect_hint/ui(false, false)"}));

    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    Seen();
    DropLink();
    EXPECT_EQ(Matching(Seen(), "ge_ui_connect_hint"), std::vector<std::string>{"ge_ui_connect_hint/ui(false, true)"});
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Entered() && Lobby().IsConnected(); }));
    EXPECT_EQ(Matching(Seen(), "ge_ui_connect_hint"), std::vector<std::string>{"ge_ui_connect_hint/ui(false, false)"});
}

// Quitting during a re-login whose log-in is not answered yet logs out no
// role: that session has none (the peer would refuse the logout).
TEST_F(LobbyLinkPeer, RoleLogoutGoesOnlyOnASessionThatEnteredTheRole)
{
    EnterRole();
    Peer().SilenceNextLogin();
    DropLink();
    AdvanceMs(1);
    ASSERT_EQ(PumpUntilReceived(c_DirectLogin, 2).size(), 2u);
    Lobby().QuitClient();
    std::vector<LobbyPeerProcess::ReceivedFrame> logouts = Peer().Received(c_RoleLogout);
    EXPECT_TRUE(logouts.empty());
    EXPECT_FALSE(Lobby().IsConnected());
}

// A refused re-login says which role, never the account's name.
TEST_F(LobbyLinkPeer, ARefusedReLoginNamesTheRoleAndNotTheAccount)
{
    EnterRole();
    const std::uint64_t guid = Lobby().Guid();
    Peer().RefuseNextLogin();
    LogCapture log;
    DropLink();
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().IsWaitStart(); }));
    const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
    ASSERT_FALSE(errors.empty());
    for (const std::string& line : errors)
        EXPECT_EQ(line.find(c_Device), std::string::npos) << line;
    EXPECT_EQ(log.CountContaining("Lobby refused the re-login of role " + std::to_string(guid)), 1u);
}

}  // namespace
