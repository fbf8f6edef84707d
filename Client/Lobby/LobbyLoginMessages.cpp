// The log-in protocol between this client and the lobby.
//
// Frames are "id|json" or "id|json|base64(body)" (see JsonMessageDispatcher).
// Ids marked * are this client's own numbering (JsonMessageID says so too);
// every JSON key is a string key of the frame's JSON object.  Bodies are the
// protobuf classes named; a result with a non-zero "m_Result" may omit its
// body.
//
//   client -> lobby                          lobby -> client
//   1*   VersionVerify                       7*   VersionVerifyResult
//        "m_Version" (text), "m_System"           "m_Result" (0 accepted, else refused:
//        (text); sent first on every open         the client stops the log-in)
//   86   DirectLogin                         8*   AccountLoginResult
//        "m_Account", "m_LoginServerId"           "m_Result": 0 logged in, 3 refused,
//        (int), "m_DeviceId" (text); sent         6 queueing (the lobby sends 8 again
//        after result 7 with 0                    with 0 when the account is let in),
//                                                 other codes fail; "m_Account" (text,
//                                                 the account id the lobby keeps)
//   166* QueryQueueingCount                  167  QueueingCountResult
//        "m_Account"; every 5 s while             body Msg_LC_QueueingCountResult
//        queueing                                 (m_QueueingCount)
//   34   RoleList "m_Account"                35*  RoleListResult
//                                                 "m_Result"; body Msg_LC_RoleListResult
//                                                 (repeated m_UserInfos: m_UserGuid,
//                                                 m_Nickname, m_HeroId, m_Level)
//   36   CreateNickname "m_Account"          37*  CreateNicknameResult
//                                                 "m_Nicknames" (array of text)
//   38   CreateRole "m_Account",             39*  CreateRoleResult
//        "m_HeroId" (int), "m_Nickname"           "m_Result"; "m_UserInfo" (object:
//                                                 "m_UserGuid", "m_Nickname",
//                                                 "m_HeroId", "m_Level")
//   40   RoleEnter "m_Account"; body         41   RoleEnterResult
//        Msg_CL_RoleEnter (m_Guid)                "m_Result" (0 entered, 1 wait: the
//                                                 client asks again 2 s later, 2 error);
//                                                 "m_Guid" (the role's guid); body
//                                                 Msg_LC_RoleEnterResult with 0 only
//   288  DeleteRole "m_Account",                  (no answer)
//        "m_HeroId", "m_Nickname"
//   10*  Heartbeat "m_Guid" (0 before a      11*  HeartbeatResult
//        role entered); every 10 s after          "m_Time" (the lobby's clock, ms)
//        the version check
//   12*  RoleLogout "m_Guid"                      (no answer; the client closes)
//   31*  AccountLogout "m_Account"                (no answer)
//
// A wait answer (41 with 1) that names no "m_Guid" is retried for the role
// asked for.  Answers 7, 8 and 41 that the client is not waiting for are
// dropped.
//
// Every other request carries the entered role's guid as "m_Guid"; the lobby
// refuses one whose guid is not its session's role (0 before the role enter).
// A link silent for 30 s (no frame at all) counts as lost.  After a lost link
// with a role entered, the client reconnects (the first attempt at once, then
// after 1 s doubling to 30 s, at most 10 attempts; then it gives up with
// "ge_login_timeout") and logs in again silently: 1, 86, then on 8 with 0 it
// sends 40 for the role it had entered; nothing of that is published.

#include <random>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Ui/VersionConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"

namespace Msg = MerrowgateMessage;

namespace {

constexpr const char* c_RoleEnterRetryName = "RoleEnterRetry";

// Answer codes of the account log-in and the role enter.
constexpr std::int32_t c_LoginSucceed = 0;
constexpr std::int32_t c_LoginRefused = 3;
constexpr std::int32_t c_LoginQueueing = 6;
constexpr std::int32_t c_RoleEnterSucceed = 0;
constexpr std::int32_t c_RoleEnterWait = 1;

using LobbyMessages::LogException;

// An integer key of a result; nothing (and a log line) when it is missing or
// not an integer.
std::optional<std::int64_t> IntKey(const JsonMessage& msg, const char* key)
{
    if (msg.m_JsonData.is_object()) {
        auto it = msg.m_JsonData.find(key);
        if (it != msg.m_JsonData.end() && it->is_number_integer())
            return it->get<std::int64_t>();
    }
    LogSystem::Warn("Lobby message {0} without the integer \"{1}\", dropped", msg.m_ID, key);
    return std::nullopt;
}

std::string TextKey(const nlohmann::json& data, const char* key)
{
    if (data.is_object()) {
        auto it = data.find(key);
        if (it != data.end() && it->is_string())
            return it->get<std::string>();
    }
    return {};
}

std::string RandomNickname()
{
    static std::mt19937 s_Random{std::random_device{}()};
    return "Player" + std::to_string(std::uniform_int_distribution<int>(100, 9999)(s_Random));
}

}  // namespace

void LobbyNetworkSystem::LobbyMessageInit()
{
    RegisterMsgHandler(JsonMessageID::VersionVerifyResult, &LobbyNetworkSystem::HandleVersionVerifyResult,
                       "HandleVersionVerifyResult");
    RegisterMsgHandler(JsonMessageID::AccountLoginResult, &LobbyNetworkSystem::HandleAccountLoginResult,
                       "HandleAccountLoginResult");
    RegisterMsgHandler<Msg::Msg_LC_QueueingCountResult>(JsonMessageID::QueueingCountResult,
                                                        &LobbyNetworkSystem::HandleQueueingCountResult,
                                                        "HandleQueueingCountResult");
    RegisterMsgHandler<Msg::Msg_LC_RoleListResult>(JsonMessageID::RoleListResult,
                                                   &LobbyNetworkSystem::HandleRoleListResult, "HandleRoleListResult");
    RegisterMsgHandler(JsonMessageID::CreateNicknameResult, &LobbyNetworkSystem::HandleCreateNicknameResult,
                       "HandleCreateNicknameResult");
    RegisterMsgHandler(JsonMessageID::CreateRoleResult, &LobbyNetworkSystem::HandleCreateRoleResult,
                       "HandleCreateRoleResult");
    RegisterMsgHandler<Msg::Msg_LC_RoleEnterResult>(
        JsonMessageID::RoleEnterResult, &LobbyNetworkSystem::HandleRoleEnterResult, "HandleRoleEnterResult");
    RegisterMsgHandler(JsonMessageID::HeartbeatResult, &LobbyNetworkSystem::HandleHeartbeatResult,
                       "HandleHeartbeatResult");
    SubscribeLoginTopics();
    GameMessageInit();
    HallMessageInit();
    ShopMessageInit();
}

void LobbyNetworkSystem::SubscribeLoginTopics()
{
    LobbyMessages::Subscribe<std::string, std::string>(
        m_Receipts, "ge_set_ip_and_channel", "client",
        [this](const std::string& ip, const std::string& channel) { SetIpAndChannel(ip, channel); });
    LobbyMessages::Subscribe<std::string, std::string, std::string>(
        m_Receipts, "ge_device_info", "lobby",
        [this](const std::string& id, const std::string& version, const std::string& system) {
            OnDeviceInfo(id, version, system);
        });
    LobbyMessages::Subscribe<std::string, std::int32_t>(
        m_Receipts, "ge_select_server", "lobby",
        [this](const std::string& address, std::int32_t serverId) { OnSelectServer(address, serverId); });
    LobbyMessages::Subscribe<>(m_Receipts, "ge_direct_login", "lobby", [this] { OnDirectLogin(); });
    LobbyMessages::Subscribe<>(m_Receipts, "ge_stop_login", "lobby", [this] { OnStopLogin(); });
    LobbyMessages::Subscribe<>(m_Receipts, "ge_create_nickname", "lobby", [this] { OnCreateNickname(); });
    LobbyMessages::Subscribe<std::int32_t, std::string>(
        m_Receipts, "ge_create_role", "lobby",
        [this](std::int32_t heroId, const std::string& nickname) { OnCreateRole(heroId, nickname); });
    LobbyMessages::Subscribe<std::int32_t>(m_Receipts, "ge_role_enter", "lobby",
                                           [this](std::int32_t index) { OnRoleEnter(index); });
    LobbyMessages::Subscribe<std::int32_t, std::string>(
        m_Receipts, "ge_delete_role", "lobby",
        [this](std::int32_t heroId, const std::string& nickname) { OnDeleteRole(heroId, nickname); });
}

// ---- the log-in topics

void LobbyNetworkSystem::OnDeviceInfo(const std::string& deviceUserId, const std::string& clientVersion,
                                      const std::string& system)
{
    m_DeviceUserId = deviceUserId;
    m_ClientVersion = clientVersion.empty() ? VersionConfigProvider::Instance().GetVersionNum() : clientVersion;
    m_System = system;
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    DeviceInfo& device = client.GetDeviceInfo();
    device.m_DeviceUserId = m_DeviceUserId;
    device.m_ClientVersion = m_ClientVersion;
    device.m_System = m_System;
}

void LobbyNetworkSystem::OnSelectServer(const std::string& address, std::int32_t logicServerId)
{
    m_ServerAddress = address;
    m_LogicServerId = logicServerId;
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetAccountInfo().m_LogicServerId = logicServerId;
}

void LobbyNetworkSystem::OnDirectLogin()
{
    m_IsDirectLogin = true;
    m_IsWaitStart = false;
    SetAccount(m_DeviceUserId);
    if (m_Account.empty())
        LogSystem::Warn("Direct log-in without a device user id: the account name is empty");
    m_ReconnectAttempts = 0;
    m_NextReconnectTime = 0;
    if (IsConnected() && m_VersionChecked) {
        SendDirectLogin();
    } else {
        // A fresh connection: the version check's answer sends the log-in.
        m_HasLoggedOn = false;
        ConnectIfNotOpen();
    }
    m_IsLogining = true;
    StartLoginTimeout();
}

void LobbyNetworkSystem::StartLoginTimeout()
{
    m_Timeout.Add(
        c_LoginTimeoutName, c_LoginTimeout,
        [this] {
            LogSystem::Warn("Lobby log-in unanswered after {0} ms, stopped", c_LoginTimeout);
            StopLogin();
            PublishLoginEvent("ge_login_timeout", {});
        },
        TimeUtility::GetLocalMilliseconds());
}

void LobbyNetworkSystem::OnStopLogin()
{
    m_Timeout.Remove(c_LoginTimeoutName);
    StopLogin();
}

void LobbyNetworkSystem::SendDirectLogin()
{
    m_AwaitingLogin = true;
    SendLogged(BuildDirectLogin());
}

void LobbyNetworkSystem::OnCreateNickname() { SendLogged(BuildCreateNickname()); }

void LobbyNetworkSystem::OnCreateRole(std::int32_t heroId, const std::string& nickname)
{
    if (heroId <= 0) {
        LogSystem::Warn("ge_create_role with hero id {0} dropped", heroId);
        return;
    }
    SendLogged(BuildCreateRole(heroId, nickname));
}

void LobbyNetworkSystem::OnRoleEnter(std::int32_t index)
{
    std::optional<std::uint64_t> guid = AccountRoleGuid(index);
    if (!guid) {
        LogSystem::Warn("ge_role_enter with index {0} outside the account's {1} roles dropped", index,
                        AccountRoleCount());
        return;
    }
    SendRoleEnter(*guid, true);
}

void LobbyNetworkSystem::OnDeleteRole(std::int32_t heroId, const std::string& nickname)
{
    if (heroId <= 0) {
        LogSystem::Warn("ge_delete_role with hero id {0} dropped", heroId);
        return;
    }
    SendLogged(BuildDeleteRole(heroId, nickname));
}

void LobbyNetworkSystem::SendRoleEnter(std::uint64_t roleGuid, bool withTimeout)
{
    m_AwaitingRoleEnter = true;
    m_RequestedRoleGuid = roleGuid;
    SendLogged(BuildRoleEnter(roleGuid));
    if (!withTimeout)
        return;
    m_Timeout.Add(
        c_RoleEnterTimeoutName, c_RoleEnterTimeout,
        [this] {
            LogSystem::Warn("Lobby role enter unanswered after {0} ms", c_RoleEnterTimeout);
            if (m_HasLoggedOn) {
                // The silent re-login: a lobby that does not answer is treated as a lost link.
                CloseSocket();
                OnConnectionLost("role enter unanswered");
                return;
            }
            PublishLoginEvent("ge_roleenter_timeout", {});
        },
        TimeUtility::GetLocalMilliseconds());
}

// ---- the log-in results

void LobbyNetworkSystem::HandleVersionVerifyResult(const JsonMessage& msg)
{
    if (!m_AwaitingVersion) {
        LogSystem::Warn("Version check answer not asked for, dropped");
        return;
    }
    std::optional<std::int64_t> result = IntKey(msg, "m_Result");
    if (!result)
        return;
    m_AwaitingVersion = false;
    if (*result != 0) {
        LogSystem::Error("Lobby refused client version {0} (result {1}); log-in stopped", m_ClientVersion, *result);
        StopLogin();
        return;
    }
    m_VersionChecked = true;
    m_ReconnectAttempts = 0;
    if (m_IsDirectLogin && !m_IsWaitStart)
        SendDirectLogin();
}

void LobbyNetworkSystem::HandleAccountLoginResult(const JsonMessage& msg)
{
    if (!m_AwaitingLogin) {
        LogSystem::Warn("Log-in answer not asked for, dropped");
        return;
    }
    std::optional<std::int64_t> code = IntKey(msg, "m_Result");
    if (!code)
        return;
    const auto result = static_cast<std::int32_t>(*code);
    // A queued log-in waits on for the answer that lets it in.
    m_AwaitingLogin = result == c_LoginQueueing;
    const std::string account = TextKey(msg.m_JsonData, "m_Account");
    const bool silent = m_HasLoggedOn;
    m_Timeout.Remove(c_LoginTimeoutName);
    if (result == c_LoginSucceed) {
        m_AccountLoggedIn = true;
        if (!account.empty())
            SetAccount(account);
        m_IsQueueing = false;
        m_QueueingCount = 0;
        if (silent)
            SendRoleEnter(m_EnteredRoleGuid, true);
        else
            SendLogged(BuildRoleList());
    } else if (result == c_LoginQueueing) {
        if (!m_IsQueueing) {
            m_IsQueueing = true;
            std::int64_t now = TimeUtility::GetLocalMilliseconds();
            m_LastQueueQueryTime = now;
            m_LastQueuePromptTime = now;
        }
        ShowPrompt(c_QueueingPromptId, MakeArgs(m_QueueingCount));
    } else {
        if (result == c_LoginRefused)
            ShowPrompt(c_LoginRefusedPromptId, {});
        if (silent) {
            LogSystem::Error("Lobby refused the re-login of account {0} (result {1})", m_Account, result);
            StopLogin();
            PublishLoginEvent("ge_login_timeout", {});
            return;
        }
    }
    if (!silent)
        PublishLoginEvent("ge_login_result", MakeArgs(result, account));
}

void LobbyNetworkSystem::HandleQueueingCountResult(const JsonMessage& msg)
{
    const auto* body = dynamic_cast<const Msg::Msg_LC_QueueingCountResult*>(msg.m_ProtoData.get());
    if (!body) {
        LogSystem::Warn("Queueing count without a body, dropped");
        return;
    }
    m_QueueingCount = body->m_QueueingCount();
}

void LobbyNetworkSystem::HandleRoleListResult(const JsonMessage& msg)
{
    std::optional<std::int64_t> result = IntKey(msg, "m_Result");
    if (!result)
        return;
    const bool success = *result == 0;
    if (success) {
        const auto* body = dynamic_cast<const Msg::Msg_LC_RoleListResult*>(msg.m_ProtoData.get());
        ReplaceAccountRoles(body);
        if (AccountRoleCount() == 0)
            LogicSystem::PublishLogicEvent("ge_create_role", "lobby", MakeArgs(1, RandomNickname()));
        else
            LogicSystem::PublishLogicEvent("ge_role_enter", "lobby", MakeArgs(0));
    }
    PublishLoginEvent("ge_rolelist_result", MakeArgs(success));
}

void LobbyNetworkSystem::HandleCreateNicknameResult(const JsonMessage& msg)
{
    std::vector<std::string> nicknames;
    if (msg.m_JsonData.is_object()) {
        auto it = msg.m_JsonData.find("m_Nicknames");
        if (it != msg.m_JsonData.end() && it->is_array()) {
            for (const nlohmann::json& name : *it) {
                if (name.is_string())
                    nicknames.push_back(name.get<std::string>());
            }
        }
    }
    PublishLoginEvent("ge_nickname_result", MakeArgs(nicknames));
}

void LobbyNetworkSystem::HandleCreateRoleResult(const JsonMessage& msg)
{
    std::optional<std::int64_t> result = IntKey(msg, "m_Result");
    if (!result)
        return;
    if (*result != 0) {
        PublishLoginEvent("ge_createhero_result", MakeArgs(false));
        return;
    }
    const nlohmann::json* user = nullptr;
    auto it = msg.m_JsonData.find("m_UserInfo");
    if (it != msg.m_JsonData.end() && it->is_object())
        user = &*it;
    auto guid = user ? user->find("m_UserGuid") : msg.m_JsonData.end();
    if (!user || guid == user->end() || !guid->is_number_unsigned()) {
        LogSystem::Warn("Create-role result without \"m_UserInfo\" and its \"m_UserGuid\", dropped");
        return;
    }
    AppendAccountRole(*user);
    LogicSystem::PublishLogicEvent("ge_role_enter", "lobby", MakeArgs(0));
}

void LobbyNetworkSystem::HandleRoleEnterResult(const JsonMessage& msg)
{
    if (!m_AwaitingRoleEnter) {
        LogSystem::Warn("Role-enter answer not asked for, dropped");
        return;
    }
    std::optional<std::int64_t> code = IntKey(msg, "m_Result");
    if (!code)
        return;
    const auto result = static_cast<std::int32_t>(*code);
    m_AwaitingRoleEnter = false;
    m_Timeout.Remove(c_RoleEnterTimeoutName);
    auto guidKey = msg.m_JsonData.find("m_Guid");
    if (guidKey != msg.m_JsonData.end() && guidKey->is_number_unsigned())
        m_Guid = guidKey->get<std::uint64_t>();
    const bool silent = m_HasLoggedOn;
    if (result == c_RoleEnterWait) {
        // Asked to wait: once more later, without blocking the logic thread,
        // for the role the answer names (or, naming none, the one asked for).
        const bool named = guidKey != msg.m_JsonData.end() && guidKey->is_number_unsigned();
        const std::uint64_t guid = named ? m_Guid : m_RequestedRoleGuid;
        LogSystem::Info("Role enter of {0} asked to wait; asking again in {1} ms", guid, m_RoleEnterRetryDelay);
        m_Timeout.Add(
            c_RoleEnterRetryName, m_RoleEnterRetryDelay, [this, guid] { SendRoleEnter(guid, false); },
            TimeUtility::GetLocalMilliseconds());
        return;
    }
    const auto* body = dynamic_cast<const Msg::Msg_LC_RoleEnterResult*>(msg.m_ProtoData.get());
    if (result != c_RoleEnterSucceed || !body) {
        if (result == c_RoleEnterSucceed)
            LogSystem::Error("Role-enter result 0 without its body; the role is not entered");
        if (silent) {
            LogSystem::Error("Lobby refused to re-enter role {0} (result {1})", m_EnteredRoleGuid, result);
            StopLogin();
            PublishLoginEvent("ge_login_timeout", {});
        } else {
            PublishLoginEvent("ge_enter_result", MakeArgs(result == c_RoleEnterSucceed ? 2 : result));
        }
        if (body)
            LogicSystem::PublishLogicEvent("ge_request_group_info", "lobby");
        return;
    }
    FillCurrentRole(*body);
    m_EnteredRoleGuid = m_Guid;
    m_IsLogining = false;
    m_ReconnectAttempts = 0;
    if (!silent) {
        m_HasLoggedOn = true;
        RoleEnterLog log = CurrentRoleLog();
        GfxSystem::PublishGfxEvent(
            "ge_role_enter_log", "log",
            MakeArgs(m_DeviceUserId, m_LogicServerId, log.m_Nickname, m_Guid, log.m_Level, m_Account));
        PublishLoginEvent("ge_enter_result", MakeArgs(c_RoleEnterSucceed));
        PublishLoginEvent("ge_roleEnter_result", {});
        GoToCityScene();
    }
    LogicSystem::PublishLogicEvent("ge_request_group_info", "lobby");
}

void LobbyNetworkSystem::HandleHeartbeatResult(const JsonMessage&)
{
    // Any frame counts as a sign of life (OnSocketFrame notes it); the answer
    // needs nothing more.
}

// ---- the log-in requests

JsonMessage LobbyNetworkSystem::BuildVersionVerify() const
{
    JsonMessage msg(JsonMessageID::VersionVerify);
    msg.m_JsonData["m_Version"] = m_ClientVersion;
    msg.m_JsonData["m_System"] = m_System;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildDirectLogin() const
{
    JsonMessage msg(JsonMessageID::DirectLogin);
    msg.m_JsonData["m_Account"] = m_Account;
    msg.m_JsonData["m_LoginServerId"] = m_LogicServerId;
    msg.m_JsonData["m_DeviceId"] = m_DeviceUserId;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildRoleList() const
{
    JsonMessage msg(JsonMessageID::RoleList);
    msg.m_JsonData["m_Account"] = m_Account;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildCreateNickname() const
{
    JsonMessage msg(JsonMessageID::CreateNickname);
    msg.m_JsonData["m_Account"] = m_Account;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildCreateRole(std::int32_t heroId, const std::string& nickname) const
{
    JsonMessage msg(JsonMessageID::CreateRole);
    msg.m_JsonData["m_Account"] = m_Account;
    msg.m_JsonData["m_HeroId"] = heroId;
    msg.m_JsonData["m_Nickname"] = nickname;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildRoleEnter(std::uint64_t roleGuid) const
{
    JsonMessage msg(JsonMessageID::RoleEnter);
    msg.m_JsonData["m_Account"] = m_Account;
    auto body = std::make_unique<Msg::Msg_CL_RoleEnter>();
    body->set_m_Guid(roleGuid);
    msg.m_ProtoData = std::move(body);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildDeleteRole(std::int32_t heroId, const std::string& nickname) const
{
    JsonMessage msg(JsonMessageID::DeleteRole);
    msg.m_JsonData["m_Account"] = m_Account;
    msg.m_JsonData["m_HeroId"] = heroId;
    msg.m_JsonData["m_Nickname"] = nickname;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildQueryQueueingCount() const
{
    JsonMessage msg(JsonMessageID::QueryQueueingCount);
    msg.m_JsonData["m_Account"] = m_Account;
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildHeartbeat() const
{
    JsonMessage msg(JsonMessageID::Heartbeat);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildRoleLogout() const
{
    JsonMessage msg(JsonMessageID::RoleLogout);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildAccountLogout() const
{
    JsonMessage msg(JsonMessageID::AccountLogout);
    msg.m_JsonData["m_Account"] = m_Account;
    return msg;
}

// ---- the player data

void LobbyNetworkSystem::SetAccount(const std::string& account)
{
    m_Account = account;
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetAccountInfo().m_Account = account;
}

std::size_t LobbyNetworkSystem::AccountRoleCount() const
{
    return LobbyClient::Instance().GetAccountInfo().Players.size();
}

std::optional<std::uint64_t> LobbyNetworkSystem::AccountRoleGuid(std::int32_t index) const
{
    const RoleInfo* role = LobbyClient::Instance().GetAccountInfo().GetPlayer(index);
    if (!role)
        return std::nullopt;
    return role->m_Guid;
}

void LobbyNetworkSystem::ReplaceAccountRoles(const Msg::Msg_LC_RoleListResult* body)
{
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    if (body)
        client.GetAccountInfo().LoadRoleList(*body);
    else
        client.GetAccountInfo().Players.clear();
}

void LobbyNetworkSystem::AppendAccountRole(const nlohmann::json& user)
{
    auto intKey = [&user](const char* key) {
        auto it = user.find(key);
        return it != user.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetAccountInfo().AddPlayer(user.at("m_UserGuid").get<std::uint64_t>(), TextKey(user, "m_Nickname"),
                                      intKey("m_HeroId"), intKey("m_Level"));
}

void LobbyNetworkSystem::FillCurrentRole(const Msg::Msg_LC_RoleEnterResult& body)
{
    LobbyClient::Instance().EnterRole(body);
}

LobbyNetworkSystem::RoleEnterLog LobbyNetworkSystem::CurrentRoleLog() const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return {};
    return RoleEnterLog{role->m_Nickname, role->m_Level};
}

void LobbyNetworkSystem::GoToCityScene()
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    const int city = role ? role->m_CitySceneId : 0;
    if (city <= 0) {
        LogSystem::Warn("Role {0} entered without a city scene; the scene stays", m_Guid);
        return;
    }
    if (!WorldSystem::Instance().ChangeScene(city))
        LogSystem::Error("Role {0} entered but its city scene {1} could not be entered", m_Guid, city);
}
