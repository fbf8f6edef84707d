// The friends family of the lobby client: each request topic's frame (id,
// JSON part, body bytes) and its player-character guard, and each result's
// effect on the role's friend list and the event it publishes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "FriendGroupTestSupport.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LogicPublication.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace FriendGroupTests;
using LobbyTests::LogicPublication;
using LobbyTests::Queued;

// Checks the client side of the friend messages without a peer: requests are captured as sent
// frames, and results are delivered straight to the client. A request goes from a published topic,
// or a direct call, through the character guard to a frame. A result changes the friend list of
// the role and then, if the player's character exists, publishes an event that the tests read as a
// line of text. Role and character are made separately by each test, because their absence is
// itself under test. Reading the sent frames or published events empties them, so each check
// covers only what happened since the last one.
class FriendMessages : public FriendGroupFixture {
protected:
    // The topics are watched once the base fixture is set up. An event of an unwatched topic would
    // not be recorded, so a test expecting no events could pass for the wrong reason; a new event
    // of this family needs its own Watch here.
    void SetUp() override
    {
        FriendGroupFixture::SetUp();
        Watch(GfxTopics::GeAddFriend);
        Watch(GfxTopics::GeRejectFriendRequest);
        Watch(GfxTopics::GeDelFriend);
        Watch(GfxTopics::GeSyncFriendList);
        Watch(GfxTopics::GeQueryFriendResult);
        Watch(GfxTopics::GeClientFriends);
        Watch(GfxTopics::GeFriendOnline);
        Watch(GfxTopics::GeFriendOffline);
        Watch(GfxTopics::GePresentFriendVigorResult);
        Watch(GfxTopics::GeReceiveFriendVigorResult);
        Watch(GfxTopics::GeSyncRecommendFriendList);
        Watch(GfxTopics::GeSearchFriendResult);
    }

    // A friend of the role's list: guid, nick, online, type.
    static FriendInfo Friend(std::uint64_t guid, const std::string& nick, bool online = false,
                             FriendType type = FriendType::FRIEND)
    {
        FriendInfo info;
        info.Guid = guid;
        info.Nickname = nick;
        info.HeroId = 1;
        info.Level = 10;
        info.IsOnline = online;
        info.FriendType = type;
        return info;
    }
    // Replaces the whole list and keeps the given order, which the expected texts depend on. The
    // entries go straight into the role, with no message and no event, so a role has to be made
    // first.
    void GiveFriends(const std::vector<FriendInfo>& friends)
    {
        Role().Social().m_Friends.Clear();
        for (const FriendInfo& info : friends)
            Role().Social().m_Friends.TryAdd(info.Guid, info);
    }
    // Gives the list as text, so one comparison covers content and order. An entry reads guid,
    // nick, hero, level, fight score, then the flags that are set (on for online, pv for
    // PresentVigor, tp for TodayPresentState) and t with the type. Friend(6, "Pal") thus shows as
    // 6:Pal:1:10:0:t1.
    std::string Friends() { return Show(Role().Social().m_Friends); }

    // Builds the record as the lobby sends it. Hero 2, level 20 and score 300 differ on purpose
    // from the 1, 10 and 0 of Friend, so the text of an entry tells whether it came from a message
    // or was there before.
    static Msg::FriendInfoForMsg Entry(std::uint64_t guid, const std::string& nick, bool online, int type = 1,
                                       bool presentVigor = false, bool todayPresent = false)
    {
        Msg::FriendInfoForMsg entry;
        entry.set_Guid(guid);
        entry.set_Nickname(nick);
        entry.set_HeroId(2);
        entry.set_Level(20);
        entry.set_FightingScore(300);
        entry.set_IsOnline(online);
        entry.set_IsBlack(false);
        entry.set_FriendType(type);
        entry.set_PresentVigor(presentVigor);
        entry.set_ToDayPresentState(todayPresent);
        return entry;
    }

    // Lets the tests count log lines, for problems that show in neither a frame nor an event.
    LogCapture m_Log;
};

// ---- requests

TEST_F(FriendMessages, EachRequestTopicSendsItsFrameOnlyWithThePlayerCharacter)
{
    // The topic text only names the row in a failure. hasBody is stated apart from the bytes, so a
    // row with its bytes left out by mistake does not pass as a request without a body.
    struct Case {
        const char* topic;
        LogicPublication publication;
        JsonMessageID id;
        bool hasBody;
        Bytes body;
    };
    // The bodies are compared byte for byte, so a change in the fields or their order fails here
    // even if a reader going by names would not notice. The two requests for all friends differ
    // although both are given guid 0: the present body is two bytes long, while the receive body
    // has two more.
    const Case cases[] = {
        {"ge_add_friend_by_guid",
         Queued(LogicTopics::GeAddFriendByGuid, std::uint64_t{5}),
         JsonMessageID::AddFriend,
         true,
         {0x10, 0x05}},
        {"ge_add_friend",
         Queued(LogicTopics::GeAddFriend, "Bo"),
         JsonMessageID::AddFriend,
         true,
         {0x0A, 0x02, 'B', 'o'}},
        {"ge_confirm_friend",
         Queued(LogicTopics::GeConfirmFriend, std::uint64_t{5}, true),
         JsonMessageID::ConfirmFriend,
         true,
         {0x08, 0x01, 0x10, 0x05}},
        {"ge_delete_friend",
         Queued(LogicTopics::GeDeleteFriend, std::uint64_t{300}),
         JsonMessageID::DelFriend,
         true,
         {0x08, 0xAC, 0x02}},
        {"ge_request_friends", Queued(LogicTopics::GeRequestFriends), JsonMessageID::FriendList, false, {}},
        {"ge_query_friend_info by name",
         Queued(LogicTopics::GeQueryFriendInfo, QueryType::Name, "Al", 0, 0, 0, 0),
         JsonMessageID::QueryFriendInfo,
         true,
         {0x08, 0x01, 0x12, 0x02, 'A', 'l'}},
        {"ge_query_friend_info by level",
         Queued(LogicTopics::GeQueryFriendInfo, QueryType::Level, std::string(), 30, 1, 2, 1),
         JsonMessageID::QueryFriendInfo,
         true,
         {0x08, 0x02, 0x18, 0x1E, 0x20, 0x01, 0x28, 0x02, 0x30, 0x01}},
        {"ge_present_friend_vigor",
         Queued(LogicTopics::GePresentFriendVigor, std::uint64_t{5}, PresentOrReceiveVigorType::SINGLE),
         JsonMessageID::PresentFriendVigor,
         true,
         {0x08, 0x01, 0x10, 0x05}},
        // Vigor for every friend names none.
        {"ge_present_friend_vigor to all",
         Queued(LogicTopics::GePresentFriendVigor, std::uint64_t{0}, PresentOrReceiveVigorType::ALL),
         JsonMessageID::PresentFriendVigor,
         true,
         {0x08, 0x02}},
        {"ge_receive_friend_vigor",
         Queued(LogicTopics::GeReceiveFriendVigor, std::uint64_t{0}, PresentOrReceiveVigorType::ALL),
         JsonMessageID::ReceiveFriendVigor,
         true,
         {0x08, 0x02, 0x10, 0x00}},
        {"ge_request_recommend_friends",
         Queued(LogicTopics::GeRequestRecommendFriends),
         JsonMessageID::CommendFriends,
         false,
         {}},
        {"ge_search_friends",
         Queued(LogicTopics::GeSearchFriends, "Cy"),
         JsonMessageID::SearchFriend,
         true,
         {0x0A, 0x02, 'C', 'y'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);

        // The row before has made a character, so it is removed again; each row then tries its
        // request first without and then with one.
        WorldSystem::Instance().ResetForTests();
        c.publication.Send();
        RunLogic();
        EXPECT_TRUE(Sent().empty()) << "nothing goes out without the player's character";

        MakePlayerSelf();
        // The same publication is sent a second time, so the character is the only thing that
        // differs between the two halves of the row. No role is made in this test: the guard asks
        // for the character alone.
        c.publication.Send();
        RunLogic();
        const std::vector<SentFrame> sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].m_Id, static_cast<std::int32_t>(c.id));
        EXPECT_EQ(sent[0].m_Json, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
        EXPECT_EQ(sent[0].m_Body, c.body);
        EXPECT_EQ(sent[0].m_Body.empty(), !c.hasBody);
    }
    // The first letter is left out so that both "Exception" and "exception" are found. A topic
    // whose arguments do not fit its subscriber would otherwise show only as a missing frame.
    EXPECT_EQ(m_Log.CountContaining("xception"), 0u) << "every topic's arguments match its subscriber";
}

TEST_F(FriendMessages, TheFramesBuildAsProtocolFrames)
{
    // The rows are functions rather than finished messages, so that building the message happens
    // inside the no-throw check along with turning it into a frame.
    const std::vector<std::function<JsonMessage()>> builds = {
        [] { return Lobby().Friends().BuildAddFriendByGuid(5); },
        [] { return Lobby().Friends().BuildAddFriend("Bo"); },
        [] { return Lobby().Friends().BuildConfirmFriend(5, false); },
        [] { return Lobby().Friends().BuildDeleteFriend(5); },
        [] { return Lobby().Friends().BuildRequestFriends(); },
        [] { return Lobby().Friends().BuildQueryFriendInfo(QueryType::Guid, "", 0, 0, 0, 0); },
        [] { return Lobby().Friends().BuildPresentFriendVigor(5, PresentOrReceiveVigorType::SINGLE); },
        [] { return Lobby().Friends().BuildReceiveFriendVigor(5, PresentOrReceiveVigorType::SINGLE); },
        [] { return Lobby().Friends().BuildRequestRecommendFriends(); },
        [] { return Lobby().Friends().BuildSearchFriends("Cy"); },
    };
    for (const auto& build : builds)
        EXPECT_NO_THROW(JsonMessageDispatcher::BuildNodeMessage(build()));
}

TEST_F(FriendMessages, RefusingARequestRemovesItAtOnceWhileAgreeingWaitsForTheLobby)
{
    MakeRole();
    MakePlayerSelf();
    // One pending request and one confirmed friend: the second must survive both answers.
    GiveFriends({Friend(5, "Req", false, FriendType::REQUEST), Friend(6, "Pal")});

    Lobby().Friends().ConfirmFriend(5, true);
    // Agreeing sends its frame but leaves the list and the windows alone; the entry stays a
    // request until the lobby's result arrives.
    EXPECT_EQ(Published(), std::vector<std::string>{});
    EXPECT_EQ(Role().Social().m_Friends.Size(), 2u);

    Lobby().Friends().ConfirmFriend(5, false);
    // The frames were not read after the first call, so both answers are counted here: one for
    // agreeing and one for refusing.
    EXPECT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_reject_friend_request/friend(0)"});
    EXPECT_EQ(Friends(), "[6:Pal:1:10:0:t1]");
}

TEST_F(FriendMessages, TheClientFriendsAreACopyOfTheRolesListAndNeedNoCharacter)
{
    // The request is made before MakeRole, which also shows that a missing role is tolerated. No
    // character is made anywhere in this test.
    Lobby().Friends().RequestClientFriends();
    EXPECT_EQ(Published(), std::vector<std::string>{}) << "no role, nothing published";

    MakeRole();
    GiveFriends({Friend(6, "Pal", true), Friend(5, "Req", false, FriendType::REQUEST)});
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestClientFriends);
    RunLogic();
    // The role changes before the window reads the event: the window sees the list as it was.
    Role().Social().m_Friends.Clear();
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_client_friends/friend([6:Pal:1:10:0:on:t1,5:Req:1:10:0:t0])"});
    EXPECT_TRUE(Sent().empty());
}

// ---- results

TEST_F(FriendMessages, AnAddResultAddsOrReplacesTheFriendUpToTheLimit)
{
    // published is a list because some rows expect no event at all. friendsAfter is the size of
    // the whole list, with the entry of guid 5 included.
    struct Case {
        const char* name;
        int code;
        std::size_t friendsBefore;  // numbered 1000 and up, besides the entry of guid 5 below
        bool holdsFive;
        bool withRecord;
        std::vector<std::string> published;
        std::size_t friendsAfter;
    };
    // The limit is 40 entries: 39 plus the new one makes 40, while a list already holding 40 stays
    // as it is and publishes nothing. A replacement does not grow the list, so 3 others plus the
    // old entry of guid 5 remain 4. Any code but 0 leaves the list alone and is reported with guid
    // 0 and the target's nick, even though the message carries a record.
    const Case cases[] = {
        {"added", 0, 0, false, true, {"ge_add_friend/friend(5u, 'Neo', add0)"}, 1},
        {"added as the fortieth", 0, 39, false, true, {"ge_add_friend/friend(5u, 'Neo', add0)"}, 40},
        {"a full list takes no more", 0, 40, false, true, {}, 40},
        {"replaced, flags cleared", 0, 3, true, true, {"ge_add_friend/friend(5u, 'Neo', add0)"}, 4},
        {"no record", 0, 0, false, false, {}, 0},
        {"a notice", 4, 0, false, true, {"ge_add_friend/friend(0u, 'Target', add4)"}, 0},
        {"an error", 6, 0, false, true, {"ge_add_friend/friend(0u, 'Target', add6)"}, 0},
    };
    // One character serves all rows and the check without a role at the end; without it no event
    // would be published.
    MakePlayerSelf();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh role, since the rows that expect an empty list come after one
        // that leaves 4 entries.
        MakeRole();
        // Guids from 1000 up keep the fillers apart from guid 5, so they count towards the limit
        // without being replaced.
        for (std::size_t i = 0; i < c.friendsBefore; ++i)
            Role().Social().m_Friends.TryAdd(1000 + i, Friend(1000 + i, "F"));
        if (c.holdsFive) {
            // The old entry has both vigor flags set, and so has the record in the result. The
            // flags can therefore end up false only if the client clears them itself.
            FriendInfo old = Friend(5, "Old");
            old.PresentVigor = true;
            old.TodayPresentState = true;
            Role().Social().m_Friends.TryAdd(5, old);
        }
        Msg::Msg_LC_AddFriendResult result;
        result.set_m_TargetNick("Target");
        result.set_m_Result(c.code);
        if (c.withRecord)
            result.set_m_FriendInfo(Entry(5, "Neo", true, 1, true, true));
        Deliver(JsonMessageID::AddFriendResult, result);
        EXPECT_EQ(Published(), c.published);
        EXPECT_EQ(Role().Social().m_Friends.Size(), c.friendsAfter);
        // Code 0 alone does not mean a friend was added: the full list and the missing record also
        // have it, but they publish nothing and have no new entry to look at.
        if (c.code == 0 && !c.published.empty()) {
            const FriendInfo* added = Role().Social().m_Friends.Find(5);
            ASSERT_NE(added, nullptr);
            EXPECT_EQ(Show(*added), "5:Neo:2:20:300:on:t1") << "the vigor flags start false";
            EXPECT_EQ((Role().Social().m_Friends.end() - 1)->first, 5u) << "the new entry comes last";
        }
    }
    // Without a role a success is reported as a failure of no one.
    LobbyClient::Instance().Reset();
    Msg::Msg_LC_AddFriendResult result;
    result.set_m_TargetNick("Target");
    result.set_m_Result(0);
    result.set_m_FriendInfo(Entry(5, "Neo", true));
    Deliver(JsonMessageID::AddFriendResult, result);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_add_friend/friend(0u, 'Target', add0)"});
}

TEST_F(FriendMessages, ADeleteResultRemovesTheFriendOnlyOnSuccessAndIsAlwaysReported)
{
    MakePlayerSelf();
    MakeRole();
    struct Case {
        const char* name;
        std::uint64_t guid;
        int code;
        std::string friends;
        std::string published;
    };
    // The rows share one list and depend on their order. The failure has to come first, while guid
    // 5 is still listed; the second row removes it, and the third deletes a guid that was never
    // there, leaving only guid 6.
    const Case cases[] = {
        {"failure keeps the friend", 5, 1, "[5:A:1:10:0:t1,6:B:1:10:0:t1]", "ge_del_friend/friend(5u, 1)"},
        {"deleted", 5, 0, "[6:B:1:10:0:t1]", "ge_del_friend/friend(5u, 0)"},
        {"not listed", 9, 0, "[6:B:1:10:0:t1]", "ge_del_friend/friend(9u, 0)"},
    };
    GiveFriends({Friend(5, "A"), Friend(6, "B")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Msg::Msg_LC_DelFriendResult result;
        result.set_m_TargetGuid(c.guid);
        result.set_m_Result(c.code);
        Deliver(JsonMessageID::DelFriendResult, result);
        EXPECT_EQ(Published(), std::vector<std::string>{c.published});
        EXPECT_EQ(Friends(), c.friends);
    }
}

TEST_F(FriendMessages, TheFriendListPushRebuildsTheListOnlineFirst)
{
    MakePlayerSelf();
    MakeRole();
    // This friend is missing from the push and must be gone afterwards, which shows that the list
    // is replaced and not merged.
    GiveFriends({Friend(1, "Old")});

    Msg::Msg_LC_SyncFriendList push;
    push.m_FriendInfo().push_back(Entry(5, "Off", false, 1, true, false));
    push.m_FriendInfo().push_back(Entry(6, "On", true, 0, false, true));
    push.m_FriendInfo().push_back(Entry(7, "Black", false, 2));
    push.m_FriendInfo().push_back(Entry(8, "On2", true));
    Deliver(JsonMessageID::SyncFriendList, push);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_friend_list/friend()"});
    // The push comes as 5, 6, 7, 8 with 6 and 8 online, and the list ends as 6, 8, 5, 7: the
    // online ones move to the front and both groups keep their order. The vigor flags and the type
    // are taken from the push, unlike in an add result, where the flags start false.
    EXPECT_EQ(Friends(), "[6:On:2:20:300:on:tp:t0,8:On2:2:20:300:on:t1,5:Off:2:20:300:pv:t1,7:Black:2:20:300:t2]");

    // An empty list keeps the friends and is still reported.
    Deliver(JsonMessageID::SyncFriendList, Msg::Msg_LC_SyncFriendList{});
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_friend_list/friend()"});
    EXPECT_EQ(Role().Social().m_Friends.Size(), 4u);
}

TEST_F(FriendMessages, AFriendListThatNamesAPlayerTwiceKeepsItsFirstEntry)
{
    MakePlayerSelf();
    MakeRole();
    GiveFriends({Friend(1, "Old")});
    Msg::Msg_LC_SyncFriendList push;
    push.m_FriendInfo().push_back(Entry(5, "A", true));
    push.m_FriendInfo().push_back(Entry(6, "B", false));
    // The repeated guid differs in nick and online state, so the resulting text shows which of the
    // two entries was kept.
    push.m_FriendInfo().push_back(Entry(5, "A again", false));
    Deliver(JsonMessageID::SyncFriendList, push);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_friend_list/friend()"});
    EXPECT_EQ(Friends(), "[5:A:2:20:300:on:t1,6:B:2:20:300:t1]");
    // The dropped entry leaves no trace in the list or the event, so the log line is the only sign
    // of it and must appear exactly once.
    EXPECT_EQ(m_Log.CountContaining("friend 5 (A again) listed twice, the first kept"), 1u);
}

TEST_F(FriendMessages, OnlinePushesMarkListedFriendsOnly)
{
    MakePlayerSelf();
    MakeRole();
    struct Case {
        const char* name;
        JsonMessageID id;
        std::uint64_t guid;
        std::vector<std::string> published;
        std::string friends;
    };
    // The friend's state carries over from row to row: online from the first, unchanged by the
    // unknown guid in the second, offline again from the third. Unlisted guids are neither added
    // nor published.
    const Case cases[] = {
        {"online", JsonMessageID::FriendOnline, 5, {"ge_friend_online/friend(5u)"}, "[5:A:1:10:0:on:t1]"},
        {"unknown online", JsonMessageID::FriendOnline, 9, {}, "[5:A:1:10:0:on:t1]"},
        {"offline", JsonMessageID::FriendOffline, 5, {"ge_friend_offline/friend(5u)"}, "[5:A:1:10:0:t1]"},
        {"unknown offline", JsonMessageID::FriendOffline, 9, {}, "[5:A:1:10:0:t1]"},
    };
    GiveFriends({Friend(5, "A")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two pushes are separate message classes, though both carry just a guid, so each
        // needs its own branch.
        if (c.id == JsonMessageID::FriendOnline) {
            Msg::Msg_LC_FriendOnline push;
            push.set_m_Guid(c.guid);
            Deliver(c.id, push);
        } else {
            Msg::Msg_LC_FriendOffline push;
            push.set_m_Guid(c.guid);
            Deliver(c.id, push);
        }
        EXPECT_EQ(Published(), c.published);
        EXPECT_EQ(Friends(), c.friends);
    }
    // An empty list changes nothing and publishes nothing.
    Role().Social().m_Friends.Clear();
    Msg::Msg_LC_FriendOnline push;
    // Guid 5 was listed in the rows above, so only the emptied list can keep this push from being
    // published.
    push.set_m_Guid(5);
    Deliver(JsonMessageID::FriendOnline, push);
    EXPECT_EQ(Published(), std::vector<std::string>{});
}

TEST_F(FriendMessages, PresentAndReceiveResultsMarkFriendsAndCountReceipts)
{
    MakePlayerSelf();
    MakeRole();
    // receipts and stamina are the role's values after the result; every row starts them at 0 and
    // 10.
    struct Case {
        const char* name;
        bool receive;
        int type;
        std::uint64_t guid;
        int code;
        std::string friends;
        int receipts;
        int stamina;
        std::string published;
    };
    // Before each row: 5 a friend who presented vigor, 6 a pending request who did too, 7 a friend who did not.
    const Case cases[] = {
        {"present to one", false, 1, 5, 0, "[5:A:1:10:0:pv:tp:t1,6:R:1:10:0:pv:t0,7:C:1:10:0:t1]", 0, 10,
         "ge_present_friend_vigor_result/friend(0, vigor1, 5u)"},
        {"present to all marks every entry", false, 2, 0, 0,
         "[5:A:1:10:0:pv:tp:t1,6:R:1:10:0:pv:tp:t0,7:C:1:10:0:tp:t1]", 0, 10,
         "ge_present_friend_vigor_result/friend(0, vigor2, 0u)"},
        {"present failed", false, 2, 0, 7, "[5:A:1:10:0:pv:t1,6:R:1:10:0:pv:t0,7:C:1:10:0:t1]", 0, 10,
         "ge_present_friend_vigor_result/friend(7, vigor2, 0u)"},
        {"present of another kind", false, 3, 5, 0, "[5:A:1:10:0:pv:t1,6:R:1:10:0:pv:t0,7:C:1:10:0:t1]", 0, 10,
         "ge_present_friend_vigor_result/friend(0, vigor3, 5u)"},
        {"receive from one", true, 1, 5, 0, "[5:A:1:10:0:t1,6:R:1:10:0:pv:t0,7:C:1:10:0:t1]", 1, 15,
         "ge_receive_friend_vigor_result/friend(0, vigor1, 5u)"},
        {"receive from all counts once", true, 2, 0, 0, "[5:A:1:10:0:t1,6:R:1:10:0:t0,7:C:1:10:0:t1]", 1, 15,
         "ge_receive_friend_vigor_result/friend(0, vigor2, 0u)"},
        {"receive from someone unlisted still counts", true, 1, 9, 0,
         "[5:A:1:10:0:pv:t1,6:R:1:10:0:pv:t0,7:C:1:10:0:t1]", 1, 15,
         "ge_receive_friend_vigor_result/friend(0, vigor1, 9u)"},
        {"receive failed", true, 2, 0, 7, "[5:A:1:10:0:pv:t1,6:R:1:10:0:pv:t0,7:C:1:10:0:t1]", 0, 10,
         "ge_receive_friend_vigor_result/friend(7, vigor2, 0u)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FriendInfo a = Friend(5, "A");
        a.PresentVigor = true;
        FriendInfo r = Friend(6, "R", false, FriendType::REQUEST);
        r.PresentVigor = true;
        GiveFriends({a, r, Friend(7, "C")});
        // List, receipts and stamina are set anew for each row, so the rows do not depend on one
        // another and can be reordered or extended freely.
        Role().m_TodayReceiveVigorTimes = 0;
        Role().m_CurStamina = 10;
        if (c.receive) {
            Msg::Msg_LC_ReceiveFriendVigorResult result;
            result.set_m_Type(c.type);
            result.set_m_FriendGuid(c.guid);
            result.set_m_Result(c.code);
            // A successful receipt adds this to the stamina once, 10 + 5 = 15, even when vigor is
            // taken from several friends at a time.
            result.set_m_AddVigor(5);
            // The role does not take over this count. It adds one receipt of its own, so a success
            // gives 1 and not 30, and a failure leaves 0.
            result.set_m_TodayReceiveVigorTimes(30);
            Deliver(JsonMessageID::ReceiveFriendVigorResult, result);
        } else {
            Msg::Msg_LC_PresentFriendVigorResult result;
            result.set_m_Type(c.type);
            result.set_m_FriendGuid(c.guid);
            result.set_m_Result(c.code);
            Deliver(JsonMessageID::PresentFriendVigorResult, result);
        }
        // The result is reported in every row, including failures and a type that marks no one;
        // only the changes to the role depend on code and type.
        EXPECT_EQ(Published(), std::vector<std::string>{c.published});
        EXPECT_EQ(Friends(), c.friends);
        EXPECT_EQ(Role().m_TodayReceiveVigorTimes, c.receipts);
        EXPECT_EQ(Role().m_CurStamina, c.stamina);
    }
}

TEST_F(FriendMessages, QuerySearchAndRecommendationAnswersAreHandedOnAsNewRecords)
{
    MakePlayerSelf();
    MakeRole();
    // An entry of the role's own list, there to show that none of the three answers touches it.
    GiveFriends({Friend(1, "Mine")});

    Msg::Msg_LC_QueryFriendInfoResult query;
    // This record has a type and both vigor flags set, so the plain entry expected for it below
    // proves that they are left out.
    query.m_Friends().push_back(Entry(5, "Q1", true, 2, true, true));
    query.m_Friends().push_back(Entry(6, "Q2", false));
    Deliver(JsonMessageID::QueryFriendInfoResult, query);

    Msg::Msg_LC_CommendFriendsResult commend;
    // The recommendation has a record type of its own, without an online state. Hero 3, level 12
    // and score 900 are expected as 8:Rec:3:12:900:t0.
    Msg::Msg_LC_CommendFriendsResult::UserInfo user;
    user.set_m_Guid(8);
    user.set_m_Nick("Rec");
    user.set_m_Level(12);
    user.set_m_HeroId(3);
    user.set_m_FightScore(900);
    commend.m_CommendUsers().push_back(user);
    Deliver(JsonMessageID::CommendFriendsResult, commend);

    Msg::Msg_LC_SearchFriendReuslt search;
    search.set_m_Result(0);
    search.set_m_Guid(9);
    search.set_m_Nick("Found");
    search.set_m_Level(4);
    search.set_m_HeroId(2);
    search.set_m_FightScore(50);
    Deliver(JsonMessageID::SearchFriendResult, search);

    // Only the player's basics are taken: the query's flags and types stay at their defaults.
    EXPECT_EQ(Published(), (std::vector<std::string>{
                               "ge_query_friend_result/friend([5:Q1:2:20:300:on:t0,6:Q2:2:20:300:t0])",
                               "ge_sync_recommend_friend_list/friend([8:Rec:3:12:900:t0])",
                               "ge_search_friend_result/friend(9:Found:2:4:50:t0)",
                           }));
    EXPECT_EQ(Friends(), "[1:Mine:1:10:0:t1]");
}

TEST_F(FriendMessages, BeforeThePlayerCharacterExistsTheRoleIsUpdatedButNothingIsPublished)
{
    MakeRole();
    // No character is made in this test, so the results below can show their effect only in the
    // role.
    GiveFriends({Friend(5, "A"), Friend(6, "B")});

    Msg::Msg_LC_FriendOnline online;
    online.set_m_Guid(5);
    Deliver(JsonMessageID::FriendOnline, online);
    Msg::Msg_LC_DelFriendResult deleted;
    deleted.set_m_TargetGuid(6);
    deleted.set_m_Result(0);
    Deliver(JsonMessageID::DelFriendResult, deleted);
    Msg::Msg_LC_AddFriendResult added;
    added.set_m_Result(0);
    added.set_m_FriendInfo(Entry(7, "New", false));
    Deliver(JsonMessageID::AddFriendResult, added);
    Msg::Msg_LC_ReceiveFriendVigorResult received;
    received.set_m_Type(2);
    received.set_m_Result(0);
    received.set_m_AddVigor(5);
    Deliver(JsonMessageID::ReceiveFriendVigorResult, received);
    Msg::Msg_LC_SearchFriendReuslt search;
    search.set_m_Result(0);
    search.set_m_Guid(9);
    Deliver(JsonMessageID::SearchFriendResult, search);

    EXPECT_EQ(Published(), std::vector<std::string>{});
    // One text covers three results: guid 5 is marked online, guid 6 is deleted, and guid 7 is
    // added at the end.
    EXPECT_EQ(Friends(), "[5:A:1:10:0:on:t1,7:New:2:20:300:t1]");
    EXPECT_EQ(Role().m_TodayReceiveVigorTimes, 1);
    // The fresh role starts without stamina, so the 5 added by the receipt is all there is.
    EXPECT_EQ(Role().m_CurStamina, 5);

    // The list push comes last because it replaces everything the earlier results left behind, and
    // they could not be checked after it.
    Msg::Msg_LC_SyncFriendList push;
    push.m_FriendInfo().push_back(Entry(8, "Listed", true));
    Deliver(JsonMessageID::SyncFriendList, push);
    EXPECT_EQ(Published(), std::vector<std::string>{});
    EXPECT_EQ(Friends(), "[8:Listed:2:20:300:on:t1]");
}

TEST_F(FriendMessages, AResultWithoutItsBodyOrWithoutARoleChangesNothing)
{
    MakePlayerSelf();
    // No role: the pushes that need one publish nothing.
    Msg::Msg_LC_SyncFriendList push;
    // The character exists here, so the missing role is the only reason for nothing being
    // published.
    push.m_FriendInfo().push_back(Entry(8, "Listed", true));
    Deliver(JsonMessageID::SyncFriendList, push);
    Msg::Msg_LC_FriendOnline online;
    online.set_m_Guid(8);
    Deliver(JsonMessageID::FriendOnline, online);
    EXPECT_EQ(Published(), std::vector<std::string>{});

    MakeRole();
    GiveFriends({Friend(5, "A")});
    // A frame without its body.
    JsonMessageDispatcher::Instance().HandleNodeMessage("17|{}");
    // The frame ends after its JSON part. It must be dropped without an event, and the friend
    // given just before must still be listed.
    EXPECT_EQ(Published(), std::vector<std::string>{});
    EXPECT_EQ(Friends(), "[5:A:1:10:0:t1]");
}

}  // namespace
