// Friend and team requests against the lobby server test peer: every
// request topic's frame arrives with the entered role as "m_Guid" and the
// body the peer reads by field names, the requests that need the player's
// character stay home without it, and the peer's answers reach the role.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Client/Lobby/LobbyPeerProcess.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;
using namespace std::chrono_literals;

const std::string c_Account = "friend-pilot";

class LobbyFriendGroupPeerTest : public LobbyFixture {
protected:
    bool EnterRole(LobbyPeerProcess& peer)
    {
        m_RoleGuid = peer.AddRole(c_Account, 1, "Nova");
        Lobby().Link().OnDeviceInfo(c_Account, "1.0", "test");
        Lobby().Link().OnSelectServer(peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        return StepUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().HasCurrentRole(); });
    }
    template <class F>
    bool StepUntil(F done, std::chrono::milliseconds timeout = 10s)
    {
        auto until = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Step();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    void Publish(const std::string& topic, const std::string& group, ObjectArray args = {})
    {
        LogicSystem::PublishLogicEvent(topic, group, std::move(args));
        RunLogic();
    }

    std::uint64_t m_RoleGuid = 0;
};

TEST_F(LobbyFriendGroupPeerTest, EveryRequestTopicArrivesAsTheLobbyReadsIt)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_NE(WorldSystem::Instance().CreatePlayerSelf(1, 0), nullptr);
    const std::string self = std::to_string(m_RoleGuid);

    struct Case {
        const char* topic;
        const char* group;
        ObjectArray args;
        JsonMessageID id;
        std::string body;  // as the peer shows it; empty for a request without a body
    };
    const std::vector<Case> cases = {
        {"ge_add_friend_by_guid", "lobby", MakeArgs(std::uint64_t{5}), JsonMessageID::AddFriend, "m_TargetGuid: 5"},
        {"ge_add_friend", "lobby", MakeArgs(std::string("Bo")), JsonMessageID::AddFriend, "m_TargetNick: \"Bo\""},
        {"ge_confirm_friend", "lobby", MakeArgs(std::uint64_t{5}, false), JsonMessageID::ConfirmFriend,
         "m_IsAgree: false m_TargetGuid: 5"},
        // The lobby names this message after the request, not its class: the peer shows field numbers.
        {"ge_delete_friend", "lobby", MakeArgs(std::uint64_t{5}), JsonMessageID::DelFriend, "1: 5"},
        {"ge_request_friends", "lobby", {}, JsonMessageID::FriendList, ""},
        {"ge_query_friend_info", "lobby", MakeArgs(QueryType::Score, std::string("Al"), 1, 2, 3, 4),
         JsonMessageID::QueryFriendInfo,
         "m_QueryType: 3 m_TargetName: \"Al\" m_TargetLevel: 1 m_TargetScore: 2 m_TargetFortune: 3 "
         "m_TargetGender: 4"},
        {"ge_present_friend_vigor", "ui", MakeArgs(std::uint64_t{5}, PresentOrReceiveVigorType::SINGLE),
         JsonMessageID::PresentFriendVigor, "m_Type: 1 m_FriendGuid: 5"},
        {"ge_receive_friend_vigor", "ui", MakeArgs(std::uint64_t{5}, PresentOrReceiveVigorType::SINGLE),
         JsonMessageID::ReceiveFriendVigor, "m_Type: 1 m_FriendGuid: 5"},
        {"ge_request_recommend_friends", "lobby", {}, JsonMessageID::CommendFriends, ""},
        {"ge_search_friends", "lobby", MakeArgs(std::string("Cy")), JsonMessageID::SearchFriend, "m_NickName: \"Cy\""},
        {"ge_pinvite_team_by_guid", "lobby", MakeArgs(std::uint64_t{9}), JsonMessageID::PinviteTeam,
         "m_FirstGuid: " + self + " m_SecondGuid: 9"},
        {"ge_pinvite_team", "lobby", MakeArgs(std::string("Nova"), std::string("Yo")), JsonMessageID::PinviteTeam,
         "m_FirstNick: \"Nova\" m_SecondNick: \"Yo\""},
        {"ge_request_join_group", "lobby", MakeArgs(std::string("Cap"), m_RoleGuid), JsonMessageID::RequestJoinGroup,
         "m_InviteeGuid: " + self + " m_GroupNick: \"Cap\""},
        {"ge_confirm_join_group", "lobby", MakeArgs(std::string("Nova"), std::uint64_t{8}),
         JsonMessageID::ConfirmJoinGroup, "m_InviteeGuid: 8 m_GroupNick: \"Nova\""},
        {"ge_quit_group", "lobby", MakeArgs(std::string("Nova")), JsonMessageID::QuitGroup, "m_DropoutNick: \"Nova\""},
        {"ge_refuse_request", "lobby", MakeArgs(std::uint64_t{8}), JsonMessageID::RefuseGroupRequest,
         "m_RequesterGuid: 8"},
        {"ge_request_group_info", "lobby", {}, JsonMessageID::RequestGroupInfo, ""},
        {"ge_request_match_mpve", "lobby", MakeArgs(4011), JsonMessageID::RequestMatch, "m_SceneType: 4011"},
        {"ge_start_mpve", "lobby", MakeArgs(4011), JsonMessageID::StartMpve, "m_SceneType: 4011"},
        {"ge_create_group", "lobby", MakeArgs(3, GroupType::Attempt, 500, 10, true), JsonMessageID::CreateGroup,
         "m_GroupType: 4011 m_MemberCount: 3 m_LevelLimit: 10 m_FightScoreLimit: 500 m_AutoJoin: true"},
        {"ge_change_group_type", "lobby", MakeArgs(GroupType::Gold), JsonMessageID::ChangeGroupType,
         "m_GroupType: 4021"},
        {"ge_request_group_list", "lobby", MakeArgs(GroupType::Gold), JsonMessageID::RequestGroupList,
         "m_GroupType: 4021"},
        {"ge_start_game", "lobby", {}, JsonMessageID::StartGame, ""},
        {"ge_prepare_enter_battle", "lobby", MakeArgs(UserPrepareState::REFUSE), JsonMessageID::PrepareEnterBattle,
         "m_PrepareState: 2"},
        {"ge_change_group_leader", "lobby", MakeArgs(std::uint64_t{8}), JsonMessageID::GroupChangeLeader,
         "m_targetGuid: 8"},
        {"ge_request_auto_match", "lobby", MakeArgs(4011, false), JsonMessageID::RequestAutoMatch,
         "m_AutoMatch: false m_GroupType: 4011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        peer.Clear();
        Publish(c.topic, c.group, c.args);
        auto frames = peer.WaitForReceived(static_cast<int>(c.id));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].m_Json, (nlohmann::json{{"m_Guid", m_RoleGuid}}));
        EXPECT_EQ(frames[0].m_BodyText, c.body);
        EXPECT_EQ(frames[0].m_Body.empty(), c.body.empty());
    }
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbyFriendGroupPeerTest, WithoutThePlayerCharacterTheGuardedRequestsStayHome)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_EQ(WorldSystem::Instance().GetPlayerSelf(), nullptr);
    // The role enter asks for the player's team at once.
    RunLogic();
    ASSERT_EQ(peer.WaitForReceived(static_cast<int>(JsonMessageID::RequestGroupInfo)).size(), 1u);
    peer.Clear();

    Publish("ge_add_friend_by_guid", "lobby", MakeArgs(std::uint64_t{5}));
    Publish("ge_add_friend", "lobby", MakeArgs(std::string("Bo")));
    Publish("ge_confirm_friend", "lobby", MakeArgs(std::uint64_t{5}, true));
    Publish("ge_delete_friend", "lobby", MakeArgs(std::uint64_t{5}));
    Publish("ge_request_friends", "lobby");
    Publish("ge_query_friend_info", "lobby", MakeArgs(QueryType::Name, std::string("Al"), 0, 0, 0, 0));
    Publish("ge_present_friend_vigor", "ui", MakeArgs(std::uint64_t{5}, PresentOrReceiveVigorType::ALL));
    Publish("ge_receive_friend_vigor", "ui", MakeArgs(std::uint64_t{5}, PresentOrReceiveVigorType::ALL));
    Publish("ge_request_recommend_friends", "lobby");
    Publish("ge_search_friends", "lobby", MakeArgs(std::string("Cy")));
    Publish("ge_pinvite_team_by_guid", "lobby", MakeArgs(std::uint64_t{9}));
    Publish("ge_pinvite_team", "lobby", MakeArgs(std::string("Nova"), std::string("Yo")));
    Publish("ge_request_join_group", "lobby", MakeArgs(std::string("Cap"), m_RoleGuid));
    Publish("ge_confirm_join_group", "lobby", MakeArgs(std::string("Nova"), std::uint64_t{8}));
    // The unguarded team requests go out all the same; the last one marks the end.
    Publish("ge_quit_group", "lobby", MakeArgs(std::string("Nova")));
    Publish("ge_request_group_info", "lobby");

    ASSERT_EQ(peer.WaitForReceived(static_cast<int>(JsonMessageID::RequestGroupInfo)).size(), 1u);
    EXPECT_EQ(peer.ReceivedIds(), (std::vector<int>{static_cast<int>(JsonMessageID::QuitGroup),
                                                    static_cast<int>(JsonMessageID::RequestGroupInfo)}));
}

TEST_F(LobbyFriendGroupPeerTest, TheLobbysAnswersReachTheRoleAndTheWindows)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_NE(WorldSystem::Instance().CreatePlayerSelf(1, 0), nullptr);
    Watch(GfxTopics::GeSyncFriendList);
    Watch(GfxTopics::GeFriendOnline);
    Published();

    // The friend list request is answered with a list of one online friend.
    Msg::Msg_LC_SyncFriendList list;
    Msg::FriendInfoForMsg entry;
    entry.set_Guid(4242);
    entry.set_Nickname("Pal");
    entry.set_HeroId(2);
    entry.set_Level(12);
    entry.set_FightingScore(800);
    entry.set_IsOnline(true);
    entry.set_IsBlack(false);
    entry.set_FriendType(1);
    entry.set_PresentVigor(true);
    entry.set_ToDayPresentState(false);
    list.m_FriendInfo().push_back(entry);
    JsonMessage answer(JsonMessageID::SyncFriendList);
    answer.m_ProtoData = std::make_unique<Msg::Msg_LC_SyncFriendList>(list);
    peer.Reply(static_cast<int>(JsonMessageID::FriendList), JsonMessageDispatcher::BuildNodeMessage(answer));

    Publish("ge_request_friends", "lobby");
    std::vector<std::string> published;
    ASSERT_TRUE(StepUntil([&] {
        for (auto& line : Published())
            published.push_back(line);
        return !published.empty();
    }));
    EXPECT_EQ(published, std::vector<std::string>{"ge_sync_friend_list/friend()"});
    std::vector<std::uint64_t> friends;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& [guid, info] : role.m_Friends)
            friends.push_back(guid);
    });
    EXPECT_EQ(friends, std::vector<std::uint64_t>{4242});

    // An unasked push of the same friend going offline and online again.
    Msg::Msg_LC_FriendOnline online;
    online.set_m_Guid(4242);
    JsonMessage push(JsonMessageID::FriendOnline);
    push.m_ProtoData = std::make_unique<Msg::Msg_LC_FriendOnline>(online);
    peer.Push(JsonMessageDispatcher::BuildNodeMessage(push));
    published.clear();
    ASSERT_TRUE(StepUntil([&] {
        for (auto& line : Published())
            published.push_back(line);
        return !published.empty();
    }));
    EXPECT_EQ(published, std::vector<std::string>{"ge_friend_online/friend(4242u)"});
}

}  // namespace
