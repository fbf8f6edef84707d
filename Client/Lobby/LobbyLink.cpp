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
// A link silent for 30 s (no frame at all) counts as lost, and so does a step
// of a log-in (7, 8, 167 while queueing, 35, 41) unanswered for 20 s.  After a
// lost link with a role entered, the client reconnects (the first attempt at
// once, then after 1 s doubling to 30 s, less a jitter of up to a quarter, at
// most 10 attempts; a session that ends within a minute of its role enter
// counts as a failed attempt; then it gives up with "ge_login_timeout") and
// logs in again silently: 1, 86, then on 8 with 0 it sends 40 for the role it
// had entered.  Of that only "ge_ui_connect_hint" is published: (false, true)
// when the re-login starts, (false, false) once the role is in again or the
// log-in stops.  A close with a code of LobbyCloseCodes.h that means "do not
// come back" (1008, the lobby's 4000-4999) stops the log-in instead, with
// "ge_lobby_kicked"; a kick by a game master also with "ge_kick_user" and
// the lobby's shutdown with "ge_server_shutdown", which the windows show.
// Requests of LobbyRequestKinds.h that a lost link left unanswered are sent
// again once the role is in (reads), or reported failed (spends); requests
// made during a silent re-login wait for the role and then go once.

#include "Client/Lobby/LobbyLink.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <random>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyCloseCodes.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/LobbyRequestKinds.h"
#include "Client/Lobby/RechargeReceipts.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/DataTable/Ui/VersionConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/LogLevel.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Net/WebSocketClient.h"

namespace Msg = MerrowgateMessage;

namespace {

// The paid receipt a recharge request carries, empty for any other request.
std::string ReceiptOf(const JsonMessage& msg)
{
    if (msg.m_ID != static_cast<std::int32_t>(JsonMessageID::Recharge))
        return {};
    const auto* body = dynamic_cast<const MerrowgateMessage::Msg_CL_Recharge*>(msg.m_ProtoData.get());
    return body && body->m_Receipt() ? *body->m_Receipt() : std::string();
}

constexpr const char* c_RoleEnterRetryName = "RoleEnterRetry";

// Answer codes of the account log-in and the role enter.
constexpr std::int32_t c_LoginSucceed = 0;
constexpr std::int32_t c_LoginRefused = 3;
constexpr std::int32_t c_LoginQueueing = 6;
constexpr std::int32_t c_RoleEnterSucceed = 0;
constexpr std::int32_t c_RoleEnterWait = 1;

// The dialog after a lost link took requests that are not sent again.
constexpr int c_RequestLostText = 30;
constexpr int c_ConfirmText = 4;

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

LobbyLink::~LobbyLink()
{
    // The socket's callbacks name this object: end them before it goes.
    CloseSocket();
}

// ---- the connection

void LobbyLink::Init(IActionQueue& queue)
{
    m_Queue = &queue;
    JsonMessageDispatcher& dispatcher = JsonMessageDispatcher::Instance();
    dispatcher.Init();
    dispatcher.SetLogFrameText(GlobalVariables::Instance().IsDebug());
    // A second Init (tests) subscribes afresh instead of twice.
    m_Receipts.Clear();
    RegisterLoginHandlers();
    SubscribeLoginTopics();
}

void LobbyLink::ResetLoginFlags()
{
    m_IsWaitStart = true;
    m_IsDirectLogin = false;
    m_FrontendChoosesRole = false;
    m_IsLogining = false;
    m_HasLoggedOn = false;
    m_VersionChecked = false;
    m_IsConnecting = false;
    m_IsQueueing = false;
    m_QueueingCount = 0;
    m_ReconnectAttempts = 0;
    m_NextReconnectTime = 0;
    m_NextReconnectDelay = 0;
    m_SessionEnteredAt = 0;
    m_ConnectHintShown = false;
    ResetConnectionLogin();
    m_Timeout.Clear();
}

void LobbyLink::ResetConnectionLogin()
{
    m_AwaitingVersion = false;
    m_AwaitingLogin = false;
    m_AwaitingRoleEnter = false;
    m_AccountLoggedIn = false;
    m_RoleInThisSession = false;
    m_RoleIn.store(false);
    m_Step = LoginStep::None;
}

void LobbyLink::Reset()
{
    CloseSocket();
    ResetLoginFlags();
    m_InFlight.clear();
    m_Counts = {};
    m_Guid = 0;
    m_EnteredRoleGuid = 0;
    m_ServerAddress.clear();
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetAccountInfo().m_Account.clear();
    client.GetAccountInfo().m_LogicServerId = 0;
}

void LobbyLink::SetHeartbeat(std::int64_t intervalMs, std::int64_t timeoutMs)
{
    m_HeartbeatInterval = std::max<std::int64_t>(1, intervalMs);
    m_HeartbeatTimeout = std::max<std::int64_t>(1, timeoutMs);
}

void LobbyLink::SetReconnect(std::int64_t firstDelayMs, std::int64_t maxDelayMs, std::int32_t maxAttempts)
{
    m_ReconnectFirstDelay = std::max<std::int64_t>(0, firstDelayMs);
    m_ReconnectMaxDelay = std::max(m_ReconnectFirstDelay, maxDelayMs);
    m_MaxReconnectAttempts = std::max(1, maxAttempts);
}

void LobbyLink::SetReconnectJitter(double fraction, std::uint32_t seed)
{
    m_ReconnectJitter = std::clamp(fraction, 0.0, 1.0);
    m_JitterRandom.seed(seed);
}

void LobbyLink::StartRequestTimeout(const std::string& name, std::int64_t delayMs, LobbyTimeout::Action action)
{
    m_Timeout.Add(name, delayMs, std::move(action), TimeUtility::GetLocalMilliseconds());
}

void LobbyLink::Tick()
{
    try {
        std::int64_t now = TimeUtility::GetLocalMilliseconds();
        m_Timeout.Tick(now);
        TickRequests(now);
        TickLoginStep(now);
        TickConnection(now);
        TickHeartbeat(now);
        TickQueueing(now);
    } catch (const std::exception& e) {
        LogSystem::Error("Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void LobbyLink::TickConnection(std::int64_t now)
{
    if (m_IsConnecting && now - m_ConnectStartTime > c_ConnectTimeout) {
        LogSystem::Warn("Lobby connection to {0} not open after {1} ms, abandoned", m_ServerAddress,
                        now - m_ConnectStartTime);
        CloseSocket();
        OnConnectionLost("connect timed out");
        return;
    }
    if (m_IsWaitStart || m_IsConnecting || IsConnected() || m_NextReconnectTime == 0 || now < m_NextReconnectTime)
        return;
    if (m_ReconnectAttempts >= m_MaxReconnectAttempts) {
        GiveUpReconnecting();
        return;
    }
    ++m_ReconnectAttempts;
    m_NextReconnectTime = 0;
    LogSystem::Info("Lobby reconnect attempt {0} of {1} to {2}", m_ReconnectAttempts, m_MaxReconnectAttempts,
                    m_ServerAddress);
    OpenConnection();
}

void LobbyLink::TickHeartbeat(std::int64_t now)
{
    if (!m_VersionChecked || !IsConnected())
        return;
    if (now - m_LastReceiveTime > m_HeartbeatTimeout) {
        LogSystem::Warn("Lobby link silent for {0} ms, closing it", now - m_LastReceiveTime);
        CloseSocket();
        OnConnectionLost("heartbeat timed out");
        return;
    }
    // While a role enter is on its way the lobby's session changes its role:
    // a heartbeat then would name the wrong one.  The step's time-out
    // watches the link meanwhile.
    if (m_Step == LoginStep::RoleEnter)
        return;
    if (now - m_LastHeartbeatTime >= m_HeartbeatInterval) {
        m_LastHeartbeatTime = now;
        SendLogged(BuildHeartbeat());
    }
}

void LobbyLink::TickQueueing(std::int64_t now)
{
    if (!m_IsQueueing || !IsConnected())
        return;
    if (now - m_LastQueueQueryTime >= c_QueueQueryInterval) {
        m_LastQueueQueryTime = now;
        SendLogged(BuildQueryQueueingCount());
    }
    if (m_QueueingCount > 0 && !m_FrontendChoosesRole && now - m_LastQueuePromptTime >= c_QueuePromptInterval) {
        m_LastQueuePromptTime = now;
        ShowPrompt(c_QueueingPromptId, MakeArgs(m_QueueingCount));
    }
}

std::int64_t LobbyLink::ReconnectDelay(std::int32_t attempt) const
{
    // attempt 0 is the first retry after a loss: at once.
    if (attempt <= 0)
        return 0;
    std::int64_t delay = m_ReconnectFirstDelay;
    for (std::int32_t i = 1; i < attempt && delay < m_ReconnectMaxDelay; ++i)
        delay *= 2;
    return std::min(delay, m_ReconnectMaxDelay);
}

void LobbyLink::OnConnectionLost(const std::string& reason)
{
    const std::int64_t now = TimeUtility::GetLocalMilliseconds();
    const bool lasted = m_SessionEnteredAt != 0 && now - m_SessionEnteredAt >= m_StableSession;
    m_SessionEnteredAt = 0;
    m_IsConnecting = false;
    m_VersionChecked = false;
    ResetConnectionLogin();
    m_Timeout.Remove(c_RoleEnterTimeoutName);
    if (m_IsWaitStart) {
        LogSystem::Info("Lobby connection closed ({0})", reason);
        FailRequestsInFlight();
        return;
    }
    // Only a session that lasted clears the count: one that the lobby ends
    // soon after letting the role in is one more failed attempt.
    if (lasted)
        m_ReconnectAttempts = 0;
    m_IsLogining = true;
    if (m_HasLoggedOn)
        ShowConnectHint(true);
    std::int64_t delay = ReconnectDelay(m_ReconnectAttempts);
    if (delay > 0 && m_ReconnectJitter > 0) {
        const double cut = std::uniform_real_distribution<double>(0.0, m_ReconnectJitter)(m_JitterRandom);
        delay -= static_cast<std::int64_t>(static_cast<double>(delay) * cut);
    }
    // At least 1 ms: 0 means "no attempt due".
    m_NextReconnectDelay = std::max<std::int64_t>(1, delay);
    m_NextReconnectTime = now + m_NextReconnectDelay;
    LogSystem::Warn("Lobby connection lost ({0}); reconnecting to {1} in {2} ms, attempt {3} of {4}", reason,
                    m_ServerAddress, m_NextReconnectDelay, m_ReconnectAttempts + 1, m_MaxReconnectAttempts);
}

const char* LobbyLink::StepName(LoginStep step)
{
    switch (step) {
    case LoginStep::Version:
        return "version check";
    case LoginStep::Login:
        return "log-in";
    case LoginStep::Queue:
        return "log-in queue";
    case LoginStep::RoleList:
        return "role list";
    case LoginStep::RoleCreate:
        return "role create";
    case LoginStep::RoleEnter:
        return "role enter";
    case LoginStep::None:
        break;
    }
    return "nothing";
}

void LobbyLink::AwaitStep(LoginStep step)
{
    m_Step = step;
    m_StepDeadline = TimeUtility::GetLocalMilliseconds() + m_LoginStepTimeout;
}

void LobbyLink::TickLoginStep(std::int64_t now)
{
    if (m_Step == LoginStep::None || now < m_StepDeadline || !IsConnected())
        return;
    const std::string step = StepName(m_Step);
    LogSystem::Warn("Lobby {0} unanswered after {1} ms, closing the link", step, m_LoginStepTimeout);
    CloseSocket();
    OnConnectionLost(step + " unanswered");
}

void LobbyLink::ShowConnectHint(bool active)
{
    if (m_ConnectHintShown == active)
        return;
    m_ConnectHintShown = active;
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, active);
}

void LobbyLink::StopForCloseCode(const Net::CloseStatus& status)
{
    LogSystem::Error("Lobby closed the connection with code {0} ({1}{2}{3}): not coming back, log-in stopped",
                     static_cast<std::int32_t>(status.m_Code), std::string(LobbyCloseCodes::NameOf(status.m_Code)),
                     status.m_Reason.empty() ? "" : ": ", status.m_Reason);
    StopLogin();
    m_Timeout.Remove(c_LoginTimeoutName);
    ShowConnectHint(false);
    GfxSystem::PublishGfxEvent(GfxTopics::GeLobbyKicked, static_cast<std::int32_t>(status.m_Code), status.m_Reason);
    if (status.m_Code == LobbyCloseCodes::c_KickedByGm)
        GfxSystem::PublishGfxEvent(GfxTopics::GeKickUser);
    else if (status.m_Code == LobbyCloseCodes::c_ShuttingDown)
        GfxSystem::PublishGfxEvent(GfxTopics::GeServerShutdown);
}

void LobbyLink::StopForRefusedCertificate(const Net::CloseStatus& status)
{
    // The error line came first and says why ("handshake: the server's certificate is refused: ...").
    std::string error = LastConnectionError();
    if (error.empty())
        error = status.m_Reason;
    // One line beside the error's own: the link will not try again.
    LogSystem::Error("Lobby at {0}: its certificate was refused and is not tried again, log-in stopped",
                     m_ServerAddress);
    SetLoginStopReason("the lobby could not be reached: " + error + " (not tried again)");
    StopLogin();
    m_Timeout.Remove(c_LoginTimeoutName);
    // The windows learn it as a log-in that timed out, as when the lobby is not reached.
    GfxSystem::PublishGfxEvent(GfxTopics::GeLoginTimeout);
}

void LobbyLink::GiveUpReconnecting()
{
    LogSystem::Error("Lobby unreachable at {0} after {1} attempts, log-in stopped", m_ServerAddress,
                     m_ReconnectAttempts);
    const std::string error = LastConnectionError();
    if (m_HasLoggedOn)
        SetLoginStopReason(
            StringFormat("the lobby could not be reached again after {0} attempts", m_ReconnectAttempts));
    else if (!error.empty())
        SetLoginStopReason(
            StringFormat("the lobby could not be reached: {0} ({1} attempts)", error, m_ReconnectAttempts + 1));
    StopLogin();
    // The windows learn it as a log-in that timed out, once.
    m_Timeout.Remove(c_LoginTimeoutName);
    GfxSystem::PublishGfxEvent(GfxTopics::GeLoginTimeout);
}

void LobbyLink::QuitClient()
{
    try {
        if (IsConnected()) {
            // Only the session that entered the role has one to log out.
            if (m_Guid != 0 && m_RoleInThisSession)
                SendLogged(BuildRoleLogout());
            if (!Account().empty() && m_AccountLoggedIn)
                SendLogged(BuildAccountLogout());
            // The one close that waits (half a second at most): the client
            // may quit next, and the logouts must have gone out first.  The
            // close it reports then is of a connection given up.
            m_Socket.Close();
            CloseSocket();
        }
        StopLogin();
        m_Guid = 0;
        m_EnteredRoleGuid = 0;
    } catch (const std::exception& e) {
        LogSystem::Error("Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void LobbyLink::StopLogin()
{
    m_IsWaitStart = true;
    m_HasLoggedOn = false;
    m_IsLogining = false;
    m_IsQueueing = false;
    m_QueueingCount = 0;
    m_NextReconnectTime = 0;
    m_NextReconnectDelay = 0;
    m_ReconnectAttempts = 0;
    m_SessionEnteredAt = 0;
    m_Timeout.Remove(c_RoleEnterTimeoutName);
    if (m_Socket.HasSocket() || m_IsConnecting)
        CloseSocket();
    m_IsConnecting = false;
    m_VersionChecked = false;
    ResetConnectionLogin();
    // No window waits for an answer that no session will bring, and no
    // re-login runs any more: its hint goes (the next one shows it again).
    FailRequestsInFlight();
    ShowConnectHint(false);
}

void LobbyLink::ConnectIfNotOpen()
{
    if (IsConnected() || m_IsConnecting)
        return;
    LogSystem::Info("ConnectIfNotOpen at time:{0} ServerAddress:{1}", TimeUtility::GetLocalMilliseconds(),
                    m_ServerAddress);
    m_IsQueueing = false;
    m_QueueingCount = 0;
    WorldSystem::Instance().Scenes().SetWaitMatchSceneId(-1);
    m_IsLogining = true;
    OpenConnection();
}

void LobbyLink::OpenConnection()
{
    CloseSocket();
    std::uint64_t connection = m_Socket.NextConnection();
    std::int64_t now = TimeUtility::GetLocalMilliseconds();
    m_VersionChecked = false;
    m_LastHeartbeatTime = now;
    m_LastReceiveTime = now;
    m_IsConnecting = true;
    m_ConnectStartTime = now;
    try {
        auto socket = std::make_shared<Net::WebSocketClient>(m_ServerAddress);
        socket->SetCaFile(m_CaFile);
        socket->OnOpened(
            [this, connection] { QueueSocketEvent(connection, [this, connection] { OnSocketOpened(connection); }); });
        socket->OnError([this, connection](const std::string& error) {
            QueueSocketEvent(connection, [this, connection, error] { OnSocketError(connection, error); });
        });
        socket->OnClosed([this, connection](const Net::CloseStatus& status) {
            QueueSocketEvent(connection, [this, connection, status] { OnSocketClosed(connection, status); });
        });
        socket->OnMessage([this, connection](const std::string& frame) {
            QueueSocketEvent(connection, [this, connection, frame] { OnSocketFrame(connection, frame); });
        });
        socket->OnData([](std::vector<std::uint8_t> data) {
            LogSystem::Warn("Lobby sent a binary frame of {0} bytes, dropped", data.size());
        });
        m_Socket.Install(socket);
        socket->Open();
    } catch (const std::exception& e) {
        LogSystem::Error("Lobby connection to {0} failed: {1}", m_ServerAddress, ExceptionMessage(e));
        CloseSocket();
        OnConnectionLost("open failed");
    }
}

void LobbyLink::CloseSocket()
{
    // Events the old socket still queues carry its number and are dropped.
    m_Socket.CloseAndRetire();
    m_IsConnecting = false;
}

void LobbyLink::Disconnect()
{
    if (!IsConnected())
        return;
    CloseSocket();
    OnConnectionLost("closed by the client");
}

bool LobbyLink::IsConnected() const { return m_Socket.IsOpen(); }

void LobbyLink::QueueSocketEvent(std::uint64_t connection, std::function<void()> event)
{
    if (!m_Queue || !m_Socket.IsCurrent(connection))
        return;
    m_Queue->QueueAction(MyAction<>(std::move(event)));
}

void LobbyLink::OnSocketOpened(std::uint64_t connection)
{
    if (!m_Socket.IsCurrent(connection))
        return;
    m_IsConnecting = false;
    {
        std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
        m_LastConnectionError.clear();
        m_LoginStopReason.clear();
    }
    std::int64_t now = TimeUtility::GetLocalMilliseconds();
    m_LastReceiveTime = now;
    m_LastHeartbeatTime = now;
    LogSystem::Info("Lobby connection open to {0}", m_ServerAddress);
    m_AwaitingVersion = true;
    SendLogged(BuildVersionVerify());
    AwaitStep(LoginStep::Version);
}

void LobbyLink::OnSocketError(std::uint64_t connection, const std::string& error)
{
    if (!m_Socket.IsCurrent(connection))
        return;
    LogSystem::Warn("Lobby connection error: {0}", error);
    std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
    m_LastConnectionError = error;
}

std::string LobbyLink::LastConnectionError() const
{
    std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
    return m_LastConnectionError;
}

void LobbyLink::SetLoginStopReason(std::string reason)
{
    std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
    m_LoginStopReason = std::move(reason);
}

std::string LobbyLink::LoginStopReason() const
{
    std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
    return m_LoginStopReason;
}

std::string LobbyLink::RoleEnterProblem() const
{
    std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
    return m_RoleEnterProblem;
}

void LobbyLink::OnSocketClosed(std::uint64_t connection, const Net::CloseStatus& status)
{
    if (!m_Socket.IsCurrent(connection))
        return;
    // The close came from the lobby's side, from this socket refusing a
    // frame, or from the network.
    const bool opened = !m_IsConnecting;
    CloseSocket();
    const std::string code = std::to_string(status.m_Code);
    switch (status.m_Origin) {
    case Net::CloseOrigin::Peer:
        if (LobbyCloseCodes::ActionOf(status.m_Code) == LobbyCloseAction::StopLogin)
            return StopForCloseCode(status);
        return OnConnectionLost("closed by the lobby with code " + code + ", " +
                                std::string(LobbyCloseCodes::NameOf(status.m_Code)));
    case Net::CloseOrigin::Client:
        return OnConnectionLost("closed by the client with code " + code + ", " + status.m_Reason);
    case Net::CloseOrigin::Lost:
        break;
    }
    if (status.m_CertificateRefused)
        return StopForRefusedCertificate(status);
    if (!opened && !status.m_Reason.empty()) {
        // An attempt that reached no lobby: its reason is the link's last error.
        std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
        if (m_LastConnectionError.empty())
            m_LastConnectionError = status.m_Reason;
    }
    OnConnectionLost((opened ? "dropped without a close: " : "the connection could not be made: ") + status.m_Reason);
}

void LobbyLink::OnSocketFrame(std::uint64_t connection, const std::string& frame)
{
    if (!m_Socket.IsCurrent(connection))
        return;
    m_LastReceiveTime = TimeUtility::GetLocalMilliseconds();
    NoteFrameReceived(frame);
    JsonMessageDispatcher::Instance().HandleNodeMessage(frame);
}

bool LobbyLink::SendMessage(const std::string& text)
{
    std::shared_ptr<Net::WebSocketClient> socket = m_Socket.Current();
    if (!socket || !socket->IsOpen())
        return false;
    try {
        socket->SendText(text);
        if (LogLevel::DebugWritten())
            LogSystem::Debug("SendToLobby {0}", JsonMessageDispatcher::Instance().DescribeFrame(text));
        return true;
    } catch (const std::exception& e) {
        LogSystem::Error("SendMessage throw exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
        return false;
    }
}

void LobbyLink::SendLogged(const JsonMessage& msg)
{
    if (!Send(msg) && !m_LastSendUnwritable)
        LogSystem::Warn("Lobby message {0} not sent: no open connection", msg.m_ID);
}

void LobbyLink::RegisterMsgHandler(JsonMessageID id, const std::type_info* protoType,
                                   JsonMessageHandlerDelegate handler)
{
    JsonMessageDispatcher::Instance().RegisterMessageHandler(static_cast<std::int32_t>(id), protoType,
                                                             std::move(handler));
}

void LobbyLink::SetIpAndChannel(const std::string& ip, const std::string& channel)
{
    LogSystem::Info("SetIpAndChannel DeviceInfo ip : {0}, channel : {1}", ip, channel);
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetDeviceInfo().m_Ip = ip;
    if (!channel.empty())
        client.GetDeviceInfo().m_Channel = channel;
}

void LobbyLink::ShowPrompt(std::int32_t promptId, ObjectArray args)
{
    WorldSystem::Instance().Characters().HighlightPrompt(promptId, args);
}

void LobbyLink::RegisterLoginHandlers()
{
    RegisterMsgHandler(JsonMessageID::VersionVerifyResult, &LobbyLink::HandleVersionVerifyResult,
                       "HandleVersionVerifyResult");
    RegisterMsgHandler(JsonMessageID::AccountLoginResult, &LobbyLink::HandleAccountLoginResult,
                       "HandleAccountLoginResult");
    RegisterMsgHandler<Msg::Msg_LC_QueueingCountResult>(
        JsonMessageID::QueueingCountResult, &LobbyLink::HandleQueueingCountResult, "HandleQueueingCountResult");
    RegisterMsgHandler<Msg::Msg_LC_RoleListResult>(JsonMessageID::RoleListResult, &LobbyLink::HandleRoleListResult,
                                                   "HandleRoleListResult");
    RegisterMsgHandler(JsonMessageID::CreateNicknameResult, &LobbyLink::HandleCreateNicknameResult,
                       "HandleCreateNicknameResult");
    RegisterMsgHandler(JsonMessageID::CreateRoleResult, &LobbyLink::HandleCreateRoleResult, "HandleCreateRoleResult");
    RegisterMsgHandler<Msg::Msg_LC_RoleEnterResult>(JsonMessageID::RoleEnterResult, &LobbyLink::HandleRoleEnterResult,
                                                    "HandleRoleEnterResult");
    RegisterMsgHandler(JsonMessageID::HeartbeatResult, &LobbyLink::HandleHeartbeatResult, "HandleHeartbeatResult");
}

void LobbyLink::SubscribeLoginTopics()
{
    LobbyMessages::Subscribe(
        m_Receipts, LogicTopics::GeSetIpAndChannel,
        [this](const std::string& ip, const std::string& channel) { SetIpAndChannel(ip, channel); });
    LobbyMessages::Subscribe(m_Receipts, LogicTopics::GeDeviceInfo,
                             [this](const std::string& id, const std::string& version, const std::string& system) {
                                 OnDeviceInfo(id, version, system);
                             });
    LobbyMessages::Subscribe(
        m_Receipts, LogicTopics::GeSelectServer,
        [this](const std::string& address, std::int32_t serverId) { OnSelectServer(address, serverId); });
    LobbyMessages::Subscribe(m_Receipts, LogicTopics::GeDirectLogin, [this] { OnDirectLogin(); });
    LobbyMessages::Subscribe(m_Receipts, LogicTopics::GeStopLogin, [this] { OnStopLogin(); });
    LobbyMessages::Subscribe(m_Receipts, LogicTopics::GeCreateNickname, [this] { OnCreateNickname(); });
    LobbyMessages::Subscribe(
        m_Receipts, LogicTopics::GeCreateRole,
        [this](std::int32_t heroId, const std::string& nickname) { OnCreateRole(heroId, nickname); });
    LobbyMessages::Subscribe(m_Receipts, LogicTopics::GeRoleEnter, [this](std::int32_t index) { OnRoleEnter(index); });
    LobbyMessages::Subscribe(
        m_Receipts, LogicTopics::GeDeleteRole,
        [this](std::int32_t heroId, const std::string& nickname) { OnDeleteRole(heroId, nickname); });
}

// ---- the log-in topics

void LobbyLink::OnDeviceInfo(const std::string& deviceUserId, const std::string& clientVersion,
                             const std::string& system)
{
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    DeviceInfo& device = client.GetDeviceInfo();
    device.m_DeviceUserId = deviceUserId;
    device.m_ClientVersion = clientVersion.empty() ? VersionConfigProvider::Instance().GetVersionNum() : clientVersion;
    device.m_System = system;
}

void LobbyLink::OnSelectServer(const std::string& address, std::int32_t logicServerId)
{
    m_ServerAddress = address;
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetAccountInfo().m_LogicServerId = logicServerId;
}

void LobbyLink::OnDirectLogin()
{
    m_IsDirectLogin = true;
    m_IsWaitStart = false;
    SetAccount(Device().m_DeviceUserId);
    if (Account().empty())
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

void LobbyLink::StartLoginTimeout()
{
    m_Timeout.Add(
        c_LoginTimeoutName, c_LoginTimeout,
        [this] {
            LogSystem::Warn("Lobby log-in unanswered after {0} ms, stopped", c_LoginTimeout);
            // No connection is open and the last attempt failed: the lobby
            // was never reached, which says more than a time-out.
            const std::string error = LastConnectionError();
            if (!IsConnected() && !error.empty())
                SetLoginStopReason(StringFormat("the lobby could not be reached: {0} ({1} attempts in {2} s)", error,
                                                m_ReconnectAttempts + 1, c_LoginTimeout / 1000));
            StopLogin();
            GfxSystem::PublishGfxEvent(GfxTopics::GeLoginTimeout);
        },
        TimeUtility::GetLocalMilliseconds());
}

void LobbyLink::OnStopLogin()
{
    m_Timeout.Remove(c_LoginTimeoutName);
    StopLogin();
}

void LobbyLink::SendDirectLogin()
{
    m_AwaitingLogin = true;
    SendLogged(BuildDirectLogin());
    AwaitStep(LoginStep::Login);
}

void LobbyLink::OnCreateNickname() { SendLogged(BuildCreateNickname()); }

void LobbyLink::OnCreateRole(std::int32_t heroId, const std::string& nickname)
{
    if (heroId <= 0) {
        LogSystem::Warn("ge_create_role with hero id {0} dropped", heroId);
        return;
    }
    SendLogged(BuildCreateRole(heroId, nickname));
    // In a log-in, the new role is what the client waits for before it enters.
    if (IsLogining())
        AwaitStep(LoginStep::RoleCreate);
}

void LobbyLink::OnRoleEnter(std::int32_t index)
{
    std::optional<std::uint64_t> guid = AccountRoleGuid(index);
    if (!guid) {
        LogSystem::Warn("ge_role_enter with index {0} outside the account's {1} roles dropped", index,
                        AccountRoleCount());
        return;
    }
    SendRoleEnter(*guid, true);
}

void LobbyLink::OnDeleteRole(std::int32_t heroId, const std::string& nickname)
{
    if (heroId <= 0) {
        LogSystem::Warn("ge_delete_role with hero id {0} dropped", heroId);
        return;
    }
    SendLogged(BuildDeleteRole(heroId, nickname));
}

void LobbyLink::OnRequestRoleList()
{
    if (!m_AccountLoggedIn) {
        LogSystem::Warn("Role list asked for before the account's log-in, dropped");
        return;
    }
    SendLogged(BuildRoleList());
}

void LobbyLink::SendRoleEnter(std::uint64_t roleGuid, bool withTimeout)
{
    m_AwaitingRoleEnter = true;
    m_RequestedRoleGuid = roleGuid;
    SendLogged(BuildRoleEnter(roleGuid));
    AwaitStep(LoginStep::RoleEnter);
    if (!withTimeout)
        return;
    m_Timeout.Add(
        c_RoleEnterTimeoutName, c_RoleEnterTimeout,
        [this] {
            // The step's own watch closes the link in this same tick and says
            // so: one line per close.
            const bool stepCloses = m_Step == LoginStep::RoleEnter && IsConnected() &&
                                    TimeUtility::GetLocalMilliseconds() >= m_StepDeadline;
            if (m_HasLoggedOn) {
                if (stepCloses)
                    return;
                // The silent re-login: a lobby that does not answer is treated as a lost link.
                LogSystem::Warn("Lobby role enter unanswered after {0} ms, closing the link", c_RoleEnterTimeout);
                CloseSocket();
                OnConnectionLost("role enter unanswered");
                return;
            }
            if (!stepCloses)
                LogSystem::Warn("Lobby role enter unanswered after {0} ms", c_RoleEnterTimeout);
            GfxSystem::PublishGfxEvent(GfxTopics::GeRoleenterTimeout);
        },
        TimeUtility::GetLocalMilliseconds());
}

// ---- the log-in results

void LobbyLink::HandleVersionVerifyResult(const JsonMessage& msg)
{
    if (!m_AwaitingVersion) {
        LogSystem::Warn("Version check answer not asked for, dropped");
        return;
    }
    std::optional<std::int64_t> result = IntKey(msg, "m_Result");
    if (!result)
        return;
    m_AwaitingVersion = false;
    m_Step = LoginStep::None;
    if (*result != 0) {
        LogSystem::Error("Lobby refused client version {0} (result {1}); log-in stopped", Device().m_ClientVersion,
                         *result);
        SetLoginStopReason(
            StringFormat("the lobby refused the client's version {0} (result {1})", Device().m_ClientVersion, *result));
        StopLogin();
        return;
    }
    m_VersionChecked = true;
    if (m_IsDirectLogin && !m_IsWaitStart)
        SendDirectLogin();
}

void LobbyLink::HandleAccountLoginResult(const JsonMessage& msg)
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
    m_Step = LoginStep::None;
    if (result == c_LoginSucceed) {
        m_AccountLoggedIn = true;
        if (!account.empty())
            SetAccount(account);
        m_IsQueueing = false;
        m_QueueingCount = 0;
        if (silent) {
            SendRoleEnter(m_EnteredRoleGuid, true);
        } else {
            SendLogged(BuildRoleList());
            AwaitStep(LoginStep::RoleList);
        }
    } else if (result == c_LoginQueueing) {
        AwaitStep(LoginStep::Queue);
        if (!m_IsQueueing) {
            m_IsQueueing = true;
            std::int64_t now = TimeUtility::GetLocalMilliseconds();
            m_LastQueueQueryTime = now;
            m_LastQueuePromptTime = now;
        }
        // A front end that chooses the role shows its own message for it.
        if (!m_FrontendChoosesRole)
            ShowPrompt(c_QueueingPromptId, MakeArgs(m_QueueingCount));
    } else {
        if (result == c_LoginRefused && !m_FrontendChoosesRole)
            ShowPrompt(c_LoginRefusedPromptId, {});
        if (silent) {
            LogSystem::Error("Lobby refused the re-login of role {0} (result {1})", m_EnteredRoleGuid, result);
            SetLoginStopReason(StringFormat("the lobby refused the re-login (result {0})", result));
            StopLogin();
            GfxSystem::PublishGfxEvent(GfxTopics::GeLoginTimeout);
            return;
        }
    }
    if (!silent)
        GfxSystem::PublishGfxEvent(GfxTopics::GeLoginResult, result, account);
}

void LobbyLink::HandleQueueingCountResult(const JsonMessage& msg)
{
    const auto* body = dynamic_cast<const Msg::Msg_LC_QueueingCountResult*>(msg.m_ProtoData.get());
    if (!body) {
        LogSystem::Warn("Queueing count without a body, dropped");
        return;
    }
    m_QueueingCount = body->m_QueueingCount();
    // Each count is an answer: the queue's wait starts again.
    if (m_Step == LoginStep::Queue)
        AwaitStep(LoginStep::Queue);
}

void LobbyLink::HandleRoleListResult(const JsonMessage& msg)
{
    std::optional<std::int64_t> result = IntKey(msg, "m_Result");
    if (!result)
        return;
    if (m_Step == LoginStep::RoleList)
        m_Step = LoginStep::None;
    const bool success = *result == 0;
    if (success) {
        const auto* body = dynamic_cast<const Msg::Msg_LC_RoleListResult*>(msg.m_ProtoData.get());
        ReplaceAccountRoles(body);
        // A front end that chooses the role shows the list instead.
        if (!m_FrontendChoosesRole) {
            if (AccountRoleCount() == 0)
                LogicSystem::PublishLogicEvent(LogicTopics::GeCreateRole, 1, RandomNickname());
            else
                LogicSystem::PublishLogicEvent(LogicTopics::GeRoleEnter, 0);
        }
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeRolelistResult, success);
}

void LobbyLink::HandleCreateNicknameResult(const JsonMessage& msg)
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
    GfxSystem::PublishGfxEvent(GfxTopics::GeNicknameResult, nicknames);
}

void LobbyLink::HandleCreateRoleResult(const JsonMessage& msg)
{
    std::optional<std::int64_t> result = IntKey(msg, "m_Result");
    if (!result)
        return;
    if (m_Step == LoginStep::RoleCreate)
        m_Step = LoginStep::None;
    if (*result != 0) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeCreateheroResult, false);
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
    // The new role is the last of the account's list.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRoleEnter, static_cast<std::int32_t>(AccountRoleCount()) - 1);
}

void LobbyLink::HandleRoleEnterResult(const JsonMessage& msg)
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
    m_Step = LoginStep::None;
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
        // Still entering: the step waits for the retry's answer too.
        AwaitStep(LoginStep::RoleEnter);
        m_StepDeadline += m_RoleEnterRetryDelay;
        m_Timeout.Add(
            c_RoleEnterRetryName, m_RoleEnterRetryDelay, [this, guid] { SendRoleEnter(guid, false); },
            TimeUtility::GetLocalMilliseconds());
        return;
    }
    const auto* body = dynamic_cast<const Msg::Msg_LC_RoleEnterResult*>(msg.m_ProtoData.get());
    // An answer of success without a role to fill is no refusal: say what came.
    std::string problem;
    if (result == c_RoleEnterSucceed && !body)
        problem = msg.m_BodyUndecoded ? "the lobby's role-enter answer had result 0 but its body did not decode"
                                      : "the lobby's role-enter answer had result 0 but no body";
    {
        std::lock_guard<std::mutex> guard(m_ConnectionErrorLock);
        m_RoleEnterProblem = problem;
    }
    if (result != c_RoleEnterSucceed || !body) {
        if (!problem.empty())
            LogSystem::Error("Role enter: {0}; the role is not entered", problem);
        if (silent) {
            LogSystem::Error("Lobby refused to re-enter role {0} (result {1})", m_EnteredRoleGuid, result);
            SetLoginStopReason(problem.empty()
                                   ? StringFormat("the lobby refused to re-enter the role (result {0})", result)
                                   : "the role was not re-entered: " + problem);
            StopLogin();
            GfxSystem::PublishGfxEvent(GfxTopics::GeLoginTimeout);
        } else {
            GfxSystem::PublishGfxEvent(GfxTopics::GeEnterResult, result == c_RoleEnterSucceed ? 2 : result);
        }
        if (body)
            LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGroupInfo);
        return;
    }
    FillCurrentRole(*body);
    m_EnteredRoleGuid = m_Guid;
    m_IsLogining = false;
    m_RoleInThisSession = true;
    m_RoleIn.store(true);
    m_SessionEnteredAt = TimeUtility::GetLocalMilliseconds();
    if (!silent) {
        m_HasLoggedOn = true;
        RoleEnterLog log = CurrentRoleLog();
        GfxSystem::PublishGfxEvent(GfxTopics::GeRoleEnterLog, Device().m_DeviceUserId, LogicServerId(), log.m_Nickname,
                                   m_Guid, log.m_Level, Account());
        GfxSystem::PublishGfxEvent(GfxTopics::GeEnterResult, c_RoleEnterSucceed);
        GfxSystem::PublishGfxEvent(GfxTopics::GeRoleEnterResult);
        if (m_RoleEntersHall)
            LogSystem::Info("Role {0} entered the hall; the scene stays", m_Guid);
        else
            GoToCityScene();
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGroupInfo);
    if (silent) {
        ShowConnectHint(false);
        SettleRequestsAfterReEnter();
    }
}

void LobbyLink::HandleHeartbeatResult(const JsonMessage&)
{
    // Any frame counts as a sign of life (OnSocketFrame notes it); the answer
    // needs nothing more.
}

// ---- the log-in requests

JsonMessage LobbyLink::BuildVersionVerify() const
{
    JsonMessage msg(JsonMessageID::VersionVerify);
    msg.m_JsonData["m_Version"] = Device().m_ClientVersion;
    msg.m_JsonData["m_System"] = Device().m_System;
    return msg;
}

JsonMessage LobbyLink::BuildDirectLogin() const
{
    JsonMessage msg(JsonMessageID::DirectLogin);
    msg.m_JsonData["m_Account"] = Account();
    msg.m_JsonData["m_LoginServerId"] = LogicServerId();
    msg.m_JsonData["m_DeviceId"] = Device().m_DeviceUserId;
    return msg;
}

JsonMessage LobbyLink::BuildRoleList() const
{
    JsonMessage msg(JsonMessageID::RoleList);
    msg.m_JsonData["m_Account"] = Account();
    return msg;
}

JsonMessage LobbyLink::BuildCreateNickname() const
{
    JsonMessage msg(JsonMessageID::CreateNickname);
    msg.m_JsonData["m_Account"] = Account();
    return msg;
}

JsonMessage LobbyLink::BuildCreateRole(std::int32_t heroId, const std::string& nickname) const
{
    JsonMessage msg(JsonMessageID::CreateRole);
    msg.m_JsonData["m_Account"] = Account();
    msg.m_JsonData["m_HeroId"] = heroId;
    msg.m_JsonData["m_Nickname"] = nickname;
    return msg;
}

JsonMessage LobbyLink::BuildRoleEnter(std::uint64_t roleGuid) const
{
    JsonMessage msg(JsonMessageID::RoleEnter);
    msg.m_JsonData["m_Account"] = Account();
    auto body = std::make_unique<Msg::Msg_CL_RoleEnter>();
    body->set_m_Guid(roleGuid);
    msg.m_ProtoData = std::move(body);
    return msg;
}

JsonMessage LobbyLink::BuildDeleteRole(std::int32_t heroId, const std::string& nickname) const
{
    JsonMessage msg(JsonMessageID::DeleteRole);
    msg.m_JsonData["m_Account"] = Account();
    msg.m_JsonData["m_HeroId"] = heroId;
    msg.m_JsonData["m_Nickname"] = nickname;
    return msg;
}

JsonMessage LobbyLink::BuildQueryQueueingCount() const
{
    JsonMessage msg(JsonMessageID::QueryQueueingCount);
    msg.m_JsonData["m_Account"] = Account();
    return msg;
}

JsonMessage LobbyLink::BuildHeartbeat() const
{
    JsonMessage msg(JsonMessageID::Heartbeat);
    // A re-login's session has no role until it enters it again: the lobby
    // would refuse the old role's guid.
    const bool roleAway = m_HasLoggedOn && !m_RoleInThisSession;
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", roleAway ? std::uint64_t{0} : m_Guid);
    return msg;
}

JsonMessage LobbyLink::BuildRoleLogout() const
{
    JsonMessage msg(JsonMessageID::RoleLogout);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    return msg;
}

JsonMessage LobbyLink::BuildAccountLogout() const
{
    JsonMessage msg(JsonMessageID::AccountLogout);
    msg.m_JsonData["m_Account"] = Account();
    return msg;
}

// ---- the player data

// The logic thread is the only writer and reads without the lock.
const std::string& LobbyLink::Account() const { return LobbyClient::Instance().GetAccountInfo().m_Account; }

std::int32_t LobbyLink::LogicServerId() const { return LobbyClient::Instance().GetAccountInfo().m_LogicServerId; }

const DeviceInfo& LobbyLink::Device() const { return LobbyClient::Instance().GetDeviceInfo(); }

const std::string& LobbyLink::DeviceIp() const { return Device().m_Ip; }

const std::string& LobbyLink::ChannelId() const { return Device().m_Channel; }

bool LobbyLink::SendFeatureMessage(const JsonMessage& msg)
{
    if (!m_FeatureRequestTap.IsEmpty())
        m_FeatureRequestTap(msg);
    return Send(msg);
}

bool LobbyLink::Send(const JsonMessage& msg)
{
    try {
        // Not sent and not tracked: a paid receipt it carried waits for the next one.
        auto keepReceipt = [&msg] {
            if (const std::string receipt = ReceiptOf(msg); !receipt.empty())
                RechargeReceipts::GiveBack(receipt);
        };
        std::optional<std::string> written = JsonMessageDispatcher::TryBuildNodeMessage(msg);
        m_LastSendUnwritable = !written;
        if (!written) {
            keepReceipt();
            return false;  // reported failed where it was written
        }
        std::string frame = std::move(*written);
        // Taken back, sent or not: no answer is waited for and none is asked again.
        if (std::optional<JsonMessageID> withdrawn = LobbyRequestKinds::Withdraws(msg.m_ID))
            m_Counts.m_Withdrawn += static_cast<std::int64_t>(
                std::erase_if(m_InFlight, [id = static_cast<std::int32_t>(*withdrawn)](const InFlight& r) {
                    return r.m_Request == id;
                }));
        std::optional<LobbyRequestKind> kind = LobbyRequestKinds::Find(msg.m_ID);
        if (!kind && LobbyRequestKinds::LacksItsRow(msg.m_ID))
            ReportMissingRow(msg.m_ID);
        const bool roleInPlay = m_HasLoggedOn && !m_IsWaitStart;
        auto track = [&](bool sent) {
            ++m_Counts.m_Taken;
            const std::int64_t deadline = kind->m_Wait == LobbyRequestWait::Timed
                                              ? TimeUtility::GetLocalMilliseconds() + m_RequestTimeout
                                              : std::numeric_limits<std::int64_t>::max();
            m_InFlight.push_back(InFlight{msg.m_ID, static_cast<std::int32_t>(kind->m_Answer),
                                          kind->m_Repeat == LobbyRequestRepeat::Resend, sent, deadline,
                                          std::move(frame), ReceiptOf(msg)});
            return true;
        };
        // During a silent re-login the lobby would refuse a request of the
        // role it has not let in yet: a tracked one waits for the role.
        if (kind && roleInPlay && m_IsLogining)
            return track(false);
        const bool sent = SendMessage(frame);
        if (!kind)
            return sent;
        if (sent) {
            ++m_Counts.m_Sent;
            return track(true);
        }
        // The link has fallen and its close is still on the way: the
        // re-login that follows sends it.
        if (roleInPlay)
            return track(false);
        keepReceipt();
        return false;
    } catch (const std::exception& e) {
        LogSystem::Error("LobbyNetworkSystem.SendMessage throw Exception:{0}\n{1}", ExceptionMessage(e),
                         ExceptionStackTrace(e));
        return false;
    }
}

void LobbyLink::ReportMissingRow(std::int32_t request)
{
    // A request with an answer that nothing tracks is lost without a word
    // when the link falls: a fault of this client, caught where it is sent.
    // It still goes, untracked, as before.
    const std::string name(JsonMessageIDName(static_cast<JsonMessageID>(request)));
    LogSystem::Error("Lobby request {0} ({1}) has an answer but no row in LobbyRequestKinds.h; a lost link would "
                     "lose it without a word",
                     request, name);
    assert(!"a lobby request with an answer has no row in LobbyRequestKinds.h");
}

void LobbyLink::ReportRequestFailed(const InFlight& request)
{
    ++m_Counts.m_Failed;
    // A recharge given up carried a paid receipt: that receipt, and only
    // that one, is held again for the next request of its kind rather than
    // lost.  The others on their way still wait for their answers, which
    // finish them.
    if (!request.m_Receipt.empty() && RechargeReceipts::GiveBack(request.m_Receipt))
        LogSystem::Warn("Lobby recharge unanswered; its receipt is held for the next recharge of its kind");
    GfxSystem::PublishGfxEvent(GfxTopics::GeLobbyRequestFailed, request.m_Request);
}

void LobbyLink::TickRequests(std::int64_t now)
{
    for (auto it = m_InFlight.begin(); it != m_InFlight.end();) {
        if (now < it->m_Deadline) {
            ++it;
            continue;
        }
        const InFlight request = std::move(*it);
        it = m_InFlight.erase(it);
        LogSystem::Warn("Lobby request {0} unanswered after {1} ms; reported failed", request.m_Request,
                        m_RequestTimeout);
        ReportRequestFailed(request);
    }
}

void LobbyLink::NoteFrameReceived(const std::string& frame)
{
    if (m_InFlight.empty())
        return;
    // The id in front of the frame, read as the dispatcher reads it; the
    // dispatcher judges the rest.
    const std::optional<std::int32_t> answer = JsonMessageDispatcher::FrameId(frame);
    if (!answer)
        return;
    const std::int32_t id = *answer;
    auto settled = std::find_if(m_InFlight.begin(), m_InFlight.end(),
                                [id](const InFlight& r) { return r.m_Sent && r.m_Answer == id; });
    if (settled == m_InFlight.end())
        return;
    m_InFlight.erase(settled);
    ++m_Counts.m_Answered;
}

void LobbyLink::SettleRequestsAfterReEnter()
{
    std::deque<InFlight> waiting = std::exchange(m_InFlight, {});
    std::size_t lost = 0;
    for (InFlight& request : waiting) {
        // A request the old session may have carried out goes no second time.
        if (request.m_Sent && !request.m_Resend) {
            LogSystem::Warn("Lobby request {0} ({1}) lost with the link; it is not sent again", request.m_Request,
                            std::string(JsonMessageIDName(static_cast<JsonMessageID>(request.m_Request))));
            ReportRequestFailed(request);
            ++lost;
            continue;
        }
        if (!SendMessage(request.m_Frame)) {
            ReportRequestFailed(request);
            continue;
        }
        ++m_Counts.m_Sent;
        if (request.m_Sent)
            ++m_Counts.m_Resent;
        request.m_Sent = true;
        m_InFlight.push_back(std::move(request));
    }
    // The windows take their waits down on the failure; the player hears
    // once, however many went, that what was asked may not have been done
    // (the role enter brought the role as the lobby has it).
    if (lost > 0)
        GfxSystem::PublishGfxEvent(GfxTopics::GeShowDialog, Dict::Get(c_RequestLostText), Dict::Get(c_ConfirmText),
                                   std::any(), std::any(), MyAction<std::int32_t>(), false);
}

void LobbyLink::FailRequestsInFlight()
{
    std::deque<InFlight> lost = std::exchange(m_InFlight, {});
    // The link gives up: every receipt still on its way is held again, those
    // of requests it no longer tracks among them.
    if (RechargeReceipts::GiveBackUnanswered() > 0)
        LogSystem::Warn("Lobby recharge unanswered; its receipt is held for the next recharge of its kind");
    for (const InFlight& request : lost)
        ReportRequestFailed(request);
    if (!lost.empty())
        LogSystem::Warn("Lobby log-in stopped with {0} requests unanswered; reported failed", lost.size());
}

LobbyLink::RequestCounts LobbyLink::Requests() const
{
    RequestCounts counts = m_Counts;
    counts.m_InFlight = static_cast<std::int64_t>(m_InFlight.size());
    return counts;
}

void LobbyLink::SetAccount(const std::string& account)
{
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetAccountInfo().m_Account = account;
}

std::size_t LobbyLink::AccountRoleCount() const { return LobbyClient::Instance().GetAccountInfo().Players.size(); }

std::optional<std::uint64_t> LobbyLink::AccountRoleGuid(std::int32_t index) const
{
    const RoleInfo* role = LobbyClient::Instance().GetAccountInfo().GetPlayer(index);
    if (!role)
        return std::nullopt;
    return role->m_Guid;
}

void LobbyLink::ReplaceAccountRoles(const Msg::Msg_LC_RoleListResult* body)
{
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    if (body)
        client.GetAccountInfo().LoadRoleList(*body);
    else
        client.GetAccountInfo().Players.clear();
}

void LobbyLink::AppendAccountRole(const nlohmann::json& user)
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

void LobbyLink::FillCurrentRole(const Msg::Msg_LC_RoleEnterResult& body) { LobbyClient::Instance().EnterRole(body); }

LobbyLink::RoleEnterLog LobbyLink::CurrentRoleLog() const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return {};
    return RoleEnterLog{role->m_Nickname, role->m_Level};
}

void LobbyLink::GoToCityScene()
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    const int city = role ? role->m_CitySceneId : 0;
    if (city <= 0) {
        LogSystem::Warn("Role {0} entered without a city scene; the scene stays", m_Guid);
        return;
    }
    if (!WorldSystem::Instance().Scenes().ChangeScene(city))
        LogSystem::Error("Role {0} entered but its city scene {1} could not be entered", m_Guid, city);
}
