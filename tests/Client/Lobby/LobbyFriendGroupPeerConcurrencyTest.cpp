// Friend and team requests against the lobby server test peer: every
// request topic's frame arrives with the entered role as "m_Guid" and the
// body the peer reads by field names, the requests that need the player's
// character stay home without it, and the peer's answers reach the role.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyPeerProcess.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "LobbyLoginTestSupport.h"
#include "LobbyRolePeerFixture.h"
#include "LogicPublication.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyTests;

// Runs the lobby client against a test peer and follows a friend or team request along its whole
// path: a logic topic is published, the queued logic runs, a frame leaves, and the peer shows what
// it read. The other direction starts with a reply or push from the peer and is awaited by
// stepping until the role or the published window events change. Each test enters a role first,
// since the frames carry its guid. Whether the player's character exists as well decides if the
// guarded requests go out.
const std::string c_Account = "friend-pilot";

// Adds the login and the publishing of topics to the peer fixture. The peer itself is a local of
// each test and is handed to EnterRole, so no frames or roles carry over from one test's peer to
// the next.
class LobbyFriendGroupPeerTest : public LobbyRolePeerFixture {
protected:
    // The role is put into the peer under the same account before the login starts, so that the
    // login can find it. The result is that of the wait, so a login that never completes shows up
    // in the caller's ASSERT_TRUE and not in some later check.
    bool EnterRole(LobbyPeerProcess& peer)
    {
        m_RoleGuid = peer.AddRole(c_Account, 1, "Nova");
        Lobby().Link().OnDeviceInfo(c_Account, "1.0", "test");
        Lobby().Link().OnSelectServer(peer.Url(), 1);
        Lobby().Link().OnDirectLogin();
        // Both conditions are awaited because the tests use both at once: the lobby guid goes into
        // the frames, and the current role is read for friends and team.
        return StepUntil([] { return Lobby().Guid() != 0 && LobbyClient::Instance().HasCurrentRole(); });
    }
    // The topic's parameter types and the values are two separate packs, deduced independently.
    // That lets a caller pass a literal such as "Bo" without naming the topic's exact type. With a
    // single shared pack the two deductions would have to agree, and such calls would not compile.
    template <class... A, class... P>
    void Publish(const LogicTopic<A...>& topic, P&&... values)
    {
        // Publishing alone does not carry out the request; RunLogic afterwards lets the subscriber
        // handle it, so the frame is on its way when Publish returns.
        LogicSystem::PublishLogicEvent(topic, std::forward<P>(values)...);
        RunLogic();
    }
    // Takes a topic already bound to its arguments. This lets rows with quite different argument
    // lists share one table and one loop.
    void Publish(const LogicPublication& publication)
    {
        publication.Send();
        RunLogic();
    }

    // Zero until EnterRole stores the guid the peer gave the role. Anything built from it, such as
    // an expected body, has to be built after EnterRole.
    std::uint64_t m_RoleGuid = 0;
};

TEST_F(LobbyFriendGroupPeerTest, EveryRequestTopicArrivesAsTheLobbyReadsIt)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    // The friend requests and some team requests are held back without this character, so those
    // rows would wait for a frame that never comes.
    ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr);
    const std::string self = std::to_string(m_RoleGuid);

    // One row binds a topic with its arguments to the message id and the body text expected from
    // it.
    struct Case {
        LogicPublication publication;
        JsonMessageID id;
        std::string body;  // as the peer shows it; empty for a request without a body
    };
    // The body text follows the order of the message's fields, not of the topic's arguments.
    // GeCreateGroup, for example, is published with 3, Attempt, 500, 10 and true, yet the text
    // shows the type first, then 3 members, level limit 10 and only then fight score limit 500. A
    // value of false is still written out, as m_IsAgree shows. The rows use m_RoleGuid and self,
    // so the table can only be built once the role is entered.
    const std::vector<Case> cases = {
        {Queued(LogicTopics::GeAddFriendByGuid, std::uint64_t{5}), JsonMessageID::AddFriend, "m_TargetGuid: 5"},
        {Queued(LogicTopics::GeAddFriend, "Bo"), JsonMessageID::AddFriend, "m_TargetNick: \"Bo\""},
        {Queued(LogicTopics::GeConfirmFriend, std::uint64_t{5}, false), JsonMessageID::ConfirmFriend,
         "m_IsAgree: false m_TargetGuid: 5"},
        // The lobby names this message after the request, not its class; the peer knows its class.
        {Queued(LogicTopics::GeDeleteFriend, std::uint64_t{5}), JsonMessageID::DelFriend, "m_TargetGuid: 5"},
        {Queued(LogicTopics::GeRequestFriends), JsonMessageID::FriendList, ""},
        {Queued(LogicTopics::GeQueryFriendInfo, QueryType::Score, "Al", 1, 2, 3, 4), JsonMessageID::QueryFriendInfo,
         "m_QueryType: 3 m_TargetName: \"Al\" m_TargetLevel: 1 m_TargetScore: 2 m_TargetFortune: 3 "
         "m_TargetGender: 4"},
        {Queued(LogicTopics::GePresentFriendVigor, std::uint64_t{5}, PresentOrReceiveVigorType::SINGLE),
         JsonMessageID::PresentFriendVigor, "m_Type: 1 m_FriendGuid: 5"},
        {Queued(LogicTopics::GeReceiveFriendVigor, std::uint64_t{5}, PresentOrReceiveVigorType::SINGLE),
         JsonMessageID::ReceiveFriendVigor, "m_Type: 1 m_FriendGuid: 5"},
        {Queued(LogicTopics::GeRequestRecommendFriends), JsonMessageID::CommendFriends, ""},
        {Queued(LogicTopics::GeSearchFriends, "Cy"), JsonMessageID::SearchFriend, "m_NickName: \"Cy\""},
        {Queued(LogicTopics::GePinviteTeamByGuid, std::uint64_t{9}), JsonMessageID::PinviteTeam,
         "m_FirstGuid: " + self + " m_SecondGuid: 9"},
        {Queued(LogicTopics::GePinviteTeam, "Nova", "Yo"), JsonMessageID::PinviteTeam,
         "m_FirstNick: \"Nova\" m_SecondNick: \"Yo\""},
        {Queued(LogicTopics::GeRequestJoinGroup, "Cap", m_RoleGuid), JsonMessageID::RequestJoinGroup,
         "m_InviteeGuid: " + self + " m_GroupNick: \"Cap\""},
        {Queued(LogicTopics::GeConfirmJoinGroup, "Nova", std::uint64_t{8}), JsonMessageID::ConfirmJoinGroup,
         "m_InviteeGuid: 8 m_GroupNick: \"Nova\""},
        {Queued(LogicTopics::GeQuitGroup, "Nova"), JsonMessageID::QuitGroup, "m_DropoutNick: \"Nova\""},
        {Queued(LogicTopics::GeRefuseRequest, std::uint64_t{8}), JsonMessageID::RefuseGroupRequest,
         "m_RequesterGuid: 8"},
        {Queued(LogicTopics::GeRequestGroupInfo), JsonMessageID::RequestGroupInfo, ""},
        {Queued(LogicTopics::GeRequestMatchMpve, 4011), JsonMessageID::RequestMatch, "m_SceneType: 4011"},
        {Queued(LogicTopics::GeStartMpve, 4011), JsonMessageID::StartMpve, "m_SceneType: 4011"},
        {Queued(LogicTopics::GeCreateGroup, 3, GroupType::Attempt, 500, 10, true), JsonMessageID::CreateGroup,
         "m_GroupType: 4011 m_MemberCount: 3 m_LevelLimit: 10 m_FightScoreLimit: 500 m_AutoJoin: true"},
        {Queued(LogicTopics::GeChangeGroupType, GroupType::Gold), JsonMessageID::ChangeGroupType, "m_GroupType: 4021"},
        {Queued(LogicTopics::GeRequestGroupList, GroupType::Gold), JsonMessageID::RequestGroupList,
         "m_GroupType: 4021"},
        {Queued(LogicTopics::GeStartGame), JsonMessageID::StartGame, ""},
        {Queued(LogicTopics::GePrepareEnterBattle, UserPrepareState::REFUSE), JsonMessageID::PrepareEnterBattle,
         "m_PrepareState: 2"},
        {Queued(LogicTopics::GeChangeGroupLeader, std::uint64_t{8}), JsonMessageID::GroupChangeLeader,
         "m_targetGuid: 8"},
        {Queued(LogicTopics::GeRequestAutoMatch, 4011, false), JsonMessageID::RequestAutoMatch,
         "m_AutoMatch: false m_GroupType: 4011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.publication.Name);
        // AddFriend and PinviteTeam each occur in two rows. Without clearing, the second row would
        // find the first row's frame as well and the count of one would fail.
        peer.Clear();
        Publish(c.publication);
        auto frames = peer.WaitForReceived(static_cast<int>(c.id));
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].m_Json, (nlohmann::json{{"m_Guid", m_RoleGuid}}));
        EXPECT_EQ(frames[0].m_BodyText, c.body);
        // The raw bytes are checked besides the text, so a request meant to have no body cannot
        // pass by carrying bytes that merely print as nothing.
        EXPECT_EQ(frames[0].m_Body.empty(), c.body.empty());
    }
    EXPECT_EQ(peer.Rejected(), 0);
}

TEST_F(LobbyFriendGroupPeerTest, WithoutThePlayerCharacterTheGuardedRequestsStayHome)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    // States the precondition the test rests on: entering a role does not create the character by
    // itself.
    ASSERT_EQ(WorldSystem::Instance().Characters().GetPlayerSelf(), nullptr);
    // The role enter asks for the player's team at once.
    RunLogic();
    // This frame has the same id as the one that closes the test. It has to arrive and be cleared
    // away first, or it could be taken for the closing one.
    ASSERT_EQ(peer.WaitForReceived(static_cast<int>(JsonMessageID::RequestGroupInfo)).size(), 1u);
    peer.Clear();

    // From here to GeConfirmJoinGroup every request is expected to be dropped. The arguments are
    // valid, so only the missing character can hold them back.
    Publish(LogicTopics::GeAddFriendByGuid, std::uint64_t{5});
    Publish(LogicTopics::GeAddFriend, "Bo");
    Publish(LogicTopics::GeConfirmFriend, std::uint64_t{5}, true);
    Publish(LogicTopics::GeDeleteFriend, std::uint64_t{5});
    Publish(LogicTopics::GeRequestFriends);
    Publish(LogicTopics::GeQueryFriendInfo, QueryType::Name, "Al", 0, 0, 0, 0);
    Publish(LogicTopics::GePresentFriendVigor, std::uint64_t{5}, PresentOrReceiveVigorType::ALL);
    Publish(LogicTopics::GeReceiveFriendVigor, std::uint64_t{5}, PresentOrReceiveVigorType::ALL);
    Publish(LogicTopics::GeRequestRecommendFriends);
    Publish(LogicTopics::GeSearchFriends, "Cy");
    Publish(LogicTopics::GePinviteTeamByGuid, std::uint64_t{9});
    Publish(LogicTopics::GePinviteTeam, "Nova", "Yo");
    Publish(LogicTopics::GeRequestJoinGroup, "Cap", m_RoleGuid);
    Publish(LogicTopics::GeConfirmJoinGroup, "Nova", std::uint64_t{8});
    // The unguarded team requests go out all the same; the last one marks the end.
    Publish(LogicTopics::GeQuitGroup, "Nova");
    // Waiting for a frame that does arrive avoids guessing how long to wait for frames that should
    // not. Whatever was sent before it has reached the peer by then.
    Publish(LogicTopics::GeRequestGroupInfo);

    ASSERT_EQ(peer.WaitForReceived(static_cast<int>(JsonMessageID::RequestGroupInfo)).size(), 1u);
    // The whole list of ids is compared, in order, so a single guarded request slipping through
    // fails the test whatever its kind.
    EXPECT_EQ(peer.ReceivedIds(), (std::vector<int>{static_cast<int>(JsonMessageID::QuitGroup),
                                                    static_cast<int>(JsonMessageID::RequestGroupInfo)}));
}

TEST_F(LobbyFriendGroupPeerTest, TheLobbysAnswersReachTheRoleAndTheWindows)
{
    LobbyPeerProcess peer;
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr);
    Watch(GfxTopics::GeSyncFriendList);
    Watch(GfxTopics::GeFriendOnline);
    // Reading the published lines also empties them, which drops anything recorded before the part
    // under test.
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
    // The answer is registered before the request is published, so it is ready when the FriendList
    // frame reaches the peer.
    peer.Reply(static_cast<int>(JsonMessageID::FriendList), JsonMessageDispatcher::BuildNodeMessage(answer));

    Publish(LogicTopics::GeRequestFriends);
    std::vector<std::string> published;
    // Each call of Published() hands out only the new lines, so they are gathered in a local;
    // otherwise the line that ends the wait would be lost to the comparison below.
    ASSERT_TRUE(StepUntil([&] {
        for (auto& line : Published())
            published.push_back(line);
        return !published.empty();
    }));
    EXPECT_EQ(published, std::vector<std::string>{"ge_sync_friend_list/friend()"});
    std::vector<std::uint64_t> friends;
    // The role is only reachable inside the callback, so the guids are copied out and compared
    // afterwards.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& [guid, info] : role.Social().m_Friends)
            friends.push_back(guid);
    });
    EXPECT_EQ(friends, std::vector<std::uint64_t>{4242});

    // An unasked push of the same friend going offline and online again.
    Msg::Msg_LC_FriendOnline online;
    // The guid must be the one from the list above, as a push about an unlisted friend publishes
    // nothing.
    online.set_m_Guid(4242);
    JsonMessage push(JsonMessageID::FriendOnline);
    push.m_ProtoData = std::make_unique<Msg::Msg_LC_FriendOnline>(online);
    peer.Push(JsonMessageDispatcher::BuildNodeMessage(push));
    // Without this the line from the list answer would end the next wait at once, before the push
    // has arrived.
    published.clear();
    ASSERT_TRUE(StepUntil([&] {
        for (auto& line : Published())
            published.push_back(line);
        return !published.empty();
    }));
    EXPECT_EQ(published, std::vector<std::string>{"ge_friend_online/friend(4242u)"});
}

TEST_F(LobbyFriendGroupPeerTest, APeerTeamNamesThePlayerCaptainAndARoleWithoutASessionJoinsAtOnce)
{
    LobbyPeerProcess peer;
    // This role belongs to another account that never logs in here, which is what leaves it
    // without a session.
    const std::uint64_t other = peer.AddRole("other", 2, "Wrenfield");
    ASSERT_TRUE(EnterRole(peer));
    ASSERT_NE(WorldSystem::Instance().Characters().CreatePlayerSelf(1, 0), nullptr);
    // Copies the captain and the nicks out of the role on each call, so the waits below see the
    // current team every time they ask.
    const auto team = [] {
        std::vector<std::string> nicks;
        std::uint64_t captain = 0;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            captain = role.Social().m_Group.CreatorGuid;
            for (const GroupMemberInfo& member : role.Social().m_Group.Members)
                nicks.push_back(member.Nick);
        });
        return std::pair{captain, nicks};
    };

    Publish(LogicTopics::GeCreateGroup, GroupInfo::c_MemberNumMax, GroupType::UNKNOWN, 0, 0, true);
    ASSERT_TRUE(StepUntil([&] { return team().second.size() == 1; }));
    EXPECT_EQ(team().first, m_RoleGuid);
    EXPECT_EQ(team().second, std::vector<std::string>{"Nova"});

    // Wrenfield has no session: the invitation makes it a member at once.
    Publish(LogicTopics::GePinviteTeamByGuid, other);
    ASSERT_TRUE(StepUntil([&] { return team().second.size() == 2; }));
    EXPECT_EQ(team().first, m_RoleGuid);
    EXPECT_EQ(team().second, (std::vector<std::string>{"Nova", "Wrenfield"}));
    // Inviting a member again changes nothing.
    Publish(LogicTopics::GePinviteTeamByGuid, other);
    // The peer has not been cleared in this test, so the first invitation counts too and two
    // frames are expected, not one.
    ASSERT_EQ(peer.WaitForReceived(static_cast<int>(JsonMessageID::PinviteTeam), 2).size(), 2u);
    EXPECT_EQ(team().second.size(), 2u);
    EXPECT_EQ(peer.Rejected(), 0);
}

}  // namespace
