// One lobby session against the test peer, as a player plays it: enter the
// role, add a friend and confirm another's request, make a team and bring
// the friend in; then sign in, claim the weekly reward, create and join a
// corps and buy in the corps shop.  The peer answers each request with the
// frame a lobby would send, and the role's state is checked at the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/Lobby/LobbyPeerProcess.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"

// The recorder's text of the friends' and teams' own argument types (found by
// argument-dependent look-up, so in their namespace).
static std::string ArgText(AddFriendResult v) { return "add" + std::to_string(static_cast<int>(v)); }
static std::string ArgText(const GroupInfo& v)
{
    return "team of " + std::to_string(v.Members.size()) + " led by " + std::to_string(v.CreatorGuid);
}

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;

const std::string c_Account = "session-pilot";
constexpr std::uint64_t c_Vega = 5001;
constexpr std::uint64_t c_Lyra = 5002;
constexpr std::uint64_t c_Corps = 9001;

template <class T>
std::string Frame(JsonMessageID id, const T& body)
{
    JsonMessage msg(id);
    msg.m_ProtoData = std::make_unique<T>(body);
    return JsonMessageDispatcher::BuildNodeMessage(msg);
}

Msg::FriendInfoForMsg FriendEntry(std::uint64_t guid, const std::string& nick, int type, bool online)
{
    Msg::FriendInfoForMsg entry;
    entry.set_Guid(guid);
    entry.set_Nickname(nick);
    entry.set_HeroId(2);
    entry.set_Level(15);
    entry.set_FightingScore(700);
    entry.set_IsOnline(online);
    entry.set_IsBlack(false);
    entry.set_FriendType(type);
    entry.set_PresentVigor(false);
    entry.set_ToDayPresentState(false);
    return entry;
}

Msg::Msg_LC_SyncGroupUsers::UserInfoForGroup TeamMember(std::uint64_t guid, const std::string& nick)
{
    Msg::Msg_LC_SyncGroupUsers::UserInfoForGroup user;
    user.set_m_Guid(guid);
    user.set_m_HeroId(1);
    user.set_m_Nick(nick);
    user.set_m_Level(10);
    user.set_m_FightingScore(100);
    user.set_m_Status(2);
    return user;
}

class LobbyFamiliesSessionTest : public LobbyRolePeerFixture {
protected:
    void SetUp() override
    {
        LobbyFixture::SetUp();
        Watch(GfxTopics::GeAddFriend);
        Watch(GfxTopics::GeSyncFriendList);
        Watch(GfxTopics::GeSyncGroupInfo);
        Watch(GfxTopics::GeSignAwardResult);
        Watch(GfxTopics::GeGetWeeklyReward);
        Watch(GfxTopics::GeCreateCorpsResult);
        Watch(GfxTopics::GeJoinCorpsResult);
        Watch(GfxTopics::GePlayerJoinCoprsResult);
        Watch(GfxTopics::GeNewBuyItemResult);
    }

    // Logs in against the peer, enters the account's role and makes the
    // player's character, as the city scene would.
    void EnterRole(LobbyPeerProcess& peer)
    {
        m_RoleGuid = peer.AddRole(c_Account, 1, "Nova");
        Lobby().Link().OnDeviceInfo(c_Account, "1.0", "test");
        Lobby().Link().OnSelectServer(peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        ASSERT_TRUE(StepUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().HasCurrentRole(); }));
        ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr);
        Published();
        m_FriendsAtEntry = FriendsSeen();
    }
    // Publishes a request topic and returns the events it brought back (at
    // least one), or what came before the time-out.
    template <class... A, class... P>
    std::vector<std::string> Ask(const LogicTopic<A...>& topic, P&&... values)
    {
        LogicSystem::PublishLogicEvent(topic, std::forward<P>(values)...);
        return Await();
    }
    std::vector<std::string> Await(std::size_t count = 1)
    {
        std::vector<std::string> events;
        StepUntil([&] {
            for (auto& line : Published())
                events.push_back(line);
            return events.size() >= count;
        });
        return events;
    }

    // The friends and the team as the windows read them on the main thread.
    std::string FriendsSeen()
    {
        std::string text;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            for (const auto& [guid, info] : role.Social().m_Friends)
                text += (text.empty() ? "" : ",") + std::to_string(guid) + ":" + info.Nickname + ":t" +
                        std::to_string(static_cast<int>(info.FriendType));
        });
        return text;
    }

    // Adds Vega, confirms Lyra's request and makes a team with Lyra.
    void PlayFriendsAndTeam(LobbyPeerProcess& peer)
    {
        // Adding Vega by name: the lobby adds her as a friend.
        Msg::Msg_LC_AddFriendResult added;
        added.set_m_TargetNick("Vega");
        added.set_m_Result(0);
        added.set_m_FriendInfo(FriendEntry(c_Vega, "Vega", 1, true));
        peer.Reply(static_cast<int>(JsonMessageID::AddFriend), Frame(JsonMessageID::AddFriendResult, added));
        EXPECT_EQ(Ask(LogicTopics::GeAddFriend, "Vega"),
                  std::vector<std::string>{"ge_add_friend/friend(5001u, \"Vega\", add0)"});

        // Lyra asks to be the player's friend; the player agrees and the lobby sends the new list.
        Msg::Msg_LC_AddFriendResult request;
        request.set_m_TargetNick("Lyra");
        request.set_m_Result(0);
        request.set_m_FriendInfo(FriendEntry(c_Lyra, "Lyra", 0, false));
        peer.Push(Frame(JsonMessageID::AddFriendResult, request));
        EXPECT_EQ(Await(), std::vector<std::string>{"ge_add_friend/friend(5002u, \"Lyra\", add0)"});
        EXPECT_EQ(FriendsSeen(), m_FriendsAtEntry + ",5001:Vega:t1,5002:Lyra:t0");

        Msg::Msg_LC_SyncFriendList list;
        list.m_FriendInfo() = {FriendEntry(c_Vega, "Vega", 1, true), FriendEntry(c_Lyra, "Lyra", 1, true)};
        peer.Reply(static_cast<int>(JsonMessageID::ConfirmFriend), Frame(JsonMessageID::SyncFriendList, list));
        EXPECT_EQ(Ask(LogicTopics::GeConfirmFriend, c_Lyra, true),
                  std::vector<std::string>{"ge_sync_friend_list/friend()"});

        // A team for the attempt stage, and Lyra invited into it.
        Msg::Msg_LC_SyncGroupUsers created;
        created.set_m_Creator(m_RoleGuid);
        created.set_m_Count(1);
        created.set_m_GroupType(static_cast<int>(GroupType::Attempt));
        created.m_Members() = {TeamMember(m_RoleGuid, "Nova")};
        created.set_m_AutoMatch(false);
        peer.Reply(static_cast<int>(JsonMessageID::CreateGroup), Frame(JsonMessageID::SyncGroupUsers, created));
        EXPECT_EQ(Ask(LogicTopics::GeCreateGroup, 3, GroupType::Attempt, 0, 1, false).size(), 1u);

        Msg::Msg_LC_SyncGroupUsers joined = created;
        joined.set_m_Count(2);
        joined.m_Members().push_back(TeamMember(c_Lyra, "Lyra"));
        peer.Reply(static_cast<int>(JsonMessageID::PinviteTeam), Frame(JsonMessageID::SyncGroupUsers, joined));
        EXPECT_EQ(Ask(LogicTopics::GePinviteTeamByGuid, c_Lyra).size(), 1u);
    }

    void CheckFriendsAndTeam()
    {
        EXPECT_EQ(FriendsSeen(), "5001:Vega:t1,5002:Lyra:t1");
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            EXPECT_EQ(role.Social().m_Group.Count, 2);
            EXPECT_EQ(role.Social().m_Group.CreatorGuid, m_RoleGuid);
            EXPECT_EQ(role.Social().m_Group.GroupName, "Nova");
            EXPECT_EQ(role.Social().m_Group.GroupType, GroupType::Attempt);
            ASSERT_EQ(role.Social().m_Group.Members.size(), 2u);
            EXPECT_EQ(role.Social().m_Group.Members[1].Guid, c_Lyra);
        });
    }

    std::uint64_t m_RoleGuid = 0;
    std::string m_FriendsAtEntry;  // the friends the role entered with
};

TEST_F(LobbyFamiliesSessionTest, AddAndConfirmFriendsThenMakeATeam)
{
    LobbyPeerProcess peer;
    EnterRole(peer);
    ASSERT_FALSE(HasFatalFailure());
    PlayFriendsAndTeam(peer);
    CheckFriendsAndTeam();

    // What the lobby saw, in order, each with the entered role.
    std::vector<int> asked;
    for (const auto& frame : peer.Received()) {
        if (frame.m_Id == static_cast<int>(JsonMessageID::Heartbeat))
            continue;
        asked.push_back(frame.m_Id);
    }
    const std::vector<int> tail = {
        static_cast<int>(JsonMessageID::AddFriend), static_cast<int>(JsonMessageID::ConfirmFriend),
        static_cast<int>(JsonMessageID::CreateGroup), static_cast<int>(JsonMessageID::PinviteTeam)};
    ASSERT_GE(asked.size(), tail.size());
    EXPECT_EQ(std::vector<int>(asked.end() - static_cast<std::ptrdiff_t>(tail.size()), asked.end()), tail);
    EXPECT_EQ(peer.Rejected(), 0);
}

// The sign-in, reward and corps steps need the activity and corps families.
TEST_F(LobbyFamiliesSessionTest, AddAndConfirmFriendsThenMakeATeamWithActivitiesAndCorps)
{
    LobbyPeerProcess peer;
    EnterRole(peer);
    ASSERT_FALSE(HasFatalFailure());
    int goldBefore = 0;
    int restSignIns = 0;
    int monthSignIns = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        goldBefore = role.m_Gold;
        restSignIns = role.Progress().m_RestSignInCount;
        monthSignIns = role.Progress().m_SignInCountCurMonth;
    });

    // Sign in, and the weekly login reward.
    Msg::Msg_LC_SignInAndGetRewardResult signedIn;
    signedIn.set_m_ResultCode(0);
    signedIn.set_m_RewardId(1);
    peer.Reply(static_cast<int>(JsonMessageID::SignInAndGetReward), Frame(static_cast<JsonMessageID>(145), signedIn));
    EXPECT_EQ(Ask(LogicTopics::GeSigninAndGetReward), std::vector<std::string>{"ge_sign_award_result/ui(true)"});
    Msg::Msg_LC_WeeklyLoginRewardResult weekly;
    weekly.set_m_ResultCode(0);
    peer.Reply(static_cast<int>(JsonMessageID::WeeklyLoginReward), Frame(static_cast<JsonMessageID>(165), weekly));
    EXPECT_EQ(Ask(LogicTopics::GeGetWeeklyLoginReward), std::vector<std::string>{"ge_get_weekly_reward/ui(0)"});

    PlayFriendsAndTeam(peer);

    // A corps created for 200 diamonds, then joined.
    Msg::Msg_LC_CorpsCreateResult created;
    created.set_m_Result(0);
    created.set_m_CostBindDiamond(0);
    created.set_m_CostDiamond(200);
    created.set_m_CorpsGuid(c_Corps);
    peer.Reply(static_cast<int>(JsonMessageID::CorpsCreate), Frame(static_cast<JsonMessageID>(190), created));
    EXPECT_EQ(Ask(LogicTopics::GeCreateCorps, "Iron", "Hello", 3),
              std::vector<std::string>{"ge_create_corps_result/ui(0, 0, 200)"});
    Msg::Msg_LC_CorpsJoinResult joined;
    joined.set_m_Result(0);
    joined.set_m_CorpsGuid(c_Corps);
    peer.Reply(static_cast<int>(JsonMessageID::CorpsJoin), Frame(static_cast<JsonMessageID>(194), joined));
    EXPECT_EQ(Ask(LogicTopics::GeJoinCorps, c_Corps),
              std::vector<std::string>{"ge_join_corps_result/ui(0, " + std::to_string(c_Corps) + "u)"});
    Msg::Msg_LC_UserJoinCorps member;
    member.set_m_CorpsGuid(c_Corps);
    member.set_m_CorpsName("Iron");
    member.set_m_CorpsIconIndex(3);
    member.set_m_CorpsLevel(1);
    peer.Push(Frame(JsonMessageID::UserJoinCorps, member));
    EXPECT_EQ(Await(), std::vector<std::string>{"ge_player_join_coprs_result/ui(\"Iron\")"});

    // Goods 2 of corps shop 1, for 50 gold.
    Msg::Msg_LC_ExchangeItemInShopResult bought;
    bought.set_result(0);
    bought.set_m_ItemIndex(2);
    bought.set_m_ItemCanBuyTimes(4);
    Msg::Msg_LC_ExchangeItemInShopResult::CostCurrency cost;
    cost.set_CurrentType(RoleInfo::c_CurrencyGold);
    cost.set_CostCount(50);
    bought.m_CostList().push_back(cost);
    bought.set_m_ShopType(1);
    peer.Reply(static_cast<int>(JsonMessageID::ExchangeItemInShop), Frame(static_cast<JsonMessageID>(240), bought));
    EXPECT_EQ(Ask(LogicTopics::GeNewBuyItem, 2, 3004, 1),
              std::vector<std::string>{"ge_new_buy_item_result/ui(0, 2, 4)"});

    CheckFriendsAndTeam();
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        EXPECT_EQ(role.Progress().m_RestSignInCount, restSignIns - 1);
        EXPECT_EQ(role.Progress().m_SignInCountCurMonth, monthSignIns + 1);
        EXPECT_EQ(role.Social().m_Corps.Guid, c_Corps);
        EXPECT_EQ(role.m_Gold, goldBefore - 200 - 50);
    });
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
