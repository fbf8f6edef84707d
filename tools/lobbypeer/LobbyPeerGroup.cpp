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

// The answer of a mount: an item of the bag (property 0) on a position 0 to 8
// is worn, what the position wore goes back to the bag; a "reply" set for the
// request answers instead.

}  // namespace LobbyPeer
