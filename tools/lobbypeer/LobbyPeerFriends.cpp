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
        json entry = {{"m_MailGuid", mail.m_Guid},       {"m_Title", mail.m_Title},
                      {"m_Sender", mail.m_Sender},       {"m_Text", mail.m_Text},
                      {"m_AlreadyRead", mail.m_Read},    {"m_SendTime", "2026/12/29 08:00:00"},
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
    std::string nick = request ? request->m_TargetNick().value_or(std::string()) : std::string();
    const Role* found = nick.empty() && request && request->m_TargetGuid() != 0
                            ? m_Server.FindRoleByGuid(request->m_TargetGuid())
                            : m_Server.FindRoleByNickname(nick);
    if (found && nick.empty())
        nick = found->m_Nickname;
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
        m_DeletedFriends.clear();
        m_VigorPresented.clear();
        m_VigorReceipts = 0;
    }
    return m_AddedFriends;
}

bool Session::HandleFriendRequest(const JsonMessage& msg)
{
    static constexpr RequestRoute s_Routes[] = {
        {JsonMessageID::FriendList, &Session::OnFriendList},
        {JsonMessageID::RequestVigor, &Session::OnRequestVigor},
        {JsonMessageID::CommendFriends, &Session::OnCommendFriends},
        {JsonMessageID::PresentFriendVigor, &Session::OnPresentFriendVigor},
        {JsonMessageID::ReceiveFriendVigor, &Session::OnReceiveFriendVigor},
        {JsonMessageID::DelFriend, &Session::OnDeleteFriend},
        {JsonMessageID::RequestDare, &Session::OnRequestDare},
        {JsonMessageID::QueryFriendInfo, &Session::OnQueryFriendInfo},
    };
    return Route(msg, s_Routes);
}

std::vector<FriendInfoForMsg> Session::CurrentFriends()
{
    std::vector<FriendInfoForMsg> friends;
    const Role* role = m_Server.FindRoleByGuid(m_RoleGuid);
    std::vector<FriendInfoForMsg>& added = AddedFriends();
    if (role) {
        // Held here: a range over a member of the temporary would outlive it.
        const auto entered = RoleEnterBody(*role);
        for (const FriendInfoForMsg& one : entered->m_Friends())
            if (!m_DeletedFriends.contains(one.Guid()))
                friends.push_back(one);
    }
    friends.insert(friends.end(), added.begin(), added.end());
    return friends;
}

bool Session::IsFriend(std::uint64_t guid)
{
    const std::vector<FriendInfoForMsg> friends = CurrentFriends();
    return std::any_of(friends.begin(), friends.end(), [&](const FriendInfoForMsg& f) { return f.Guid() == guid; });
}

// The friend list: the role enter's friends (less those deleted), then those added since.
void Session::OnFriendList(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    if (!m_Server.FindRoleByGuid(m_RoleGuid)) {
        m_Server.Reject(Number(), msg.m_ID, "the entered role is gone");
        return;
    }
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::SyncFriendList));
    auto body = std::make_unique<Msg_LC_SyncFriendList>();
    body->m_FriendInfo() = CurrentFriends();
    Send(answer, std::move(body));
}

// The recommended players: the roles the peer knows, other than the player
// and its friends (by guid or by name, which the window adds them by), the
// first c_CommendedMax of them in the order they were made; none when the
// peer knows no one else.
void Session::OnCommendFriends(const JsonMessage& msg)
{
    if (Replied(msg) || NoRoleEntered(msg))
        return;
    const std::vector<FriendInfoForMsg> friends = CurrentFriends();
    auto befriended = [&](const Role& role) {
        return std::any_of(friends.begin(), friends.end(), [&](const FriendInfoForMsg& f) {
            return f.Guid() == role.m_Guid || f.Nickname().value_or(std::string()) == role.m_Nickname;
        });
    };
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::CommendFriendsResult));
    auto body = std::make_unique<Msg_LC_CommendFriendsResult>();
    for (const Role* role : m_Server.AllRoles()) {
        if (body->m_CommendUsers().size() >= c_CommendedMax)
            break;
        if (role->m_Guid == m_RoleGuid || befriended(*role))
            continue;
        Msg_LC_CommendFriendsResult::UserInfo user;
        user.set_m_Guid(role->m_Guid);
        user.set_m_Nick(role->m_Nickname);
        user.set_m_Level(role->m_Level);
        user.set_m_HeroId(role->m_HeroId);
        user.set_m_FightScore(role->m_Level * 100);
        body->m_CommendUsers().push_back(std::move(user));
    }
    Send(answer, std::move(body));
}

// Vigor for one friend (SINGLE) or every friend (ALL): 0 for a friend of the
// role not yet given any today (for ALL: while the role has friends), which
// is then given; else LC_Failure_Unknown.
void Session::OnPresentFriendVigor(const JsonMessage& msg)
{
    auto answer = [&](const auto& request) {
        const std::uint64_t guid = request.m_FriendGuid();
        bool given = false;
        if (request.m_Type() == c_VigorAll) {
            for (const FriendInfoForMsg& f : CurrentFriends())
                given = m_VigorPresented.insert(f.Guid()).second || given;
        } else if (request.m_Type() == c_VigorSingle && IsFriend(guid)) {
            given = m_VigorPresented.insert(guid).second;
        }
        auto body = std::make_unique<Msg_LC_PresentFriendVigorResult>();
        body->set_m_Type(request.m_Type());
        body->set_m_FriendGuid(guid);
        body->set_m_Result(given ? c_ResultSucceed : c_ResultUnknown);
        return body;
    };
    AnswerWithCode<Msg_CL_PresentFriendVigor>(msg, Id(JsonMessageID::PresentFriendVigorResult), "no present body",
                                              answer);
}

// Vigor received from one friend or from all: 0 with c_VigorPerReceipt more
// vigor (per friend for ALL) while fewer than c_VigorReceiptsMax receipts
// were made today; 8 past that, or for a player who is no friend.
void Session::OnReceiveFriendVigor(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_ReceiveFriendVigor>(
        msg, Id(JsonMessageID::ReceiveFriendVigorResult), "no receive body", [&](const auto& request) {
            const std::uint64_t guid = request.m_FriendGuid();
            int friends = 0;
            if (request.m_Type() == c_VigorAll)
                friends = static_cast<int>(CurrentFriends().size());
            else if (request.m_Type() == c_VigorSingle && IsFriend(guid))
                friends = 1;
            const bool taken = friends > 0 && m_VigorReceipts < c_VigorReceiptsMax;
            auto body = std::make_unique<Msg_LC_ReceiveFriendVigorResult>();
            body->set_m_Type(request.m_Type());
            body->set_m_FriendGuid(guid);
            body->set_m_Result(taken ? c_ResultSucceed : c_ResultUnknown);
            if (taken) {
                ++m_VigorReceipts;
                m_Vigor += friends * c_VigorPerReceipt;
                body->set_m_AddVigor(friends * c_VigorPerReceipt);
            } else {
                body->set_m_AddVigor(0);
            }
            body->set_m_TodayReceiveVigorTimes(m_VigorReceipts);
            return body;
        });
}

// A friend deleted: 0 for a friend of the role, who leaves its list (the
// role enter's friends until the role enters again), else 1.
void Session::OnDeleteFriend(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_DeleteFriend>(
        msg, Id(JsonMessageID::DelFriendResult), "no delete body", [&](const auto& request) {
            const std::uint64_t guid = request.m_TargetGuid();
            const bool known = IsFriend(guid);
            if (known) {
                std::vector<FriendInfoForMsg>& added = AddedFriends();
                std::erase_if(added, [&](const FriendInfoForMsg& f) { return f.Guid() == guid; });
                m_DeletedFriends.insert(guid);
            }
            auto body = std::make_unique<Msg_LC_DelFriendResult>();
            body->set_m_TargetGuid(guid);
            body->set_m_Result(known ? c_ResultSucceed : c_FriendNobody);
            return body;
        });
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

// Players by a criterion (QueryType): by name (1) those whose nickname
// holds the text, by level (2) those of that level; every other criterion
// finds no one.  The player is never among them.
void Session::OnQueryFriendInfo(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_QueryFriendInfo>(
        msg, Id(JsonMessageID::QueryFriendInfoResult), "no query body", [&](const auto& request) {
            const std::string name = request.m_TargetName().value_or(std::string());
            auto body = std::make_unique<Msg_LC_QueryFriendInfoResult>();
            for (const Role* role : m_Server.AllRoles()) {
                const bool match =
                    (request.m_QueryType() == c_QueryByName && !name.empty() &&
                     role->m_Nickname.find(name) != std::string::npos) ||
                    (request.m_QueryType() == c_QueryByLevel && role->m_Level == request.m_TargetLevel());
                if (!match || role->m_Guid == m_RoleGuid)
                    continue;
                FriendInfoForMsg info;
                info.set_Guid(role->m_Guid);
                info.set_Nickname(role->m_Nickname);
                info.set_HeroId(role->m_HeroId);
                info.set_Level(role->m_Level);
                info.set_FightingScore(role->m_Level * 100);
                info.set_IsOnline(m_Server.SessionOfRole(role->m_Guid) != nullptr);
                info.set_IsBlack(false);
                info.set_FriendType(0);
                info.set_PresentVigor(false);
                info.set_ToDayPresentState(false);
                body->m_Friends().push_back(std::move(info));
            }
            return body;
        });
}

// A dare to another player by nickname: 0 when a session has entered that
// role (the dare is on its way), else LC_Failuer_Busy (no one to take it
// now), the player's own name included.
void Session::OnRequestDare(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_RequestDare>(
        msg, Id(JsonMessageID::RequestDareResult), "no dare body", [&](const auto& request) {
            const std::string nick = request.m_TargetNickname().value_or(std::string());
            const Role* target = m_Server.FindRoleByNickname(nick);
            const bool online = target && target->m_Guid != m_RoleGuid && m_Server.SessionOfRole(target->m_Guid);
            auto body = std::make_unique<Msg_LC_RequestDareResult>();
            body->set_m_Nickname(nick);
            body->set_m_Result(online ? c_ResultSucceed : c_ResultBusy);
            return body;
        });
}

}  // namespace LobbyPeer
