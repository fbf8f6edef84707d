// The lobby client's log-in without a server: the request frames it builds,
// what each log-in result publishes (group and arguments) and changes, the
// named time-outs, and what the world reads of the entered role.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyTimeout.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "LobbyLoginTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;

// Goes through the dispatcher's own BuildNodeMessage, so what the tests compare and deliver has
// the writer's real form: the message id, a bar, the JSON and, when m_ProtoData is set, another
// bar and the encoded body.
std::string Frame(const JsonMessage& msg) { return JsonMessageDispatcher::BuildNodeMessage(msg); }

// Every role gets hero 2 and level 7; guid and nickname are what differs. An empty list still
// sends a body, just one without user infos, so the client sees an answer with no roles and not an
// answer with no body.
std::string RoleListFrame(std::int32_t result, const std::vector<std::pair<std::uint64_t, std::string>>& roles)
{
    JsonMessage msg(JsonMessageID::RoleListResult);
    msg.m_JsonData["m_Result"] = result;
    auto body = std::make_unique<Msg::Msg_LC_RoleListResult>();
    body->set_m_Result(result);
    for (const auto& [guid, name] : roles) {
        Msg::Msg_LC_RoleListResult::UserInfoForMessage& user = body->m_UserInfos().emplace_back();
        user.set_m_UserGuid(guid);
        user.set_m_Nickname(name);
        user.set_m_HeroId(2);
        user.set_m_Level(7);
    }
    msg.m_ProtoData = std::move(body);
    return Frame(msg);
}

// With withBody false, m_ProtoData stays unset and the frame ends after the JSON. The cases for
// errors, for the request to wait and for a success that lacks its data use this.
std::string RoleEnterFrame(std::int32_t result, std::uint64_t guid, bool withBody = true)
{
    JsonMessage msg(JsonMessageID::RoleEnterResult);
    msg.m_JsonData["m_Result"] = result;
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", guid);
    if (withBody) {
        auto body = std::make_unique<Msg::Msg_LC_RoleEnterResult>();
        body->set_m_Guid(guid);
        body->set_m_Nickname("Ann");
        body->set_m_HeroId(2);
        body->set_m_Level(7);
        body->set_m_CitySceneId(1);
        msg.m_ProtoData = std::move(body);
    }
    return Frame(msg);
}

// ---- the named time-outs

TEST(LobbyTimeouts, RunOnceAtTheirDeadlineInDeadlineOrder)
{
    LobbyTimeout timeouts;
    std::vector<std::string> ran;
    // The last argument is the time at which the time-out is added, so B is due at 1000 + 200 =
    // 1200 and A at 1000 + 100 = 1100. The later one is added first, so that the order of adding
    // can't pass for the order of deadlines.
    timeouts.Add(
        "B", 200, [&] { ran.push_back("B"); }, 1000);
    timeouts.Add(
        "A", 100, [&] { ran.push_back("A"); }, 1000);
    timeouts.Tick(1099);
    EXPECT_TRUE(ran.empty());
    timeouts.Tick(1500);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
    timeouts.Tick(5000);
    EXPECT_EQ(ran.size(), 2u) << "a time-out runs once";
    EXPECT_FALSE(timeouts.IsPending("A"));
}

TEST(LobbyTimeouts, AddingANameAgainRestartsItAndRemoveForgetsIt)
{
    LobbyTimeout timeouts;
    int runs = 0;
    timeouts.Add(
        "Login", 100, [&] { ++runs; }, 0);
    // The same name, so this takes the place of the first entry: the deadline moves from 100 to 80
    // + 100 = 180 and the action from adding 1 to adding 10. The tick at 150 lies between the two
    // deadlines and shows that the first is gone.
    timeouts.Add(
        "Login", 100, [&] { runs += 10; }, 80);
    timeouts.Tick(150);
    EXPECT_EQ(runs, 0) << "the second Add moved the deadline";
    timeouts.Tick(180);
    EXPECT_EQ(runs, 10) << "only the second action runs";
    // Due at 0 + 10 = 10. The tick at 100 below is past that, so runs would become 11 if Remove
    // left the entry in place.
    timeouts.Add(
        "RoleEnter", 10, [&] { ++runs; }, 0);
    EXPECT_TRUE(timeouts.Remove("RoleEnter"));
    EXPECT_FALSE(timeouts.Remove("RoleEnter"));
    timeouts.Tick(100);
    EXPECT_EQ(runs, 10);
}

TEST(LobbyTimeouts, AnActionThatReArmsItselfWaitsForTheNextTick)
{
    LobbyTimeout timeouts;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Delay 0 at time 0 makes the new entry overdue at once. If Tick went on until nothing was
        // due, it would never return here; it has to leave entries added during the tick for the
        // next one.
        timeouts.Add("Retry", 0, again, 0);
    };
    timeouts.Add("Retry", 0, again, 0);
    timeouts.Tick(10);
    EXPECT_EQ(runs, 1);
    timeouts.Tick(10);
    EXPECT_EQ(runs, 2);
}

// ---- request frames

class LobbyLoginFrames : public LobbyFixture {
protected:
    // The steps build on each other: device and server give the account and the server id, the
    // role list gives index 0 a meaning, and the role-enter answer counts only after OnRoleEnter
    // has asked for it. Afterwards the client knows account acc-9, server 3 and guid 77 without
    // any connection.
    void SetUp() override
    {
        LobbyFixture::SetUp();
        Lobby().Link().OnDeviceInfo("acc-9", "1.2", "linux");
        // Nothing listens there: the log-in names the account and waits.
        Lobby().Link().OnSelectServer("ws://127.0.0.1:1", 3);
        Lobby().Link().OnDirectLogin();
        // The role's guid comes from the role-enter answer (here one asking to wait).
        Deliver(RoleListFrame(0, {{77, "Ann"}}));
        Lobby().Link().OnRoleEnter(0);
        Deliver(R"(41|{"m_Result":1,"m_Guid":77})");
    }
};

TEST_F(LobbyLoginFrames, EachRequestHasItsIdKeysAndBody)
{
    Msg::Msg_CL_StageClear stageClear;
    stageClear.set_m_SelfIndex(2);
    struct Case {
        const char* name;
        JsonMessage msg;
        const char* frame;
    };
    const LobbyNetworkSystem& lobby = Lobby();
    // Requests about the account carry m_Account, those made for the role in play carry m_Guid,
    // and the version check carries neither. Typed data such as the position goes into the part
    // after the second bar, not into the JSON.
    Case cases[] = {
        {"version check", lobby.Link().BuildVersionVerify(), R"(1|{"m_System":"linux","m_Version":"1.2"})"},
        {"direct log-in", lobby.Link().BuildDirectLogin(),
         R"(86|{"m_Account":"acc-9","m_DeviceId":"acc-9","m_LoginServerId":3})"},
        {"role list", lobby.Link().BuildRoleList(), R"(34|{"m_Account":"acc-9"})"},
        {"nickname", lobby.Link().BuildCreateNickname(), R"(36|{"m_Account":"acc-9"})"},
        {"create role", lobby.Link().BuildCreateRole(2, "Ann"),
         R"(38|{"m_Account":"acc-9","m_HeroId":2,"m_Nickname":"Ann"})"},
        {"role enter", lobby.Link().BuildRoleEnter(77), R"(40|{"m_Account":"acc-9"}|CE0=)"},
        {"delete role", lobby.Link().BuildDeleteRole(2, "Ann"),
         R"(288|{"m_Account":"acc-9","m_HeroId":2,"m_Nickname":"Ann"})"},
        {"queue query", lobby.Link().BuildQueryQueueingCount(), R"(166|{"m_Account":"acc-9"})"},
        {"heartbeat", lobby.Link().BuildHeartbeat(), R"(10|{"m_Guid":77})"},
        {"role logout", lobby.Link().BuildRoleLogout(), R"(12|{"m_Guid":77})"},
        {"account logout", lobby.Link().BuildAccountLogout(), R"(31|{"m_Account":"acc-9"})"},
        {"position", lobby.BuildUpdatePosition(1.0f, 2.0f, 0.5f), R"(126|{"m_Guid":77}|DQAAgD8VAAAAQB0AAAA/)"},
        {"city scene", lobby.BuildChangeCityScene(1), R"(131|{"m_Guid":77}|CAE=)"},
        {"quit room", lobby.BuildQuitRoom(true), R"(9|{"m_Guid":77}|CAE=)"},
        {"stage clear", lobby.BuildStageClear(stageClear), R"(59|{"m_Guid":77}|EAI=)"},
        {"user position", lobby.BuildRequestUserPosition(5), R"(129|{"m_Guid":77}|CAU=)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Frame(c.msg), c.frame) << c.name;
}

TEST_F(LobbyLoginFrames, AnEmptyClientVersionIsTheVersionTables)
{
    Lobby().Link().OnDeviceInfo("acc-9", "", "linux");
    EXPECT_EQ(Frame(Lobby().Link().BuildVersionVerify()), R"(1|{"m_System":"linux","m_Version":"0"})");
}

TEST_F(LobbyLoginFrames, WithoutAConnectionNothingIsSent)
{
    EXPECT_FALSE(Lobby().IsConnected());
    // SetUp has already started a log-in to a port without a listener, so an address is known but
    // no connection is open. Both ways of sending have to report that by their return value.
    EXPECT_FALSE(Lobby().Link().Send(Lobby().Link().BuildHeartbeat()));
    EXPECT_FALSE(Lobby().Link().SendFeatureMessage(Lobby().Game().BuildGetMailList()));
}

// A text the lobby's JSON cannot carry (bytes that are not UTF-8) never
// throws out of a send: the request is named in an error line and reported
// failed, so whoever waits for its answer stops waiting.
TEST_F(LobbyLoginFrames, ARequestThatCannotBeWrittenIsReportedFailed)
{
    // This topic is not among those the fixture watches by itself; without this line Published
    // would stay empty in each row.
    Watch(GfxTopics::GeLobbyRequestFailed);
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* logged;
        const char* published;
    };
    // The rows reach the same failure by three ways in: a log-in handler, the tracked feature send
    // and the plain Send. Each has to end in one log line and one ge_lobby_request_failed with the
    // id of the message.
    const Case cases[] = {
        {"role creation, through the log-in's send",
         [] { Lobby().Link().OnCreateRole(2, "An\xFF" "n"); },
         "Lobby request 38 (CreateRole) not sent", "ge_lobby_request_failed/lobby(38)"},
        {"a feature request, through the tracked send",
         [] {
             JsonMessage msg(JsonMessageID::CheckCorpsName);
             msg.m_JsonData["m_Name"] = "\xC3";
             Lobby().Link().SendFeatureMessage(msg);
         },
         "Lobby request 187 (CheckCorpsName) not sent", "ge_lobby_request_failed/lobby(187)"},
        {"any message, through the link's one send",
         [] {
             JsonMessage msg(JsonMessageID::ChangeInformation);
             // Valid text followed by the first two bytes of a three-byte UTF-8 character, as
             // happens when a text is cut at a byte count.
             msg.m_JsonData["m_Sign"] = "ok\xE5\x90";
             EXPECT_FALSE(Lobby().Link().Send(msg));
             // Send returns false without a connection too, so this is needed to tell that the
             // text was the cause.
             EXPECT_TRUE(Lobby().Link().LastSendUnwritable());
         },
         "Lobby request 347 (ChangeInformation) not sent", "ge_lobby_request_failed/lobby(347)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Published();
        LogCapture log;
        EXPECT_NO_THROW(c.send());
        EXPECT_EQ(log.CountContaining(c.logged), 1u);
        // No connection is open here either, so the text has to be written before the connection
        // is looked at; the other order would log the wrong cause.
        EXPECT_EQ(log.CountContaining("no open"), 0u) << "the connection is not what failed";
        EXPECT_EQ(Published(), std::vector<std::string>{c.published});
    }
}

// ---- what each log-in result publishes

class LobbyLoginResults : public LobbyFixture {
protected:
    // Stops before the log-in itself, unlike LobbyLoginFrames: device and server are known, but no
    // role list has come and no role-enter is under way. The logic topics are watched as well
    // because several results ask the client for a further step.
    void SetUp() override
    {
        LobbyFixture::SetUp();
        WatchLogic(LogicTopics::GeRoleEnter);
        WatchLogic(LogicTopics::GeCreateRole);
        WatchLogic(LogicTopics::GeRequestGroupInfo);
        Watch(GfxTopics::GeChangeSceneIdUi);
        Lobby().Link().OnDeviceInfo("dev-1", "1.2", "linux");
        Lobby().Link().OnSelectServer("ws://127.0.0.1:1", 3);
    }
};

TEST_F(LobbyLoginResults, EachResultPublishesItsTopicsWithGroupAndArguments)
{
    struct Case {
        const char* name;
        std::function<void()> before;  // brings the client to the answer
        std::string frame;
        std::vector<std::string> graphics;  // regular expressions, in order
        std::vector<std::string> logic;
    };
    const std::string roles = RoleListFrame(0, {{71, "Ann"}, {72, "Bob"}});
    // Leaves the client waiting for the answer about role 0, guid 71. Without this request the
    // same answer is dropped, as the row for an answer not asked for shows.
    auto awaitEnter = [this, roles] {
        Deliver(roles);
        Lobby().Link().OnRoleEnter(0);
    };
    // Enters once with success and asks again, which is the state after a link was lost. The
    // second success publishes nothing for the graphics and only asks for the group info again.
    auto entered = [this, awaitEnter] {
        awaitEnter();
        Deliver(RoleEnterFrame(0, 71));
        Lobby().Link().OnRoleEnter(0);
    };
    // The patterns are regular expressions because one name varies: Player with a number from 100
    // to 9999 fits [1-9][0-9]{2,3}. A role list leads on by itself, to entering role 0 or, when it
    // is empty, to creating hero 1, unless the front end has said that it chooses. For a
    // role-enter answer, code 1 publishes nothing, and a success without a body comes out as code
    // 2, the same as the error row.
    std::vector<Case> cases = {
        {"role list with roles",
         [] {},
         roles,
         {R"(ge_rolelist_result/lobby\(true\))"},
         {R"(ge_role_enter/lobby\(0\))"}},
        {"role list without roles",
         [] {},
         RoleListFrame(0, {}),
         {R"(ge_rolelist_result/lobby\(true\))"},
         {R"(ge_create_role/lobby\(1, "Player[1-9][0-9]{2,3}"\))"}},
        {"role list refused", [] {}, RoleListFrame(5, {}), {R"(ge_rolelist_result/lobby\(false\))"}, {}},
        {"role list for a front end that chooses the role",
         [this] { Lobby().Link().OnFrontendChoosesRole(true); },
         roles,
         {R"(ge_rolelist_result/lobby\(true\))"},
         {}},
        {"empty role list for a front end that chooses the role",
         [this] { Lobby().Link().OnFrontendChoosesRole(true); },
         RoleListFrame(0, {}),
         {R"(ge_rolelist_result/lobby\(true\))"},
         {}},
        {"role list without its code: dropped", [] {}, R"(35|{})", {}, {}},
        {"nicknames",
         [] {},
         R"(37|{"m_Nicknames":["Ann","Bob"]})",
         {R"(ge_nickname_result/lobby\(\["Ann","Bob"\]\))"},
         {}},
        {"no nicknames", [] {}, R"(37|{})", {R"(ge_nickname_result/lobby\(\[\]\))"}, {}},
        {"role not created", [] {}, R"(39|{"m_Result":4})", {R"(ge_createhero_result/lobby\(false\))"}, {}},
        {"role created",
         [] {},
         R"(39|{"m_Result":0,"m_UserInfo":{"m_UserGuid":73,"m_Nickname":"Cid","m_HeroId":1,"m_Level":1}})",
         {},
         {R"(ge_role_enter/lobby\(0\))"}},
        {"role entered",
         awaitEnter,
         RoleEnterFrame(0, 71),
         {R"(ge_role_enter_log/log\("dev-1", 3, "Ann", 71u, 7, ""\))", R"(ge_enter_result/lobby\(0\))",
          R"(ge_roleEnter_result/lobby\(\))", R"(ge_change_sceneId_ui/ui_data\(1\))"},
         {R"(ge_request_group_info/lobby\(\))"}},
        {"role enter error", awaitEnter, RoleEnterFrame(2, 71, false), {R"(ge_enter_result/lobby\(2\))"}, {}},
        {"role enter success without a body",
         awaitEnter,
         RoleEnterFrame(0, 71, false),
         {R"(ge_enter_result/lobby\(2\))"},
         {}},
        {"role enter asked to wait", awaitEnter, RoleEnterFrame(1, 71, false), {}, {}},
        {"role re-entered after a lost link: silent",
         entered,
         RoleEnterFrame(0, 71),
         {},
         {R"(ge_request_group_info/lobby\(\))"}},
        {"role-enter answer not asked for: dropped", [] {}, RoleEnterFrame(0, 71), {}, {}},
        {"log-in answer not asked for: dropped", [] {}, R"(8|{"m_Result":3,"m_Account":"acc-9"})", {}, {}},
        {"version answer not asked for: dropped", [] {}, R"(7|{"m_Result":1})", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Repeats the fixture's resets and its two inputs for each row, since the client, the
        // account and the world are singletons; otherwise a role entered or the front end's choice
        // made in one row could decide the outcome of the next.
        Lobby().Reset();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        Lobby().Link().OnDeviceInfo("dev-1", "1.2", "linux");
        Lobby().Link().OnSelectServer("ws://127.0.0.1:1", 3);
        c.before();
        Published();
        // Emptying this list also runs the logic queue, and with it the ge_role_enter(0) that a
        // role list in before has queued. It has to run here; after Deliver it would ask for the
        // role anew and mix with the answer.
        LogicPublished();
        Deliver(c.frame);
        // The logic queue goes first: its handlers may publish to the graphics, and Published then
        // still collects that for this row.
        std::vector<std::string> logic = LogicPublished();
        std::vector<std::string> graphics = Published();
        ASSERT_EQ(graphics.size(), c.graphics.size()) << ::testing::PrintToString(graphics);
        for (std::size_t i = 0; i < graphics.size(); ++i)
            EXPECT_TRUE(std::regex_match(graphics[i], std::regex(c.graphics[i]))) << graphics[i];
        ASSERT_EQ(logic.size(), c.logic.size()) << ::testing::PrintToString(logic);
        for (std::size_t i = 0; i < logic.size(); ++i)
            EXPECT_TRUE(std::regex_match(logic[i], std::regex(c.logic[i]))) << logic[i];
    }
}

TEST_F(LobbyLoginResults, TheRoleListAndTheCreatedRoleFillTheAccount)
{
    Deliver(RoleListFrame(0, {{71, "Ann"}, {72, "Bob"}}));
    const AccountInfo& account = LobbyClient::Instance().GetAccountInfo();
    ASSERT_EQ(account.Players.size(), 2u);
    EXPECT_EQ(account.Players[1]->m_Guid, 72u);
    Deliver(R"(39|{"m_Result":0,"m_UserInfo":{"m_UserGuid":73,"m_Nickname":"Cid","m_HeroId":1,"m_Level":1}})");
    ASSERT_EQ(account.Players.size(), 3u);
    EXPECT_EQ(account.Players[2]->m_Guid, 73u);
    EXPECT_EQ(account.Players[2]->m_Nickname, "Cid");
    // The new role is the one entered: the last of the list.
    std::vector<std::string> logic = LogicPublished();
    ASSERT_FALSE(logic.empty());
    // The list queued ge_role_enter(0) before, so only the last entry belongs to the creation;
    // index 2 is the third role, guid 73.
    EXPECT_EQ(logic.back(), "ge_role_enter/lobby(2)");
    // A create answer without the new role's guid is refused whole.
    Deliver(R"(39|{"m_Result":0,"m_UserInfo":{"m_Nickname":"Dan"}})");
    EXPECT_EQ(account.Players.size(), 3u);
}

TEST_F(LobbyLoginResults, TheEnteredRoleIsWhatTheWorldReads)
{
    EXPECT_FALSE(Lobby().HasCurrentRole());
    EXPECT_EQ(Lobby().CitySceneId(), 0);
    Deliver(RoleListFrame(0, {{71, "Ann"}}));
    Lobby().Link().OnRoleEnter(0);
    Deliver(RoleEnterFrame(0, 71));
    EXPECT_EQ(Lobby().Guid(), 71u);
    EXPECT_EQ(Lobby().CurrentRoleGuid(), 71u);
    EXPECT_TRUE(Lobby().HasLoggedOn());
    EXPECT_FALSE(Lobby().IsLogining());
    LobbyRoleInfo role;
    ASSERT_TRUE(Lobby().GetCurrentRole(role));
    EXPECT_EQ(role.Guid, 71u);
    EXPECT_EQ(role.NickName, "Ann");
    EXPECT_EQ(Lobby().CitySceneId(), 1);
    // Set through the network system and read back from LobbyClient: both have to work on the same
    // role.
    Lobby().SetRoleWaitMatchSceneId(3001);
    EXPECT_EQ(LobbyClient::Instance().CurrentRole()->m_WaitMatchSceneId, 3001);
    LobbyBattleRobot robot;
    EXPECT_FALSE(Lobby().GetBattleRobotsByIndex(0, robot)) << "the role has no robots";
    std::string progress;
    EXPECT_FALSE(Lobby().CompletedMissionProgress(1, progress));
}

TEST_F(LobbyLoginResults, TheRoleEnterIndexMustNameARoleOfTheAccount)
{
    LogCapture log;
    Deliver(RoleListFrame(0, {{71, "Ann"}}));
    // The role list's own enter of role 0, and its time-out, out of the way.
    Step();
    AdvanceMs(LobbyLink::c_RoleEnterTimeout);
    Step();
    Published();
    // With one role, 0 is the only valid index: -1 lies below it, 1 is the first past the end and
    // equals the count, 5 is far beyond.
    for (int index : {-1, 1, 5}) {
        Lobby().Link().OnRoleEnter(index);
        AdvanceMs(LobbyLink::c_RoleEnterTimeout);
        Step();
        EXPECT_TRUE(Published().empty()) << "index " << index << " started no time-out";
    }
    EXPECT_EQ(log.CountContaining("ge_role_enter with index 1 outside the account's 1 roles dropped"), 1u);
}

// ---- time-outs

TEST_F(LobbyLoginResults, AnUnansweredRoleEnterTimesOutAfterTwentySeconds)
{
    Deliver(RoleListFrame(0, {{71, "Ann"}}));
    // Left in the queue, that enter would run inside the first Step, after the clock has moved,
    // and the time-out would count from there.
    RunLogic();  // the list's own enter of role 0, restarted below
    Published();
    Lobby().Link().OnRoleEnter(0);
    AdvanceMs(LobbyLink::c_RoleEnterTimeout - 1);
    Step();
    EXPECT_TRUE(Published().empty());
    AdvanceMs(1);
    Step();
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_roleenter_timeout/lobby()"});

    // An answer in time removes it.
    Lobby().Link().OnRoleEnter(0);
    AdvanceMs(1000);
    // An error code is enough of an answer to end the wait. If the time-out stayed armed,
    // ge_roleenter_timeout would follow it in the list below.
    Deliver(RoleEnterFrame(2, 71, false));
    AdvanceMs(LobbyLink::c_RoleEnterTimeout);
    Step();
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_enter_result/lobby(2)"});
}

TEST_F(LobbyLoginResults, AnUnansweredLogInIsStoppedAfterThirtySeconds)
{
    // Nothing listens on port 1: every connect fails, the log-in keeps trying.
    Lobby().Link().OnDirectLogin();
    // IsWaitStart and IsLogining swap values here and again at the time-out, which has to bring
    // the link back to where it waits for a new log-in.
    EXPECT_FALSE(Lobby().Link().IsWaitStart());
    EXPECT_TRUE(Lobby().IsLogining());
    AdvanceMs(LobbyLink::c_LoginTimeout - 1);
    Step();
    EXPECT_TRUE(Published().empty());
    AdvanceMs(1);
    Step();
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_login_timeout/lobby()"});
    EXPECT_TRUE(Lobby().Link().IsWaitStart());
    EXPECT_FALSE(Lobby().IsLogining());
    EXPECT_FALSE(Lobby().HasLoggedOn());
}

TEST_F(LobbyLoginResults, StoppingTheLogInEndsItsTimeOut)
{
    Lobby().Link().OnDirectLogin();
    Lobby().Link().OnStopLogin();
    EXPECT_TRUE(Lobby().Link().IsWaitStart());
    AdvanceMs(LobbyLink::c_LoginTimeout);
    Step();
    EXPECT_TRUE(Published().empty());
}

TEST_F(LobbyLoginResults, TheLogInTopicsReachTheClientFromTheLogicChannel)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, "dev-2", "2.0", "android");
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer, "ws://127.0.0.1:2", 5);
    LogicSystem::PublishLogicEvent(LogicTopics::GeSetIpAndChannel, "10.0.0.8", "store");
    LogicSystem::PublishLogicEvent(LogicTopics::GeSetIpAndChannel, "10.0.0.9", std::string());
    RunLogic();
    EXPECT_EQ(Lobby().Link().ServerAddress(), "ws://127.0.0.1:2");
    EXPECT_EQ(Lobby().Link().LogicServerId(), 5);
    EXPECT_EQ(Lobby().Link().DeviceIp(), "10.0.0.9");
    EXPECT_EQ(Lobby().Link().ChannelId(), "store") << "an empty channel keeps the one before";
    EXPECT_EQ(Frame(Lobby().Link().BuildVersionVerify()), R"(1|{"m_System":"android","m_Version":"2.0"})");
    const DeviceInfo& device = LobbyClient::Instance().GetDeviceInfo();
    EXPECT_EQ(device.m_DeviceUserId, "dev-2");
    EXPECT_EQ(device.m_Ip, "10.0.0.9");
    EXPECT_EQ(LobbyClient::Instance().GetAccountInfo().m_LogicServerId, 5);

    // A hero id of 0 or less is dropped; a publication with the wrong
    // argument types is logged, not a crash.
    LogCapture log;
    LogicSystem::PublishLogicEvent(LogicTopics::GeCreateRole, 0, "Ann");
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeleteRole, -1, "Ann");
    // By name on purpose: text where the topic takes the role's index.
    LogicSystem::PublishLogicEvent("ge_role_enter", "lobby", MakeArgs(std::string("zero")));
    RunLogic();
    EXPECT_EQ(log.CountContaining("ge_create_role with hero id 0 dropped"), 1u);
    EXPECT_EQ(log.CountContaining("ge_delete_role with hero id -1 dropped"), 1u);
}

}  // namespace
