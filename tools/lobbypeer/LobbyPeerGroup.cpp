// lobbypeer: chat and teams: the chat result, team creation and invitations.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

void Session::OnSendChat(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_SendChat>(msg, "no chat body");
    if (!request)
        return;
    const Role* sender = m_Server.FindRole(m_Account, m_RoleGuid);
    auto result = [&] {
        JsonMessage answer(c_ChatResult);
        auto body = std::make_unique<Msg_LC_ChatResult>();
        body->set_m_Type(request->m_Type());
        body->set_m_SenderGuid(m_RoleGuid);
        body->set_m_SenderName(sender ? sender->m_Nickname : std::string());
        body->set_m_TargetGuid(request->m_TargetGuid());
        body->set_m_Content(request->m_Content().value_or(""));
        answer.m_ProtoData = std::move(body);
        return JsonMessageDispatcher::BuildNodeMessage(answer);
    };
    const std::string frame = result();
    Send(frame);
    for (auto& other : m_Server.Entered()) {
        if (other.get() == this)
            continue;
        const bool world = request->m_Type() == c_WorldChat;
        const bool target = request->m_Type() == c_PrivateChat && other->RoleGuid() == request->m_TargetGuid();
        if (world || target)
            other->Send(frame);
    }
}

// A new team with the player as its captain (a player already in a team is
// sent that team again), told by the team push.
void Session::OnCreateGroup(const JsonMessage& msg)
{
    if (NoRoleEntered(msg))
        return;
    if (Replied(msg))
        return;
    const auto* request = dynamic_cast<const Msg_CL_CreateGroup*>(msg.m_ProtoData.get());
    Server::Team* team = m_Server.TeamOf(m_RoleGuid);
    if (!team)
        team = &m_Server.CreateTeam(m_RoleGuid, request ? request->m_GroupType() : 0);
    m_Server.PushTeam(*team);
}

// An invitation by guid (or by nickname): the invitee's session gets the
// invitation push; a role without a session (a --role role) joins the
// inviter's team at once, which every member is told by the team push.
void Session::OnPinviteTeam(const JsonMessage& msg)
{
    if (NoRoleEntered(msg))
        return;
    if (Replied(msg))
        return;
    const auto* request = dynamic_cast<const Msg_CL_PinviteTeam*>(msg.m_ProtoData.get());
    if (!request) {
        std::cerr << "lobbypeer: session " << Number() << " sent an invitation without a body" << std::endl;
        return;
    }
    const Role* invitee = request->m_SecondGuid() != 0
                              ? m_Server.FindRoleByGuid(request->m_SecondGuid())
                              : m_Server.FindRoleByNickname(request->m_SecondNick().value_or(std::string()));
    const Role* inviter = m_Server.FindRoleByGuid(m_RoleGuid);
    if (!invitee || !inviter || invitee->m_Guid == m_RoleGuid) {
        std::cerr << "lobbypeer: session " << Number() << " invited nobody the peer knows" << std::endl;
        return;
    }
    Server::Team* team = m_Server.TeamOf(m_RoleGuid);
    if (std::shared_ptr<Session> session = m_Server.SessionOfRole(invitee->m_Guid)) {
        const Role* captain = team ? m_Server.FindRoleByGuid(team->m_Captain) : inviter;
        JsonMessage push(c_SyncPinviteTeam);
        auto body = std::make_unique<Msg_LC_SyncPinviteTeam>();
        body->set_m_LeaderNick(captain ? captain->m_Nickname : inviter->m_Nickname);
        body->set_m_Sponsor(inviter->m_Nickname);
        push.m_ProtoData = std::move(body);
        session->Send(push);
        return;
    }
    if (m_Server.TeamOf(invitee->m_Guid))
        return;
    if (!team)
        team = &m_Server.CreateTeam(m_RoleGuid, 0);
    if (static_cast<int>(team->m_Members.size()) >= c_TeamMemberMax)
        return;
    team->m_Members.push_back(invitee->m_Guid);
    m_Server.PushTeam(*team);
}

// ---- the team hall: the teams to join, a request to join one and a
// captain's (or an invitee's) agreement.  The peer asks no one: a player
// who may join a team joins it at once, and every member with a session is
// told by the team push.

bool Session::HandleTeamRequest(const JsonMessage& msg)
{
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::RequestGroupList, &Session::OnRequestGroupList},
        {JsonMessageID::RequestJoinGroup, &Session::OnRequestJoinGroup},
        {JsonMessageID::ConfirmJoinGroup, &Session::OnConfirmJoinGroup},
    };
    return Route(msg, s_Routes);
}

// Every team but the player's own, of the type asked for (0: of any type),
// named after its captain.
void Session::OnRequestGroupList(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_RequestGroupList>(
        msg, Id(JsonMessageID::RequestGroupListResult), "no team-list body", [&](const auto& request) {
            auto body = std::make_unique<Msg_LC_RequestGroupListResult>();
            body->set_m_GroupType(request.m_GroupType());
            for (const Server::Team& team : m_Server.Teams()) {
                const Role* captain = m_Server.FindRoleByGuid(team.m_Captain);
                const bool own =
                    std::find(team.m_Members.begin(), team.m_Members.end(), m_RoleGuid) != team.m_Members.end();
                if (!captain || own || (request.m_GroupType() != 0 && request.m_GroupType() != team.m_GroupType))
                    continue;
                Msg_LC_RequestGroupListResult::GroupInfo entry;
                entry.set_m_GroupName(captain->m_Nickname);
                entry.set_m_GroupType(team.m_GroupType);
                entry.set_m_CreatorGuid(captain->m_Guid);
                entry.set_m_CreatorName(captain->m_Nickname);
                entry.set_m_CreatorHeroId(captain->m_HeroId);
                entry.set_m_CreatorLevel(captain->m_Level);
                entry.set_m_CurrentMembersCount(static_cast<int>(team.m_Members.size()));
                entry.set_m_MaxMembersCount(c_TeamMemberMax);
                body->m_GroupList().push_back(std::move(entry));
            }
            return body;
        });
}

int Session::JoinTeam(const std::string& captainNick, std::uint64_t joiner)
{
    const Role* captain = m_Server.FindRoleByNickname(captainNick);
    Server::Team* team = captain ? m_Server.TeamOf(captain->m_Guid) : nullptr;
    if (!team || team->m_Captain != captain->m_Guid || !m_Server.FindRoleByGuid(joiner))
        return c_TeamOutDate;
    if (m_Server.TeamOf(joiner))
        return c_TeamHasTeam;
    if (static_cast<int>(team->m_Members.size()) >= c_TeamMemberMax)
        return c_TeamOverflow;
    team->m_Members.push_back(joiner);
    m_Server.PushTeam(*team);
    return c_ResultSucceed;
}

// The player asks to join the team of the captain named: OR_Succeed (and
// the player is in), OR_HasTeam for a player in a team, OR_Overflow for a
// full team, OR_OutDate for a team that is no more.
void Session::OnRequestJoinGroup(const JsonMessage& msg)
{
    auto answer = [&](const auto& request) {
        const std::string nick = request.m_GroupNick().value_or(std::string());
        auto body = std::make_unique<Msg_LC_RequestJoinGroupResult>();
        body->set_m_Result(JoinTeam(nick, m_RoleGuid));
        body->set_m_Nick(nick);
        return body;
    };
    AnswerWithCode<Msg_CL_RequestJoinGroup>(msg, Id(JsonMessageID::RequestJoinGroupResult), "no join body", answer);
}

// A captain lets an applicant in, or an invitee agrees to the invitation of
// the team named: the player named by guid joins it, with the codes of a
// request to join.
void Session::OnConfirmJoinGroup(const JsonMessage& msg)
{
    auto answer = [&](const auto& request) {
        const std::string nick = request.m_GroupNick().value_or(std::string());
        auto body = std::make_unique<Msg_LC_ConfirmJoinGroupResult>();
        body->set_m_Result(JoinTeam(nick, request.m_InviteeGuid()));
        body->set_m_Nick(nick);
        return body;
    };
    AnswerWithCode<Msg_CL_ConfirmJoinGroup>(msg, Id(JsonMessageID::ConfirmJoinGroupResult), "no confirm body", answer);
}

}  // namespace LobbyPeer
