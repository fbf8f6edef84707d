// The teams family of the lobby client: each request topic's frame (id,
// JSON part, body bytes) and its guard, and each result's effect on the
// role's team, the team list and the wait-match scene, and its event.

#include <gtest/gtest.h>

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
using User = Msg::Msg_LC_SyncGroupUsers::UserInfoForGroup;
using Answer = Msg::Msg_LC_SyncGroupEnterBattleState::UserInfoForGroup;

// Exercises team traffic in both directions. For requests, a logic topic is published, RunLogic
// lets the handler run, and Sent() gives the frames that went out. For results, a message goes in
// through Deliver, and the test compares the role's team, written out as one line of text, with
// the events from Published(). Published() hands over the events since its last reading, so a test
// that needs a team first reads it once just to discard the event of that setup push. Most result
// tests need MakeRole before the first delivery, since the team record belongs to the role.
class GroupMessages : public FriendGroupFixture {
protected:
    void SetUp() override
    {
        FriendGroupFixture::SetUp();
        Watch(GfxTopics::GePinviteTeamMessage);
        Watch(GfxTopics::GeRequestJoinGroupResult);
        Watch(GfxTopics::GeConfirmJoinGroupResult);
        Watch(GfxTopics::GeLeaveGroupResult);
        Watch(GfxTopics::GeSyncGroupInfo);
        Watch(GfxTopics::GeChangeCaptain);
        Watch(GfxTopics::GeMpveMatchResult);
        Watch(GfxTopics::GeSyncGroupList);
        Watch(GfxTopics::GeSyncGroupPrepareState);
    }

    // An entry reads guid:nick:hero:level:score:status:prepare in the expected texts, so Member(5,
    // "Cap") becomes 5:Cap:1:30:500:s0:p0. The prepare state is not part of this message, which is
    // why it starts at p0.
    static User Member(std::uint64_t guid, const std::string& nick, int hero = 1, int status = 0)
    {
        User user;
        user.set_m_Guid(guid);
        user.set_m_HeroId(hero);
        user.set_m_Nick(nick);
        user.set_m_Level(30);
        user.set_m_FightingScore(500);
        user.set_m_Status(status);
        return user;
    }
    // The count is a separate argument and need not equal the number of members, so a test can
    // tell which of the two the client keeps. The type is 4011 and matching is automatic in each
    // push built here.
    static Msg::Msg_LC_SyncGroupUsers TeamPush(std::uint64_t creator, int count, std::vector<User> members,
                                               std::vector<User> confirms = {})
    {
        Msg::Msg_LC_SyncGroupUsers push;
        push.set_m_Creator(creator);
        push.set_m_Count(count);
        push.set_m_GroupType(4011);
        push.m_Members() = std::move(members);
        push.m_Confirms() = std::move(confirms);
        push.set_m_AutoMatch(true);
        return push;
    }
    // The text runs count/largest count, captain(guid,hero,level,name), team name, type, the word
    // auto when set, members and confirms. One comparison therefore covers the whole record.
    std::string Team() { return Show(Role().Social().m_Group); }

    LogCapture m_Log;
};

// ---- requests

TEST_F(GroupMessages, EachRequestTopicSendsItsFrame)
{
    // One row of the request table. The publication is stored rather than sent at once because
    // each row is sent twice, without and with the player's character.
    struct Case {
        LogicPublication publication;
        JsonMessageID id;
        Bytes body;
        bool needsCharacter;
    };
    // The bodies are protobuf bytes: a tag holding field number and wire type, then the value.
    // 4011 is 31 * 128 + 43, so it is written low part first as 0xAB (43 with the continuation
    // bit) and 0x1F (31). Field order is not argument order: CreateGroup's 500 is its third
    // argument but travels in field 4, after the 10 in field 3, and the auto-match flag goes ahead
    // of the scene type.
    const Case cases[] = {
        // The inviter's guid is the player's, 0 before a role is entered (left out).
        {Queued(LogicTopics::GePinviteTeamByGuid, std::uint64_t{9}), JsonMessageID::PinviteTeam, {0x20, 0x09}, true},
        {Queued(LogicTopics::GePinviteTeam, "Me", "Yo"),
         JsonMessageID::PinviteTeam,
         {0x0A, 0x02, 'M', 'e', 0x12, 0x02, 'Y', 'o'},
         true},
        {Queued(LogicTopics::GeRequestJoinGroup, "Cap", std::uint64_t{7}),
         JsonMessageID::RequestJoinGroup,
         {0x08, 0x07, 0x12, 0x03, 'C', 'a', 'p'},
         true},
        {Queued(LogicTopics::GeConfirmJoinGroup, "Me", std::uint64_t{8}),
         JsonMessageID::ConfirmJoinGroup,
         {0x08, 0x08, 0x12, 0x02, 'M', 'e'},
         true},
        {Queued(LogicTopics::GeQuitGroup, "Me"), JsonMessageID::QuitGroup, {0x0A, 0x02, 'M', 'e'}, false},
        {Queued(LogicTopics::GeRefuseRequest, std::uint64_t{8}),
         JsonMessageID::RefuseGroupRequest,
         {0x08, 0x08},
         false},
        {Queued(LogicTopics::GeRequestGroupInfo), JsonMessageID::RequestGroupInfo, {}, false},
        {Queued(LogicTopics::GeRequestMatchMpve, 4011), JsonMessageID::RequestMatch, {0x08, 0xAB, 0x1F}, false},
        {Queued(LogicTopics::GeStartMpve, 4011), JsonMessageID::StartMpve, {0x08, 0xAB, 0x1F}, false},
        {Queued(LogicTopics::GeCreateGroup, 3, GroupType::Gold, 500, 10, true),
         JsonMessageID::CreateGroup,
         {0x08, 0xB5, 0x1F, 0x10, 0x03, 0x18, 0x0A, 0x20, 0xF4, 0x03, 0x28, 0x01},
         false},
        {Queued(LogicTopics::GeChangeGroupType, GroupType::Moba),
         JsonMessageID::ChangeGroupType,
         {0x08, 0xC0, 0x1F},
         false},
        {Queued(LogicTopics::GeRequestGroupList, GroupType::Kill),
         JsonMessageID::RequestGroupList,
         {0x08, 0xC1, 0x1F},
         false},
        {Queued(LogicTopics::GePrepareEnterBattle, UserPrepareState::REDEAY),
         JsonMessageID::PrepareEnterBattle,
         {0x08, 0x01},
         false},
        {Queued(LogicTopics::GeChangeGroupLeader, std::uint64_t{9}),
         JsonMessageID::GroupChangeLeader,
         {0x08, 0x09},
         false},
        {Queued(LogicTopics::GeRequestAutoMatch, 4011, true),
         JsonMessageID::RequestAutoMatch,
         {0x08, 0x01, 0x10, 0xAB, 0x1F},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.publication.Name);
        for (bool character : {false, true}) {
            // The character made in the second pass would otherwise still be there when the next
            // row runs its pass without one.
            WorldSystem::Instance().ResetForTests();
            if (character)
                MakePlayerSelf();
            c.publication.Send();
            RunLogic();
            const std::vector<SentFrame> sent = Sent();
            // The topics marked as needing the character must stay silent without it; the others
            // must send the same frame in both passes.
            if (!character && c.needsCharacter) {
                EXPECT_TRUE(sent.empty()) << "nothing goes out without the player's character";
                continue;
            }
            // This has to be an assertion that stops the test, because the next lines read the
            // first element.
            ASSERT_EQ(sent.size(), 1u) << (character ? "with" : "without") << " the character";
            EXPECT_EQ(sent[0].m_Id, static_cast<std::int32_t>(c.id));
            // The JSON part names just the account, the same for each topic; the arguments travel
            // in the body.
            EXPECT_EQ(sent[0].m_Json, nlohmann::json({{"m_Guid", Lobby().Guid()}}));
            EXPECT_EQ(sent[0].m_Body, c.body);
        }
    }
    // The first letter is left off so that both spellings, with a capital and without, are found.
    // The count covers all rows, since the log is not cleared between them.
    EXPECT_EQ(m_Log.CountContaining("xception"), 0u) << "every topic's arguments match";
}

TEST_F(GroupMessages, AMatchRequestWaitsForItsSceneAtOnce)
{
    MakeRole();
    // Called directly, with no RunLogic and no answer from the lobby, so the wait is set by the
    // request itself. The scene system and the role each hold the number and must agree.
    Lobby().Groups().RequestMatchMpve(4021);
    EXPECT_EQ(WorldSystem::Instance().Scenes().WaitMatchSceneId(), 4021);
    EXPECT_EQ(Role().m_WaitMatchSceneId, 4021);
}

// The game family's requests take the link's path too: the fixture's tap sees them.
TEST_F(GroupMessages, TheStartGameTopicSendsTheCoresStartGame)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeStartGame);
    RunLogic();
    const std::vector<SentFrame> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_Id, static_cast<std::int32_t>(JsonMessageID::StartGame));
    // This request has no arguments, so an empty body is the correct one.
    EXPECT_TRUE(sent[0].m_Body.empty());
}

// ---- results

TEST_F(GroupMessages, ATeamPushReplacesTheTeamAndNamesItAfterItsCaptain)
{
    MakeRole();
    // The push has no field set for the largest count, and the 3 given here must survive it. So
    // must level 40, even though the captain's own entry says 30. Hero 9 gives way to the listed
    // captain's hero, and the name "Before" is cleared.
    Role().Social().m_Group.MaxCount = 3;
    Role().Social().m_Group.CreatorLevel = 40;
    Role().Social().m_Group.CreatorHeroid = 9;
    Role().Social().m_Group.CreatorName = "Before";
    Role().Social().m_Group.Members.push_back({});
    Role().Social().m_Group.Members.back().Guid = 5;
    // The same player is listed again in the first push, where p0 shows that the old answer was
    // not carried over.
    Role().Social().m_Group.Members.back().PrepareStatus = UserPrepareState::REDEAY;

    struct Case {
        const char* name;
        Msg::Msg_LC_SyncGroupUsers push;
        std::string team;
    };
    // The rows run in order on one role, so the second starts from the team the first left. That
    // is where its hero 2 comes from: captain 4 is not listed, so there is no entry to take a hero
    // or a team name from.
    const Case cases[] = {
        {"the captain listed", TeamPush(5, 2, {Member(5, "Cap", 2), Member(6, "Mate", 3, 2)}, {Member(8, "Wants")}),
         "2/3 captain(5,2,40,'') 'Cap' type4011 auto members[5:Cap:2:30:500:s0:p0,6:Mate:3:30:500:s2:p0] "
         "confirms[8:Wants:1:30:500:s0:p0]"},
        // The count is the lobby's, not the number listed; the captain's hero stays.
        {"the captain not listed", TeamPush(4, 2, {Member(5, "A"), Member(6, "B"), Member(7, "C")}),
         "2/3 captain(4,2,40,'') '' type4011 auto members[5:A:1:30:500:s0:p0,6:B:1:30:500:s0:p0,7:C:1:30:500:s0:p0] "
         "confirms[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deliver(JsonMessageID::SyncGroupUsers, c.push);
        EXPECT_EQ(Team(), c.team);
        EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_group_info/group(" + c.team + ")"});
    }
}

// The push is taken as the lobby sends it: a player listed twice is two
// entries, and the last entry of the captain names the team.
TEST_F(GroupMessages, ATeamPushThatListsAPlayerTwiceKeepsBothEntries)
{
    MakeRole();
    Deliver(JsonMessageID::SyncGroupUsers,
            TeamPush(5, 2, {Member(5, "Cap"), Member(5, "Cap again")}, {Member(8, "W"), Member(8, "W again")}));
    // The largest count and the captain's level are 0 because nothing set them on this fresh role
    // and the push does not bring them.
    const std::string team = "2/0 captain(5,1,0,'') 'Cap again' type4011 auto "
                             "members[5:Cap:1:30:500:s0:p0,5:Cap again:1:30:500:s0:p0] "
                             "confirms[8:W:1:30:500:s0:p0,8:W again:1:30:500:s0:p0]";
    EXPECT_EQ(Team(), team);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_group_info/group(" + team + ")"});
}

TEST_F(GroupMessages, AnEnterBattlePushUpdatesListedMembersOnly)
{
    MakeRole();
    Deliver(JsonMessageID::SyncGroupUsers, TeamPush(5, 2, {Member(5, "Cap"), Member(6, "Mate")}));
    Published();

    // Captain, count and type are all different from the team push before it, so the text below
    // shows that each is taken over. The count becomes 3 although two members remain.
    Msg::Msg_LC_SyncGroupEnterBattleState push;
    push.set_m_Creator(6);
    push.set_m_Count(3);
    push.set_m_GroupType(4021);
    Answer ready;
    ready.set_m_Guid(6);
    ready.set_m_HeroId(4);
    ready.set_m_Nick("Mate2");
    ready.set_m_Level(31);
    ready.set_m_PrepareState(1);
    // A copy under a guid that is not in the team. It must be ignored rather than added as a third
    // member.
    Answer stranger = ready;
    stranger.set_m_Guid(99);
    push.m_Members() = {ready, stranger};
    Deliver(JsonMessageID::SyncGroupEnterBattleState, push);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_group_prepare_state/group()"});
    // Mate takes the new nick, hero, level and prepare state, but keeps the score of 500 from the
    // team push, as the answer sets none. The team is still called 'Cap' although the captain is
    // now 6: this push does not rename it.
    EXPECT_EQ(Team(), "3/0 captain(6,1,0,'') 'Cap' type4021 auto "
                      "members[5:Cap:1:30:500:s0:p0,6:Mate2:4:31:500:s0:p1] confirms[]");

    // The next team push starts every answer afresh.
    Deliver(JsonMessageID::SyncGroupUsers, TeamPush(5, 2, {Member(5, "Cap"), Member(6, "Mate")}));
    Published();
    // Index 1 is Mate, who stood at p1 before this push.
    EXPECT_EQ(Role().Social().m_Group.Members[1].PrepareStatus, UserPrepareState::NONE);
}

TEST_F(GroupMessages, ALeavePushEndsTheTeamOnlyForItsLeavingCodes)
{
    MakeRole();
    struct Case {
        TeamOperateResult code;
        bool ends;
    };
    const Case cases[] = {
        {TeamOperateResult::OR_Succeed, true},  {TeamOperateResult::OR_Kickout, true},
        {TeamOperateResult::OR_Dismiss, true},  {TeamOperateResult::OR_Notice, false},
        {TeamOperateResult::OR_Unknown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Each row needs a team of its own, since the row before may have ended it.
        Deliver(JsonMessageID::SyncGroupUsers, TeamPush(5, 2, {Member(5, "Cap"), Member(6, "Mate")}));
        Published();
        Msg::Msg_LC_SyncLeaveGroup push;
        push.set_m_Result(static_cast<int>(c.code));
        push.set_m_GroupNick("Cap");
        Deliver(JsonMessageID::SyncLeaveGroup, push);
        // The event goes out for each code, with the nick and the code, whether or not the team
        // ends.
        EXPECT_EQ(Published(), std::vector<std::string>{"ge_leave_group_result/group('Cap', " + Show(c.code) + ")"});
        // The count and the member list are checked apart because the count is a stored number,
        // not the size of the list.
        EXPECT_EQ(Role().Social().m_Group.Count, c.ends ? 0 : 2);
        EXPECT_EQ(Role().Social().m_Group.Members.size(), c.ends ? 0u : 2u);
    }
}

TEST_F(GroupMessages, ACaptainPushIsReportedOnlyWhenThePlayerBecomesCaptain)
{
    MakeRole();
    Deliver(JsonMessageID::SyncGroupUsers, TeamPush(5, 2, {Member(5, "Cap"), Member(c_Self, "Me")}));
    Published();
    // Player 6 is neither the role nor a listed member, so nothing is announced.
    Msg::Msg_LC_ChangeCaptain other;
    other.set_m_CreatorGuid(6);
    Deliver(JsonMessageID::ChangeCaptain, other);
    EXPECT_EQ(Published(), std::vector<std::string>{});
    Msg::Msg_LC_ChangeCaptain self;
    self.set_m_CreatorGuid(c_Self);
    Deliver(JsonMessageID::ChangeCaptain, self);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_change_captain/group()"});
    // Neither push touched the record: the captain is still 5, though the event has already told
    // the player of the new post.
    EXPECT_EQ(Role().Social().m_Group.CreatorGuid, 5u) << "the captain changes with the next team push";
}

TEST_F(GroupMessages, InvitationAndJoinResultsArePassedOnWithTheirCodes)
{
    MakeRole();
    // The event puts the sponsor before the leader, the reverse of the order they are set in here.
    Msg::Msg_LC_SyncPinviteTeam invite;
    invite.set_m_LeaderNick("Cap");
    invite.set_m_Sponsor("Mate");
    Deliver(JsonMessageID::SyncPinviteTeam, invite);
    Msg::Msg_LC_RequestJoinGroupResult join;
    join.set_m_Result(8);
    join.set_m_Nick("Cap");
    Deliver(JsonMessageID::RequestJoinGroupResult, join);
    Msg::Msg_LC_ConfirmJoinGroupResult confirm;
    confirm.set_m_Result(0);
    confirm.set_m_Nick("Wants");
    Deliver(JsonMessageID::ConfirmJoinGroupResult, confirm);
    // All three answers are read together, so their order is checked too. Codes go through as they
    // came: 8 stays or8.
    EXPECT_EQ(Published(), (std::vector<std::string>{
                               "ge_pinvite_team_message/group('Mate', 'Cap')",
                               "ge_request_join_group_result/group('Cap', or8)",
                               "ge_confirm_join_group_result/group('Wants', or0)",
                           }));
    // Being invited or accepted does not fill the team; that is left to a team push.
    EXPECT_EQ(Role().Social().m_Group.Count, 0);

    // Without a role the invitation, which needs a team record, is dropped; the join results are not.
    LobbyClient::Instance().Reset();
    Deliver(JsonMessageID::SyncPinviteTeam, invite);
    Deliver(JsonMessageID::RequestJoinGroupResult, join);
    // The list holds the join result alone, which proves that the invitation published nothing.
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_request_join_group_result/group('Cap', or8)"});
}

TEST_F(GroupMessages, AMultiPlayerResultSetsOrEndsTheWaitForAMatch)
{
    MakeRole();
    // The type is the scene sent with the result, and waitAfter is the scene the client should
    // still be waiting for, with -1 for no wait.
    struct Case {
        const char* name;
        int code;
        int type;
        int waitAfter;  // starting from 4011
    };
    // The type counts only with code 0, and then only if it is not 0: matched moves the wait from
    // 4011 to 4021, while no scene leaves it. Cancelled ends the wait although it carries 4021,
    // and exists keeps 4011 despite the same type. A code the client does not know leaves the wait
    // alone.
    const Case cases[] = {
        {"matched", 0, 4021, 4021},
        {"no scene", 0, 0, 4011},
        {"cancelled", 12, 4021, -1},
        {"overflow", 2, 0, -1},
        {"busy", 4, 0, -1},
        {"level", 10, 0, -1},
        {"not the captain", 11, 0, -1},
        {"out of time", 13, 0, -1},
        {"exists", 3, 4021, 4011},
        {"notice", 7, 0, 4011},
        {"unknown code", 99, 0, 4011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each row, because the row before may have moved or ended the wait.
        WorldSystem::Instance().Scenes().SetWaitMatchSceneId(4011);
        Msg::Msg_LC_MpveGeneralResult result;
        result.set_m_Result(c.code);
        result.set_m_Nick("Cap");
        result.set_m_Type(c.type);
        Deliver(JsonMessageID::MpveResult, result);
        // The windows get the raw code and type in each case, including those that leave the wait
        // as it was.
        EXPECT_EQ(Published(), std::vector<std::string>{"ge_mpve_match_result/group('Cap', " + std::to_string(c.code) +
                                                        ", " + std::to_string(c.type) + ")"});
        EXPECT_EQ(WorldSystem::Instance().Scenes().WaitMatchSceneId(), c.waitAfter);
        EXPECT_EQ(Role().m_WaitMatchSceneId, c.waitAfter);
    }
}

TEST_F(GroupMessages, ATeamListIsKeptFewestMembersFirst)
{
    MakeRole();
    // Five old entries stand in the list beforehand. If the result were appended instead of
    // replacing them, eight would be found below.
    Role().Social().m_GroupList.resize(5);
    Msg::Msg_LC_RequestGroupListResult result;
    result.set_m_GroupType(4031);
    // The order is neither rising nor falling, so a list that was merely kept or reversed would
    // fail.
    for (int count : {3, 1, 2}) {
        Msg::Msg_LC_RequestGroupListResult::GroupInfo team;
        team.set_m_GroupName("T" + std::to_string(count));
        team.set_m_GroupType(4031);
        // Each value is worked out from the count, so a swapped field or a mixed-up team shows:
        // count 2 gives guid 102, hero 2 and level 20.
        team.set_m_CreatorGuid(100 + count);
        team.set_m_CreatorName("C" + std::to_string(count));
        team.set_m_CreatorHeroId(count);
        team.set_m_CreatorLevel(10 * count);
        team.set_m_CurrentMembersCount(count);
        team.set_m_MaxMembersCount(3);
        result.m_GroupList().push_back(team);
    }
    Deliver(JsonMessageID::RequestGroupListResult, result);
    EXPECT_EQ(Published(), std::vector<std::string>{"ge_sync_group_list/group(4031)"});
    std::vector<std::string> teams;
    for (const GroupInfo& team : Role().Social().m_GroupList)
        teams.push_back(Show(team));
    // The first number is the count the lobby sent; the member lists are empty because the team
    // list does not carry members.
    EXPECT_EQ(teams, (std::vector<std::string>{
                         "1/3 captain(101,1,10,'C1') 'T1' type4031 members[] confirms[]",
                         "2/3 captain(102,2,20,'C2') 'T2' type4031 members[] confirms[]",
                         "3/3 captain(103,3,30,'C3') 'T3' type4031 members[] confirms[]",
                     }));
}

TEST_F(GroupMessages, TeamResultsWithoutARoleChangeNothingAndPublishNothing)
{
    Deliver(JsonMessageID::SyncGroupUsers, TeamPush(5, 2, {Member(5, "Cap")}));
    Msg::Msg_LC_SyncLeaveGroup leave;
    leave.set_m_Result(0);
    Deliver(JsonMessageID::SyncLeaveGroup, leave);
    Msg::Msg_LC_ChangeCaptain captain;
    // Guid 0 is the awkward value here, since 0 is also the player's guid before a role is
    // entered. Comparing guids alone would take this push for the player's own promotion.
    captain.set_m_CreatorGuid(0);
    Deliver(JsonMessageID::ChangeCaptain, captain);
    Msg::Msg_LC_RequestGroupListResult list;
    list.set_m_GroupType(4011);
    Deliver(JsonMessageID::RequestGroupListResult, list);
    Deliver(JsonMessageID::SyncGroupEnterBattleState, Msg::Msg_LC_SyncGroupEnterBattleState{});
    // One reading after all five deliveries, so an event from any of them would appear here.
    EXPECT_EQ(Published(), std::vector<std::string>{});
}

TEST_F(GroupMessages, ResetKeepsTheLargestCountAndTheCaptainsHeroAndLevel)
{
    // A record on its own, with no role or lobby message involved. Each field set below differs
    // from its cleared value, so what Reset keeps and what it clears can both be seen.
    GroupInfo team;
    team.Count = 2;
    team.MaxCount = 3;
    team.CreatorGuid = 5;
    team.CreatorHeroid = 2;
    team.CreatorLevel = 30;
    team.CreatorName = "Cap";
    team.GroupName = "Cap";
    team.GroupType = GroupType::Gold;
    team.AutoMatch = true;
    team.Members.emplace_back();
    team.Confirms.emplace_back();
    team.Reset();
    // The 3, hero 2 and level 30 remain; the count, captain's guid, both names, type, auto flag
    // and both lists are gone. Team pushes rely on values kept this way, as they do not bring the
    // largest count or the captain's level.
    EXPECT_EQ(Show(team), "0/3 captain(0,2,30,'') '' type0 members[] confirms[]");
}

}  // namespace
