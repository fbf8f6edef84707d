// The lobby server test peer itself, driven by a bare WebSocket client: the
// log-in answers, the role body, the identity check and every control.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyPeerProcess.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Platform/Net/WebSocketClient.h"

namespace {

namespace Msg = MerrowgateMessage;
using nlohmann::json;
using namespace std::chrono_literals;

// LogIn and Enter take this account by default, so a test that seeds roles with AddRole has to
// seed them under it, or name its own account in both calls.
const std::string c_Account = "pilot-7";

// A lobby connection that keeps every text frame it receives.
class PeerClient {
public:
    // Both handlers are set before Open, so a frame or a close that comes right after the
    // connection opens is still recorded. The wait polls every 2 ms and gives up after 10 s
    // without an error: a failed connection shows only in IsOpen, or later as a missing answer.
    explicit PeerClient(const std::string& url)
        : m_Socket(url)
    {
        // Frames are queued as raw text and decoded only when a test takes them, so malformed ones
        // can be compared as they came. m_Lock guards m_Frames and m_Closed, and m_Arrived serves
        // both: NextText and WaitClosed each wake on any event and test their own condition.
        m_Socket.OnMessage([this](const std::string& text) {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Frames.push_back(text);
            m_Arrived.notify_all();
        });
        m_Socket.OnClosed([this](const Net::CloseStatus&) {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Closed = true;
            m_Arrived.notify_all();
        });
        m_Socket.Open();
        auto until = std::chrono::steady_clock::now() + 10s;
        while (!m_Socket.IsOpen() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(2ms);
    }
    // Members are destroyed in reverse order, which would take the lock, the condition and the
    // queue away before m_Socket, while its handlers still refer to them through this. The
    // connection is therefore closed here, while all of them exist.
    ~PeerClient() { m_Socket.CloseAndWait(); }

    bool IsOpen() const { return m_Socket.IsOpen(); }
    void SendText(const std::string& text) { m_Socket.SendText(text); }
    void Send(const JsonMessage& msg) { SendText(JsonMessageDispatcher::BuildNodeMessage(msg)); }
    // Builds a frame with a JSON part only. A request that needs a protobuf body, such as the role
    // enter, goes through the JsonMessage overload instead.
    void Send(int id, json data)
    {
        JsonMessage msg(id);
        msg.m_JsonData = std::move(data);
        Send(msg);
    }

    // The next frame received, as text; nothing within the time-out.
    std::optional<std::string> NextText(std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        // The condition is tested before any waiting, so a frame that arrived earlier is returned
        // at once, and frames come out in the order of arrival. A test that leaves an answer
        // unread will therefore get that one when it asks for the next.
        if (!m_Arrived.wait_for(lock, timeout, [&] { return !m_Frames.empty(); }))
            return std::nullopt;
        std::string text = std::move(m_Frames.front());
        m_Frames.pop_front();
        return text;
    }
    // The next frame, decoded with the result classes of the peer's answers.
    std::optional<JsonMessage> Next(std::chrono::milliseconds timeout = 5s)
    {
        std::optional<std::string> text = NextText(timeout);
        if (!text)
            return std::nullopt;
        return Decoder().DecodeJsonMessage(*text);
    }
    // Looks only at m_Closed and takes nothing from the queue, so frames received before the close
    // can still be read afterwards.
    bool WaitClosed(std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        return m_Arrived.wait_for(lock, timeout, [&] { return m_Closed; });
    }

    // Version check, log-in and the answer to it.
    json LogIn(const std::string& account = c_Account, std::chrono::milliseconds timeout = 5s)
    {
        Send(1, {{"m_Version", "1.0.0"}, {"m_System", "test"}});
        auto version = Next();
        // Only the id of the version answer is checked, not its m_Result, so a refused version
        // would still go on to the log-in. The test of a refused version sends request 1 itself
        // for this reason.
        if (!version || version->m_ID != 7)
            return nullptr;
        Send(86, {{"m_Account", account}, {"m_LoginServerId", 1}, {"m_DeviceId", "device-1"}});
        // The caller's time-out covers this answer alone; the version answer before it has the
        // default 5 s. Any log-in result is handed back, refusals included, while null means no
        // answer or one with another id. Indexing that null with "m_Result" gives null again, so a
        // comparison with 0 fails instead of throwing.
        auto login = Next(timeout);
        return login && login->m_ID == 8 ? login->m_JsonData : json(nullptr);
    }
    // Enters the role; the role-enter answer.
    std::optional<JsonMessage> Enter(std::uint64_t guid, const std::string& account = c_Account,
                                     std::chrono::milliseconds timeout = 5s)
    {
        // The account travels in the JSON part and the guid only in the protobuf body. The answer
        // is returned whatever its id or result, and is empty on a time-out, so a caller that uses
        // -> directly counts on an answer coming.
        JsonMessage msg(40);
        msg.m_JsonData["m_Account"] = account;
        auto body = std::make_unique<Msg::Msg_CL_RoleEnter>();
        body->set_m_Guid(guid);
        msg.m_ProtoData = std::move(body);
        Send(msg);
        return Next(timeout);
    }

    // The result classes of the peer's answers.
    static const JsonMessageDispatcher& Decoder()
    {
        // Built once, on first use, and shared by all clients. The handlers are empty because only
        // the body class matters: the tests cast m_ProtoData to these three classes. A test that
        // reads the body of another answer has to register its id and class here first.
        static const JsonMessageDispatcher s_Decoder = [] {
            JsonMessageDispatcher d;
            d.Init();
            d.RegisterMessageHandler(35, &typeid(Msg::Msg_LC_RoleListResult), {});
            d.RegisterMessageHandler(41, &typeid(Msg::Msg_LC_RoleEnterResult), {});
            d.RegisterMessageHandler(167, &typeid(Msg::Msg_LC_QueueingCountResult), {});
            return d;
        }();
        return s_Decoder;
    }

private:
    Net::WebSocketClient m_Socket;
    std::mutex m_Lock;
    std::condition_variable m_Arrived;
    std::deque<std::string> m_Frames;
    bool m_Closed = false;
};

class LobbyPeer : public ::testing::Test {
protected:
    // googletest makes a new fixture for each test, so every test starts with its own peer
    // process: no roles, an empty record, a rejected count of 0 and no control left over from
    // another test. Clients are locals of the test body and so are gone before the peer is.
    LobbyPeerProcess peer;
};

TEST_F(LobbyPeer, ProgramDescribesItselfAndRefusesUnknownArguments)
{
    std::string path = CLIENT_LOBBYPEER_PATH;
    // std::system returns 0 only when the command ended with success, so the two calls below need
    // just a non-zero status. The redirections rely on a POSIX shell.
    EXPECT_EQ(std::system((path + " --help > /dev/null").c_str()), 0);
    EXPECT_NE(std::system((path + " --no-such-flag 2> /dev/null").c_str()), 0);
    EXPECT_NE(std::system((path + " --role broken 2> /dev/null").c_str()), 0);
}

TEST_F(LobbyPeer, LogsInCreatesAndEntersARoleWithItsFullBody)
{
    PeerClient client(peer.Url());
    ASSERT_TRUE(client.IsOpen());
    json login = client.LogIn();
    EXPECT_EQ(login, json({{"m_Result", 0}, {"m_Account", c_Account}}));

    // A new account has no role.
    client.Send(34, {{"m_Account", c_Account}});
    auto list = client.Next();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->m_ID, 35);
    EXPECT_EQ(list->m_JsonData["m_Result"], 0);
    auto* roles = dynamic_cast<Msg::Msg_LC_RoleListResult*>(list->m_ProtoData.get());
    ASSERT_NE(roles, nullptr);
    EXPECT_TRUE(roles->m_UserInfos().empty());

    client.Send(36, {{"m_Account", c_Account}});
    auto names = client.Next();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->m_ID, 37);
    ASSERT_TRUE(names->m_JsonData["m_Nicknames"].is_array());
    EXPECT_EQ(names->m_JsonData["m_Nicknames"].size(), 3u);

    client.Send(38, {{"m_Account", c_Account}, {"m_HeroId", 2}, {"m_Nickname", "Nightowl"}});
    auto created = client.Next();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->m_ID, 39);
    EXPECT_EQ(created->m_JsonData["m_Result"], 0);
    json info = created->m_JsonData["m_UserInfo"];
    EXPECT_EQ(info["m_Nickname"], "Nightowl");
    EXPECT_EQ(info["m_HeroId"], 2);
    EXPECT_EQ(info["m_Level"], 1);
    // The guid is taken from the create answer and then has to come back unchanged in the role
    // list, in both parts of the enter answer and in the peer's record. Reading it as 64 bits
    // matters, since a narrower type would cut it.
    std::uint64_t guid = info["m_UserGuid"].get<std::uint64_t>();
    EXPECT_GT(guid, 0xFFFFFFFFull);  // beyond 32 bits, as the lobby's guids are

    // The same nickname again is refused.
    client.Send(38, {{"m_Account", c_Account}, {"m_HeroId", 1}, {"m_Nickname", "Nightowl"}});
    auto taken = client.Next();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->m_JsonData["m_Result"], 1);

    client.Send(34, {{"m_Account", c_Account}});
    list = client.Next();
    ASSERT_TRUE(list);
    roles = dynamic_cast<Msg::Msg_LC_RoleListResult*>(list->m_ProtoData.get());
    ASSERT_NE(roles, nullptr);
    // Two creates were sent, and a single role here shows that the refused one left nothing
    // behind.
    ASSERT_EQ(roles->m_UserInfos().size(), 1u);
    EXPECT_EQ(roles->m_UserInfos()[0].m_UserGuid(), guid);
    EXPECT_EQ(roles->m_UserInfos()[0].m_Nickname(), "Nightowl");

    auto entered = client.Enter(guid);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->m_ID, 41);
    EXPECT_EQ(entered->m_JsonData["m_Result"], 0);
    EXPECT_EQ(entered->m_JsonData["m_Guid"].get<std::uint64_t>(), guid);
    // The cast gives null when the answer has no body or one of another class, so it also checks
    // that id 41 was decoded with the class registered in Decoder.
    auto* role = dynamic_cast<Msg::Msg_LC_RoleEnterResult*>(entered->m_ProtoData.get());
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->m_Guid(), guid);
    EXPECT_EQ(role->m_Nickname(), "Nightowl");
    EXPECT_EQ(role->m_HeroId(), 2);
    EXPECT_EQ(role->m_CitySceneId(), 1);
    ASSERT_TRUE(role->m_BattleRobots());
    EXPECT_EQ(role->m_BattleRobots()->m_Robots().size(), 2u);
    EXPECT_FALSE(role->m_BattleRobots()->m_Robots()[0].Equips().empty());
    ASSERT_TRUE(role->m_DepotRobots());
    EXPECT_EQ(role->m_DepotRobots()->m_Robots().size(), 1u);
    EXPECT_FALSE(role->m_BagItems().empty());
    EXPECT_EQ(role->m_SkillInfo().size(), 3u);  // the rogue's skills
    EXPECT_FALSE(role->m_Missions().empty());
    EXPECT_EQ(role->m_Friends().size(), 2u);
    ASSERT_EQ(role->m_Partners().size(), 1u);
    EXPECT_EQ(role->m_ActivePartnerId(), role->m_Partners()[0].m_Id());
    ASSERT_TRUE(role->m_NewbieFlag());
    EXPECT_FALSE(role->m_NewbieFlag()->empty());
    ASSERT_TRUE(role->m_NewbieActionFlag());

    JsonMessage beat(10);
    JsonDataExtensions::Set(beat.m_JsonData, "m_Guid", guid);
    client.Send(beat);
    auto answer = client.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->m_ID, 11);
    EXPECT_GT(answer->m_JsonData["m_Time"].get<std::int64_t>(), 0);
    EXPECT_EQ(peer.Rejected(), 0);

    // The record keeps every frame in order, with the JSON and the body.
    EXPECT_EQ(peer.ReceivedIds(), (std::vector<int>{1, 86, 34, 36, 38, 38, 34, 40, 10}));
    // The record splits a frame into its parts: the JSON holds just the account, and the guid
    // shows in the body text under its field name because the peer knows the class of request 40.
    // The session is 1 as this is the first connection to the peer.
    auto enters = peer.Received(40);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].m_Session, 1);
    EXPECT_EQ(enters[0].m_Json, json({{"m_Account", c_Account}}));
    EXPECT_EQ(enters[0].m_BodyText, "m_Guid: " + std::to_string(guid));
    auto enterBody = LobbyPeerProcess::Body<Msg::Msg_CL_RoleEnter>(enters[0]);
    ASSERT_NE(enterBody, nullptr);
    EXPECT_EQ(enterBody->m_Guid(), guid);
    auto clients = peer.ClientCount();
    EXPECT_EQ(clients.m_Connected, 1);
    EXPECT_EQ(clients.m_LoggedIn, 1);
    EXPECT_EQ(clients.m_Entered, 1);
}

TEST_F(LobbyPeer, RefusesRequestsThatAreNotTheSessionsRoleOrAccount)
{
    std::uint64_t mine = peer.AddRole(c_Account, 1, "Anvil");
    std::uint64_t other = peer.AddRole("someone-else", 3, "Ember");
    PeerClient client(peer.Url());
    ASSERT_EQ(client.LogIn()["m_Result"], 0);

    // Another account's role does not enter.
    auto refused = client.Enter(other);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->m_JsonData["m_Result"], 2);
    // Another account's role list is not shown.
    client.Send(34, {{"m_Account", "someone-else"}});
    EXPECT_FALSE(client.NextText(300ms));
    // The peer refuses in two ways. The enter of a foreign role was answered with code 2 and not
    // counted, while the role list of a foreign account got silence and was counted, so the count
    // is 1 after both.
    EXPECT_EQ(peer.Rejected(), 1);

    ASSERT_EQ(client.Enter(mine)->m_JsonData["m_Result"], 0);
    // Sets a fixed answer for request 42, so that in the rows below only the identity check
    // decides whether it is sent. The guid has to be present, a number and equal to the entered
    // role's.
    peer.Reply(42, "43|{\"m_Result\":0}");
    struct Row {
        const char* name;
        json data;
        bool answered;
    };
    const Row rows[] = {
        {"the session's role", {{"m_Guid", mine}}, true},
        {"another role", {{"m_Guid", other}}, false},
        {"no guid", json::object(), false},
        {"a guid as text", {{"m_Guid", std::to_string(mine)}}, false},
        {"guid 0 after the enter", {{"m_Guid", 0}}, false},
    };
    // Carries the expected count through the rows: it starts at 1, stays there for the answered
    // row and grows by one with each of the four refused ones, to 5. The heartbeat and the second
    // enter after the loop bring it to 7.
    int rejected = peer.Rejected();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        client.Send(42, row.data);
        // Silence can only be shown by waiting, so each refused row costs 300 ms, while the
        // answered one may take up to 5 s and returns as soon as the frame is in. The count
        // checked below shows that the peer really handled the request and was not just slow.
        std::optional<std::string> answer = client.NextText(row.answered ? 5000ms : 300ms);
        EXPECT_EQ(answer.has_value(), row.answered);
        if (answer) {
            EXPECT_EQ(*answer, "43|{\"m_Result\":0}");
        }
        rejected += row.answered ? 0 : 1;
        EXPECT_EQ(peer.Rejected(), rejected);
    }
    // The heartbeat is checked too, and the entered role cannot be swapped.
    client.Send(10, {{"m_Guid", other}});
    EXPECT_FALSE(client.NextText(300ms));
    // The same request was answered with code 2 before a role was entered. With a role in the
    // session it gets no answer and is counted as rejected.
    auto swapped = client.Enter(other, c_Account, 300ms);
    EXPECT_FALSE(swapped);
    EXPECT_EQ(peer.Rejected(), rejected + 2);
    peer.StopReplying(42);
}

TEST_F(LobbyPeer, HeartbeatBeforeTheRoleEnterCarriesGuidZero)
{
    PeerClient client(peer.Url());
    // Only the version check is done on this connection, no log-in. That is enough for a
    // heartbeat, but not for the role list further down.
    client.Send(1, {{"m_Version", "1"}, {"m_System", "test"}});
    ASSERT_TRUE(client.Next());
    client.Send(10, {{"m_Guid", 0}});
    auto answer = client.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->m_ID, 11);
    // Account requests need the log-in first.
    client.Send(34, {{"m_Account", c_Account}});
    EXPECT_FALSE(client.NextText(300ms));
    EXPECT_EQ(peer.Rejected(), 1);
}

TEST_F(LobbyPeer, RecordShowsBodiesByFieldNameOrNumber)
{
    PeerClient client(peer.Url());
    ASSERT_EQ(client.LogIn()["m_Result"], 0);
    // Heartbeat has no request class: its body shows by field number.
    client.SendText("10|{\"m_Guid\":0}|CAU=");
    ASSERT_TRUE(client.Next());
    // A role-enter body that does not decode is shown so, and refused with code 2.
    client.SendText("40|{\"m_Account\":\"" + c_Account + "\"}|////");
    auto refused = client.Next();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->m_JsonData["m_Result"], 2);
    // A JSON part that does not parse is recorded as null and refused.
    client.SendText("42|{\"m_Guid\":");
    EXPECT_FALSE(client.NextText(300ms));

    auto frames = peer.Received();
    // The log-in sent frames 0 and 1 (ids 1 and 86), so the three frames written by hand are at 2,
    // 3 and 4. Refused and unreadable frames are recorded like any others.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[2].m_Id, 10);
    EXPECT_EQ(frames[2].m_Body, "CAU=");
    EXPECT_EQ(frames[2].m_BodyText, "1: 5");
    EXPECT_EQ(frames[3].m_BodyText, "<does not decode as Msg_CL_RoleEnter>");
    EXPECT_EQ(LobbyPeerProcess::Body<Msg::Msg_CL_RoleEnter>(frames[3]), nullptr);
    EXPECT_EQ(frames[4].m_Id, 42);
    EXPECT_TRUE(frames[4].m_Json.is_null());
    EXPECT_EQ(frames[4].m_BodyText, "");
    // Both bad frames count: the enter whose body does not decode, although it was answered, and
    // the request with the broken JSON. An enter with a readable body but a foreign role is
    // answered with 2 as well, yet not counted.
    EXPECT_EQ(peer.Rejected(), 2);
}

TEST_F(LobbyPeer, LogoutsAndDeleteRoleChangeTheSession)
{
    std::uint64_t first = peer.AddRole(c_Account, 1, "Anvil");
    peer.AddRole(c_Account, 2, "Quill");
    PeerClient client(peer.Url());
    ASSERT_EQ(client.LogIn()["m_Result"], 0);
    ASSERT_EQ(client.Enter(first)->m_JsonData["m_Result"], 0);

    // The entered role cannot be deleted; another one can.  Neither is answered.
    client.Send(288, {{"m_Account", c_Account}, {"m_HeroId", 1}, {"m_Nickname", "Anvil"}});
    // A role to delete is named by account, hero and nickname, not by guid. Since answers are
    // queued in order, getting id 35 as the next frame proves that neither delete was answered.
    client.Send(288, {{"m_Account", c_Account}, {"m_HeroId", 2}, {"m_Nickname", "Quill"}});
    client.Send(34, {{"m_Account", c_Account}});
    auto list = client.Next();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->m_ID, 35);
    auto* roles = dynamic_cast<Msg::Msg_LC_RoleListResult*>(list->m_ProtoData.get());
    ASSERT_NE(roles, nullptr);
    ASSERT_EQ(roles->m_UserInfos().size(), 1u);
    EXPECT_EQ(roles->m_UserInfos()[0].m_Nickname(), "Anvil");

    // After the role logout the session's guid is 0 again.
    JsonMessage logout(12);
    JsonDataExtensions::Set(logout.m_JsonData, "m_Guid", first);
    client.Send(logout);
    // While a role is entered, a request with guid 0 is refused, so an answer to this heartbeat
    // shows that the logout took effect. It being the next frame also shows that the logout itself
    // has no answer.
    client.Send(10, {{"m_Guid", 0}});
    auto beat = client.Next();
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->m_ID, 11);
    // After the account logout the account requests are refused.
    client.Send(31, {{"m_Account", c_Account}});
    client.Send(34, {{"m_Account", c_Account}});
    EXPECT_FALSE(client.NextText(300ms));
    // The one rejection is the role list after the account logout. The refused delete of the
    // entered role was ignored without being counted.
    EXPECT_EQ(peer.Rejected(), 1);
    EXPECT_EQ(peer.ClientCount().m_LoggedIn, 0);
}

TEST_F(LobbyPeer, QueuedLogInCountsDownAndThenLetsTheAccountIn)
{
    peer.QueueNextLogin(3);
    PeerClient client(peer.Url());
    EXPECT_EQ(client.LogIn()["m_Result"], 6);
    // No role list while queueing.
    client.Send(34, {{"m_Account", c_Account}});
    EXPECT_FALSE(client.NextText(300ms));
    // The account starts with 3 places to wait, and each query moves it up by one before the
    // answer is written, hence 2, 1, 0. The query that reaches 0 brings two frames: the count, and
    // then the log-in answer that is read after the loop without a further request.
    for (int expected : {2, 1, 0}) {
        client.Send(166, {{"m_Account", c_Account}});
        auto count = client.Next();
        ASSERT_TRUE(count);
        EXPECT_EQ(count->m_ID, 167);
        auto* body = dynamic_cast<Msg::Msg_LC_QueueingCountResult*>(count->m_ProtoData.get());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->m_QueueingCount(), expected);
    }
    auto in = client.Next();
    ASSERT_TRUE(in);
    EXPECT_EQ(in->m_ID, 8);
    EXPECT_EQ(in->m_JsonData["m_Result"], 0);
    // Once in, the queue query is no longer the session's.
    client.Send(166, {{"m_Account", c_Account}});
    EXPECT_FALSE(client.NextText(300ms));
    // The mode was for one log-in only.
    PeerClient second(peer.Url());
    EXPECT_EQ(second.LogIn()["m_Result"], 0);
}

TEST_F(LobbyPeer, LogInAndVersionAnswersFollowTheControls)
{
    peer.SilenceNextLogin();
    {
        // Each control is tried on a connection of its own, closed at the end of its block. The
        // short time-out applies to the log-in answer only, and the version check before it is
        // still answered.
        PeerClient client(peer.Url());
        EXPECT_EQ(client.LogIn(c_Account, 500ms), nullptr);  // no answer at all
    }
    peer.RefuseNextLogin();
    {
        PeerClient client(peer.Url());
        EXPECT_EQ(client.LogIn()["m_Result"], 3);
    }
    peer.RefuseVersion();
    {
        PeerClient client(peer.Url());
        client.Send(1, {{"m_Version", "0.1"}, {"m_System", "test"}});
        auto answer = client.Next();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->m_ID, 7);
        EXPECT_EQ(answer->m_JsonData["m_Result"], 1);
    }
    // The refusal of versions is switched off by hand, unlike the two log-in controls above, which
    // act on the next log-in only. The last client then logs in normally, which shows that none of
    // them is still in force.
    peer.RefuseVersion(false);
    PeerClient client(peer.Url());
    EXPECT_EQ(client.LogIn()["m_Result"], 0);
}

TEST_F(LobbyPeer, RoleEnterWaitsOnceOrFailsOnRequest)
{
    std::uint64_t guid = peer.AddRole(c_Account, 3, "Spark");
    PeerClient client(peer.Url());
    ASSERT_EQ(client.LogIn()["m_Result"], 0);
    peer.FailNextRoleEnter();
    // A failed or postponed enter leaves the session as it was, so one connection can go through 2
    // (failed), 1 (wait, no body) and 0 (entered, with body) in turn. The client has to send the
    // request again after a 1.
    EXPECT_EQ(client.Enter(guid)->m_JsonData["m_Result"], 2);
    peer.DelayNextRoleEnter();
    auto wait = client.Enter(guid);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->m_JsonData["m_Result"], 1);
    EXPECT_EQ(wait->m_ProtoData, nullptr);
    auto retry = client.Enter(guid);
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->m_JsonData["m_Result"], 0);
    EXPECT_NE(retry->m_ProtoData, nullptr);
    // An unknown role fails too.
    PeerClient other(peer.Url());
    ASSERT_EQ(other.LogIn("fresh")["m_Result"], 0);
    EXPECT_EQ(other.Enter(guid + 1000, "fresh")->m_JsonData["m_Result"], 2);
}

TEST_F(LobbyPeer, AnswersTheNextRequestWithAMalformedFrameOfEachKind)
{
    struct Row {
        const char* kind;
        const char* expected;
    };
    const Row rows[] = {
        {"json", "7|{\"m_Result\":0,"},
        {"body", "7|{\"m_Result\":0}|////"},
        {"id", "x7|{}"},
    };
    PeerClient client(peer.Url());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        peer.AnswerMalformed(1, row.kind);
        client.Send(1, {{"m_Version", "1"}});
        // Compared as raw text, because these frames are broken on purpose and are not meant to be
        // decoded. If nothing arrives the optional is empty, which differs from any text, so a
        // time-out fails the check.
        EXPECT_EQ(client.NextText(), row.expected);
        // Once only: the next one is answered properly on the same connection.
        client.Send(1, {{"m_Version", "1"}});
        EXPECT_EQ(client.NextText(), "7|{\"m_Result\":0}");
    }
    EXPECT_THROW(peer.AnswerMalformed(1, "sideways"), std::runtime_error);
}

TEST_F(LobbyPeer, PushesDropsAndStalls)
{
    PeerClient client(peer.Url());
    // Waits until the peer itself counts the connection, as the client may see it open earlier and
    // a push sent too soon could miss it. The first number is the connections; the two zeros stay
    // because nobody logs in here.
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 1 0 0"));
    peer.Push("154|{\"m_Count\":2}");
    EXPECT_EQ(client.NextText(), "154|{\"m_Count\":2}");
    {
        PeerClient second(peer.Url());
        ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 2 0 0"));
        // Sessions are numbered from 1 in the order they connect, so 2 is the second client. The
        // first one must get nothing, and a number without a session makes the control throw.
        peer.PushTo(2, "155|{}");
        EXPECT_EQ(second.NextText(), "155|{}");
        EXPECT_FALSE(client.NextText(300ms));
        EXPECT_THROW(peer.PushTo(9, "155|{}"), std::runtime_error);
    }
    ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 1 0 0"));

    // While stalled nothing is answered, the heartbeat included; afterwards
    // the waiting requests are.
    peer.Stall(600ms);
    client.Send(10, {{"m_Guid", 0}});
    // The 300 ms of silence lie within the 600 ms stall. The heartbeat is not sent again: the
    // answer read next belongs to this same request, held back until the stall is over.
    EXPECT_FALSE(client.NextText(300ms));
    auto late = client.Next(5s);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->m_ID, 11);

    peer.Drop();
    EXPECT_TRUE(client.WaitClosed());
    EXPECT_TRUE(peer.WaitForAnswer("clients", "clients 0 0 0"));
    // The record outlives the connection until cleared.
    EXPECT_EQ(peer.ReceivedIds(), (std::vector<int>{10}));
    // The record held just the one heartbeat, because it keeps what clients send and not what the
    // peer pushes.
    peer.Clear();
    EXPECT_TRUE(peer.ReceivedIds().empty());
    // A raw Command hands the error back as text where the named controls throw. Searching
    // backwards from position 0 can match only at the start, so this tests for the prefix. The
    // stall is refused here for want of a duration.
    EXPECT_EQ(peer.Command("stall").rfind("error", 0), 0u);
}

}  // namespace

namespace {

// How a connection ended, as the socket reports it to its close callback:
// the lobby's close frame (its code and reason), a close this client made
// (its own Close, a frame it refused), or a link that fell.
TEST(LobbyPeerCloses, TheSocketReportsTheCodeTheReasonAndWhoClosed)
{
    struct Row {
        const char* name;
        std::function<void(LobbyPeerProcess&, Net::WebSocketClient&)> end;
        std::uint16_t code;
        std::string reason;  // a fragment; empty: any
        Net::CloseOrigin origin;
    };
    // The origin tells apart closes that a code alone would not explain: 1007 is the client's own
    // doing, since it refuses the frame the peer sent. Code 1006 never travels in a close frame;
    // it is reported locally when the link ends without one.
    const Row rows[] = {
        {"kicked with a policy code", [](LobbyPeerProcess& p, Net::WebSocketClient&) { p.Kick(1008, "cheating"); },
         1008, "cheating", Net::CloseOrigin::Peer},
        {"kicked with the lobby's own code",
         [](LobbyPeerProcess& p, Net::WebSocketClient&) { p.Kick(4002, "too old"); }, 4002, "too old",
         Net::CloseOrigin::Peer},
        {"closed by the client", [](LobbyPeerProcess&, Net::WebSocketClient& c) { c.Close(); }, 1000, "",
         Net::CloseOrigin::Client},
        {"a text frame that is not UTF-8", [](LobbyPeerProcess& p, Net::WebSocketClient&) { p.SendBadText(); }, 1007,
         "", Net::CloseOrigin::Client},
        {"dropped", [](LobbyPeerProcess& p, Net::WebSocketClient&) { p.Drop(); }, 1006, "", Net::CloseOrigin::Lost},
    };
    // One peer serves all rows, and the kicks and drops name no session. Each row therefore waits
    // for exactly one client before it acts and for none before the next row starts.
    LobbyPeerProcess peer;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Net::WebSocketClient client(peer.Url());
        std::mutex lock;
        std::vector<Net::CloseStatus> closes;
        client.OnClosed([&](const Net::CloseStatus& status) {
            std::lock_guard<std::mutex> guard(lock);
            closes.push_back(status);
        });
        client.Open();
        auto until = std::chrono::steady_clock::now() + 10s;
        while (!client.IsOpen() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(2ms);
        ASSERT_TRUE(client.IsOpen());
        ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 1 0 0"));
        row.end(peer, client);
        until = std::chrono::steady_clock::now() + 10s;
        while (client.State() != Net::WebSocketState::Closed && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(2ms);
        client.CloseAndWait();
        std::lock_guard<std::mutex> guard(lock);
        // Where the peer or a lost link ended the connection, CloseAndWait above is one more close
        // on a socket already closed. Exactly one entry shows that the handler reports the first
        // end and is not called again.
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_EQ(closes[0].m_Code, row.code);
        EXPECT_EQ(closes[0].m_Origin, row.origin);
        EXPECT_NE(closes[0].m_Reason.find(row.reason), std::string::npos) << closes[0].m_Reason;
        ASSERT_TRUE(peer.WaitForAnswer("clients", "clients 0 0 0"));
    }
}

}  // namespace
