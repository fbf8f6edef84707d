// The lobby's battle, stage, match and mission requests (their frames and the
// guards that send nothing) and results (their effect on the role, the world
// and the room client, and what they publish).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "../LoopbackRoom.h"
#include "../World/WorldFixture.h"
#include "Client/Lobby/Base64.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/World/OfflineBattle.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyPeerProcess.h"
#include "LogicPublication.h"

namespace {

namespace Msg = MerrowgateMessage;
using LobbyTests::LogicPublication;
using LobbyTests::OnChannel;
using WorldTests::c_Arena;
using WorldTests::c_City;
using WorldTests::c_Stage;

// Splits the text at white space and reads each part as a base-16 number, so "08 64" gives the two
// bytes 8 and 100 and an empty text gives no bytes. A part that is not hexadecimal makes std::stoi
// throw, which fails the test that wrote it.
std::vector<std::uint8_t> FromHex(const std::string& hex)
{
    std::vector<std::uint8_t> bytes;
    std::istringstream in(hex);
    std::string byte;
    while (in >> byte)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(byte, nullptr, 16)));
    return bytes;
}

// The frame of a request: the id, the JSON text and the body's bytes in hex
// (no body part at all for nullptr).
std::string Frame(JsonMessageID id, const std::string& json, const char* bodyHex)
{
    // The id goes in as a decimal number and a bar separates the parts. nullptr ends the frame
    // after the JSON, while an empty hex text would still add the second bar; the cases for
    // JSON-only requests rely on that difference.
    std::string frame = std::to_string(static_cast<int>(id)) + "|" + json;
    if (bodyHex != nullptr)
        frame += "|" + Base64::Encode(FromHex(bodyHex));
    return frame;
}

// Arguments as text, for comparing publications.
std::string Text(int v) { return std::to_string(v); }
// These overloads have to stand above the fixture: Record calls Text on arguments of dependent
// type, and for built-in types such as int or std::uint64_t only the overloads visible where the
// template is written are found. A topic with a new argument type needs its overload here.
std::string Text(std::int64_t v) { return std::to_string(v); }
std::string Text(std::uint64_t v) { return std::to_string(v); }
// The quotes make an empty string visible in an expected line, as in
// "ge_about_task/task(12,4,'')", and keep a text apart from a number with the same digits.
std::string Text(const std::string& v) { return "'" + v + "'"; }
// An enumerator is printed as its number, so expected lines hold numbers and not names. The
// constraint keeps this template away from the types the plain overloads take.
template <class E>
requires std::is_enum_v<E> std::string Text(E v) { return std::to_string(static_cast<int>(v)); }
std::string Text(const std::vector<int>& v)
{
    // The comma goes before each element but the first, so {1,2,3} becomes "[1,2,3]" and an empty
    // vector "[]". The mission award and sweep tests depend on the empty form to show that no
    // items were published.
    std::string text = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        text += (i ? "," : "") + std::to_string(v[i]);
    return text + "]";
}
std::string Text(const std::vector<GowDataForMsg>& v)
{
    // Each entry is written as guid, nick and hero id with colons between them, so two stars give
    // "[5:ann:3,6:bob:3]". The same text serves for the published list and for the one kept in the
    // role.
    std::string text = "[";
    for (std::size_t i = 0; i < v.size(); ++i)
        text += (i ? "," : "") + std::to_string(v[i].m_Guid) + ":" + v[i].m_Nick + ":" + std::to_string(v[i].m_Heroid);
    return text + "]";
}

// Drives the real lobby singletons without a socket. Requests are caught by a tap and kept as
// frame text in m_Sent; publications for the windows are kept as lines in m_Published, but only
// once Published has run the graphics queue. The singletons outlive a test, so what a test changes
// in them has to be put back in SetUp or TearDown.
class LobbyGameFixture : public WorldTests::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The offline battle is one for the whole program: one a test before
        // this one left running ends here, whatever order the tests run in.
        OfflineBattle::Instance().GiveUp();
        // A room client left in a battle by an earlier test would break the start-game tests,
        // which expect IsWaitStart to be true before any room has been handed over.
        NetworkSystem::Instance().QuitBattlePassive();
        JsonMessageDispatcher::Instance().Init();
        Lobby().Game().Install();
        // The tap turns the request into its frame at once, so one string comparison covers the
        // id, the JSON and the body together. It captures this fixture, which is why TearDown has
        // to take it out again.
        Lobby().Game().SetGameRequestTap(MyAction<const JsonMessage&>(
            [this](const JsonMessage& msg) { m_Sent.push_back(JsonMessageDispatcher::BuildNodeMessage(msg)); }));
        // The mission provider is shared by the whole program and the system guide test loads rows
        // of its own into it, so the usual rows are loaded again before each test.
        LoadMissionTable();
        WatchPublications();
    }
    void TearDown() override
    {
        OfflineBattle::Instance().GiveUp();
        // The tap points at this fixture, which is gone after the test, while the game messages
        // object stays. Left in place, the next request sent before another SetUp would write into
        // a destroyed vector.
        Lobby().Game().SetGameRequestTap({});
        // Two tests switch the start of a stage to Offline. The setting lives in the shared
        // object, so without this line a later test would no longer see the SinglePVE request it
        // expects.
        Lobby().Game().SetStageStart(LobbyGameMessages::StageStart::Lobby);
        LobbyClient::Instance().Reset();
        NetworkSystem::Instance().QuitBattlePassive();
        WorldFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

    // LobbyClient takes ownership of the new role, so the returned reference is good only until
    // the role is replaced or LobbyClient is reset; tests that loop over cases call this again and
    // take a new reference. The city is set because the tests that go home look for that scene
    // afterwards.
    RoleInfo& MakeRole()
    {
        RoleInfo& role = LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
        role.m_CitySceneId = c_City;
        return role;
    }
    // The city, loaded, with the player's own character in it.
    void EnterCityWithPlayer()
    {
        // ASSERT in a helper leaves only the helper: if the city does not load, the failure is
        // recorded and the calling test still runs on. The scene comes first because the character
        // is created in it.
        ASSERT_NE(LoadScene(c_City), nullptr);
        ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    }
    // The stage, loaded and entered, so that a scene change may leave it.
    void EnterStage()
    {
        SceneResource* stage = LoadScene(c_Stage);
        ASSERT_NE(stage, nullptr);
        stage->NotifyUserEnter();
    }
    static void LoadMissionTable()
    {
        // Mission 10 has type 0 and mission 11 type 1, and the tests see the difference when a
        // task is completed: 10 is announced with state 1, 11 with state 4. Id 12 is left out on
        // purpose of the table, and a completed task without a row is announced with 4 as well.
        std::istringstream rows("Id\tCompleteType\n"
                                "10\t0\n"
                                "11\t1\n");
        MissionConfigProvider::Instance().Load(&rows);
    }

    // Records each publication of a graphics topic with those argument types.
    template <class... A>
    void Record(const GfxTopic<A...>& watched)
    {
        // The names are copied into strings that the subscriber then holds by value, because it is
        // called long after this function, and with it the reference to the topic, is done.
        const std::string evt = watched.NameText();
        const std::string group = watched.GroupText();
        GfxSystem::Instance().EventChannelForGfx().Subscribe(watched, MyAction<A...>([this, evt, group](A... args) {
                                                                 std::string text = evt + "/" + group + "(";
                                                                 // The separator starts empty and becomes a comma
                                                                 // after the first argument, and the fold runs from
                                                                 // left to right. A topic with arguments 3 and 300
                                                                 // gives "(3,300)", one without arguments gives "()",
                                                                 // as in "ge_match_prepare/group()".
                                                                 std::string sep;
                                                                 ((text += sep + Text(args), sep = ","), ...);
                                                                 m_Published.push_back(text + ")");
                                                             }));
    }
    // A topic that is not listed here leaves no trace, so an empty Published speaks only of these
    // topics. Tests that care about another one, such as the connect hint or the bag sorting,
    // record it themselves.
    void WatchPublications()
    {
        Record(GfxTopics::GeAboutTask);
        Record(GfxTopics::GePvpmatchResult);
        Record(GfxTopics::GeMatchPrepare);
        Record(GfxTopics::GePublishErrorTip);
        Record(GfxTopics::GeStartgameFailure);
        Record(GfxTopics::GeGetChapterRewardResult);
        Record(GfxTopics::GeSyncWipeoutBackInfo);
        Record(GfxTopics::GeSweepStageFailed);
        Record(GfxTopics::GeMpveAward);
        Record(GfxTopics::GeSyncGowstarList);
        Record(GfxTopics::GeSyncGoldTollgateInfo);
        Record(GfxTopics::GeSyncMpveInfo);
        Record(GfxTopics::GeSendScenestartTime);
        Record(GfxTopics::GeShowNewbieguide);
        Record(GfxTopics::GeReceiveMailResult);
    }
    // Runs the queued graphics actions and returns what they published.
    std::vector<std::string> Published()
    {
        GfxSystem::Tick();
        // The list is handed over and left empty, so each check sees only what came since the one
        // before. A publication that a test does not read turns up in its next comparison.
        return std::exchange(m_Published, {});
    }
    // No tick is needed here, unlike in Published: a request reaches the tap inside the very call
    // that sends it. Taking the list empties it, so table-driven tests can compare case by case.
    std::vector<std::string> Sent() { return std::exchange(m_Sent, {}); }

    // Hands a result frame to the dispatcher, as the socket would.
    static void Receive(JsonMessageID id, std::unique_ptr<IExtensible> body,
                        nlohmann::json json = nlohmann::json::object())
    {
        JsonMessage msg(id);
        msg.m_JsonData = std::move(json);
        msg.m_ProtoData = std::move(body);
        // The message goes in as frame text and not as an object, so the decoding of the JSON and
        // the body is part of each result test. A null body gives a frame without a body part,
        // which is how the tests send a result that carries only JSON or lacks its body.
        JsonMessageDispatcher::Instance().HandleNodeMessage(JsonMessageDispatcher::BuildNodeMessage(msg));
    }
    // The values have a parameter pack of their own beside the topic's argument types. With a
    // single pack, a caller's literal or const value would have to match the topic's types exactly
    // for the template to be deduced.
    template <class... A, class... P>
    static void PublishLogic(const LogicTopic<A...>& topic, P&&... values)
    {
        GfxSystem::EventChannelForLogic().Publish(topic, std::forward<P>(values)...);
    }

    // Holds the frames in the order in which they were sent; the order is part of what several
    // tests compare.
    std::vector<std::string> m_Sent;
    std::vector<std::string> m_Published;
};

// ---- request frames

class LobbyGameRequests : public LobbyGameFixture { };

// Pins the exact bytes of the requests. The other tests can therefore compare against frames made
// by the same builders, as the tests with the peer process do, without a changed layout going
// unnoticed.
TEST_F(LobbyGameRequests, EverySenderBuildsItsIdKeysAndBody)
{
    // Nobody has logged in under this fixture, so the guid in the JSON is 0. The tests with the
    // peer process cover a real one.
    const std::string guid = R"("m_Guid":0)";
    struct Case {
        const char* name;
        std::function<JsonMessage(const LobbyNetworkSystem&)> build;
        std::string frame;
    };
    // A body is a run of field tags and varints, low seven bits first: 500 is F4 03, since 116 + 3
    // * 128 = 500, and 1001 is E9 07, since 105 + 7 * 128 = 1001. Fields with the value 0 are
    // written too, as "10 00". JSON keys come out in alphabetical order whatever order they were
    // set in, so the long mail text has to be spelled that way.
    const Case cases[] = {
        {"StartGame", [](auto& l) { return l.Game().BuildStartGame(); },
         Frame(JsonMessageID::StartGame, "{" + guid + "}", nullptr)},
        {"AddAssets", [](auto& l) { return l.Game().BuildAddAssets(100, 2, 30, 4); },
         Frame(JsonMessageID::AddAssets, "{" + guid + "}", "08 64 10 02 18 1E 20 04 28 00")},
        {"AddItem, JSON only", [](auto& l) { return l.Game().BuildAddItem(7); },
         Frame(JsonMessageID::AddItem, "{" + guid + R"(,"m_ItemId":7,"m_ItemNum":1})", nullptr)},
        {"GMResetDailyMissions", [](auto& l) { return l.Game().BuildResetDailyMissions(); },
         Frame(JsonMessageID::GMResetDailyMissions, "{" + guid + "}", nullptr)},
        {"GmUpdateMaxUserCount", [](auto& l) { return l.Game().BuildUpdateMaxUserCount(500, 100, 0); },
         Frame(JsonMessageID::GmUpdateMaxUserCount, "{" + guid + "}", "08 F4 03 10 64 18 00")},
        {"SendMail, JSON only",
         [](auto& l) { return l.Game().BuildSendMail("bob", "hi", "text", "2027-01-01", 3, 5, 6, 7, 8, 9); },
         Frame(JsonMessageID::SendMail,
               R"({"m_ExpiryDate":"2027-01-01","m_Gold":8,"m_Guid":0,"m_ItemId":5,"m_ItemNum":6,"m_LevelDemand":3,)"
               R"("m_Money":7,"m_Receiver":"bob","m_Stamina":9,"m_Text":"text","m_Title":"hi"})",
               nullptr)},
        {"BuyLife", [](auto& l) { return l.Game().BuildBuyLife(); },
         Frame(JsonMessageID::BuyLife, "{" + guid + "}", nullptr)},
        {"QuitPve", [](auto& l) { return l.Game().BuildQuitPve(); },
         Frame(JsonMessageID::QuitPve, "{" + guid + "}", nullptr)},
        {"RequestSyncUserData", [](auto& l) { return l.Game().BuildSyncUserData(); },
         Frame(JsonMessageID::RequestSyncUserData, "{" + guid + "}", nullptr)},
        {"RequestChangeScenePosition: type first",
         [](auto& l) { return l.Game().BuildRequestChangeScenePosition(1, 0); },
         Frame(JsonMessageID::RequestChangeScenePosition, "{" + guid + "}", "08 00 10 01")},
        {"SetNewbieFlag", [](auto& l) { return l.Game().BuildSetNewbieFlag(3, 1); },
         Frame(JsonMessageID::SetNewbieFlag, "{" + guid + "}", "08 03 10 01")},
        {"SetNewbieActionFlag", [](auto& l) { return l.Game().BuildSetNewbieActionFlag(12, 1); },
         Frame(JsonMessageID::SetNewbieActionFlag, "{" + guid + "}", "08 0C 10 01")},
        {"UpgradeSkill", [](auto& l) { return l.Game().BuildUpgradeSkill(0, 1001, true); },
         Frame(JsonMessageID::UpgradeSkill, "{" + guid + "}", "08 00 10 E9 07 18 01")},
        {"UnlockSkill with the level", [](auto& l) { return l.Game().BuildUnlockSkill(1, 1002, 15); },
         Frame(JsonMessageID::UnlockSkill, "{" + guid + "}", "08 01 10 EA 07 18 0F")},
        {"LiftSkill", [](auto& l) { return l.Game().BuildLiftSkill(5); },
         Frame(JsonMessageID::LiftSkill, "{" + guid + "}", "08 05")},
        {"UpgradeItem", [](auto& l) { return l.Game().BuildUpgradeItem(2, 30001, true); },
         Frame(JsonMessageID::UpgradeItem, "{" + guid + "}", "08 02 10 B1 EA 01 18 01")},
        {"GetMailList, JSON only", [](auto& l) { return l.Game().BuildGetMailList(); },
         Frame(JsonMessageID::GetMailList, "{" + guid + "}", nullptr)},
        {"ReceiveMail", [](auto& l) { return l.Game().BuildReceiveMail(300); },
         Frame(JsonMessageID::ReceiveMail, "{" + guid + "}", "08 AC 02")},
        {"CancelMatch of 0 still writes the scene", [](auto& l) { return l.Game().BuildCancelMatch(0); },
         Frame(JsonMessageID::CancelMatch, "{" + guid + "}", "08 00")},
        {"MountSkill", [](auto& l) { return l.Game().BuildMountSkill(0, 1001, 2, 0); },
         Frame(JsonMessageID::MountSkill, "{" + guid + "}", "08 00 10 E9 07 1A 04 08 02 10 00")},
        {"UnmountSkill", [](auto& l) { return l.Game().BuildUnmountSkill(0, 0, 0); },
         Frame(JsonMessageID::UnmountSkill, "{" + guid + "}", "08 00 12 04 08 00 10 00")},
        {"SwapSkill", [](auto& l) { return l.Game().BuildSwapSkill(0, 11, 12, 1, 2, 0, 1); },
         Frame(JsonMessageID::SwapSkill, "{" + guid + "}", "08 00 10 0B 18 0C 22 04 08 01 10 00 2A 04 08 02 10 01")},
        {"UpdateFightingScore truncates toward zero",
         [](auto& l) { return l.Game().BuildUpdateFightingScore(1234.9f); },
         Frame(JsonMessageID::UpdateFightingScore, "{" + guid + "}", "08 D2 09")},
        {"RequestMatch", [](auto& l) { return l.Game().BuildRequestMatch(3001); },
         Frame(JsonMessageID::RequestMatch, "{" + guid + "}", "08 B9 17")},
        {"SinglePVE, JSON only", [](auto& l) { return l.Game().BuildSinglePve(2001); },
         Frame(JsonMessageID::SinglePVE, "{" + guid + R"(,"m_SceneType":2001})", nullptr)},
        {"GetChapterReward: chapter, type, index", [](auto& l) { return l.Game().BuildGetChapterReward(3, 2, 1); },
         Frame(JsonMessageID::GetChapterReward, "{" + guid + "}", "08 03 10 01 18 02")},
        {"RequestPlayerInfo", [](auto& l) { return l.Game().BuildRequestPlayerInfo("ab"); },
         Frame(JsonMessageID::RequestPlayerInfo, "{" + guid + "}", "0A 02 61 62")},
        {"FinishMission", [](auto& l) { return l.Game().BuildFinishMission(10); },
         Frame(JsonMessageID::FinishMission, "{" + guid + "}", "08 0A")},
        {"SweepStage", [](auto& l) { return l.Game().BuildSweepStage(2001, 3); },
         Frame(JsonMessageID::SweepStage, "{" + guid + "}", "08 D1 0F 10 03")},
        {"RequestMpveAward: scene as type", [](auto& l) { return l.Game().BuildRequestMpveAward(4021, 0); },
         Frame(JsonMessageID::RequestMpveAward, "{" + guid + "}", "08 B5 1F 10 00")},
        {"GetGowStarList", [](auto& l) { return l.Game().BuildGetGowStarList(0, 10); },
         Frame(JsonMessageID::GetGowStarList, "{" + guid + "}", "08 00 10 0A")},
    };
    // Builds each message without sending it and compares the whole frame. The name is printed on
    // a mismatch, because the frames alone are hard to tell apart.
    for (const Case& c : cases) {
        EXPECT_EQ(JsonMessageDispatcher::BuildNodeMessage(c.build(Lobby())), c.frame) << c.name;
    }
}

// ---- topics and their guards

class LobbyGameTopics : public LobbyGameFixture { };

// Each row publishes one topic in a world prepared for it and compares what reached the tap. Rows
// with an empty list are the guards: the same publication in a poorer setup, or with an argument
// that is refused, such as skill id 0 or an empty hardware name, must send nothing.
TEST_F(LobbyGameTopics, EachTopicSendsItsRequestOnlyWhenItsGuardHolds)
{
    // The setups separate two conditions that a handler may ask for: a role in LobbyClient and the
    // player's own character in the world. City has neither of them but does have a scene, so a
    // refusal there is due to the missing character and not to a missing scene.
    enum class Setup { Nothing, City, CityWithPlayer, CityWithPlayerAndRole, RoleOnly };
    struct Case {
        const char* topic;
        // The table only holds the publication; nothing is published while the table is built.
        // Send is called later, once the world of its own row has been set up.
        LogicPublication publication;
        Setup setup;
        std::vector<std::string> sent;
    };
    const std::string guid = R"({"m_Guid":0})";
    // A topic's arguments do not always stand in the order of the body's fields: ge_request_pos
    // with (1, 0) writes 0 and then 1, and ge_get_chapter_reward with (3, 1, 2) writes 3, 2, 1.
    // Slot positions travel as their numbers: SP_None is 0, SP_A is 1 and SP_B is 2.
    const Case cases[] = {
        {"ge_sync_combatdata",
         OnChannel(LogicTopics::GeSyncCombatdata),
         Setup::Nothing,
         {Frame(JsonMessageID::RequestSyncUserData, guid, nullptr)}},
        {"ge_request_pos",
         OnChannel(LogicTopics::GeRequestPos, 1, 0),
         Setup::Nothing,
         {Frame(JsonMessageID::RequestChangeScenePosition, guid, "08 00 10 01")}},
        {"ge_set_newbie_flag",
         OnChannel(LogicTopics::GeSetNewbieFlag, 3, 1),
         Setup::Nothing,
         {Frame(JsonMessageID::SetNewbieFlag, guid, "08 03 10 01")}},
        {"ge_set_newbie_action_flag",
         OnChannel(LogicTopics::GeSetNewbieActionFlag, 3, 1),
         Setup::Nothing,
         {Frame(JsonMessageID::SetNewbieActionFlag, guid, "08 03 10 01")}},
        {"ge_upgrade_skill",
         OnChannel(LogicTopics::GeUpgradeSkill, 0, 1001, true),
         Setup::CityWithPlayer,
         {Frame(JsonMessageID::UpgradeSkill, guid, "08 00 10 E9 07 18 01")}},
        {"ge_upgrade_skill without the character",
         OnChannel(LogicTopics::GeUpgradeSkill, 0, 1001, true),
         Setup::City,
         {}},
        {"ge_unlock_skill without the character", OnChannel(LogicTopics::GeUnlockSkill, 0, 1001), Setup::City, {}},
        {"ge_lift_skill",
         OnChannel(LogicTopics::GeLiftSkill, 5),
         Setup::CityWithPlayer,
         {Frame(JsonMessageID::LiftSkill, guid, "08 05")}},
        {"ge_lift_skill of id 0", OnChannel(LogicTopics::GeLiftSkill, 0), Setup::CityWithPlayer, {}},
        {"ge_lift_skill without the character", OnChannel(LogicTopics::GeLiftSkill, 5), Setup::City, {}},
        {"ge_upgrade_item",
         OnChannel(LogicTopics::GeUpgradeItem, 2, 7, true),
         Setup::CityWithPlayer,
         {Frame(JsonMessageID::UpgradeItem, guid, "08 02 10 07 18 01")}},
        {"ge_upgrade_item without the character", OnChannel(LogicTopics::GeUpgradeItem, 2, 7, true), Setup::City, {}},
        {"ge_get_mail_list",
         OnChannel(LogicTopics::GeGetMailList),
         Setup::Nothing,
         {Frame(JsonMessageID::GetMailList, guid, nullptr)}},
        {"ge_receive_mail",
         OnChannel(LogicTopics::GeReceiveMail, std::uint64_t{300}),
         Setup::Nothing,
         {Frame(JsonMessageID::ReceiveMail, guid, "08 AC 02")}},
        {"ge_mount_skill",
         OnChannel(LogicTopics::GeMountSkill, 0, 1001, SlotPosition::SP_B, 0),
         Setup::CityWithPlayer,
         {Frame(JsonMessageID::MountSkill, guid, "08 00 10 E9 07 1A 04 08 02 10 00")}},
        {"ge_mount_skill without the character",
         OnChannel(LogicTopics::GeMountSkill, 0, 1001, SlotPosition::SP_B, 0),
         Setup::City,
         {}},
        {"ge_unmount_skill",
         OnChannel(LogicTopics::GeUnmountSkill, 0, SlotPosition::SP_None, 0),
         Setup::CityWithPlayer,
         {Frame(JsonMessageID::UnmountSkill, guid, "08 00 12 04 08 00 10 00")}},
        {"ge_unmount_skill without the character",
         OnChannel(LogicTopics::GeUnmountSkill, 0, SlotPosition::SP_None, 0),
         Setup::City,
         {}},
        {"ge_swap_skill",
         OnChannel(LogicTopics::GeSwapSkill, 0, 11, 12, SlotPosition::SP_A, SlotPosition::SP_B, 0, 1),
         Setup::CityWithPlayer,
         {Frame(JsonMessageID::SwapSkill, guid, "08 00 10 0B 18 0C 22 04 08 01 10 00 2A 04 08 02 10 01")}},
        {"ge_swap_skill without the character",
         OnChannel(LogicTopics::GeSwapSkill, 0, 11, 12, SlotPosition::SP_A, SlotPosition::SP_B, 0, 1),
         Setup::City,
         {}},
        {"ge_get_chapter_reward",
         OnChannel(LogicTopics::GeGetChapterReward, 3, 1, 2),
         Setup::Nothing,
         {Frame(JsonMessageID::GetChapterReward, guid, "08 03 10 02 18 01")}},
        {"ge_request_player_info",
         OnChannel(LogicTopics::GeRequestPlayerInfo, "ab"),
         Setup::CityWithPlayerAndRole,
         {Frame(JsonMessageID::RequestPlayerInfo, guid, "0A 02 61 62")}},
        {"ge_request_player_info without a role",
         OnChannel(LogicTopics::GeRequestPlayerInfo, "ab"),
         Setup::CityWithPlayer,
         {}},
        {"ge_request_player_info without the character",
         OnChannel(LogicTopics::GeRequestPlayerInfo, "ab"),
         Setup::RoleOnly,
         {}},
        {"ge_read_finish",
         OnChannel(LogicTopics::GeReadFinish, 10),
         Setup::RoleOnly,
         {Frame(JsonMessageID::FinishMission, guid, "08 0A")}},
        {"ge_read_finish without a role", OnChannel(LogicTopics::GeReadFinish, 10), Setup::Nothing, {}},
        {"ge_receive_mission",
         OnChannel(LogicTopics::GeReceiveMission, 101),
         Setup::RoleOnly,
         {Frame(JsonMessageID::RecieveMission, guid, "08 65")}},
        {"ge_receive_mission without a role", OnChannel(LogicTopics::GeReceiveMission, 101), Setup::Nothing, {}},
        {"ge_upload_fps",
         OnChannel(LogicTopics::GeUploadFps, std::string("45.00"), std::string("sim")),
         Setup::RoleOnly,
         {Frame(JsonMessageID::UploadFPS, guid, "0A 05 34 35 2E 30 30 12 03 73 69 6D")}},
        {"ge_upload_fps without a hardware name",
         OnChannel(LogicTopics::GeUploadFps, std::string("45.00"), std::string()),
         Setup::RoleOnly,
         {}},
        {"ge_upload_fps without a role",
         OnChannel(LogicTopics::GeUploadFps, std::string("45.00"), std::string("sim")),
         Setup::Nothing,
         {}},
        {"ge_sweep_stage",
         OnChannel(LogicTopics::GeSweepStage, 2001, 3),
         Setup::Nothing,
         {Frame(JsonMessageID::SweepStage, guid, "08 D1 0F 10 03")}},
        {"ge_request_mpve_award",
         OnChannel(LogicTopics::GeRequestMpveAward, 4021, 2),
         Setup::CityWithPlayer,
         {Frame(JsonMessageID::RequestMpveAward, guid, "08 B5 1F 10 02")}},
        {"ge_request_mpve_award without the character",
         OnChannel(LogicTopics::GeRequestMpveAward, 4021, 2),
         Setup::City,
         {}},
        {"ge_get_gowstar_list",
         OnChannel(LogicTopics::GeGetGowstarList, 0, 10),
         Setup::Nothing,
         {Frame(JsonMessageID::GetGowStarList, guid, "08 00 10 0A")}},
        {"ge_request_relive with a purchase",
         OnChannel(LogicTopics::GeRequestRelive, true),
         Setup::Nothing,
         {Frame(JsonMessageID::BuyLife, guid, nullptr)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        // Many refusal rows follow directly after the accepted form of the same topic. Without
        // both resets the character or role of the earlier row would still be there and the guard
        // would let the request through.
        World().ResetForTests();
        LobbyClient::Instance().Reset();
        switch (c.setup) {
        case Setup::Nothing:
            break;
        case Setup::City:
            ASSERT_NE(LoadScene(c_City), nullptr);
            break;
        // Makes the role and then falls through to the next case for the city and the character,
        // so the two setups cannot drift apart.
        case Setup::CityWithPlayerAndRole:
            MakeRole();
            [[fallthrough]];
        case Setup::CityWithPlayer:
            EnterCityWithPlayer();
            break;
        case Setup::RoleOnly:
            MakeRole();
            break;
        }
        c.publication.Send();
        EXPECT_EQ(Sent(), c.sent);
    }
}

// Covers where a chosen scene leads: an arena goes to matching, other scenes are played alone, and
// a match already being waited for or a scene other than the city stops the request.
TEST_F(LobbyGameTopics, SelectSceneMatchesInTheCityOrPlaysAStageAlone)
{
    const std::string guid = R"({"m_Guid":0})";
    struct Case {
        const char* name;
        bool inCity;
        // The scene id put in as the one being waited for before the request; -1 means that no
        // match is being waited for. waitedAfter is the value that must be there afterwards.
        int waited;
        int scene;
        std::vector<std::string> sent;
        int waitedAfter;
        std::vector<std::string> published;
    };
    // Asking for the arena stores it as the scene waited for, while playing alone leaves -1. Asked
    // again for the same arena, the handler sends no second request and publishes 1 to the
    // windows; another scene during the wait is dropped without a word. Scene 77 is in no table
    // and is treated like a stage.
    const Case cases[] = {
        {"an arena is matched", true, -1, c_Arena, {Frame(JsonMessageID::RequestMatch, guid, "08 B9 17")}, c_Arena, {}},
        {"a stage is played alone",
         true,
         -1,
         c_Stage,
         {Frame(JsonMessageID::SinglePVE, R"({"m_Guid":0,"m_SceneType":2001})", nullptr)},
         -1,
         {}},
        {"a scene without a row is played alone",
         true,
         -1,
         77,
         {Frame(JsonMessageID::SinglePVE, R"({"m_Guid":0,"m_SceneType":77})", nullptr)},
         -1,
         {}},
        {"the arena asked again", true, c_Arena, c_Arena, {}, c_Arena, {"ge_pvpmatch_result/gow(1)"}},
        {"another scene while matching", true, c_Arena, c_Stage, {}, c_Arena, {}},
        {"outside the city", false, -1, c_Arena, {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World().ResetForTests();
        // The stage serves as the place that is not the city, so the last row shows that a loaded
        // scene alone is not enough for a match request.
        if (c.inCity)
            ASSERT_NE(LoadScene(c_City), nullptr);
        else
            ASSERT_NE(LoadScene(c_Stage), nullptr);
        // Set last, after the reset and the load, so that neither of them decides the value which
        // the handler finds.
        World().Scenes().SetWaitMatchSceneId(c.waited);
        PublishLogic(LogicTopics::GeSelectScene, c.scene);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(World().Scenes().WaitMatchSceneId(), c.waitedAfter);
        EXPECT_EQ(Published(), c.published);
    }
}

TEST_F(LobbyGameTopics, WithoutALobbyAStartedStageIsQueuedAsTheOfflineBattle)
{
    // A run with no lobby: the start asks nobody and the world's next tick
    // enters the stage as the offline battle; an arena is still matched.
    Lobby().Game().SetStageStart(LobbyGameMessages::StageStart::Offline);
    ASSERT_NE(LoadScene(c_City), nullptr);
    PublishLogic(LogicTopics::GeSelectScene, c_Stage);
    EXPECT_TRUE(Sent().empty());
    // The handler only queues the start. If it ran inside the publication, the scene would be
    // changed in the middle of the window's own call.
    EXPECT_FALSE(OfflineBattle::Instance().IsRunning()) << "queued for the world's next tick";
    World().Tick();
    EXPECT_TRUE(OfflineBattle::Instance().IsRunning());
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_Stage);
    EXPECT_EQ(World().Scenes().WaitMatchSceneId(), -1);

    // The second half uses a fresh world with the Offline setting still in force. It shows that
    // the setting changes only scenes played alone: the arena still asks for a match with the
    // usual frame.
    World().ResetForTests();
    ASSERT_NE(LoadScene(c_City), nullptr);
    PublishLogic(LogicTopics::GeSelectScene, c_Arena);
    EXPECT_EQ(Sent(), std::vector<std::string>{Frame(JsonMessageID::RequestMatch, R"({"m_Guid":0})", "08 B9 17")});
}

TEST_F(LobbyGameTopics, CancelMatchOnlyForTheSceneWaitedFor)
{
    // The topic names the match by an enumerator, which the handler turns into a scene id; Gow
    // becomes the arena, 3001, seen as B9 17 in the frame below. While another scene is waited
    // for, the cancel must neither send anything nor clear that wait.
    World().Scenes().SetWaitMatchSceneId(c_Stage);
    PublishLogic(LogicTopics::GeCancelMatch, MatchSceneEnum::Gow);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(World().Scenes().WaitMatchSceneId(), c_Stage);

    World().Scenes().SetWaitMatchSceneId(c_Arena);
    PublishLogic(LogicTopics::GeCancelMatch, MatchSceneEnum::Gow);
    EXPECT_EQ(Sent(), std::vector<std::string>{Frame(JsonMessageID::CancelMatch, R"({"m_Guid":0})", "08 B9 17")});
    EXPECT_EQ(World().Scenes().WaitMatchSceneId(), -1);
}

TEST_F(LobbyGameTopics, ReloadMissionsReplaysCompletedTasksThenTheOthers)
{
    // Without a role there is no mission list to read, and the topic must pass without publishing.
    PublishLogic(LogicTopics::GeReloadMissions);
    EXPECT_TRUE(Published().empty()) << "no role";

    RoleInfo& role = MakeRole();
    MissionStateInfo& missions = *role.Progress().GetMissionStateInfo();
    // The open task is put in first and still has to come out last, so the order is shown to come
    // from the replay, not from the order of insertion. The state printed for it is 0, and its
    // progress text is passed on unchanged.
    missions.UnCompletedMissions.Set(20, MissionInfo{20, MissionStateType::RECEIVE, "0/5", nullptr});
    missions.CompletedMissions.Set(10, MissionInfo{10, MissionStateType::COMPLETED, "3/3", nullptr});
    missions.CompletedMissions.Set(11, MissionInfo{11, MissionStateType::COMPLETED, "1/1", nullptr});
    missions.CompletedMissions.Set(12, MissionInfo{12, MissionStateType::COMPLETED, "", nullptr});
    PublishLogic(LogicTopics::GeReloadMissions);
    EXPECT_EQ(Published(), (std::vector<std::string>{
                               "ge_about_task/task(10,1,'3/3')",  // rewards on completion
                               "ge_about_task/task(11,4,'1/1')",  // does not
                               "ge_about_task/task(12,4,'')",     // has no row
                               "ge_about_task/task(20,0,'0/5')",
                           }));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LobbyGameTopics, SceneStartTimeIsAnsweredWithoutTheLobby)
{
    // The value does not fit into 32 bits, so a conversion to int anywhere between the scene
    // manager and the window would show.
    World().Scenes().SetSceneStartTime(123456789012);
    PublishLogic(LogicTopics::GeGetScenestartTime);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_send_scenestart_time/ui(123456789012)"});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LobbyGameTopics, GivingUpAStageFailsTheMissionAndLeavesThePve)
{
    WorldTests::RecordingStories& stories = Stories();
    ASSERT_NE(LoadScene(c_Stage), nullptr);
    // Throws away the story messages that the loading of the stage left, so that the next Take
    // holds only what the refusal of the relive caused.
    stories.Take();
    // The argument says whether the player buys the life. True sends BuyLife, as the table of
    // topics shows; false gives the stage up, which fails the mission in the stories and tells the
    // lobby with QuitPve.
    PublishLogic(LogicTopics::GeRequestRelive, false);
    EXPECT_EQ(stories.Take(), std::vector<std::string>{"missionfailed"});
    EXPECT_EQ(Sent(), std::vector<std::string>{Frame(JsonMessageID::QuitPve, R"({"m_Guid":0})", nullptr)});
}

TEST_F(LobbyGameTopics, GivingUpAnOfflineBattleEndsItAsALossAndGoesBackToTheCity)
{
    // Fought by the client itself: stopped at once as the red camp's win,
    // with nothing sent.
    struct Case {
        const char* name;
        LobbyGameMessages::StageStart start;
        std::vector<std::string> sent;
    };
    for (const Case& c : {Case{"without a lobby", LobbyGameMessages::StageStart::Offline, {}}}) {
        SCOPED_TRACE(c.name);
        MakeRole();
        Lobby().Game().SetStageStart(c.start);
        ASSERT_NE(LoadScene(c_City), nullptr);
        // The start is queued and not called directly, so it runs inside the world's tick, the
        // same way a start chosen in the city does.
        World().QueueAction(MyAction<>([] { OfflineBattle::Instance().Start(c_Stage); }));
        World().Tick();
        ASSERT_TRUE(OfflineBattle::Instance().IsRunning());
        // The stage loaded and entered, as when the player is fighting it.
        DeliverUnits(c_Stage, "Id\tPos\n1\t1,0,1\n");
        World().Scenes().GetCurScene()->OnLoadFinish();
        World().Scenes().GetCurScene()->NotifyUserEnter();
        // Starting and entering the stage may leave requests and story messages of its own. Both
        // lists are emptied here, so that what follows belongs to the give-up.
        m_Sent.clear();
        Stories().Take();
        PublishLogic(LogicTopics::GeRequestRelive, false);
        const std::vector<std::string> stories = Stories().Take();
        ASSERT_FALSE(stories.empty());
        // Only the first message is pinned, since the way back to the city may add others behind
        // it. The list is checked for being empty before that, because front on an empty vector is
        // undefined.
        EXPECT_EQ(stories.front(), "missionfailed");
        EXPECT_FALSE(OfflineBattle::Instance().IsRunning());
        // Not running and finished are separate answers: a battle given up counts as finished, and
        // its summary stays readable afterwards with the mark that it was given up and the camp
        // that won.
        EXPECT_TRUE(OfflineBattle::Instance().IsFinished());
        const OfflineBattle::Summary summary = OfflineBattle::Instance().GetSummary();
        EXPECT_TRUE(summary.Ended);
        EXPECT_TRUE(summary.GivenUp);
        EXPECT_EQ(summary.WinCamp, 4);
        EXPECT_EQ(Sent(), c.sent);
        // The return to the city is carried out by the world's tick, not inside the give-up, so
        // the scene is looked at only after it.
        World().Tick();
        ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
        EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_City);
        EXPECT_FALSE(OfflineBattle::Instance().GiveUp()) << "nothing left to give up";
        // Completes the loading of the city, so that the test does not end in the middle of a
        // scene change.
        DeliverUnits(c_City, "Id\tPos\n1\t1,0,1\n");
        World().Scenes().GetCurScene()->OnLoadFinish();
    }
}

TEST_F(LobbyGameTopics, AFieldGiveUpTellsTheRoomBeforeLeavingIt)
{
    ClientTests::LoopbackRoom room;
    ASSERT_TRUE(room.Connect(NetworkSystem::Instance()));
    // Drops what the room noted while the client connected; the checks below count from the first
    // entry.
    room.Take();
    MakeRole();
    EnterStage();
    Lobby().Game().GiveUpField();
    // The room sees messages some time after they are sent, so the test waits for the last one it
    // expects. Once the quit is there, whatever was sent before it on the connection is there too.
    ASSERT_TRUE(room.WaitFor("quit forced"));
    const std::vector<std::string> seen = room.Take();
    // An assertion and not an expectation, because the next lines read entries 0 and 1 and would
    // go out of range on a shorter list.
    ASSERT_GE(seen.size(), 2U);
    EXPECT_EQ(seen[0], "message 89") << "the relive message, while the player is still in the room";
    EXPECT_EQ(seen[1], "quit forced");
    // The scene change waits for the world's tick, which leaves time for the message and the quit
    // to go out first.
    World().Tick();
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_City);
}

TEST_F(LobbyGameTopics, QuittingAStageGoesToTheRolesCityAtOnce)
{
    MakeRole();
    EnterStage();
    // No tick follows: the city must be the current scene as soon as the publication returns. This
    // differs from giving up a field, where the change is made in the next tick.
    PublishLogic(LogicTopics::GeQuitBattle, false);
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_City);
    EXPECT_EQ(Sent(), std::vector<std::string>{Frame(JsonMessageID::QuitPve, R"({"m_Guid":0})", nullptr)});
}

TEST_F(LobbyGameTopics, ReturnToTheMainCityIsTheRolesCity)
{
    MakeRole();
    EnterStage();
    // Leads to the same city as quitting a battle but is no end of a stage for the lobby, so no
    // QuitPve may go out.
    PublishLogic(LogicTopics::GeReturnMaincity);
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_City);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(LobbyGameTopics, SubscribersLogWhatTheyThrow)
{
    LogCapture log;
    // Replaces the fixture's tap with one that throws, in the place where a failing send would.
    // The exception must not leave Publish; each subscriber catches it and logs one line, so two
    // different topics give two lines.
    Lobby().Game().SetGameRequestTap(
        MyAction<const JsonMessage&>([](const JsonMessage&) { throw ClientException("socket gone"); }));
    PublishLogic(LogicTopics::GeSyncCombatdata);
    PublishLogic(LogicTopics::GeGetMailList);
    EXPECT_EQ(log.CountContaining("Exception:socket gone\n"), 2u);
}

TEST_F(LobbyGameTopics, StageClearOfACityMakesItTheRolesCity)
{
    RoleInfo& role = MakeRole();
    struct Case {
        int scene;
        int cityAfter;
    };
    // The role starts each case in city 4001, a value different from c_City, so that a change can
    // be seen. A stage, the id 0 and the unknown scene 77 must leave it alone; only the scene that
    // is a city is taken over.
    for (Case c : {Case{c_Stage, 4001}, Case{0, 4001}, Case{77, 4001}, Case{c_City, c_City}}) {
        role.m_CitySceneId = 4001;
        PublishLogic(LogicTopics::GeStageClear, c.scene);
        EXPECT_EQ(role.m_CitySceneId, c.cityAfter) << c.scene;
    }
}

TEST_F(LobbyGameTopics, AMailLeavesTheRolesListOnlyWhenTheLobbyReportsItReceived)
{
    RoleInfo& role = MakeRole();
    // Mail 299 stands next to the one being received, so that a removal of the wrong mail, or of
    // the whole list, would be noticed.
    for (std::uint64_t guid : {299u, 300u}) {
        MailInfo mail;
        mail.m_MailGuid = guid;
        role.Social().m_MailInfos.push_back(mail);
    }
    PublishLogic(LogicTopics::GeReceiveMail, std::uint64_t{300});
    EXPECT_EQ(Sent(), std::vector<std::string>{Frame(JsonMessageID::ReceiveMail, R"({"m_Guid":0})", "08 AC 02")});
    // Sending the request is not yet the receipt: both mails must still be there until the lobby
    // has answered.
    EXPECT_EQ(role.Social().m_MailInfos.size(), 2u);

    struct Case {
        const char* name;
        nlohmann::json json;
        std::vector<std::uint64_t> left;
        std::vector<std::string> published;
    };
    // The rows share one role and build on each other, so the successful receipt has to come last.
    // A refusal is published with its code and leaves the list alone; an answer without the mail's
    // guid is dropped entirely, even though its result is 0.
    const Case cases[] = {
        {"refused", {{"m_Result", 3}, {"m_MailGuid", 300}}, {299, 300}, {"ge_receive_mail_result/mail(3,300)"}},
        {"without its guid", {{"m_Result", 0}}, {299, 300}, {}},
        {"received", {{"m_Result", 0}, {"m_MailGuid", 300}}, {299}, {"ge_receive_mail_result/mail(0,300)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This answer has no body: the result and the mail's guid are read from the JSON part of
        // the frame.
        Receive(JsonMessageID::ReceiveMailResult, nullptr, c.json);
        std::vector<std::uint64_t> left;
        for (const MailInfo& mail : role.Social().m_MailInfos)
            left.push_back(mail.m_MailGuid);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(Published(), c.published);
    }
}

TEST_F(LobbyGameTopics, GmSendersNeedThePlayersCharacterWhereTheyAsk)
{
    const std::string guid = R"({"m_Guid":0})";
    // Calls the senders in one fixed order, once without and once with the character, and returns
    // what came out. The first AddAssets, with four zeros, and the AddItem of id 0 have nothing to
    // give and send nothing in either run.
    auto all = [this] {
        Lobby().AddAssets(0, 0, 0, 0);
        Lobby().AddAssets(0, 0, 0, 5);
        Lobby().AddItem(0);
        Lobby().AddItem(7);
        Lobby().SendMail("bob", "", "", "", 0, 0, 0, 0, 0, 0);
        Lobby().Game().StartGame();
        Lobby().ResetDailyMissions();
        Lobby().UpdateMaxUserCount(1, 2, 3);
        return Sent();
    };
    // These three go out without asking for the player's character. The others in the list above
    // need it.
    const std::vector<std::string> always = {
        Frame(JsonMessageID::StartGame, guid, nullptr),
        Frame(JsonMessageID::GMResetDailyMissions, guid, nullptr),
        Frame(JsonMessageID::GmUpdateMaxUserCount, guid, "08 01 10 02 18 03"),
    };
    EXPECT_EQ(all(), always) << "without the character";

    EnterCityWithPlayer();
    std::vector<std::string> withCharacter = {
        Frame(JsonMessageID::AddAssets, guid, "08 00 10 00 18 00 20 05 28 00"),
        Frame(JsonMessageID::AddItem, R"({"m_Guid":0,"m_ItemId":7,"m_ItemNum":1})", nullptr),
        Frame(JsonMessageID::SendMail,
              R"({"m_ExpiryDate":"","m_Gold":0,"m_Guid":0,"m_ItemId":0,"m_ItemNum":0,"m_LevelDemand":0,)"
              R"("m_Money":0,"m_Receiver":"bob","m_Stamina":0,"m_Text":"","m_Title":""})",
              nullptr),
    };
    // The frames that need the character come first because their senders are called first; the
    // comparison covers the order as well.
    withCharacter.insert(withCharacter.end(), always.begin(), always.end());
    EXPECT_EQ(all(), withCharacter);
}

// ---- results

class LobbyGameResults : public LobbyGameFixture { };

// The answer ends the wait whatever its code is; the code only decides what the windows are told
// and whether the game is started.
TEST_F(LobbyGameResults, MatchResultStopsTheWaitAndTellsTheWindows)
{
    struct Case {
        int result;
        std::vector<std::string> sent;
        std::vector<std::string> published;
    };
    // Code 0 sends StartGame at once and tells the windows to prepare. Codes 13 and 10 have a
    // message of their own, 2 and 3 on the match topic, while 5, 15 and the unknown 99 all go to
    // the general error tip with the code itself.
    const Case cases[] = {
        {0, {Frame(JsonMessageID::StartGame, R"({"m_Guid":0})", nullptr)}, {"ge_match_prepare/group()"}},
        {13, {}, {"ge_pvpmatch_result/gow(2)"}},
        {10, {}, {"ge_pvpmatch_result/gow(3)"}},
        {5, {}, {"ge_publish_error_tip/ui(5)"}},
        {15, {}, {"ge_publish_error_tip/ui(15)"}},
        {99, {}, {"ge_publish_error_tip/ui(99)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Set again for each case, because the previous answer has put it back to -1 and the check
        // would then prove nothing.
        World().Scenes().SetWaitMatchSceneId(c_Arena);
        auto body = std::make_unique<Msg::Msg_LC_MatchResult>();
        body->set_m_Result(c.result);
        Receive(JsonMessageID::MatchResult, std::move(body));
        EXPECT_EQ(World().Scenes().WaitMatchSceneId(), -1);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(Published(), c.published);
    }
    // A result without its body is not a match answer.
    World().Scenes().SetWaitMatchSceneId(c_Arena);
    Receive(JsonMessageID::MatchResult, nullptr);
    EXPECT_EQ(World().Scenes().WaitMatchSceneId(), c_Arena);
    EXPECT_TRUE(Published().empty());
}

TEST_F(LobbyGameResults, ChapterRewardResultIsPublishedAsItCame)
{
    for (int result : {0, 3}) {
        auto body = std::make_unique<Msg::Msg_LC_GetChapterRewardResult>();
        body->set_m_Result(result);
        // The topic carries the index before the type: with type 2 and index 1 the published line
        // ends in "4,1,2". A refused claim, here code 3, is published in the same form.
        body->set_m_ChapterId(4);
        body->set_m_Type(2);
        body->set_m_Index(1);
        Receive(JsonMessageID::GetChapterRewardResult, std::move(body));
        EXPECT_EQ(Published(),
                  std::vector<std::string>{"ge_get_chapter_reward_result/ui(" + std::to_string(result) + ",4,1,2)"});
    }
}

TEST_F(LobbyGameResults, MissionResultsMoveTasksAndAnnounceThem)
{
    RoleInfo& role = MakeRole();
    MissionStateInfo& missions = *role.Progress().GetMissionStateInfo();
    // Starting amounts that differ from each other, so that a reward credited to the wrong field
    // can be seen in the sums below.
    role.m_Money = 100;
    role.m_Exp = 50;
    role.m_Gold = 10;

    // Accepting: refused, then accepted.
    auto accept = [](int result) {
        auto body = std::make_unique<Msg::Msg_LC_ReceiveMssionResult>();
        body->set_m_MissionId(11);
        body->set_m_Result(result);
        body->set_m_MissionState(static_cast<int>(MissionStateType::RECEIVE));
        body->set_m_Progress("0/1");
        return body;
    };
    // A refused task must leave nothing behind, neither a line for the windows nor an entry in the
    // open list. The same body with result 0 then puts it there with its progress.
    Receive(JsonMessageID::RecieveMissionResult, accept(1));
    EXPECT_TRUE(Published().empty());
    EXPECT_EQ(missions.UnCompletedMissions.Find(11), nullptr);
    Receive(JsonMessageID::RecieveMissionResult, accept(0));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_about_task/task(11,0,'0/1')"});
    ASSERT_NE(missions.UnCompletedMissions.Find(11), nullptr);

    // Completed by the lobby.
    auto completed = std::make_unique<Msg::Msg_LC_MissionCompleted>();
    // The message names only the task and its progress. The state announced comes from the
    // client's own mission table: 11 has type 1, so it is 4 and not 1. The entry moves from the
    // open to the completed list and must not stay in both.
    completed->set_m_MissionId(11);
    completed->set_m_Progress("1/1");
    Receive(JsonMessageID::MissionCompleted, std::move(completed));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_about_task/task(11,4,'1/1')"});
    EXPECT_EQ(missions.UnCompletedMissions.Find(11), nullptr);
    ASSERT_NE(missions.CompletedMissions.Find(11), nullptr);
    EXPECT_EQ(missions.CompletedMissions.Find(11)->Progress, "1/1");

    // Handed in: rewards, and what it unlocks.
    auto finish = std::make_unique<Msg::Msg_LC_FinishMissionResult>();
    finish->set_m_Success(true);
    finish->set_m_FinishMissionId(11);
    // The names of the message and of the role do not match: the message's gold goes to m_Money,
    // 100 + 20 = 120, and its diamonds to the role's m_Gold, 10 + 3 = 13. Experience becomes 50 +
    // 5 = 55. The bound diamonds appear in none of the three sums.
    finish->set_m_Gold(20);
    finish->set_m_Exp(5);
    finish->set_m_Diamond(3);
    finish->set_m_BindDiamond(9);
    auto unlock = [](int id, MissionStateType state, const char* progress) {
        Msg::Msg_LC_FinishMissionResult::MissionInfoForSync entry;
        entry.set_m_MissionId(id);
        entry.set_m_MissionState(static_cast<int>(state));
        entry.set_m_Progress(progress);
        return entry;
    };
    // Unlocked tasks are sorted by their state: 12 goes to the open list, 10 arrives already
    // completed and goes to the completed one. The entry with id 0 stands for no task and is
    // neither stored nor announced.
    finish->m_UnlockMissions().push_back(unlock(12, MissionStateType::RECEIVE, "0/3"));
    finish->m_UnlockMissions().push_back(unlock(10, MissionStateType::COMPLETED, "1/1"));
    finish->m_UnlockMissions().push_back(unlock(0, MissionStateType::RECEIVE, "x"));
    Receive(JsonMessageID::FinishMissionResult, std::move(finish));
    // The mission handed in is announced first, with state 2 and no progress text, and the
    // unlocked ones follow in the order of the message.
    EXPECT_EQ(Published(), (std::vector<std::string>{
                               "ge_about_task/task(11,2,'')",
                               "ge_about_task/task(12,0,'0/3')",
                               "ge_about_task/task(10,1,'1/1')",
                           }));
    EXPECT_EQ(role.m_Money, 120);
    EXPECT_EQ(role.m_Exp, 55);
    EXPECT_EQ(role.m_Gold, 13);
    EXPECT_EQ(missions.CompletedMissions.Find(11), nullptr);
    ASSERT_NE(missions.CompletedMissions.Find(10), nullptr);
    ASSERT_NE(missions.UnCompletedMissions.Find(12), nullptr);
    EXPECT_EQ(missions.UnCompletedMissions.Find(12)->MissionState, MissionStateType::RECEIVE);
    EXPECT_EQ(missions.UnCompletedMissions.Find(0), nullptr);
}

// A handed-in mission's system guides join the role's pending list; the
// first starts its chain at once unless a chain is running, whose end brings
// the next one on.
TEST_F(LobbyGameResults, AHandedInMissionStartsTheChainOfItsFirstSystemGuide)
{
    // Mission 13 names guides 4 and 5, 14 names 6 and again 4, 15 names guide 9, which has no row
    // below, and 16 names none. A guide's operations are the steps of its chain, so guide 4 stands
    // for [1,2,3].
    std::istringstream missions("Id\tCompleteType\tTriggerGuide\n"
                                "13\t0\t4,5\n"
                                "14\t0\t6,4\n"
                                "15\t0\t9\n"
                                "16\t0\t\n");
    MissionConfigProvider::Instance().Load(&missions);
    std::istringstream guides("Id\tOperation\n4\t1,2,3\n5\t7\n6\t8\n");
    SystemGuideConfigProvider::Instance().Load(&guides);
    RoleInfo& role = MakeRole();
    auto handIn = [](int id) {
        auto finish = std::make_unique<Msg::Msg_LC_FinishMissionResult>();
        finish->set_m_Success(true);
        finish->set_m_FinishMissionId(id);
        Receive(JsonMessageID::FinishMissionResult, std::move(finish));
    };
    // A mission without guides is handed in first, while the list is still empty, to show that the
    // empty column adds no entry to it.
    handIn(16);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_about_task/task(16,2,'')"});
    EXPECT_TRUE(role.Progress().m_NewbieGuides.empty());

    // Both guides join the list, but only the chain of the first is shown. Guide 5, with its one
    // step 7, stays pending and must not be published yet.
    handIn(13);
    EXPECT_EQ(Published(),
              (std::vector<std::string>{"ge_about_task/task(13,2,'')", "ge_show_newbieguide/ui([1,2,3])"}));
    EXPECT_EQ(role.Progress().m_NewbieGuides, (std::vector<int>{4, 5}));
    // While the chain runs, a new guide waits its turn; one already pending is not added again.
    handIn(14);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_about_task/task(14,2,'')"});
    EXPECT_EQ(role.Progress().m_NewbieGuides, (std::vector<int>{4, 5, 6}));

    // A guide without a row: a line in the log, and no chain.
    role.Progress().m_NewbieGuides.clear();
    LogCapture log;
    handIn(15);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_about_task/task(15,2,'')"});
    EXPECT_EQ(log.CountContaining("triggers system guide 9, which has no row"), 1u);
    // The provider is shared by the whole program, so the test ends by loading a table without
    // rows and leaves none of its guides to later tests.
    std::istringstream none("Id\tOperation\n");
    SystemGuideConfigProvider::Instance().Load(&none);
}

TEST_F(LobbyGameResults, AFailedHandInKeepsTheTaskAndPaysNothing)
{
    RoleInfo& role = MakeRole();
    role.m_Money = 100;
    role.m_Exp = 50;
    role.m_Gold = 10;
    MissionStateInfo& missions = *role.Progress().GetMissionStateInfo();
    // The task is in the completed list, the place from which a successful hand-in would take it;
    // after the refusal it has to be there still.
    missions.CompletedMissions.Set(11, MissionInfo{11, MissionStateType::COMPLETED, "1/1", nullptr});
    auto finish = std::make_unique<Msg::Msg_LC_FinishMissionResult>();
    finish->set_m_Success(false);
    finish->set_m_FinishMissionId(11);
    finish->set_m_Gold(20);
    finish->set_m_Exp(5);
    finish->set_m_Diamond(3);
    Msg::Msg_LC_FinishMissionResult::MissionInfoForSync unlocked;
    unlocked.set_m_MissionId(12);
    unlocked.set_m_MissionState(static_cast<int>(MissionStateType::RECEIVE));
    finish->m_UnlockMissions().push_back(unlocked);
    // The hand-in waits under the hint: the refusal takes it down and says so now.
    std::istringstream texts("Id\tString\n4\tOK\n454\tNot claimed\n");
    StrDictionaryProvider::Instance().Load(&texts);
    // The hint is not among the topics the fixture watches, so this test records it for itself.
    Record(GfxTopics::GeUiConnectHint);
    std::vector<std::string> dialogs;
    // Recorded by hand, since this topic carries std::any values and a callback, for which there
    // is no Text. Only the message and the button label are kept, joined by a slash.
    GfxSystem::Instance().EventChannelForGfx().Subscribe(
        GfxTopics::GeShowDialog, MyAction<std::string, std::string, std::any, std::any, MyAction<std::int32_t>, bool>(
                                     [&](std::string message, std::string button, std::any, std::any,
                                         MyAction<std::int32_t>, bool) { dialogs.push_back(message + "/" + button); }));
    Receive(JsonMessageID::FinishMissionResult, std::move(finish));
    EXPECT_EQ(role.m_Money, 100);
    EXPECT_EQ(role.m_Exp, 50);
    EXPECT_EQ(role.m_Gold, 10);
    EXPECT_NE(missions.CompletedMissions.Find(11), nullptr);
    EXPECT_EQ(missions.UnCompletedMissions.Find(12), nullptr);
    // The whole list is compared, so it also shows that neither the refused mission nor the
    // unlocked one was announced.
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_ui_connect_hint/ui(0,0)"});
    // Has to come after Published: that call runs the graphics queue, which delivers the dialog
    // too.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Not claimed/OK"});
}

TEST_F(LobbyGameResults, MissionResultsWithoutARoleChangeNothing)
{
    // With no role there is no list and no purse to look into, so what can be checked is that
    // neither answer is announced to the windows.
    auto completed = std::make_unique<Msg::Msg_LC_MissionCompleted>();
    completed->set_m_MissionId(11);
    Receive(JsonMessageID::MissionCompleted, std::move(completed));
    auto finish = std::make_unique<Msg::Msg_LC_FinishMissionResult>();
    finish->set_m_FinishMissionId(11);
    Receive(JsonMessageID::FinishMissionResult, std::move(finish));
    EXPECT_TRUE(Published().empty());
}

TEST_F(LobbyGameResults, MpveAwardResultMarksTheAwardAndPublishesIt)
{
    // Every answer has the same contents, including two items, and differs only in its code. What
    // is published therefore depends on the code and on what the role knows about scene 4021.
    auto result = [](int code) {
        auto body = std::make_unique<Msg::Msg_LC_MpveAwardResult>();
        body->set_m_SceneType(4021);
        body->set_m_Result(code);
        body->set_m_AwardIndex(2);
        body->set_m_AddMoney(300);
        body->set_m_AddGold(40);
        for (auto [id, num] : {std::pair{7, 1}, std::pair{8, 5}}) {
            Msg::Msg_LC_MpveAwardResult::AwardItemInfo item;
            item.set_m_Id(id);
            item.set_m_Num(num);
            body->m_Items().push_back(item);
        }
        body->set_m_DareCount(3);
        return body;
    };
    Receive(JsonMessageID::RequestMpveAwardResult, result(0));
    // Without a role the award is published, but with empty item lists; a refusal with code 1
    // gives the same form. Only an answer that could be entered in the role shows its items.
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_mpve_award/mpve(4021,2,300,[],[],0)"}) << "no role";

    RoleInfo& role = MakeRole();
    Receive(JsonMessageID::RequestMpveAwardResult, result(1));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_mpve_award/mpve(4021,2,300,[],[],1)"});

    // Success for a scene the role has no record of is the one silent case: there is nothing to
    // mark as collected, and no line goes to the window.
    Receive(JsonMessageID::RequestMpveAwardResult, result(0));
    EXPECT_TRUE(Published().empty()) << "the role has no record of the scene";

    // With a record in place the items are published as two parallel lists, ids [7,8] and counts
    // [1,5], so entry i of one belongs to entry i of the other. The record is marked as collected
    // and takes over the dare count 3 from the message.
    role.Progress().m_MpveAward[4021] = MpveAwardInfo{4021, 5, 2, false};
    Receive(JsonMessageID::RequestMpveAwardResult, result(0));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_mpve_award/mpve(4021,2,300,[7,8],[1,5],0)"});
    EXPECT_TRUE(role.Progress().m_MpveAward[4021].IsGet);
    EXPECT_EQ(role.Progress().m_MpveAward[4021].DareCount, 3);
}

TEST_F(LobbyGameResults, CityUsersComeAndGoWithTheirResults)
{
    EnterCityWithPlayer();
    auto users = std::make_unique<Msg::Msg_LC_RequestUsersResult>();
    Msg::Msg_LC_RequestUsersResult::UserInfo user;
    // The lobby knows users by guid, the world by its own small ids. The player's character is
    // there first, and the newcomer is then found under id 2; the position answers below find it
    // again through guid 9001.
    user.set_m_Guid(9001);
    user.set_m_HeroId(1);
    user.set_m_Nick("ann");
    user.set_m_X(30);
    user.set_m_Z(30);
    user.set_m_FaceDir(0);
    user.set_m_CorpsName("");
    user.set_m_CorpsIconIndex(0);
    users->m_Users().push_back(user);
    Receive(JsonMessageID::RequestUsersResult, std::move(users));
    ASSERT_NE(World().Characters().GetMechaInfoById(2), nullptr);
    EXPECT_EQ(World().Characters().GetMechaInfoById(2)->GetNickName(), "ann");

    auto position = [](float x, float z) {
        auto body = std::make_unique<Msg::Msg_LC_RequestUserPositionResult>();
        body->set_m_User(9001);
        body->set_m_X(x);
        body->set_m_Z(z);
        body->set_m_CorpsName("");
        return body;
    };
    Receive(JsonMessageID::RequestUserPositionResult, position(35, 36));
    EXPECT_NE(World().Characters().GetMechaInfoById(2), nullptr) << "moved";
    // A negative x is not a place but the sign that the user has left the city, and the character
    // is removed. The position before it, 35 and 36, must keep the character.
    Receive(JsonMessageID::RequestUserPositionResult, position(-1, 36));
    EXPECT_EQ(World().Characters().GetMechaInfoById(2), nullptr) << "left";
}

TEST_F(LobbyGameResults, BoughtLifeSetsTheDiamondsAndTakesAStoneTheLastIncluded)
{
    RoleInfo& role = MakeRole();
    role.m_Gold = 50;
    // Item 104 is the stone that pays for a life; three of them allow the test to follow the count
    // down to the last one.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(104, 1, 3));
    auto bought = [](bool succeed) {
        auto body = std::make_unique<Msg::Msg_LC_BuyLifeResult>();
        body->set_m_Succeed(succeed);
        body->set_m_CurDiamond(40);
        return body;
    };
    // The message gives the diamonds that are left, not the price, so the role's m_Gold is set to
    // 40 and stays 40 however often the answer comes. Each success takes one stone: 3, 2, 1, and
    // then the entry itself goes, since a stack of 0 must not stay in the bag. A further success
    // with no stone left changes nothing.
    Receive(JsonMessageID::BuyLifeResult, bought(true));
    EXPECT_EQ(role.m_Gold, 40);
    EXPECT_EQ(role.Bag().m_Items[0]->ItemNum(), 2);
    Receive(JsonMessageID::BuyLifeResult, bought(true));
    EXPECT_EQ(role.Bag().m_Items[0]->ItemNum(), 1);
    Receive(JsonMessageID::BuyLifeResult, bought(true));
    EXPECT_TRUE(role.Bag().m_Items.empty()) << "the last stone paid for the life";
    Receive(JsonMessageID::BuyLifeResult, bought(true));
    EXPECT_TRUE(role.Bag().m_Items.empty());

    // Put back to 50, because the failed answer also carries 40 and an unwanted takeover could
    // otherwise not be seen.
    role.m_Gold = 50;
    Receive(JsonMessageID::BuyLifeResult, bought(false));
    EXPECT_EQ(role.m_Gold, 50);
}

TEST_F(LobbyGameResults, AFailedBuyLifeInAStageFailsTheMissionAndGoesHome)
{
    MakeRole();
    WorldTests::RecordingStories& stories = Stories();
    EnterStage();
    // Entering the stage leaves messages in the recorder; the order checked below must start with
    // the failed purchase.
    stories.Take();
    auto body = std::make_unique<Msg::Msg_LC_BuyLifeResult>();
    body->set_m_Succeed(false);
    Receive(JsonMessageID::BuyLifeResult, std::move(body));
    // The story message, then the scene change's reset of the stories.
    EXPECT_EQ(stories.Take(), (std::vector<std::string>{"missionfailed", "reset"}));
    // The scene has already changed when Receive returns; no tick is needed for this way home.
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_City);
}

TEST_F(LobbyGameResults, StartGameResultStartsTheRoomForAPvpScene)
{
    // The address and port only have to be taken over. The test looks at the room client's state
    // and does not wait for a connection.
    auto result = [](int code, int scene) {
        auto body = std::make_unique<Msg::Msg_LC_StartGameResult>();
        body->set_result(code);
        body->set_key(77);
        body->set_server_ip("127.0.0.1");
        body->set_server_port(1);
        body->set_camp_id(2);
        body->set_scene_id(scene);
        return body;
    };
    // A refusal is told to the windows with its code and must leave the room client waiting for a
    // start.
    Receive(JsonMessageID::StartGameResult, result(6, c_Arena));
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_startgame_failure/game(6)"});
    EXPECT_TRUE(NetworkSystem::Instance().IsWaitStart());

    Receive(JsonMessageID::StartGameResult, result(0, c_Arena));
    EXPECT_TRUE(NetworkSystem::Instance().IsWaitStart()) << "queued for the world's next tick";
    // The start runs in the world's tick, and only then do the scene and the camp of the answer
    // show in the room client. The body sets no hero, and the client ends up with hero 1.
    World().Tick();
    EXPECT_FALSE(NetworkSystem::Instance().IsWaitStart());
    EXPECT_EQ(NetworkSystem::Instance().SceneId(), c_Arena);
    EXPECT_EQ(NetworkSystem::Instance().CampId(), 2);
    EXPECT_EQ(NetworkSystem::Instance().HeroId(), 1);
}

TEST_F(LobbyGameResults, StartGameResultOfAStageFightsItAsTheOfflineBattle)
{
    auto body = std::make_unique<Msg::Msg_LC_StartGameResult>();
    // Only the result and the scene are set: a stage needs no server address, key or camp from the
    // lobby, since no room connection is opened for it.
    body->set_result(0);
    body->set_scene_id(c_Stage);
    Receive(JsonMessageID::StartGameResult, std::move(body));
    EXPECT_FALSE(OfflineBattle::Instance().IsRunning()) << "queued for the world's next tick";
    World().Tick();
    // No room server: the simulated room fights the stage.
    EXPECT_TRUE(NetworkSystem::Instance().IsWaitStart());
    EXPECT_TRUE(OfflineBattle::Instance().IsRunning());
    ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_Stage);
}

// A start-game answer that comes while the city is still loading (here in
// the first seconds of the process, when the world's queue is not held during
// a load) is kept and goes on once the city is entered.
TEST_F(LobbyGameResults, AStartGameAnswerDuringTheCitysLoadGoesOnOnceTheCityIsEntered)
{
    // Both ways a game can start are tried, because each would change the scene: the arena through
    // the room client, the stage through the offline battle.
    struct Case {
        const char* name;
        int scene;
    };
    for (const Case& c : {Case{"a room of the arena", c_Arena}, Case{"a stage", c_Stage}}) {
        SCOPED_TRACE(c.name);
        World().ResetForTests();
        NetworkSystem::Instance().QuitBattlePassive();
        // The clock is put back for each case, since a case moves it on twice by 40 ms; the second
        // one would otherwise begin later than the first.
        m_Now = 5000;
        AdvanceMs(0);
        MakeRole();
        LogCapture log;
        // Begins the change to the city and leaves it there: no units are delivered and the load
        // is not finished, so the answer arrives in the middle of it.
        ASSERT_TRUE(World().Scenes().ChangeScene(c_City, true));
        auto body = std::make_unique<Msg::Msg_LC_StartGameResult>();
        body->set_result(0);
        body->set_key(77);
        body->set_server_ip("127.0.0.1");
        body->set_server_port(1);
        body->set_camp_id(2);
        body->set_scene_id(c.scene);
        Receive(JsonMessageID::StartGameResult, std::move(body));
        // This is the tick in which the start would run if nothing held it back. The checks after
        // it show that the city is still the current scene and that neither kind of battle has
        // begun.
        AdvanceMs(40);
        World().Tick();
        ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
        EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_City) << "the city is still loading";
        EXPECT_TRUE(NetworkSystem::Instance().IsWaitStart()) << "no room connection before the city is in";
        EXPECT_FALSE(OfflineBattle::Instance().IsRunning());
        // IsFinished alone would not do: it can still be true from a battle that was given up
        // earlier. Only a battle that ended with a failure text shows that the start was tried too
        // soon.
        EXPECT_FALSE(OfflineBattle::Instance().IsFinished() && !OfflineBattle::Instance().GetSummary().Failure.empty())
            << OfflineBattle::Instance().GetSummary().Failure;
        EXPECT_EQ(log.CountContaining("waits until scene 1 is entered"), 1u);

        // Finishes the load by hand: first the units of the city, then the end of loading. The
        // next tick enters the scene that the kept answer asked for.
        DeliverUnits(c_City, "Id\tPos\n1\t1,0,1\n");
        World().Scenes().GetCurScene()->OnLoadFinish();
        AdvanceMs(40);
        World().Tick();
        ASSERT_NE(World().Scenes().GetCurScene(), nullptr);
        EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c.scene);
        // A change tried during the load would have been refused and logged; the scene reached in
        // the end does not show that, so the log is asked too.
        EXPECT_EQ(log.CountContaining("changeScene return false"), 0u);
        if (c.scene == c_Arena) {
            EXPECT_FALSE(NetworkSystem::Instance().IsWaitStart());
            EXPECT_EQ(NetworkSystem::Instance().SceneId(), c_Arena);
        } else {
            EXPECT_TRUE(OfflineBattle::Instance().IsRunning());
        }
        // Ends the battle of the stage before the world is torn down. After the arena there is
        // none running, and the call then just returns false.
        OfflineBattle::Instance().GiveUp();
    }
}

// A room of a scene the tables do not have opens no room connection and
// starts no battle: one line says so.
TEST_F(LobbyGameResults, ARoomOfAnUnknownSceneIsRefusedWithOneLine)
{
    // An id without a row in the scene table, so the client cannot tell whether the scene is a
    // stage or a room scene.
    constexpr int c_Unknown = 9999;
    auto startGame = [] {
        auto body = std::make_unique<Msg::Msg_LC_StartGameResult>();
        body->set_result(0);
        body->set_server_ip("127.0.0.1");
        body->set_server_port(1);
        body->set_scene_id(c_Unknown);
        Receive(JsonMessageID::StartGameResult, std::move(body));
    };
    auto enterField = [] {
        auto body = std::make_unique<Msg::Msg_LC_EnterBattleRoomResult>();
        body->set_m_Result(0);
        body->set_m_RoomServerIp("127.0.0.1");
        body->set_m_Port(1);
        body->set_m_SceneId(c_Unknown);
        Receive(JsonMessageID::ReplyEnterBattleRoom, std::move(body));
    };
    // The same unknown scene comes in through the two answers that can hand over a room. Both have
    // to refuse it with the same line.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{{"start-game", startGame},
                                                                           {"room redirect", enterField}};
    for (const auto& [name, receive] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        receive();
        // A start may be queued for the world's tick, so only after one does the absence of a
        // connection and of a battle mean anything.
        World().Tick();
        EXPECT_TRUE(NetworkSystem::Instance().IsWaitStart()) << "no room connection";
        EXPECT_FALSE(OfflineBattle::Instance().IsRunning());
        EXPECT_EQ(log.CountContaining("Room of scene 9999 refused: the scene table has no such scene"), 1u);
    }
}

TEST_F(LobbyGameResults, EnterFieldResultStartsTheRoomOnSuccessOnly)
{
    auto result = [](int code) {
        auto body = std::make_unique<Msg::Msg_LC_EnterBattleRoomResult>();
        body->set_m_Result(code);
        body->set_m_RoomServerIp("127.0.0.1");
        body->set_m_Port(1);
        body->set_m_HeroId(5);
        body->set_m_CampId(2);
        body->set_m_SceneId(c_Arena);
        body->set_m_Key(9);
        return body;
    };
    Receive(JsonMessageID::ReplyEnterBattleRoom, result(3));
    EXPECT_TRUE(NetworkSystem::Instance().IsWaitStart());
    // Unlike the start-game answer, this one starts the room client inside the call, with no tick
    // in between, and the hero comes from the message. The refusal with code 3 before it must
    // leave the client waiting.
    Receive(JsonMessageID::ReplyEnterBattleRoom, result(0));
    EXPECT_FALSE(NetworkSystem::Instance().IsWaitStart());
    EXPECT_EQ(NetworkSystem::Instance().HeroId(), 5);
    EXPECT_EQ(NetworkSystem::Instance().SceneId(), c_Arena);
}

TEST_F(LobbyGameResults, StageClearResultBecomesTheRoomsBattleResult)
{
    std::vector<std::string> seen;
    // The lobby's result is turned into the message a room would send and goes to the handlers
    // registered for that type. The cast is allowed because the handler is registered under
    // exactly this type. It writes the whole result as one line of text, so a single comparison
    // covers every field it prints.
    NetworkSystem::Instance().RegisterMsgHandler(typeid(Msg::Msg_RC_SyncBattleResult), [&seen](const IExtensible& m) {
        const auto& result = static_cast<const Msg::Msg_RC_SyncBattleResult&>(m);
        std::string text =
            "win " + std::to_string(result.win_campid()) + " self " + std::to_string(result.self_index());
        // The pilot part is optional and is printed only when present, while the rewards of each
        // line are read without a check: the conversion has to fill them in for every player.
        if (result.pilot())
            text += " pilot " + std::to_string(result.pilot()->dan_integral()) + "/" +
                    std::to_string(result.pilot()->maintenance_costs());
        for (const auto& line : result.user_statistics()) {
            text += " | " + line.nick_name().value_or("?") + " camp " + std::to_string(line.camp_id()) + " kills " +
                    std::to_string(line.kill_mecha_count()) + " damage " + std::to_string(line.damage_count()) +
                    " towers " + std::to_string(line.hold_tower_count()) + " money " +
                    std::to_string(line.rewards()->money()) + " exp " + std::to_string(line.rewards()->exp());
            // The two reward lists are marked apart: "d30x2" is two of item 30 for damage, "t31x1"
            // one of item 31 for towers. A mix-up of the lists would show in the letter.
            for (const auto& item : line.rewards()->damage_rewards())
                text += " d" + std::to_string(item.item_id()) + "x" + std::to_string(item.item_count());
            for (const auto& item : line.rewards()->hold_tower_rewards())
                text += " t" + std::to_string(item.item_id()) + "x" + std::to_string(item.item_count());
        }
        seen.push_back(text);
    });
    auto body = std::make_unique<Msg::Msg_LC_StageClearResult>();
    body->set_m_WinCampId(1);
    body->set_m_SelfIndex(0);
    Msg::Msg_LC_PilotInfo pilot;
    pilot.set_m_DanIntegral(12);
    pilot.set_m_MaintenanceCosts(3);
    body->set_m_Pilot(pilot);
    Msg::Msg_LC_UserStatisticInfo player;
    player.set_m_NickName("ann");
    player.set_m_CampId(1);
    player.set_m_KillMechaCount(4);
    player.set_m_TotalDamageFromMyself(900);
    player.set_m_HoldTowerCount(2);
    Msg::Msg_LC_BattleRewards rewards;
    rewards.set_m_Money(50);
    rewards.set_m_Exp(7);
    Msg::Msg_LC_RewardInfo item;
    item.set_m_ItemId(30);
    item.set_m_ItemCount(2);
    rewards.m_DamageRewards().push_back(item);
    item.set_m_ItemId(31);
    item.set_m_ItemCount(1);
    rewards.m_HoldTowerRewards().push_back(item);
    player.set_m_Rewards(rewards);
    body->m_UserStatistics().push_back(player);
    // The second player has a nick and nothing else. The missing rewards must arrive as an entry
    // with 0 money and 0 experience, not as an absent one.
    Msg::Msg_LC_UserStatisticInfo noRewards;
    noRewards.set_m_NickName("bob");
    body->m_UserStatistics().push_back(noRewards);
    Receive(JsonMessageID::StageClearResult, std::move(body));
    NetworkSystem::Instance().Init();
    EXPECT_EQ(seen, std::vector<std::string>{"win 1 self 0 pilot 12/3 | ann camp 1 kills 4 damage 900 towers 2 money "
                                             "50 exp 7 d30x2 t31x1 | bob camp 0 kills 0 damage 0 towers 0 money 0 "
                                             "exp 0"});
}

TEST_F(LobbyGameResults, StageClearResultCreditsThePlayersOwnLineToTheRole)
{
    // These two topics are not watched by the fixture. They tell whether the bag and the amounts
    // were announced as changed.
    Record(GfxTopics::GeEntranceGoldChange);
    Record(GfxTopics::GeSortItems);
    // Two players; the result names which line is the player's.
    auto result = [](int selfIndex) {
        auto body = std::make_unique<Msg::Msg_LC_StageClearResult>();
        body->set_m_WinCampId(3);
        // The index counts from 0 into the lines added below, so 0 is "ann", 1 is "bot" and 2 is
        // past the end.
        body->set_m_SelfIndex(selfIndex);
        auto line = [](const char* nick, int money, int exp, std::vector<std::pair<int, int>> damage,
                       std::vector<std::pair<int, int>> towers) {
            Msg::Msg_LC_UserStatisticInfo player;
            player.set_m_NickName(nick);
            Msg::Msg_LC_BattleRewards rewards;
            rewards.set_m_Money(money);
            rewards.set_m_Exp(exp);
            for (auto [id, count] : damage) {
                Msg::Msg_LC_RewardInfo item;
                item.set_m_ItemId(id);
                item.set_m_ItemCount(count);
                rewards.m_DamageRewards().push_back(item);
            }
            for (auto [id, count] : towers) {
                Msg::Msg_LC_RewardInfo item;
                item.set_m_ItemId(id);
                item.set_m_ItemCount(count);
                rewards.m_HoldTowerRewards().push_back(item);
            }
            player.set_m_Rewards(rewards);
            return player;
        };
        body->m_UserStatistics().push_back(line("ann", 50, 7, {{105, 2}}, {{2001, 1}}));
        body->m_UserStatistics().push_back(line("bot", 900, 90, {{3001, 1}}, {}));
        return body;
    };
    struct Case {
        const char* name;
        int selfIndex;
        int moneyAfter;
        int expAfter;
        std::vector<std::string> bag;
        std::vector<std::string> published;
    };
    const Case cases[] = {
        // No item table here: a reward is an entry of its own, and the bag is sorted by id.
        {"the first line is the player's",
         0,
         150,
         17,
         {"105x1", "105x2", "2001x1"},
         {"ge_sort_items/bag()", "ge_entrance_gold_change/ui()"}},
        {"the second line is",
         1,
         1000,
         100,
         {"105x1", "3001x1"},
         {"ge_sort_items/bag()", "ge_entrance_gold_change/ui()"}},
        {"no such line: nothing is credited", 2, 100, 10, {"105x1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new role for each case, so that the amounts and the bag do not add up over the cases.
        RoleInfo& role = MakeRole();
        role.m_Money = 100;
        role.m_Exp = 10;
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(105, 1, 1));
        Receive(JsonMessageID::StageClearResult, result(c.selfIndex));
        EXPECT_EQ(role.m_Money, c.moneyAfter);
        EXPECT_EQ(role.m_Exp, c.expAfter);
        std::vector<std::string> bag;
        for (const auto& item : role.Bag().m_Items)
            bag.push_back(std::to_string(item->ItemId()) + "x" + std::to_string(item->ItemNum()));
        EXPECT_EQ(bag, c.bag);
        EXPECT_EQ(Published(), c.published);
    }
    // Without a role the result still reaches the room's handlers; nothing is credited.
    LobbyClient::Instance().Reset();
    Receive(JsonMessageID::StageClearResult, result(0));
    EXPECT_TRUE(Published().empty());
}

TEST_F(LobbyGameResults, PushesReplaceTheRolesFlagsAndRecords)
{
    RoleInfo& role = MakeRole();
    auto newbie = std::make_unique<Msg::Msg_LC_SyncNewbieFlag>();
    newbie->set_m_NewbieFlag(std::vector<std::uint8_t>{1, 2});
    Receive(JsonMessageID::SyncNewbieFlag, std::move(newbie));
    auto action = std::make_unique<Msg::Msg_LC_SyncNewbieActionFlag>();
    action->set_m_NewbieFlag(std::vector<std::uint8_t>{4});
    Receive(JsonMessageID::SyncNewbieActionFlag, std::move(action));
    auto guide = std::make_unique<Msg::Msg_LC_SyncGuideFlag>();
    // Sets bits 1, 2 and 63. The top bit would be lost or change the sign if the value passed
    // through a narrower or signed type on its way through the frame.
    guide->set_m_GuideFlag(0x8000000000000006ull);
    Receive(JsonMessageID::SyncGuideFlag, std::move(guide));
    EXPECT_EQ(role.Progress().m_NewbieFlag, (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(role.Progress().m_NewbieActionFlag, (std::vector<std::uint8_t>{4}));
    EXPECT_TRUE(role.Progress().IsDoneAction(-1));
    EXPECT_TRUE(role.Progress().IsDoneAction(2));
    EXPECT_TRUE(Published().empty()) << "the flag pushes publish nothing";

    // Unlike the three flag pushes, this one and the next are followed by a publication without
    // arguments; the windows read the new values from the role.
    auto gold = std::make_unique<Msg::Msg_LC_SyncGoldTollgateInfo>();
    gold->set_m_GoldCurAcceptedCount(3);
    Receive(JsonMessageID::SyncGoldTollgateInfo, std::move(gold));
    EXPECT_EQ(role.m_GoldCurAcceptedCount, 3);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_gold_tollgate_info/mpve()"});

    // The record begins with other values in each field that is checked, and as collected. The
    // push has to replace them, and that includes setting IsGet back to false.
    role.Progress().m_MpveAward[4021] = MpveAwardInfo{4021, 1, 1, true};
    auto mpve = std::make_unique<Msg::Msg_LC_SyncMpveInfo>();
    mpve->set_m_SceneType(4021);
    mpve->set_m_DareCount(2);
    mpve->set_m_AwardIndex(3);
    mpve->set_m_IsGet(false);
    Receive(JsonMessageID::SyncMpveInfo, std::move(mpve));
    EXPECT_EQ(role.Progress().m_MpveAward[4021].DareCount, 2);
    EXPECT_EQ(role.Progress().m_MpveAward[4021].AwardIndex, 3);
    EXPECT_FALSE(role.Progress().m_MpveAward[4021].IsGet);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_mpve_info/info()"});
}

// The body carries the total of all sweeps, while the window shows one sweep; the number of sweeps
// is taken from the tickets they cost.
TEST_F(LobbyGameResults, SweepResultPaysAndShowsOneSweep)
{
    struct Case {
        const char* name;
        int result;
        int cost;
        int moneyAfter;
        int ticketsAfter;
        std::vector<std::string> published;
    };
    // Three sweeps with 90 gold and 15 experience show 90 / 3 = 30 and 15 / 3 = 5, while the item
    // list is shown whole. The role gets the full 90, 100 + 90 = 190, and loses 3 of its 5
    // tickets. With a cost of 0 there is nothing to divide by: the money is still credited, but
    // the window gets the other topic, with code 0.
    const Case cases[] = {
        {"three sweeps", 0, 3, 190, 2, {"ge_sync_wipeout_backInfo/wipeout(30,5,[7,8],[1,2])"}},
        {"refused", 6, 3, 100, 5, {"ge_sweep_stage_failed/wipeout(6)"}},
        {"no cost: paid, nothing to show per sweep", 0, 0, 190, 5, {"ge_sweep_stage_failed/wipeout(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoleInfo& role = MakeRole();
        role.m_Money = 100;
        role.m_Exp = 10;
        // Item 105 is the sweep ticket, and five of them are in the bag; it is the only entry, so
        // it can be read back as entry 0.
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(105, 1, 5));
        auto body = std::make_unique<Msg::Msg_LC_SweepStageResult>();
        body->set_m_Result(c.result);
        body->set_m_SceneId(c_Stage);
        body->set_m_SweepItemCost(c.cost);
        body->set_m_Gold(90);
        body->set_m_Exp(15);
        for (auto [id, num] : {std::pair{7, 1}, std::pair{8, 2}}) {
            Msg::ItemDataMsg item;
            item.set_ItemId(id);
            item.set_Num(num);
            body->m_ItemInfo().push_back(item);
        }
        Receive(JsonMessageID::SweepStageResult, std::move(body));
        EXPECT_EQ(role.m_Money, c.moneyAfter);
        EXPECT_EQ(role.Bag().m_Items[0]->ItemNum(), c.ticketsAfter);
        EXPECT_EQ(Published(), c.published);
    }
}

TEST_F(LobbyGameResults, GowStarListReplacesTheTopAndShowsItInTheCity)
{
    auto stars = [](std::vector<std::pair<std::uint64_t, const char*>> entries) {
        auto body = std::make_unique<Msg::Msg_LC_SyncGowStarList>();
        for (auto [guid, nick] : entries) {
            Msg::Msg_LC_SyncGowStarList::GowStarInfoForMessage star;
            star.set_m_Guid(guid);
            star.set_m_Nick(nick);
            star.set_m_HeroId(3);
            body->m_Stars().push_back(star);
        }
        return body;
    };
    RoleInfo& role = MakeRole();
    // A role alone is not enough: without the player's character the list is not even stored.
    Receive(JsonMessageID::SyncGowStarList, stars({{5, "ann"}}));
    EXPECT_TRUE(role.Progress().m_Gow.GowTop.empty()) << "no character";

    EnterCityWithPlayer();
    Receive(JsonMessageID::SyncGowStarList, stars({{5, "ann"}, {6, "bob"}}));
    EXPECT_EQ(Text(role.Progress().m_Gow.GowTop), "[5:ann:3,6:bob:3]");
    // Nothing was read from the recorder after the first list, so this comparison would also show
    // a publication made for it.
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_gowstar_list/gowstar([5:ann:3,6:bob:3])"});
    Receive(JsonMessageID::SyncGowStarList, stars({}));
    EXPECT_EQ(Text(role.Progress().m_Gow.GowTop), "[5:ann:3,6:bob:3]") << "an empty answer keeps the list";
    // The empty answer is still answered to the window, with the list that was kept.
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_gowstar_list/gowstar([5:ann:3,6:bob:3])"});
}

}  // namespace

// ---- at the lobby test peer

namespace {

// Runs the same requests and results over a real connection to a peer in another process. SetUp
// logs a role in, so requests carry its guid and results arrive only while the client is being
// stepped. The watched topics are collected by the base fixture, whose text differs slightly from
// the one above.
class LobbyGameAtThePeer : public LobbyTests::LobbyFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        Watch(GfxTopics::GeGetChapterRewardResult);
        Watch(GfxTopics::GeMatchPrepare);
        // The peer is started first because the server selection below needs its address. It is
        // given a role for the account "gameacc", the same account that the device info names, so
        // the log-in finds a role to enter.
        m_Peer = std::make_unique<LobbyPeerProcess>(std::vector<std::string>{"--role", "gameacc:1:Gamer"});
        Lobby().Link().OnDeviceInfo("gameacc", "1.0", "linux");
        Lobby().Link().OnSelectServer(m_Peer->Url(), 1);
        Lobby().Link().OnDirectLogin();
        // Both conditions are needed: the requests take the guid from the lobby, and several
        // handlers ask for the role in LobbyClient.
        ASSERT_TRUE(StepUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().CurrentRole() != nullptr; }))
            << "the role was not entered";
        // Forgets the frames of the log-in, so that a test waiting for a frame finds only its own.
        m_Peer->Clear();
        Published();  // the log-in's own topics
    }
    void TearDown() override
    {
        m_Peer.reset();
        LobbyFixture::TearDown();
    }
    // Steps the client until the condition holds, at most for ten seconds. The condition is asked
    // before the first step, so one that already holds returns at once. The short pause gives the
    // peer's process time to answer; a failure is returned as false, so the caller can add its own
    // text.
    template <class Done>
    bool StepUntil(Done done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // The frame as the peer received it, in the client's frame layout.
    static std::string AsFrame(const LobbyPeerProcess::ReceivedFrame& frame)
    {
        // The body part is added only when there is one, as in the client's own frames, so a
        // JSON-only request compares equal.
        std::string text = std::to_string(frame.m_Id) + "|" + frame.m_Json.dump();
        if (!frame.m_Body.empty())
            text += "|" + frame.m_Body;
        return text;
    }
    std::string Arrived(JsonMessageID id)
    {
        std::vector<LobbyPeerProcess::ReceivedFrame> frames = m_Peer->WaitForReceived(static_cast<int>(id), 1);
        // Takes the latest frame with that id. If none came in time, the word "nothing" makes the
        // comparison fail with a readable text, where back on an empty vector would be undefined.
        return frames.empty() ? "nothing" : AsFrame(frames.back());
    }

    std::unique_ptr<LobbyPeerProcess> m_Peer;
};

TEST_F(LobbyGameAtThePeer, RequestsArriveAsBuiltWithTheEnteredRolesGuid)
{
    const std::uint64_t guid = Lobby().Guid();
    struct Case {
        JsonMessageID id;
        std::function<void()> send;
        std::function<JsonMessage()> build;
    };
    // Each row pairs the way a request is really sent, by topic or by call, with the builder that
    // should have made it. The byte layout itself is pinned by the frame table at the top, so the
    // builder can serve as the expectation here.
    const Case cases[] = {
        {JsonMessageID::SetNewbieFlag,
         [] { GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeSetNewbieFlag, 3, 1); },
         [] { return Lobby().Game().BuildSetNewbieFlag(3, 1); }},
        {JsonMessageID::SweepStage,
         [] { GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeSweepStage, 2001, 3); },
         [] { return Lobby().Game().BuildSweepStage(2001, 3); }},
        {JsonMessageID::GetGowStarList,
         [] { GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeGetGowstarList, 0, 10); },
         [] { return Lobby().Game().BuildGetGowStarList(0, 10); }},
        {JsonMessageID::GetMailList, [] { GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeGetMailList); },
         [] { return Lobby().Game().BuildGetMailList(); }},
        {JsonMessageID::GMResetDailyMissions, [] { Lobby().ResetDailyMissions(); },
         [] { return Lobby().Game().BuildResetDailyMissions(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        c.send();
        const JsonMessage built = c.build();
        // Checked on its own: the sent and the expected frame come from the same builder and would
        // agree even if both still carried a guid of 0.
        EXPECT_EQ(built.m_JsonData["m_Guid"], guid);
        EXPECT_EQ(Arrived(c.id), JsonMessageDispatcher::BuildNodeMessage(built));
    }
    EXPECT_EQ(m_Peer->Rejected(), 0);
}

TEST_F(LobbyGameAtThePeer, PushedResultsReachTheirHandlers)
{
    JsonMessage reward(JsonMessageID::GetChapterRewardResult);
    auto body = std::make_unique<Msg::Msg_LC_GetChapterRewardResult>();
    body->set_m_Result(0);
    body->set_m_ChapterId(2);
    body->set_m_Type(1);
    body->set_m_Index(3);
    reward.m_ProtoData = std::move(body);
    m_Peer->Push(JsonMessageDispatcher::BuildNodeMessage(reward));
    std::vector<std::string> published;
    // Published empties its list at each call, so the lines are gathered across the steps; a line
    // that was read and dropped in one step would not come back in the next.
    ASSERT_TRUE(StepUntil([&] {
        for (std::string& line : Published())
            published.push_back(std::move(line));
        return !published.empty();
    }));
    // The order is result, chapter, index, type, so type 1 and index 3 appear as "3, 1". The
    // blanks after the commas come from the base fixture's way of writing arguments.
    EXPECT_EQ(published, std::vector<std::string>{"ge_get_chapter_reward_result/ui(0, 2, 3, 1)"});

    // A match found: the client starts the game at once.
    WorldSystem::Instance().Scenes().SetWaitMatchSceneId(3001);
    JsonMessage match(JsonMessageID::MatchResult);
    // The body is left without a result code, and the client treats that as a success.
    match.m_ProtoData = std::make_unique<Msg::Msg_LC_MatchResult>();
    m_Peer->Push(JsonMessageDispatcher::BuildNodeMessage(match));
    // The wait going back to -1 is the sign that the answer has been handled; only then is the
    // peer asked for the StartGame request.
    ASSERT_TRUE(StepUntil([] { return WorldSystem::Instance().Scenes().WaitMatchSceneId() == -1; }));
    EXPECT_EQ(Arrived(JsonMessageID::StartGame),
              JsonMessageDispatcher::BuildNodeMessage(Lobby().Game().BuildStartGame()));
}

}  // namespace
