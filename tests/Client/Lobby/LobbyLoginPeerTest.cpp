// The lobby client against the lobby test peer: log-ins that succeed, queue,
// time out and retry the role enter, a link that goes silent and the silent
// re-login after it, and malformed frames that cost nothing but themselves.
// The test thread plays the logic thread; the clock is frozen and moved by
// hand, so the time-outs and the heartbeat do not depend on the machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "LobbyLoginPeerFixture.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;
using namespace std::chrono_literals;

// Message ids as the peer reports them, used to pick frames out with Received and
// PumpUntilReceived. They are plain numbers not tied to JsonMessageID, so a change in the
// protocol's numbering has to be repeated here.
constexpr int c_VersionVerify = 1;
constexpr int c_DirectLogin = 86;
constexpr int c_RoleList = 34;
constexpr int c_CreateRole = 38;
constexpr int c_RoleEnter = 40;
constexpr int c_Heartbeat = 10;
constexpr int c_QueryQueue = 166;
constexpr int c_DeleteRole = 288;

TEST_F(LobbyLoginPeer, ALogInEntersTheAccountsFirstRoleAndItsCity)
{
    // The role has to exist before the log-in starts: with an empty role list the client would
    // create one, and the id sequence checked below would gain a c_CreateRole.
    std::uint64_t guid = Peer().AddRole(c_Device, 2, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    EXPECT_EQ(Lobby().Guid(), guid);
    EXPECT_TRUE(Lobby().IsConnected());
    // Entering the role also asks for its team (a group request, sent on the
    // tick the role comes in, so waited for here) and entering the city for
    // the role's position there (a game request, sent when it is).
    ASSERT_EQ(PumpUntilReceived(static_cast<int>(JsonMessageID::RequestGroupInfo)).size(), 1u);
    // Nothing here waits for the scene position request, so it may or may not have reached the
    // peer yet. Erasing both side requests leaves a sequence that does not depend on that timing.
    std::vector<int> ids = Peer().ReceivedIds();
    std::erase(ids, static_cast<int>(JsonMessageID::RequestChangeScenePosition));
    std::erase(ids, static_cast<int>(JsonMessageID::RequestGroupInfo));
    // Compares order as well as content: version, log-in, list, enter. The missing c_CreateRole
    // shows that the existing role was used.
    EXPECT_EQ(ids, (std::vector<int>{c_VersionVerify, c_DirectLogin, c_RoleList, c_RoleEnter}));
    std::vector<LobbyPeerProcess::ReceivedFrame> enter = Peer().Received(c_RoleEnter);
    ASSERT_EQ(enter.size(), 1u);
    // Fatal on purpose: the next line dereferences the same pointer.
    ASSERT_NE(LobbyPeerProcess::Body<Msg::Msg_CL_RoleEnter>(enter[0]), nullptr);
    EXPECT_EQ(LobbyPeerProcess::Body<Msg::Msg_CL_RoleEnter>(enter[0])->m_Guid(), guid);
    EXPECT_EQ(LogicPublished(), std::vector<std::string>{"ge_request_group_info/lobby()"});
    EXPECT_EQ(Lobby().CitySceneId(), 1);
    EXPECT_EQ(WorldSystem::Instance().Scenes().GetCurSceneId(), 1) << "the city scene is being entered";
    // The same fact seen from the peer's side, so the client's own state is not the sole witness.
    EXPECT_EQ(Peer().ClientCount().m_Entered, 1);
}

TEST_F(LobbyLoginPeer, AnAccountWithoutRolesCreatesOneAndEntersIt)
{
    // No role is added. StartLogin makes the first call to Peer() in this test, which also starts
    // the peer process.
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    std::vector<LobbyPeerProcess::ReceivedFrame> create = Peer().Received(c_CreateRole);
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(create[0].m_Json["m_HeroId"], 1);
    // rfind with position 0 can match only at the start, so this is a prefix test: "Player12"
    // gives 0, "MyPlayer" gives npos. The rest of the generated name is left open.
    EXPECT_EQ(create[0].m_Json["m_Nickname"].get<std::string>().rfind("Player", 0), 0u);
    const AccountInfo& account = LobbyClient::Instance().GetAccountInfo();
    ASSERT_EQ(account.Players.size(), 1u);
    EXPECT_EQ(Lobby().Guid(), account.Players[0]->m_Guid);
}

TEST_F(LobbyLoginPeer, AQueuedLogInAsksForTheCountUntilLetIn)
{
    Peer().AddRole(c_Device, 1, "Ann");
    // The count starts at 2: the first query brings it to 1, and the second is followed by the
    // log-in being let in.
    Peer().QueueNextLogin(2);
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().IsQueueing(); }));
    Seen();
    // The queries go every five seconds of the client's clock.
    AdvanceMs(LobbyLink::c_QueueQueryInterval - 1);
    // One millisecond short of the interval, the tick must send nothing. The single millisecond
    // added next makes the query due, so the two steps together pin the boundary.
    Step();
    EXPECT_TRUE(Peer().Received(c_QueryQueue).empty());
    AdvanceMs(1);
    Step();
    ASSERT_EQ(PumpUntilReceived(c_QueryQueue, 1).size(), 1u);
    // Waits on the client's count and not on the frame: the peer having received the query does
    // not mean that its answer has been handled here.
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().QueueingCount() == 1; }));
    // While the count is above 0 the prompt shows it once a second.
    Seen();
    // The prompt comes from the client's own tick and needs no answer from the peer, so one Step
    // is enough to see it.
    AdvanceMs(LobbyLink::c_QueuePromptInterval);
    Step();
    EXPECT_EQ(Seen().size(), 1u) << "one prompt";
    // A full query interval on top of the prompt interval already passed, so the second query is
    // certainly due. The clock then stands still, which keeps a third from falling due while the
    // test pumps.
    AdvanceMs(LobbyLink::c_QueueQueryInterval);
    Step();
    ASSERT_EQ(PumpUntilReceived(c_QueryQueue, 2).size(), 2u);
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    EXPECT_FALSE(Lobby().Link().IsQueueing());
    EXPECT_EQ(Lobby().Link().QueueingCount(), 0);
    std::vector<std::string> seen = Seen();
    EXPECT_NE(std::find(seen.begin(), seen.end(), R"(ge_login_result/lobby(0, "pilot-7"))"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ge_enter_result/lobby(0)"), seen.end());
    // The peer lets the queued log-in through on the original request; a second c_DirectLogin
    // would mean that the client had started over.
    EXPECT_EQ(Peer().Received(c_DirectLogin).size(), 1u) << "let in without asking again";
}

TEST_F(LobbyLoginPeer, AnUnansweredLogInTimesOutAndStops)
{
    Peer().SilenceNextLogin();
    StartLogin();
    // The clock may move only once the log-in frame is out. Moved earlier, it could run out a
    // different stage of the connection than the unanswered log-in.
    ASSERT_EQ(PumpUntilReceived(c_DirectLogin).size(), 1u);
    AdvanceMs(LobbyLink::c_LoginTimeout - 1);
    Step();
    // Nothing earlier in this test reads Published, so this covers the whole log-in so far and not
    // just the last tick.
    EXPECT_TRUE(Published().empty());
    AdvanceMs(1);
    // No Step is needed after the last millisecond, because the pumping itself ticks the client.
    ASSERT_TRUE(PumpUntilPublished("ge_login_timeout/lobby()"));
    EXPECT_TRUE(Lobby().Link().IsWaitStart());
    EXPECT_FALSE(Lobby().IsConnected());
    // The peer notices the closed link in its own time, so its answer is waited for. With one
    // client in play the same question is answered "clients 1 1 1".
    EXPECT_TRUE(Peer().WaitForAnswer("clients", "clients 0 0 0"));
}

TEST_F(LobbyLoginPeer, ARefusedLogInIsPublishedAndEntersNothing)
{
    Peer().RefuseNextLogin();
    StartLogin();
    // The first argument is the result code: 3 for a refusal here, where an accepted log-in gives
    // 0 and a queued one gives 6.
    ASSERT_TRUE(PumpUntilPublished(R"(ge_login_result/lobby(3, "pilot-7"))"));
    EXPECT_FALSE(Lobby().HasLoggedOn());
    EXPECT_TRUE(Peer().Received(c_RoleList).empty());
    // Quitting logs out no account that never logged in (the peer would refuse it).
    Lobby().QuitClient();
    // 31 is the account's log-out, the last id that the quitting test expects from a client that
    // did log in.
    EXPECT_TRUE(Peer().Received(31).empty());
}

// A front end that chooses the role: the role list comes alone, a create
// enters the new role (the last of the list, not the first), and waiting
// or refusal shows no prompt of the lobby client's own.
TEST_F(LobbyLoginPeer, AFrontEndThatChoosesTheRoleGetsTheListAloneAndEntersTheRoleItCreates)
{
    Peer().AddRole(c_Device, 2, "Ann");
    // Has to be set before the role list arrives, since that is the moment when the automatic step
    // would enter or create a role.
    Lobby().Link().OnFrontendChoosesRole(true);
    StartLogin();
    ASSERT_TRUE(PumpUntilPublished(R"(ge_rolelist_result/lobby(true))"));
    // An absence cannot be waited for with a condition, so real time is allowed for a wrongly sent
    // create or enter to reach the peer.
    PumpFor(100ms);
    EXPECT_TRUE(Peer().Received(c_CreateRole).empty());
    EXPECT_TRUE(Peer().Received(c_RoleEnter).empty());
    EXPECT_FALSE(Lobby().HasLoggedOn()) << "no role entered by itself";

    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateRole, 3, "Bea");
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    const AccountInfo& account = LobbyClient::Instance().GetAccountInfo();
    // Ann is first and Bea second, so a client that entered Players[0] after the create would fail
    // the guid check below.
    ASSERT_EQ(account.Players.size(), 2u);
    EXPECT_EQ(account.Players[1]->m_Nickname, "Bea");
    EXPECT_EQ(Lobby().Guid(), account.Players[1]->m_Guid) << "the created role entered";
}

TEST_F(LobbyLoginPeer, ADeletedRoleIsGoneFromTheListTheFrontEndAsksForAfterIt)
{
    // Asked for before the log-in, the list is not sent.
    Lobby().Link().OnRequestRoleList();
    Peer().AddRole(c_Device, 2, "Ann");
    Peer().AddRole(c_Device, 3, "Bea");
    Lobby().Link().OnFrontendChoosesRole(true);
    StartLogin();
    ASSERT_TRUE(PumpUntilPublished(R"(ge_rolelist_result/lobby(true))"));
    ASSERT_EQ(LobbyClient::Instance().GetAccountInfo().Players.size(), 2u);
    // One list, the log-in's own: the request made before the log-in was neither sent nor kept for
    // later.
    EXPECT_EQ(Peer().Received(c_RoleList).size(), 1u);
    // PumpUntilPublished leaves what it found in m_Seen. Without this call the wait for the second
    // list would be satisfied at once by the first list's entry.
    Seen();

    LogicSystem::PublishLogicEvent(LogicTopics::GeDeleteRole, 3, "Bea");
    // The delete waits in the logic queue, while OnRequestRoleList is a direct call. Running the
    // queue first puts the delete ahead of the list request; otherwise the list could still hold
    // Bea.
    RunLogic();
    Lobby().Link().OnRequestRoleList();
    std::vector<LobbyPeerProcess::ReceivedFrame> deleted = PumpUntilReceived(c_DeleteRole);
    ASSERT_EQ(deleted.size(), 1u);
    // value() falls back to "" or 0 when the key is absent, so a missing field fails the
    // expectation instead of throwing.
    EXPECT_EQ(deleted[0].m_Json.value("m_Nickname", ""), "Bea");
    EXPECT_EQ(deleted[0].m_Json.value("m_HeroId", 0), 3);
    ASSERT_TRUE(PumpUntilPublished(R"(ge_rolelist_result/lobby(true))"));
    const AccountInfo& account = LobbyClient::Instance().GetAccountInfo();
    ASSERT_EQ(account.Players.size(), 1u);
    EXPECT_EQ(account.Players[0]->m_Nickname, "Ann");
    EXPECT_EQ(Peer().Received(c_RoleList).size(), 2u);
    EXPECT_TRUE(Peer().Received(c_RoleEnter).empty());
}

TEST_F(LobbyLoginPeer, AFrontEndThatChoosesTheRoleShowsTheLogInMessagesItself)
{
    for (bool chooses : {false, true}) {
        SCOPED_TRACE(chooses ? "the front end chooses" : "the automatic step");
        // Both passes share one peer and one client, so the client's link is put back to its start
        // before each log-in.
        Lobby().Reset();
        // The refusal covers one log-in, so each pass has to arm it again.
        Peer().RefuseNextLogin();
        Lobby().Link().OnFrontendChoosesRole(chooses);
        StartLogin();
        ASSERT_TRUE(PumpUntilPublished(R"(ge_login_result/lobby(3, "pilot-7"))"));
        // Gives a prompt published after the result time to show up, so that the count of 0 means
        // something.
        PumpFor(100ms);
        // Seen also empties m_Seen. Otherwise the second pass would find the first pass's refusal
        // there and stop waiting before its own arrived.
        std::vector<std::string> seen = Seen();
        const auto prompts = std::count_if(seen.begin(), seen.end(),
                                           [](const std::string& p) { return p.rfind("ge_highlight_prompt", 0) == 0; });
        EXPECT_EQ(prompts, chooses ? 0 : 1) << ::testing::PrintToString(seen);
    }
}

TEST_F(LobbyLoginPeer, ARoleEnterAskedToWaitIsSentAgainTwoSecondsLater)
{
    std::uint64_t guid = Peer().AddRole(c_Device, 3, "Ann");
    Peer().DelayNextRoleEnter();
    // Created before the log-in so that it catches the wait message, which is the sign used below
    // that the peer's answer has been handled.
    LogCapture log;
    StartLogin();
    ASSERT_EQ(PumpUntilReceived(c_RoleEnter).size(), 1u);
    // The wait answer arrives; nothing is published and the logic thread
    // goes on ticking meanwhile.
    ASSERT_TRUE(PumpUntil([&] { return log.CountContaining("asked to wait") == 1; }));
    // The delay is measured on the frozen clock: twenty ticks at one millisecond short must not
    // send the enter again, however often the logic thread runs.
    AdvanceMs(LobbyLink::c_RoleEnterRetryDelay - 1);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(Peer().Received(c_RoleEnter).size(), 1u);
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    std::vector<LobbyPeerProcess::ReceivedFrame> enters = Peer().Received(c_RoleEnter);
    ASSERT_EQ(enters.size(), 2u);
    EXPECT_EQ(LobbyPeerProcess::Body<Msg::Msg_CL_RoleEnter>(enters[1])->m_Guid(), guid);
    std::vector<std::string> seen = Seen();
    // Two counts work together: exactly one result with code 0, and exactly one enter result of
    // whatever code, so a published wait answer would raise the second to 2.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "ge_enter_result/lobby(0)"), 1);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& p) { return p.rfind("ge_enter_result", 0) == 0; }),
              1)
        << "the wait answer is not published";
}

TEST_F(LobbyLoginPeer, ASilentLinkIsNoticedByTheHeartbeatAndTheRoleReEnteredSilently)
{
    std::uint64_t guid = Peer().AddRole(c_Device, 1, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    Seen();
    LogicPublished();
    // The count grows with a new connection, so an equal value later proves the same link and a
    // greater one proves a reconnect.
    const std::uint64_t firstConnection = Lobby().Link().ConnectionCount();

    // Heartbeats are answered while the link lives.
    AdvanceMs(LobbyLink::c_HeartbeatInterval);
    Step();
    ASSERT_EQ(PumpUntilReceived(c_Heartbeat).size(), 1u);
    EXPECT_EQ(Peer().Received(c_Heartbeat)[0].m_Json["m_Guid"], guid);
    // Lets the heartbeat's answer come back and be handled before the peer is stalled.
    PumpFor(200ms);
    EXPECT_EQ(Lobby().Link().ConnectionCount(), firstConnection);

    // The lobby goes silent: the heartbeat time-out closes the link.
    Peer().Stall(1500ms);
    // The stall lasts in real time while the clock jumps past the time-out at once, so the next
    // tick finds the link overdue without the test having to wait for it.
    AdvanceMs(LobbyLink::c_HeartbeatTimeout + 1);
    Step();
    EXPECT_FALSE(Lobby().IsConnected());
    // Entered() is false while this holds, so the wait for Entered() further down cannot be
    // satisfied by the log-in made before the link was lost.
    EXPECT_TRUE(Lobby().IsLogining());
    EXPECT_TRUE(Lobby().HasLoggedOn()) << "the role is still in play";
    // The first reconnection goes at once; the rest back off.
    AdvanceMs(1);
    // The peer may still be stalled; its 1.5 seconds fit well within the ten that PumpUntil
    // allows.
    ASSERT_TRUE(PumpUntil([&] { return Lobby().IsConnected(); }));
    EXPECT_GT(Lobby().Link().ConnectionCount(), firstConnection);
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    EXPECT_EQ(Lobby().Guid(), guid);
    EXPECT_TRUE(Seen().empty()) << "the re-login publishes nothing";
    // The new session logged in with the same account and entered the same role.
    std::vector<LobbyPeerProcess::ReceivedFrame> enters = Peer().Received(c_RoleEnter);
    ASSERT_EQ(enters.size(), 2u);
    // Different sessions show that the second enter came over a new connection and was not a
    // repeat on the old one.
    EXPECT_NE(enters[1].m_Session, enters[0].m_Session);
    EXPECT_EQ(LobbyPeerProcess::Body<Msg::Msg_CL_RoleEnter>(enters[1])->m_Guid(), guid);
    EXPECT_TRUE(Peer().Received(c_RoleList).size() == 1u) << "no second role list";
    EXPECT_TRUE(Peer().WaitForAnswer("clients", "clients 1 1 1"));
}

TEST_F(LobbyLoginPeer, ADroppedConnectionIsReEnteredSilently)
{
    std::uint64_t guid = Peer().AddRole(c_Device, 1, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    Seen();
    Peer().Drop();
    // Right after the drop the client still counts as entered, so the loss has to be seen first;
    // otherwise the wait below could pass on the old state.
    ASSERT_TRUE(PumpUntilLost());
    AdvanceMs(1);
    ASSERT_TRUE(PumpUntil([&] { return Lobby().IsConnected() && Entered(); }));
    EXPECT_EQ(Lobby().Guid(), guid);
    EXPECT_TRUE(Seen().empty());
    // One enter from the log-in and one from the reconnect.
    EXPECT_EQ(Peer().Received(c_RoleEnter).size(), 2u);
}

TEST_F(LobbyLoginPeer, AnUnreachableLobbyIsRetriedWithABackOffAndThenGivenUp)
{
    Peer().AddRole(c_Device, 1, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    Seen();
    // As the waits below show, 100 ms is the first back-off, which then doubles, and 3 is the
    // number of attempts made before giving up.
    Lobby().Link().SetReconnect(100, 400, 3);
    Lobby().Link().SetReconnectJitter(0, 1);  // the plain back-off
    // From here on the test must not call Peer(), which would start a new process. TearDown skips
    // its check for refused requests when there is no peer.
    m_Peer.reset();                           // the lobby is gone
    ASSERT_TRUE(PumpUntilLost());
    // Attempt 1 at once, 2 after 100 ms, 3 after 200 ms; each fails.
    const std::int64_t waits[] = {1, 100, 200};
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // For attempt 2 the clock moves 99 ms and the counter must still read 1; one more
        // millisecond brings it to 2. For attempt 1 the first move is 0 ms.
        AdvanceMs(waits[attempt - 1] - 1);
        Step();
        EXPECT_EQ(Lobby().Link().ReconnectAttempts(), attempt - 1) << "attempt " << attempt << " not yet";
        AdvanceMs(1);
        // The attempt is first seen to start and then seen to fail. The clock stands still in
        // between, so the time a connection takes to fail does not eat into the next delay.
        ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().ReconnectAttempts() == attempt; }));
        // Wait until this attempt has failed.
        ASSERT_TRUE(PumpUntil([&] { return !Lobby().Link().IsConnecting(); }));
    }
    // After the third failure no fourth attempt follows. The link gives up with the same topic as
    // an unanswered log-in, and the role is no longer in play.
    AdvanceMs(400);
    ASSERT_TRUE(PumpUntilPublished("ge_login_timeout/lobby()"));
    EXPECT_TRUE(Lobby().Link().IsWaitStart());
    EXPECT_FALSE(Lobby().HasLoggedOn());
}

TEST_F(LobbyLoginPeer, MalformedFramesAreDroppedAndTheConnectionKept)
{
    std::uint64_t guid = Peer().AddRole(c_Device, 1, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    Seen();
    const std::uint64_t connection = Lobby().Link().ConnectionCount();
    LogCapture log;
    // Each pass spoils the answer to one heartbeat in a different way, then moves the clock one
    // interval so that the heartbeat is sent.
    for (const char* kind : {"json", "body", "id"}) {
        Peer().AnswerMalformed(c_Heartbeat, kind);
        AdvanceMs(LobbyLink::c_HeartbeatInterval);
        Step();
    }
    Peer().Push("not a frame");
    // This body is a readable success answer naming guid 1. Taken at face value it would replace
    // the session's guid, which is compared below.
    Peer().Push("41|{\"m_Result\":0,\"m_Guid\":1}|////");
    Peer().Push("8|[1,2]");
    // Let them arrive and be handled, then check the link still answers.
    PumpFor(200ms);
    EXPECT_TRUE(Lobby().IsConnected());
    EXPECT_EQ(Lobby().Link().ConnectionCount(), connection);
    EXPECT_EQ(Lobby().Guid(), guid) << "a role-enter answer nobody asked for changes nothing";
    EXPECT_TRUE(Entered());
    EXPECT_TRUE(Seen().empty());
    // A lower bound, so the test does not rest on exactly which of the bad frames are logged under
    // this name.
    EXPECT_GE(log.CountContaining("DecodeJsonMessage"), 4u);
    // The peer has recorded the earlier heartbeats too. Forgetting them makes the count of 1 below
    // stand for a heartbeat sent after the bad frames.
    Peer().Clear();
    AdvanceMs(LobbyLink::c_HeartbeatInterval);
    Step();
    EXPECT_EQ(PumpUntilReceived(c_Heartbeat).size(), 1u);
    EXPECT_TRUE(Lobby().IsConnected());
}

TEST_F(LobbyLoginPeer, QuittingLogsOutTheRoleAndTheAccountAndCloses)
{
    Peer().AddRole(c_Device, 1, "Ann");
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
    // Quitting takes effect within the call: the state is checked straight afterwards without
    // pumping.
    Lobby().QuitClient();
    EXPECT_FALSE(Lobby().IsConnected());
    EXPECT_TRUE(Lobby().Link().IsWaitStart());
    EXPECT_FALSE(Lobby().HasLoggedOn());
    std::vector<int> ids = Peer().ReceivedIds();
    // Guards the next line, where end() - 2 would be undefined on a shorter list. Just the tail is
    // compared, since the ids before it belong to the log-in; the role's 12 comes before the
    // account's 31.
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(std::vector<int>(ids.end() - 2, ids.end()), (std::vector<int>{12, 31}));
}

TEST_F(LobbyLoginPeer, ARefusedVersionStopsTheLogIn)
{
    Peer().RefuseVersion();
    LogCapture log;
    StartLogin();
    ASSERT_TRUE(PumpUntil([&] { return Lobby().Link().IsWaitStart(); }));
    EXPECT_FALSE(Lobby().HasLoggedOn());
    EXPECT_TRUE(Peer().Received(c_DirectLogin).empty());
    // "1.0" is the version that StartLogin publishes with the device info.
    EXPECT_EQ(log.CountContaining("Lobby refused client version 1.0"), 1u);
}

// Every log-in topic the client publishes, with its group and arguments, in
// the order a window sees them.
TEST_F(LobbyLoginPeer, EachLogInTopicIsPublishedWithItsGroupAndArguments)
{
    // One scenario: setup arms a fresh peer, act drives the client, and pumping stops at the first
    // publication that until matches. until therefore has to match the last entry of expected, or
    // the later ones could be missed.
    struct Row {
        const char* name;
        std::function<void(LobbyPeerProcess&)> setup;
        std::function<void()> act;
        std::string until;                  // a regular expression
        std::vector<std::string> expected;  // regular expressions, in order
    };
    auto login = [this] { StartLogin(); };
    // Builds an act that enters a role first and then runs the given step. The step is captured by
    // value because the row runs after this call has returned. Seen() drops the topics of
    // entering, so expected lists what the step itself caused. A failed ASSERT leaves just the
    // inner lambda, not the test.
    auto afterEntering = [this](std::function<void()> then) {
        return [this, then] {
            StartLogin();
            ASSERT_TRUE(PumpUntil([&] { return Entered(); }));
            Seen();
            then();
        };
    };
    // These are regular expressions, so the parentheses of the published text are escaped;
    // unescaped they would form a group and not match the literal characters.
    const std::string loggedIn = R"(ge_login_result/lobby\(0, "pilot-7"\))";
    const std::string listed = R"(ge_rolelist_result/lobby\(true\))";
    const std::vector<Row> rows = {
        {"a role entered",
         [](LobbyPeerProcess& p) { p.AddRole(c_Device, 2, "Ann"); },
         login,
         R"(ge_roleEnter_result.*)",
         {loggedIn, listed, R"(ge_role_enter_log/log\("pilot-7", 3, "Ann", [0-9]+u, 1, "pilot-7"\))",
          R"(ge_enter_result/lobby\(0\))", R"(ge_roleEnter_result/lobby\(\))"}},
        {"a role made first",
         [](LobbyPeerProcess&) {},
         login,
         R"(ge_roleEnter_result.*)",
         {loggedIn, listed, R"(ge_role_enter_log/log\("pilot-7", 3, "Player[0-9]+", [0-9]+u, 1, "pilot-7"\))",
          R"(ge_enter_result/lobby\(0\))", R"(ge_roleEnter_result/lobby\(\))"}},
        {"refused",
         [](LobbyPeerProcess& p) { p.RefuseNextLogin(); },
         login,
         R"(ge_login_result.*)",
         {R"(ge_highlight_prompt/ui\(.*\))", R"(ge_login_result/lobby\(3, "pilot-7"\))"}},
        {"queued",
         [](LobbyPeerProcess& p) { p.QueueNextLogin(3); },
         login,
         R"(ge_login_result.*)",
         {R"(ge_highlight_prompt/ui\(.*\))", R"(ge_login_result/lobby\(6, "pilot-7"\))"}},
        {"timed out",
         [](LobbyPeerProcess& p) { p.SilenceNextLogin(); },
         [this] {
             // The wait comes before the clock moves for the same reason as in the time-out test;
             // the tick that notices the time-out comes from the row loop's pumping.
             StartLogin();
             ASSERT_EQ(PumpUntilReceived(c_DirectLogin).size(), 1u);
             AdvanceMs(LobbyLink::c_LoginTimeout);
         },
         R"(ge_login_timeout.*)",
         {R"(ge_login_timeout/lobby\(\))"}},
        {"role enter failed",
         [](LobbyPeerProcess& p) {
             // A role is needed for the enter to be tried at all. The failure gives code 2, and
             // ge_role_enter_log, which precedes the enter result on success, is absent from the
             // expected list.
             p.AddRole(c_Device, 2, "Ann");
             p.FailNextRoleEnter();
         },
         login,
         R"(ge_enter_result.*)",
         {loggedIn, listed, R"(ge_enter_result/lobby\(2\))"}},
        {"nicknames",
         [](LobbyPeerProcess& p) { p.AddRole(c_Device, 2, "Ann"); },
         afterEntering([] { LogicSystem::PublishLogicEvent(LogicTopics::GeCreateNickname); }),
         R"(ge_nickname_result.*)",
         {R"(ge_nickname_result/lobby\(\["[^"]+","[^"]+","[^"]+"\]\))"}},
        {"a role not made",
         [](LobbyPeerProcess& p) { p.AddRole(c_Device, 2, "Ann"); },
         afterEntering([] { LogicSystem::PublishLogicEvent(LogicTopics::GeCreateRole, 9, "Zed"); }),
         R"(ge_createhero_result.*)",
         {R"(ge_createhero_result/lobby\(false\))"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The client, the world and the peer outlive a row, so each is reset, and the next Peer()
        // starts a process without the previous row's roles or settings. Seen() comes last to drop
        // whatever the resets themselves published.
        Lobby().Reset();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        m_Peer.reset();
        Seen();
        row.setup(Peer());
        row.act();
        std::regex until(row.until);
        // PumpUntilPublished compares for equality, which does not work for generated names and
        // guids, so the gathering is repeated here with a pattern. regex_match has to cover the
        // whole entry, hence the trailing .* in until.
        ASSERT_TRUE(PumpUntil([&] {
            for (const std::string& p : Published())
                m_Seen.push_back(p);
            return std::any_of(m_Seen.begin(), m_Seen.end(),
                               [&](const std::string& p) { return std::regex_match(p, until); });
        })) << ::testing::PrintToString(m_Seen);
        std::vector<std::string> seen = Seen();
        // Fatal, because the loop below indexes expected by the position in seen. The equal size
        // also rules out extra topics.
        ASSERT_EQ(seen.size(), row.expected.size()) << ::testing::PrintToString(seen);
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_TRUE(std::regex_match(seen[i], std::regex(row.expected[i]))) << seen[i];
        // Checked for each row because the peer is replaced between rows; TearDown sees just the
        // last one.
        EXPECT_EQ(Peer().Rejected(), 0);
    }
}

}  // namespace
