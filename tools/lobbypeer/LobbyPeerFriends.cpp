// lobbypeer: the social requests: another player's card, mail and friends.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- The social requests

// A player's card by guid (or by nickname): a role the peer knows counts as
// online (a --role role too); any other player is offline.
void Session::OnRequestUserInfo(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = dynamic_cast<const Msg_CL_RequestUserInfo*>(msg.m_ProtoData.get());
    const Role* target = nullptr;
    if (request)
        target = request->m_TargetGuid() != 0
                     ? m_Server.FindRoleByGuid(request->m_TargetGuid())
                     : m_Server.FindRoleByNickname(request->m_TargetNickName().value_or(std::string()));
    JsonMessage answer(c_RequestUserInfoResult);
    auto body = std::make_unique<Msg_LC_RequestUserInfoResult>();
    body->set_m_Result(target ? c_ResultSucceed : c_ResultOffline);
    if (target) {
        body->set_m_TargetGuid(target->m_Guid);
        body->set_m_TargetNickName(target->m_Nickname);
        body->set_m_Level(target->m_Level);
        body->set_m_HeroId(target->m_HeroId);
    }
    body->set_m_CorpsInfo(Msg_LC_RequestUserInfoResult::CorpsDataMsg());
    Send(answer, std::move(body));
}

std::vector<Session::PeerMail>& Session::Mailbox()
{
    if (!m_MailsFilled) {
        m_MailsFilled = true;
        const std::uint64_t base = (m_RoleGuid & 0xFFFFFFFFu) * 100 + 90;
        m_Mails = {
            {base + 1, "[00ff00]Ops", "[00ff00]Ops", "Supplies for the road.", {{104, 2}}, false},
            {base + 2, "Welcome", "[00ff00]Ops", "Welcome to the city.", {}, false},
        };
    }
    return m_Mails;
}

// The role's mails as JSON records (the mail list is an own-numbering answer).
void Session::OnGetMailList(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    JsonMessage answer(c_SyncMailList);
    json mails = json::array();
    for (const PeerMail& mail : Mailbox()) {
        json items = json::array();
        for (const auto& [id, num] : mail.m_Items)
            items.push_back({{"m_ItemId", id}, {"m_ItemNum", num}});
        json entry = {{"m_MailGuid", mail.m_Guid}, {"m_Title", mail.m_Title},   {"m_Sender", mail.m_Sender},
                      {"m_Text", mail.m_Text},     {"m_AlreadyRead", mail.m_Read}, {"m_SendTime", "2026/12/29 08:00:00"},
                      {"m_RemainingTime", 7 * 24 * 3600}};
        if (!items.empty())
            entry["m_Items"] = items;
        mails.push_back(entry);
    }
    answer.m_JsonData["m_Mails"] = mails;
    Send(answer);
}

void Session::OnReadMail(const JsonMessage& msg)
{
    const auto* request = dynamic_cast<const Msg_CL_ReadMail*>(msg.m_ProtoData.get());
    if (!request)
        return;
    for (PeerMail& mail : Mailbox())
        if (mail.m_Guid == request->m_MailGuid())
            mail.m_Read = true;
}

void Session::OnReceiveMail(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = dynamic_cast<const Msg_CL_ReceiveMail*>(msg.m_ProtoData.get());
    if (!request)
        return;
    std::vector<PeerMail>& mails = Mailbox();
    auto it = std::find_if(mails.begin(), mails.end(),
                           [&](const PeerMail& mail) { return mail.m_Guid == request->m_MailGuid(); });
    const bool taken = it != mails.end() && !it->m_Items.empty();
    if (taken)
        mails.erase(it);
    JsonMessage answer(c_ReceiveMailResult);
    answer.m_JsonData["m_Result"] = taken ? c_ResultSucceed : 1;
    answer.m_JsonData["m_MailGuid"] = request->m_MailGuid();
    Send(answer);
}

void Session::OnSearchFriend(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = dynamic_cast<const Msg_CL_SearchFriend*>(msg.m_ProtoData.get());
    const Role* found = request ? m_Server.FindRoleByNickname(request->m_NickName().value_or(std::string())) : nullptr;
    JsonMessage answer(c_SearchFriendResult);
    auto body = std::make_unique<Msg_LC_SearchFriendReuslt>();
    body->set_m_Result(found ? c_ResultSucceed : c_FriendNobody);
    if (found) {
        body->set_m_Guid(found->m_Guid);
        body->set_m_Nick(found->m_Nickname);
        body->set_m_Level(found->m_Level);
        body->set_m_HeroId(found->m_HeroId);
        body->set_m_FightScore(found->m_Level * 100);
    }
    Send(answer, std::move(body));
}

// A friend by nickname joins the player's list at once (the peer asks no
// one): 0 with the friend's record, 3 for the player's own name, 1 for a
// name it does not know.
void Session::OnAddFriend(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = dynamic_cast<const Msg_CL_AddFriend*>(msg.m_ProtoData.get());
    const std::string nick = request ? request->m_TargetNick().value_or(std::string()) : std::string();
    const Role* found = m_Server.FindRoleByNickname(nick);
    JsonMessage answer(c_AddFriendResult);
    auto body = std::make_unique<Msg_LC_AddFriendResult>();
    body->set_m_TargetNick(nick);
    if (!found) {
        body->set_m_Result(c_FriendNobody);
    } else if (found->m_Guid == m_RoleGuid) {
        body->set_m_Result(c_FriendOwnName);
    } else {
        body->set_m_Result(c_ResultSucceed);
        FriendInfoForMsg info;
        info.set_Guid(found->m_Guid);
        info.set_Nickname(found->m_Nickname);
        info.set_HeroId(found->m_HeroId);
        info.set_Level(found->m_Level);
        info.set_FightingScore(found->m_Level * 100);
        info.set_IsOnline(true);
        info.set_IsBlack(false);
        info.set_FriendType(c_FriendTypeFriend);
        info.set_PresentVigor(false);
        info.set_ToDayPresentState(false);
        body->set_m_FriendInfo(info);
        std::vector<FriendInfoForMsg>& added = AddedFriends();
        if (std::none_of(added.begin(), added.end(),
                         [&](const FriendInfoForMsg& f) { return f.Guid() == found->m_Guid; }))
            added.push_back(info);
    }
    Send(answer, std::move(body));
}

std::vector<FriendInfoForMsg>& Session::AddedFriends()
{
    if (m_FriendsRole != m_RoleGuid) {
        m_FriendsRole = m_RoleGuid;
        m_AddedFriends.clear();
    }
    return m_AddedFriends;
}

bool Session::HandleFriendRequest(const JsonMessage& msg)
{
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::FriendList, &Session::OnFriendList},
        {JsonMessageID::RequestVigor, &Session::OnRequestVigor},
    };
    return Route(msg, s_Routes);
}

// The friend list: the role enter's friends, then those added since.
void Session::OnFriendList(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    const Role* role = m_Server.FindRoleByGuid(m_RoleGuid);
    if (!role) {
        m_Server.Reject(Number(), msg.m_ID, "the entered role is gone");
        return;
    }
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::SyncFriendList));
    auto body = std::make_unique<Msg_LC_SyncFriendList>();
    body->m_FriendInfo() = RoleEnterBody(*role)->m_Friends();
    for (const FriendInfoForMsg& added : AddedFriends())
        body->m_FriendInfo().push_back(added);
    Send(answer, std::move(body));
}

// The vigor the role holds now.
void Session::OnRequestVigor(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::SyncVigor));
    auto body = std::make_unique<Msg_LC_SyncVigor>();
    body->set_m_Vigor(m_Vigor);
    Send(answer, std::move(body));
}

}  // namespace LobbyPeer
