// The lobby client's teams family: creating a team, inviting, applying,
// accepting and refusing applicants, leaving, the captaincy, the list of open
// teams, auto matching, the multi-player stage's match and start, and the
// members' answers to the battle-entry call.
//
// Each request is a Build... function (the frame, no socket needed) and the
// logic-channel subscriber that checks its guard and sends it.  The results
// keep the role's own team and the last team list; their events go to the
// windows in group "group", carrying copies, never the role's own records.

#include "Client/Lobby/LobbyGroupMessages.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

using namespace LobbyMessages;

namespace {

namespace Msg = MerrowgateMessage;

// Asks for the player's character in the world, which is separate from the lobby's role record
// that the result handlers get from CurrentRole. The invitation and join subscribers drop their
// request silently when this is false; the other subscribers do not ask.
bool HasPlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf() != nullptr; }

// An unset text field becomes an empty string here, so the records and events filled through it
// cannot tell an absent name from an empty one.
std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// The cast checks no range. A code that the enum does not name matches none of the comparisons in
// HandleSyncLeaveGroup or EndsTheWait, so it changes no state, yet the window still gets the
// answer.
TeamOperateResult AsTeamResult(std::int32_t code) { return static_cast<TeamOperateResult>(code); }

// A member or applicant of a team push.
GroupMemberInfo MemberOf(const Msg::Msg_LC_SyncGroupUsers::UserInfoForGroup& user)
{
    // Copied field by field, so the record holds nothing that points into the message body and may
    // outlive it. The status is a bare number in the message and is cast without a range check.
    GroupMemberInfo member;
    member.Guid = user.m_Guid();
    member.HeroId = user.m_HeroId();
    member.Nick = TextOf(user.m_Nick());
    member.Level = user.m_Level();
    member.FightingScore = user.m_FightingScore();
    member.Status = static_cast<UserState>(user.m_Status());
    return member;
}

// The members or applicants of a team push, in its order.
std::vector<GroupMemberInfo> MembersOf(const std::vector<Msg::Msg_LC_SyncGroupUsers::UserInfoForGroup>& users)
{
    // Applicants arrive as the same entry type as members, so HandleSyncGroupUsers runs both of
    // its lists through here. An empty list gives an empty result, not a failure.
    std::vector<GroupMemberInfo> members;
    members.reserve(users.size());
    for (const auto& user : users)
        members.push_back(MemberOf(user));
    return members;
}

// The wait-match scene after a failed multi-player match: these codes end the wait.
constexpr TeamOperateResult s_WaitEndingCodes[] = {
    TeamOperateResult::OR_CancelMatch, TeamOperateResult::OR_Overflow,   TeamOperateResult::OR_Busyness,
    TeamOperateResult::OR_LevelError,  TeamOperateResult::OR_NotCaptain, TeamOperateResult::OR_TimeError,
};

// The search yields the array's end when the code is not listed. A failure outside the list leaves
// the awaited scene as it is, so a further code that has to end the wait must be added to the
// array.
bool EndsTheWait(TeamOperateResult code)
{
    return std::ranges::find(s_WaitEndingCodes, code) != std::end(s_WaitEndingCodes);
}

}  // namespace

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::BareRequest;
using LobbyMessages::FieldRequest;

// A row ties a message id to body setters. The call gives the player's guid first and then one
// argument for each setter, in the order written here, so the setters and the arguments of the
// matching Build function must be reordered together.
constexpr FieldRequest<&Msg::Msg_CL_PinviteTeam::set_m_FirstNick, &Msg::Msg_CL_PinviteTeam::set_m_SecondNick>
    PinviteTeam{JsonMessageID::PinviteTeam};
constexpr FieldRequest<&Msg::Msg_CL_QuitGroup::set_m_DropoutNick> QuitGroup{JsonMessageID::QuitGroup};
constexpr FieldRequest<&Msg::Msg_CL_RefuseGroupRequest::set_m_RequesterGuid> RefuseGroupRequest{
    JsonMessageID::RefuseGroupRequest};
// This kind of row has no setters: the call takes the player's guid and nothing else.
constexpr BareRequest RequestGroupInfo{JsonMessageID::RequestGroupInfo};
constexpr FieldRequest<&Msg::Msg_CL_StartMpve::set_m_SceneType> StartMpve{JsonMessageID::StartMpve};
// Four integers stand side by side in this call, so a swapped pair would still compile. Called
// with 4, a type, 1000, 10 and true, the row sets member count 4, fight score limit 1000, level
// limit 10 and auto join, in that order.
constexpr FieldRequest<&Msg::Msg_CL_CreateGroup::set_m_MemberCount, &Msg::Msg_CL_CreateGroup::set_m_GroupType,
                       &Msg::Msg_CL_CreateGroup::set_m_FightScoreLimit, &Msg::Msg_CL_CreateGroup::set_m_LevelLimit,
                       &Msg::Msg_CL_CreateGroup::set_m_AutoJoin>
    CreateGroup{JsonMessageID::CreateGroup};
constexpr FieldRequest<&Msg::Msg_CL_ChangeGroupType::set_m_GroupType> ChangeGroupType{JsonMessageID::ChangeGroupType};
constexpr FieldRequest<&Msg::Msg_CL_RequestGroupList::set_m_GroupType> RequestGroupList{
    JsonMessageID::RequestGroupList};
constexpr FieldRequest<&Msg::Msg_CL_PrepareEnterBattle::set_m_PrepareState> PrepareEnterBattle{
    JsonMessageID::PrepareEnterBattle};
constexpr FieldRequest<&Msg::Msg_CL_GroupChangeLeader::set_m_targetGuid> ChangeGroupLeader{
    JsonMessageID::GroupChangeLeader};
constexpr FieldRequest<&Msg::Msg_CL_RequestAutoMatch::set_m_GroupType, &Msg::Msg_CL_RequestAutoMatch::set_m_AutoMatch>
    RequestAutoMatch{JsonMessageID::RequestAutoMatch};
}  // namespace Requests
}  // namespace

// ---- the requests as frames ------------------------------------------------

JsonMessage LobbyGroupMessages::BuildPinviteTeamByGuid(std::uint64_t guid2) const
{
    // Shares its id and body class with BuildPinviteTeam but fills the two guid fields and leaves
    // the nicknames unset, whereas the other fills only the nicknames. The lobby therefore gets
    // the pair either by guid or by name, never both from one of these builders.
    JsonMessage msg = MakeRequest(JsonMessageID::PinviteTeam, Guid());
    auto& body = AttachBody<Msg::Msg_CL_PinviteTeam>(msg);
    // The inviter is the player.
    body.set_m_FirstGuid(Guid());
    body.set_m_SecondGuid(guid2);
    return msg;
}

JsonMessage LobbyGroupMessages::BuildPinviteTeam(const std::string& nick1, const std::string& nick2) const
{
    return Requests::PinviteTeam(Guid(), nick1, nick2);
}

// The parameters come name first while the body takes the guid first; the fields are set by name,
// so the order does not matter. BuildConfirmJoinGroup fills fields of the same names under its own
// id and body class, and the two must not be mixed up: the first applies to a team, the second
// confirms a join.
JsonMessage LobbyGroupMessages::BuildRequestJoinGroup(const std::string& groupNick, std::uint64_t inviteeGuid) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::RequestJoinGroup, Guid());
    auto& body = AttachBody<Msg::Msg_CL_RequestJoinGroup>(msg);
    body.set_m_InviteeGuid(inviteeGuid);
    body.set_m_GroupNick(groupNick);
    return msg;
}

JsonMessage LobbyGroupMessages::BuildConfirmJoinGroup(const std::string& groupName, std::uint64_t inviteeGuid) const
{
    JsonMessage msg = MakeRequest(JsonMessageID::ConfirmJoinGroup, Guid());
    auto& body = AttachBody<Msg::Msg_CL_ConfirmJoinGroup>(msg);
    body.set_m_InviteeGuid(inviteeGuid);
    body.set_m_GroupNick(groupName);
    return msg;
}

JsonMessage LobbyGroupMessages::BuildQuitGroup(const std::string& nick) const
{
    return Requests::QuitGroup(Guid(), nick);
}

JsonMessage LobbyGroupMessages::BuildRefuseGroupRequest(std::uint64_t requesterGuid) const
{
    return Requests::RefuseGroupRequest(Guid(), requesterGuid);
}

JsonMessage LobbyGroupMessages::BuildRequestGroupInfo() const { return Requests::RequestGroupInfo(Guid()); }

JsonMessage LobbyGroupMessages::BuildStartMpve(std::int32_t sceneId) const
{
    return Requests::StartMpve(Guid(), sceneId);
}

JsonMessage LobbyGroupMessages::BuildCreateGroup(std::int32_t memberCount, GroupType groupType,
                                                 std::int32_t fightScoreLimit, std::int32_t levelLimit,
                                                 bool autoJoin) const
{
    return Requests::CreateGroup(Guid(), memberCount, static_cast<std::int32_t>(groupType), fightScoreLimit, levelLimit,
                                 autoJoin);
}

// The enum crosses to the lobby as its number. Renumbering GroupType would change what the lobby
// reads from this request, from BuildCreateGroup and from BuildRequestGroupList.
JsonMessage LobbyGroupMessages::BuildChangeGroupType(GroupType groupType) const
{
    return Requests::ChangeGroupType(Guid(), static_cast<std::int32_t>(groupType));
}

JsonMessage LobbyGroupMessages::BuildRequestGroupList(GroupType groupType) const
{
    return Requests::RequestGroupList(Guid(), static_cast<std::int32_t>(groupType));
}

JsonMessage LobbyGroupMessages::BuildPrepareEnterBattle(UserPrepareState state) const
{
    return Requests::PrepareEnterBattle(Guid(), static_cast<std::int32_t>(state));
}

JsonMessage LobbyGroupMessages::BuildChangeGroupLeader(std::uint64_t guid) const
{
    return Requests::ChangeGroupLeader(Guid(), guid);
}

// The group type is already a plain integer here and in the topic that leads here, so nothing
// checks that it is a value GroupType names.
JsonMessage LobbyGroupMessages::BuildRequestAutoMatch(std::int32_t groupType, bool autoMatch) const
{
    return Requests::RequestAutoMatch(Guid(), groupType, autoMatch);
}

// ---- the subscribers -------------------------------------------------------

void LobbyGroupMessages::PinviteTeamByGuid(std::uint64_t guid2)
{
    // The guard stands before the build, so without a character no frame is made at all. The
    // subscriber returns nothing, so whoever published the topic does not learn that the request
    // was dropped.
    if (HasPlayerSelf())
        SendFeatureMessage(BuildPinviteTeamByGuid(guid2));
}

void LobbyGroupMessages::PinviteTeam(const std::string& nick1, const std::string& nick2)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildPinviteTeam(nick1, nick2));
}

void LobbyGroupMessages::RequestJoinGroup(const std::string& groupNick, std::uint64_t inviteeGuid)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildRequestJoinGroup(groupNick, inviteeGuid));
}

void LobbyGroupMessages::ConfirmJoinGroup(const std::string& groupName, std::uint64_t inviteeGuid)
{
    if (HasPlayerSelf())
        SendFeatureMessage(BuildConfirmJoinGroup(groupName, inviteeGuid));
}

// From here on the subscribers have no character guard: leaving, refusing and the rest are handed
// to the link even while the world holds no player character.
void LobbyGroupMessages::QuitGroup(const std::string& nick) { SendFeatureMessage(BuildQuitGroup(nick)); }

void LobbyGroupMessages::RefuseGroupRequest(std::uint64_t requesterGuid)
{
    SendFeatureMessage(BuildRefuseGroupRequest(requesterGuid));
}

void LobbyGroupMessages::RequestGroupInfo() { SendFeatureMessage(BuildRequestGroupInfo()); }

void LobbyGroupMessages::RequestMatchMpve(std::int32_t sceneId)
{
    // The frame comes from the game section, the same one the hall's OnEnterMatch uses. The result
    // of the send is not looked at; HandleMpveResult later confirms the awaited scene or clears
    // it.
    SendFeatureMessage(Lobby().Game().BuildRequestMatch(sceneId));
    // The player waits for that scene from now on, answered or not.
    WorldSystem::Instance().Scenes().SetWaitMatchSceneId(sceneId);
}

void LobbyGroupMessages::StartMpve(std::int32_t sceneId) { SendFeatureMessage(BuildStartMpve(sceneId)); }

void LobbyGroupMessages::CreateGroup(std::int32_t memberCount, GroupType groupType, std::int32_t fightScoreLimit,
                                     std::int32_t levelLimit, bool autoJoin)
{
    SendFeatureMessage(BuildCreateGroup(memberCount, groupType, fightScoreLimit, levelLimit, autoJoin));
}

void LobbyGroupMessages::ChangeGroupType(GroupType groupType) { SendFeatureMessage(BuildChangeGroupType(groupType)); }

void LobbyGroupMessages::RequestGroupList(GroupType groupType) { SendFeatureMessage(BuildRequestGroupList(groupType)); }

void LobbyGroupMessages::PrepareEnterBattle(UserPrepareState state)
{
    SendFeatureMessage(BuildPrepareEnterBattle(state));
}

void LobbyGroupMessages::ChangeGroupLeader(std::uint64_t guid) { SendFeatureMessage(BuildChangeGroupLeader(guid)); }

void LobbyGroupMessages::RequestAutoMatch(std::int32_t groupType, bool autoMatch)
{
    SendFeatureMessage(BuildRequestAutoMatch(groupType, autoMatch));
}

// ---- the results -----------------------------------------------------------

void LobbyGroupMessages::HandleSyncPinviteTeam(const JsonMessage& msg)
{
    // Nothing in the role changes here, yet a current role is required: an invitation that arrives
    // without one is dropped and no window hears of it.
    const auto* body = BodyOf<Msg::Msg_LC_SyncPinviteTeam>(msg);
    if (!body || !LobbyClient::Instance().CurrentRole())
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GePinviteTeamMessage, TextOf(body->m_Sponsor()),
                               TextOf(body->m_LeaderNick()));
}

void LobbyGroupMessages::HandleRequestJoinGroupResult(const JsonMessage& msg)
{
    // The answer is only reported, whether granted or refused, so no role is needed. The member
    // list reaches the role through HandleSyncGroupUsers, not through this result or the confirm
    // result below.
    const auto* body = BodyOf<Msg::Msg_LC_RequestJoinGroupResult>(msg);
    if (!body)
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestJoinGroupResult, TextOf(body->m_Nick()),
                               AsTeamResult(body->m_Result()));
}

void LobbyGroupMessages::HandleConfirmJoinGroupResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ConfirmJoinGroupResult>(msg);
    if (!body)
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GeConfirmJoinGroupResult, TextOf(body->m_Nick()),
                               AsTeamResult(body->m_Result()));
}

void LobbyGroupMessages::HandleSyncLeaveGroup(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncLeaveGroup>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    const TeamOperateResult code = AsTeamResult(body->m_Result());
    // Success, being kicked out and the team's dismissal all mean the role is no longer in the
    // team, so its record goes. With any other code the record stays. The event follows in both
    // cases, after the role has been brought up to date.
    if (code == TeamOperateResult::OR_Succeed || code == TeamOperateResult::OR_Kickout ||
        code == TeamOperateResult::OR_Dismiss)
        role->Social().GroupLeft();
    GfxSystem::PublishGfxEvent(GfxTopics::GeLeaveGroupResult, TextOf(body->m_GroupNick()), code);
}

void LobbyGroupMessages::HandleSyncGroupUsers(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncGroupUsers>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    // Members and applicants are converted separately and handed over with the body. The result is
    // a GroupInfo value local to this call, so moving it into the event takes nothing away from
    // the role's own record.
    GroupInfo team = role->Social().GroupSynced(*body, MembersOf(body->m_Members()), MembersOf(body->m_Confirms()));
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncGroupInfo, std::move(team));
}

void LobbyGroupMessages::HandleChangeCaptain(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ChangeCaptain>(msg);
    // The event tells the player of their own promotion only. With a role guid of 7, a message
    // naming 7 publishes it and one naming 9 ends here without any event.
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!body || !role)
        return;
    // The team's record keeps its captain until the next team push.
    if (body->m_CreatorGuid() == role->m_Guid)
        GfxSystem::PublishGfxEvent(GfxTopics::GeChangeCaptain);
}

void LobbyGroupMessages::HandleMpveResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_MpveGeneralResult>(msg);
    if (!body)
        return;
    const std::int32_t result = body->m_Result();
    const std::int32_t type = body->m_Type();
    // Result 0 with a positive type makes that type the awaited scene, so type 5 stores 5.
    // Otherwise the code list decides: a listed code stores -1, meaning no awaited scene, and an
    // unlisted one keeps what was stored. The test on the type keeps zero and negative numbers
    // from being stored as a scene.
    if (result == 0 && type > 0)
        WorldSystem::Instance().Scenes().SetWaitMatchSceneId(type);
    else if (EndsTheWait(AsTeamResult(result)))
        WorldSystem::Instance().Scenes().SetWaitMatchSceneId(-1);
    // Sent for every result that has a body, after the awaited scene is settled, and with the raw
    // numbers instead of the enum.
    GfxSystem::PublishGfxEvent(GfxTopics::GeMpveMatchResult, TextOf(body->m_Nick()), result, type);
}

void LobbyGroupMessages::HandleRequestGroupList(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestGroupListResult>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    std::vector<GroupInfo> teams;
    for (const auto& entry : body->m_GroupList()) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // storage, so it must not be kept beyond this pass of the loop.
        GroupInfo& team = teams.emplace_back();
        team.CreatorGuid = entry.m_CreatorGuid();
        team.MaxCount = entry.m_MaxMembersCount();
        team.Count = entry.m_CurrentMembersCount();
        team.CreatorLevel = entry.m_CreatorLevel();
        team.CreatorName = TextOf(entry.m_CreatorName());
        team.GroupName = TextOf(entry.m_GroupName());
        team.GroupType = static_cast<GroupType>(entry.m_GroupType());
        team.CreatorHeroid = entry.m_CreatorHeroId();
    }
    // Emptiest teams come first. The stable sort keeps the lobby's order among equals: teams A, B,
    // C with counts 3, 1, 3 end up as B, A, C.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const GroupInfo& a, const GroupInfo& b) { return a.Count < b.Count; });
    // The list has to be stored before the event goes, because the event names only the group type
    // and carries no teams. An empty answer takes the same path and is still announced.
    role->Social().GroupListSynced(std::move(teams));
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncGroupList, body->m_GroupType());
}

void LobbyGroupMessages::HandleSyncGroupEnterBattleState(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncGroupEnterBattleState>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    // As with the team list, the role takes the state first and the event then merely says that it
    // changed, without any data.
    role->Social().GroupPrepareStateSynced(*body);
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncGroupPrepareState);
}

// ---- installation ----------------------------------------------------------

void LobbyGroupMessages::Init()
{
    // Each lambda holds a bare this, so the subscriptions must end before the object does; their
    // receipts are collected in m_Receipts. The lambda's parameters have to fit the topic's.
    Subscribe(m_Receipts, LogicTopics::GePinviteTeamByGuid, [this](std::uint64_t guid) { PinviteTeamByGuid(guid); });
    Subscribe(m_Receipts, LogicTopics::GePinviteTeam,
              [this](const std::string& nick1, const std::string& nick2) { PinviteTeam(nick1, nick2); });
    Subscribe(m_Receipts, LogicTopics::GeRequestJoinGroup,
              [this](const std::string& groupNick, std::uint64_t guid) { RequestJoinGroup(groupNick, guid); });
    Subscribe(m_Receipts, LogicTopics::GeConfirmJoinGroup,
              [this](const std::string& groupName, std::uint64_t guid) { ConfirmJoinGroup(groupName, guid); });
    Subscribe(m_Receipts, LogicTopics::GeQuitGroup, [this](const std::string& nick) { QuitGroup(nick); });
    Subscribe(m_Receipts, LogicTopics::GeRefuseRequest, [this](std::uint64_t guid) { RefuseGroupRequest(guid); });
    Subscribe(m_Receipts, LogicTopics::GeRequestGroupInfo, [this] { RequestGroupInfo(); });
    Subscribe(m_Receipts, LogicTopics::GeRequestMatchMpve, [this](std::int32_t sceneId) { RequestMatchMpve(sceneId); });
    Subscribe(m_Receipts, LogicTopics::GeStartMpve, [this](std::int32_t sceneId) { StartMpve(sceneId); });
    Subscribe(m_Receipts, LogicTopics::GeCreateGroup,
              [this](std::int32_t memberCount, GroupType type, std::int32_t fightScoreLimit, std::int32_t levelLimit,
                     bool autoJoin) { CreateGroup(memberCount, type, fightScoreLimit, levelLimit, autoJoin); });
    Subscribe(m_Receipts, LogicTopics::GeChangeGroupType, [this](GroupType type) { ChangeGroupType(type); });
    Subscribe(m_Receipts, LogicTopics::GeRequestGroupList, [this](GroupType type) { RequestGroupList(type); });
    // Starting the game belongs to the game section, so this topic is passed straight on and has
    // no Build function or subscriber method in this class.
    Subscribe(m_Receipts, LogicTopics::GeStartGame, [this] { Lobby().Game().StartGame(); });
    Subscribe(m_Receipts, LogicTopics::GePrepareEnterBattle,
              [this](UserPrepareState state) { PrepareEnterBattle(state); });
    Subscribe(m_Receipts, LogicTopics::GeChangeGroupLeader, [this](std::uint64_t guid) { ChangeGroupLeader(guid); });
    Subscribe(m_Receipts, LogicTopics::GeRequestAutoMatch,
              [this](std::int32_t type, bool autoMatch) { RequestAutoMatch(type, autoMatch); });
    RegisterHandlers();
}

void LobbyGroupMessages::RegisterHandlers()
{
    using Self = LobbyGroupMessages;
    // The class named in the template argument must be the one the handler asks BodyOf for. The
    // two are written in separate places, so a change of body class has to be made in both.
    RegisterMsgHandler<Msg::Msg_LC_SyncPinviteTeam>(JsonMessageID::SyncPinviteTeam, &Self::HandleSyncPinviteTeam,
                                                    "HandleSyncPinviteTeam");
    RegisterMsgHandler<Msg::Msg_LC_RequestJoinGroupResult>(
        JsonMessageID::RequestJoinGroupResult, &Self::HandleRequestJoinGroupResult, "HandleRequestJoinGroupResult");
    RegisterMsgHandler<Msg::Msg_LC_ConfirmJoinGroupResult>(
        JsonMessageID::ConfirmJoinGroupResult, &Self::HandleConfirmJoinGroupResult, "HandleConfirmJoinGroupResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncLeaveGroup>(JsonMessageID::SyncLeaveGroup, &Self::HandleSyncLeaveGroup,
                                                   "HandleSyncLeaveGroup");
    RegisterMsgHandler<Msg::Msg_LC_SyncGroupUsers>(JsonMessageID::SyncGroupUsers, &Self::HandleSyncGroupUsers,
                                                   "HandleSyncGroupUsers");
    RegisterMsgHandler<Msg::Msg_LC_ChangeCaptain>(JsonMessageID::ChangeCaptain, &Self::HandleChangeCaptain,
                                                  "HandleChangeCaptain");
    // The id and the body class have different names for this one: MpveResult carries a
    // Msg_LC_MpveGeneralResult.
    RegisterMsgHandler<Msg::Msg_LC_MpveGeneralResult>(JsonMessageID::MpveResult, &Self::HandleMpveResult,
                                                      "HandleMpveResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestGroupListResult>(JsonMessageID::RequestGroupListResult,
                                                           &Self::HandleRequestGroupList, "HandleRequestGroupList");
    RegisterMsgHandler<Msg::Msg_LC_SyncGroupEnterBattleState>(JsonMessageID::SyncGroupEnterBattleState,
                                                              &Self::HandleSyncGroupEnterBattleState,
                                                              "HandleSyncGroupEnterBattleState");
}
