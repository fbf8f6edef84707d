// lobbypeer: the log-in: the version check, the direct log-in and its queue, the role list, nicknames,
// role creation, the role enter and the role's deletion.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// Carries a client from the version check to an entered role, one handler per request, with the
// progress kept in the session. A log-in stores the account and is refused, left unanswered,
// queued or let in; a queued one gets in through its own queue queries. The role handlers then
// look up roles under that stored account, so the log-in has to come first. Entering a role binds
// the session to its guid and rebuilds the bag, skills, currencies and partners that later
// requests work on. The server object holds the roles and decides the log-in and enter modes; the
// session holds the rest.
void Session::OnVersionVerify(const JsonMessage&)
{
    JsonMessage answer(c_VersionVerifyResult);
    answer.m_JsonData["m_Result"] = m_Server.VersionAccepted() ? 0 : 1;
    Send(answer);
}

void Session::OnDirectLogin(const JsonMessage& msg)
{
    // The type is tested before get<std::string>(), which throws on a JSON value of another type.
    // A missing, non-string or empty account is rejected before any session state changes.
    auto account = msg.m_JsonData.find("m_Account");
    if (account == msg.m_JsonData.end() || !account->is_string() || account->get<std::string>().empty()) {
        m_Server.Reject(Number(), msg.m_ID, "no \"m_Account\"");
        return;
    }
    m_Account = account->get<std::string>();
    // A repeated log-in on the same session starts over: with the role guid back at 0, OnRoleEnter
    // accepts any role of the new account.
    m_LoggedIn = false;
    m_RoleGuid = 0;
    int queueCount = 0;
    switch (m_Server.TakeLoginMode(queueCount)) {
    case LoginMode::Silent:
        return;
    case LoginMode::Refuse: {
        JsonMessage answer(c_AccountLoginResult);
        answer.m_JsonData["m_Result"] = 3;
        answer.m_JsonData["m_Account"] = m_Account;
        return Send(answer);
    }
    case LoginMode::Queue: {
        // The account isn't logged in yet. Code 6 tells the client to wait, and its queue queries
        // bring it in through OnQueryQueueingCount.
        m_QueueLeft = queueCount;
        JsonMessage answer(c_AccountLoginResult);
        answer.m_JsonData["m_Result"] = 6;
        answer.m_JsonData["m_Account"] = m_Account;
        return Send(answer);
    }
    case LoginMode::Accept:
        return LetIn();
    }
}

void Session::LetIn()
{
    // Shared by the direct accept and the end of the queue, so a queued client receives a second
    // log-in result, this time with code 0.
    m_LoggedIn = true;
    m_QueueLeft = 0;
    JsonMessage answer(c_AccountLoginResult);
    answer.m_JsonData["m_Result"] = 0;
    answer.m_JsonData["m_Account"] = m_Account;
    Send(answer);
}

// The queue counts down by one a query; at 0 the account is let in.
void Session::OnQueryQueueingCount(const JsonMessage&)
{
    // The count drops before it is sent: a queue of 3 answers 2, 1 and 0, and the third query also
    // triggers the log-in result, sent after the count.
    --m_QueueLeft;
    JsonMessage answer(c_QueueingCountResult);
    auto body = std::make_unique<Msg_LC_QueueingCountResult>();
    body->set_m_QueueingCount(m_QueueLeft);
    Send(answer, std::move(body));
    if (m_QueueLeft == 0)
        LetIn();
}

void Session::OnRoleList(const JsonMessage&)
{
    JsonMessage answer(c_RoleListResult);
    answer.m_JsonData["m_Result"] = 0;
    auto body = std::make_unique<Msg_LC_RoleListResult>();
    body->set_m_Result(0);
    for (const Role& role : m_Server.RolesOf(m_Account)) {
        Msg_LC_RoleListResult::UserInfoForMessage info;
        info.set_m_UserGuid(role.m_Guid);
        info.set_m_Nickname(role.m_Nickname);
        info.set_m_HeroId(role.m_HeroId);
        info.set_m_Level(role.m_Level);
        body->m_UserInfos().push_back(std::move(info));
    }
    Send(answer, std::move(body));
}

void Session::OnCreateNickname(const JsonMessage&)
{
    static const char* const stems[] = {"Rivet", "Sparks", "Cobalt", "Piston", "Gauge", "Flint"};
    JsonMessage answer(c_CreateNicknameResult);
    json names = json::array();
    // The step of 37 leaves remainder 1 by 6, so the stem moves on by one each round: Gauge100,
    // Flint137, Rivet174. A taken name is skipped, and the bound of 10000 ends the search, so the
    // list may hold fewer than three names.
    for (int n = 100; names.size() < 3 && n < 10000; n += 37) {
        std::string name = std::string(stems[n % 6]) + std::to_string(n);
        if (!m_Server.NicknameTaken(name))
            names.push_back(name);
    }
    answer.m_JsonData["m_Nicknames"] = names;
    Send(answer);
}

void Session::OnCreateRole(const JsonMessage& msg)
{
    const json& data = msg.m_JsonData;
    auto hero = data.find("m_HeroId");
    auto nickname = data.find("m_Nickname");
    JsonMessage answer(c_CreateRoleResult);
    // The checks short-circuit, so neither iterator is read unless its field was found. The hero
    // must be a key of c_HeroSkills because OnRoleEnter looks it up with at(), which throws on a
    // missing key.
    bool valid = hero != data.end() && hero->is_number_integer() && c_HeroSkills.count(hero->get<int>()) &&
                 nickname != data.end() && nickname->is_string() && !nickname->get<std::string>().empty();
    if (!valid || m_Server.NicknameTaken(nickname->get<std::string>())) {
        answer.m_JsonData["m_Result"] = 1;
        return Send(answer);
    }
    const Role& role = m_Server.AddRole(m_Account, hero->get<int>(), nickname->get<std::string>());
    answer.m_JsonData["m_Result"] = 0;
    answer.m_JsonData["m_UserInfo"] = {{"m_UserGuid", role.m_Guid},
                                       {"m_Nickname", role.m_Nickname},
                                       {"m_HeroId", role.m_HeroId},
                                       {"m_Level", role.m_Level}};
    Send(answer);
}

void Session::OnRoleEnter(const JsonMessage& msg)
{
    // The cast gives null both for a request without a body and for a body of another type.
    const auto* request = dynamic_cast<const Msg_CL_RoleEnter*>(msg.m_ProtoData.get());
    JsonMessage answer(c_RoleEnterResult);
    if (!request) {
        m_Server.Reject(Number(), msg.m_ID, "no role-enter body");
        answer.m_JsonData["m_Result"] = 2;
        return Send(answer);
    }
    std::uint64_t guid = request->m_Guid();
    // Entering the same role again is allowed and resets its state below. Another role needs a new
    // log-in first; here it is rejected without an answer.
    if (m_RoleGuid != 0 && guid != m_RoleGuid) {
        m_Server.Reject(Number(), msg.m_ID, "the session entered another role");
        return;
    }
    const Role* role = m_Server.FindRole(m_Account, guid);
    EnterMode mode = m_Server.TakeEnterMode();
    if (!role || mode == EnterMode::Fail) {
        answer.m_JsonData["m_Result"] = 2;
        return Send(answer);
    }
    // Nothing has been stored yet, so the client can simply send the role enter again.
    if (mode == EnterMode::WaitOnce) {
        answer.m_JsonData["m_Result"] = 1;
        return Send(answer);
    }
    m_RoleGuid = guid;
    m_Bag.clear();
    // Adding instead of assigning lets several rows of the same item id sum up to one bag count.
    for (const BagItem& item : c_BagItems)
        m_Bag[item.m_ItemId] += item.m_Num;
    m_Worn.assign(c_HeroEquipmentPositions, 0);
    m_WornLevels.clear();
    m_Runes.clear();
    m_Skills.clear();
    int skillIndex = 0;
    for (int skillId : c_HeroSkills.at(role->m_HeroId)) {
        SkillState& skill = m_Skills[skillId];
        // The first three skills of the hero's list go to positions 1, 2 and 3 of the first place
        // entry; later ones are known but unplaced.
        if (skillIndex < 3)
            skill.m_Places[0] = {skillIndex + 1, 1};
        ++skillIndex;
    }
    m_SkillSlotLevel = 1;
    m_Money = c_RoleMoney;
    m_Gold = c_RoleGold;
    m_Vigor = c_RoleVigor;
    m_Partners = {{1, PartnerState{}}};
    m_ActivePartner = 1;
    // Item guids start from the low 32 bits of the role's guid: role 7 gives 750, and
    // SendEnterGifts, which increments before use, numbers its first gift 751.
    m_NextItemGuid = (guid & 0xFFFFFFFFu) * 100 + 50;
    HangarEntered(guid);
    WindowsEntered();
    answer.m_JsonData["m_Result"] = 0;
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", guid);
    answer.m_ProtoData = RoleEnterBody(*role);
    Send(answer);
    // Gifts follow the enter answer, so the client knows its role before items are added to it.
    SendEnterGifts();
}

void Session::OnDeleteRole(const JsonMessage& msg)
{
    const json& data = msg.m_JsonData;
    auto hero = data.find("m_HeroId");
    auto nickname = data.find("m_Nickname");
    if (hero == data.end() || !hero->is_number_integer() || nickname == data.end() || !nickname->is_string())
        return;
    // The reference matters: erasing from a copy would leave the server's list unchanged.
    std::vector<Role>& roles = m_Server.RolesOf(m_Account);
    // Hero and nickname must both match, and the role this session has entered is kept even then.
    // No answer is sent, whether or not a role went.
    std::erase_if(roles, [&](const Role& role) {
        return role.m_HeroId == hero->get<int>() && role.m_Nickname == nickname->get<std::string>() &&
               role.m_Guid != m_RoleGuid;
    });
}

}  // namespace LobbyPeer
