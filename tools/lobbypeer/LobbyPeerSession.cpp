// lobbypeer: the session's frame handling: the record of each frame, the identity check and the dispatch
// to the families; the server's team push.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// Walks the live sessions in turn and returns the first one whose role has this guid, or null when
// no session has entered it, so callers must test the result. A session without a role holds guid
// 0, so a lookup of 0 can find such a session instead of null.
std::shared_ptr<Session> Server::SessionOfRole(std::uint64_t guid)
{
    for (auto& session : Live())
        if (session->RoleGuid() == guid)
            return session;
    return nullptr;
}

// Tells each team member who has a live session how the team now stands; members without one are
// skipped. The message is built anew for each receiver because its body is moved into the push.
void Server::PushTeam(const Team& team)
{
    for (std::uint64_t member : team.m_Members) {
        std::shared_ptr<Session> session = SessionOfRole(member);
        if (!session)
            continue;
        JsonMessage push(c_SyncGroupUsers);
        auto body = std::make_unique<Msg_LC_SyncGroupUsers>();
        body->set_m_Creator(team.m_Captain);
        // The count is taken from the team's member guids, while the list below holds just those
        // whose role the server finds.
        body->set_m_Count(static_cast<int>(team.m_Members.size()));
        body->set_m_GroupType(team.m_GroupType);
        body->set_m_AutoMatch(false);
        for (std::uint64_t guid : team.m_Members) {
            const Role* role = FindRoleByGuid(guid);
            if (!role)
                continue;
            Msg_LC_SyncGroupUsers::UserInfoForGroup user;
            user.set_m_Guid(role->m_Guid);
            user.set_m_HeroId(role->m_HeroId);
            user.set_m_Nick(role->m_Nickname);
            user.set_m_Level(role->m_Level);
            user.set_m_FightingScore(role->m_Level * 100);
            user.set_m_Status(0);
            body->m_Members().push_back(std::move(user));
        }
        push.m_ProtoData = std::move(body);
        session->Send(push);
    }
}

// The time until which this session holds back, the later of the server's own stall and the
// session's slow delay. The first call after a frame fixes the slow deadline and later calls
// return the same one: with a delay of 200 ms, a first call at 0 and another at 50 both give 200,
// not 250. Without m_SlowArmed each call would push the deadline further away.
std::chrono::steady_clock::time_point Session::StallUntil() const
{
    std::chrono::steady_clock::time_point until = m_Server.StallUntil();
    if (m_Server.Slow().count() > 0) {
        if (!m_SlowArmed) {
            m_SlowArmed = true;
            m_SlowUntil = std::chrono::steady_clock::now() + m_Server.Slow();
        }
        until = std::max(until, m_SlowUntil);
    }
    return until;
}

void Session::Handle(const std::string& frame)
{
    // Disarms the slow delay, so the next StallUntil call starts a new one instead of reusing a
    // deadline that has passed.
    m_SlowArmed = false;
    std::optional<JsonMessage> decoded = m_Server.Dispatcher().DecodeJsonMessage(frame);
    if (!decoded) {
        std::cerr << "lobbypeer: session " << Number() << " sent a frame without an id (" << frame.size() << " bytes)"
                  << std::endl;
        return;
    }
    JsonMessage& msg = *decoded;
    ReceivedFrame record;
    record.m_Session = Number();
    record.m_Id = msg.m_ID;
    record.m_Json = msg.m_JsonData.is_null() ? "null" : msg.m_JsonData.dump();
    // A body is looked for only when the frame has two bars or more: with a single bar, find and
    // rfind meet at the same place and there is none. A bar inside the JSON text can also match,
    // as in {"a":"x|y"}, but the tail y"} then fails the character test below.
    if (std::size_t bar = frame.rfind('|'); bar != std::string::npos && bar > frame.find('|')) {
        std::string tail = frame.substr(bar + 1);
        if (std::all_of(tail.begin(), tail.end(), Base64::IsBase64Char)) {
            record.m_Body = tail;
            std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(tail);
            // Text can pass the character test and still not decode, so the record keeps the raw
            // tail and marks its readable form.
            record.m_BodyText = bytes ? m_Server.ShowBody(msg.m_ID, *bytes) : "<not base64>";
        }
    }
    // Recorded before the checks below, so refused, muted and unanswered frames are in the record
    // too. The record is moved away and must not be used after this.
    m_Server.Record(std::move(record));

    // The identity check and the handlers look up keys by name, so a null, an array or a plain
    // number is refused here with a reason of its own.
    if (!msg.m_JsonData.is_object()) {
        m_Server.Reject(Number(), msg.m_ID, "the JSON part is not an object");
        return;
    }
    if (!CheckIdentity(msg))
        return;
    // Stands after the identity check, so a refused frame never gets this far. The malformed
    // answer replaces the handler, which leaves the session's state as it was.
    if (auto malformed = m_Server.TakeMalformed(msg.m_ID)) {
        Send(*malformed);
        return;
    }
    // A muted request gets no answer at all, and its handler does not run.
    if (m_Server.TakeMuted(msg.m_ID))
        return;
    switch (msg.m_ID) {
    case c_VersionVerify:
        return OnVersionVerify(msg);
    case c_DirectLogin:
        return OnDirectLogin(msg);
    case c_QueryQueueingCount:
        return OnQueryQueueingCount(msg);
    case c_RoleList:
        return OnRoleList(msg);
    case c_CreateNickname:
        return OnCreateNickname(msg);
    case c_CreateRole:
        return OnCreateRole(msg);
    case c_RoleEnter:
        return OnRoleEnter(msg);
    case c_DeleteRole:
        return OnDeleteRole(msg);
    case c_StartGame:
        return OnStartGame(msg);
    case c_SinglePve:
        return OnSinglePve(msg);
    case c_SendChat:
        return OnSendChat(msg);
    case c_CreateGroup:
        return OnCreateGroup(msg);
    case c_PinviteTeam:
        return OnPinviteTeam(msg);
    case c_MountHeroEquipment:
        return OnMountHeroEquipment(msg);
    case c_DiscardItem:
        return OnDiscardItem(msg);
    case c_BuySlot:
        return OnBuySlot(msg);
    case c_MountBattleRobot:
        return OnMountBattleRobot(msg);
    case c_UpgradeSkill:
        return OnUpgradeSkill(msg);
    case c_MountSkill:
        return OnMountSkill(msg);
    case c_UnmountSkill:
        return OnUnmountSkill(msg);
    case c_SwapSkill:
        return OnSwapSkill(msg);
    case c_UnlockSkillSlot:
        return OnUnlockSkillSlot(msg);
    case c_MountLegacyStone:
        return OnMountLegacyStone(msg);
    case c_UnMountLegacyStone:
        return OnUnmountLegacyStone(msg);
    case c_UpgradePartnerLevel:
        return OnUpgradePartnerLevel(msg);
    case c_SelectPartner:
        return OnSelectPartner(msg);
    case c_UpgradePartnerStage:
        return OnUpgradePartnerStage(msg);
    case c_CompoundPartner:
        return OnCompoundPartner(msg);
    case c_RequestUserInfo:
        return OnRequestUserInfo(msg);
    case c_GetMailList:
        return OnGetMailList(msg);
    case c_ReadMail:
        return OnReadMail(msg);
    case c_ReceiveMail:
        return OnReceiveMail(msg);
    case c_SearchFriend:
        return OnSearchFriend(msg);
    case c_AddFriend:
        return OnAddFriend(msg);
    case c_Heartbeat: {
        JsonMessage answer(c_HeartbeatResult);
        answer.m_JsonData["m_Time"] = NowMs();
        return Send(answer);
    }
    // Not answered. With the guid back at 0, CheckIdentity expects later role requests to carry 0
    // until a role is entered again; the log-in itself stays.
    case c_RoleLogout:
        m_RoleGuid = 0;
        return;
    // Not answered. With the account emptied, CheckIdentity refuses every account request but the
    // version check and the log-in.
    case c_AccountLogout:
        m_LoggedIn = false;
        m_Account.clear();
        return;
    default:
        // The families are asked in this order, and the first to return true ends the search. A
        // family must therefore return false for an id it does not handle, as
        // HandleProgressRequest does in its default case, or the ones after it never see the
        // message.
        if (OnCorpsRequest(msg))
            return;
        if (OnCorpsBattleRequest(msg))
            return;
        if (HandleStoreRequest(msg))
            return;
        if (HandleFriendRequest(msg))
            return;
        if (HandleTeamRequest(msg))
            return;
        if (HandleProgressRequest(msg))
            return;
        if (HandleBagRequest(msg))
            return;
        if (HandleCorpsBuildingRequest(msg))
            return;
        if (HandleRechargeRequest(msg))
            return;
        if (HandleWorkshopRequest(msg))
            return;
        if (HandleMatchRequest(msg))
            return;
        if (HandlePlaceAndGrantRequest(msg))
            return;
        if (HandleForgeRequest(msg))
            return;
        if (HandleStageClear(msg))
            return;
        if (HandleWelfareRequest(msg))
            return;
        if (HandleLuckDrawRequest(msg))
            return;
        // No family took the request: a reply set for its id is sent, otherwise the client hears
        // nothing.
        if (const std::string* reply = m_Server.ReplyTo(msg.m_ID))
            Send(*reply);
        return;
    }
}

// The account requests need the session's account (after the log-in); every
// other request carries the session's role as "m_Guid" (0 before the enter).
bool Session::CheckIdentity(const JsonMessage& msg)
{
    const json& data = msg.m_JsonData;
    if (c_AccountRequests.count(msg.m_ID)) {
        // These two come before the session has an account, so there is nothing to compare yet.
        if (msg.m_ID == c_VersionVerify || msg.m_ID == c_DirectLogin)
            return true;
        auto account = data.find("m_Account");
        // A client in the queue is not logged in yet, so the queue query is allowed by its place
        // in the queue instead.
        bool allowed = msg.m_ID == c_QueryQueueingCount ? m_QueueLeft > 0 : m_LoggedIn;
        // The order matters: the iterator is read only once it is known to point at a string. The
        // test for an empty m_Account keeps a request with "" from matching a session that has no
        // account.
        if (!allowed || m_Account.empty() || account == data.end() || !account->is_string() || *account != m_Account) {
            m_Server.Reject(Number(), msg.m_ID, "not the session's account");
            return false;
        }
        return true;
    }
    auto guid = data.find("m_Guid");
    // The type is tested before the value is read. For a session with role 7, the number 7 passes,
    // while "7", -7 and 7.0 are refused. Before the enter a guid of 0 passes, so handlers that
    // need a role must test for one themselves.
    if (guid == data.end() || !guid->is_number_unsigned() || guid->get<std::uint64_t>() != m_RoleGuid) {
        m_Server.Reject(Number(), msg.m_ID, "\"m_Guid\" is not the session's role");
        return false;
    }
    return true;
}

}  // namespace LobbyPeer
