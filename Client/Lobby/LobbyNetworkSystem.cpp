#include "Client/Lobby/LobbyNetworkSystem.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Net/WebSocketClient.h"

LobbyNetworkSystem& LobbyNetworkSystem::Instance()
{
    static LobbyNetworkSystem s_Instance;
    return s_Instance;
}

LobbyNetworkSystem::LobbyNetworkSystem() = default;

LobbyNetworkSystem::~LobbyNetworkSystem()
{
    // The socket's callbacks name this object: end them before it goes.
    CloseSocket();
}

bool JsonMessageDispatcher::SendMessage(const JsonMessage& msg)
{
    return LobbyNetworkSystem::Instance().SendMessage(BuildNodeMessage(msg));
}

void LobbyNetworkSystem::Init(IActionQueue& queue)
{
    m_Queue = &queue;
    JsonMessageDispatcher& dispatcher = JsonMessageDispatcher::Instance();
    dispatcher.Init();
    dispatcher.SetLogFrameText(GlobalVariables::Instance().IsDebug());
    // A second Init (tests) subscribes afresh instead of twice.
    m_Receipts.Clear();
    LobbyMessageInit();
    // The feature families, after the core.
    FriendMessageInit();
    GroupMessageInit();
    PartnerMessageInit();
    ActivityMessageInit();
    CorpsMessageInit();
    RankMessageInit();
    ResetLoginFlags();
}

void LobbyNetworkSystem::ResetLoginFlags()
{
    m_IsWaitStart = true;
    m_IsDirectLogin = false;
    m_IsLogining = false;
    m_HasLoggedOn = false;
    m_VersionChecked = false;
    m_IsConnecting = false;
    m_IsQueueing = false;
    m_QueueingCount = 0;
    m_ReconnectAttempts = 0;
    m_NextReconnectTime = 0;
    ResetConnectionLogin();
    m_Timeout.Clear();
}

void LobbyNetworkSystem::ResetConnectionLogin()
{
    m_AwaitingVersion = false;
    m_AwaitingLogin = false;
    m_AwaitingRoleEnter = false;
    m_AccountLoggedIn = false;
}

void LobbyNetworkSystem::Reset()
{
    CloseSocket();
    ResetLoginFlags();
    m_Guid = 0;
    m_EnteredRoleGuid = 0;
    m_Account.clear();
    m_ServerAddress.clear();
    m_LogicServerId = 0;
}

void LobbyNetworkSystem::SetHeartbeat(std::int64_t intervalMs, std::int64_t timeoutMs)
{
    m_HeartbeatInterval = std::max<std::int64_t>(1, intervalMs);
    m_HeartbeatTimeout = std::max<std::int64_t>(1, timeoutMs);
}

void LobbyNetworkSystem::SetReconnect(std::int64_t firstDelayMs, std::int64_t maxDelayMs, std::int32_t maxAttempts)
{
    m_ReconnectFirstDelay = std::max<std::int64_t>(0, firstDelayMs);
    m_ReconnectMaxDelay = std::max(m_ReconnectFirstDelay, maxDelayMs);
    m_MaxReconnectAttempts = std::max(1, maxAttempts);
}

void LobbyNetworkSystem::Tick()
{
    try {
        std::int64_t now = TimeUtility::GetLocalMilliseconds();
        m_Timeout.Tick(now);
        TickConnection(now);
        TickHeartbeat(now);
        TickQueueing(now);
    } catch (const std::exception& e) {
        LogSystem::Error("Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void LobbyNetworkSystem::TickConnection(std::int64_t now)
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

void LobbyNetworkSystem::TickHeartbeat(std::int64_t now)
{
    if (!m_VersionChecked || !IsConnected())
        return;
    if (now - m_LastReceiveTime > m_HeartbeatTimeout) {
        LogSystem::Warn("Lobby link silent for {0} ms, closing it", now - m_LastReceiveTime);
        CloseSocket();
        OnConnectionLost("heartbeat timed out");
        return;
    }
    if (now - m_LastHeartbeatTime >= m_HeartbeatInterval) {
        m_LastHeartbeatTime = now;
        SendLogged(BuildHeartbeat());
    }
}

void LobbyNetworkSystem::TickQueueing(std::int64_t now)
{
    if (!m_IsQueueing || !IsConnected())
        return;
    if (now - m_LastQueueQueryTime >= c_QueueQueryInterval) {
        m_LastQueueQueryTime = now;
        SendLogged(BuildQueryQueueingCount());
    }
    if (m_QueueingCount > 0 && now - m_LastQueuePromptTime >= c_QueuePromptInterval) {
        m_LastQueuePromptTime = now;
        ShowPrompt(c_QueueingPromptId, MakeArgs(m_QueueingCount));
    }
}

std::int64_t LobbyNetworkSystem::ReconnectDelay(std::int32_t attempt) const
{
    // attempt 0 is the first retry after a loss: at once.
    if (attempt <= 0)
        return 0;
    std::int64_t delay = m_ReconnectFirstDelay;
    for (std::int32_t i = 1; i < attempt && delay < m_ReconnectMaxDelay; ++i)
        delay *= 2;
    return std::min(delay, m_ReconnectMaxDelay);
}

void LobbyNetworkSystem::OnConnectionLost(const char* reason)
{
    m_IsConnecting = false;
    m_VersionChecked = false;
    ResetConnectionLogin();
    m_Timeout.Remove(c_RoleEnterTimeoutName);
    if (m_IsWaitStart) {
        LogSystem::Info("Lobby connection closed ({0})", reason);
        return;
    }
    m_IsLogining = true;
    // At least 1 ms: 0 means "no attempt due".
    m_NextReconnectTime =
        TimeUtility::GetLocalMilliseconds() + std::max<std::int64_t>(1, ReconnectDelay(m_ReconnectAttempts));
    LogSystem::Warn("Lobby connection lost ({0}); reconnecting to {1} after {2} attempts", reason, m_ServerAddress,
                    m_ReconnectAttempts);
}

void LobbyNetworkSystem::GiveUpReconnecting()
{
    LogSystem::Error("Lobby unreachable at {0} after {1} attempts, log-in stopped", m_ServerAddress,
                     m_ReconnectAttempts);
    StopLogin();
    // The windows learn it as a log-in that timed out, once.
    m_Timeout.Remove(c_LoginTimeoutName);
    PublishLoginEvent("ge_login_timeout", {});
}

void LobbyNetworkSystem::QuitClient()
{
    try {
        if (IsConnected()) {
            if (m_Guid != 0)
                SendLogged(BuildRoleLogout());
            if (!m_Account.empty() && m_AccountLoggedIn)
                SendLogged(BuildAccountLogout());
        }
        StopLogin();
        m_Guid = 0;
        m_EnteredRoleGuid = 0;
    } catch (const std::exception& e) {
        LogSystem::Error("Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void LobbyNetworkSystem::StopLogin()
{
    m_IsWaitStart = true;
    m_HasLoggedOn = false;
    m_IsLogining = false;
    m_IsQueueing = false;
    m_QueueingCount = 0;
    m_NextReconnectTime = 0;
    m_ReconnectAttempts = 0;
    m_Timeout.Remove(c_RoleEnterTimeoutName);
    if (m_Websocket || m_IsConnecting)
        CloseSocket();
    m_IsConnecting = false;
    m_VersionChecked = false;
    ResetConnectionLogin();
}

void LobbyNetworkSystem::ConnectIfNotOpen()
{
    if (IsConnected() || m_IsConnecting)
        return;
    LogSystem::Info("ConnectIfNotOpen at time:{0} ServerAddress:{1}", TimeUtility::GetLocalMilliseconds(),
                    m_ServerAddress);
    m_IsQueueing = false;
    m_QueueingCount = 0;
    WorldSystem::Instance().SetWaitMatchSceneId(-1);
    m_IsLogining = true;
    OpenConnection();
}

void LobbyNetworkSystem::OpenConnection()
{
    CloseSocket();
    std::uint64_t connection = m_Connection.fetch_add(1) + 1;
    std::int64_t now = TimeUtility::GetLocalMilliseconds();
    m_VersionChecked = false;
    m_LastHeartbeatTime = now;
    m_LastReceiveTime = now;
    m_IsConnecting = true;
    m_ConnectStartTime = now;
    try {
        auto socket = std::make_shared<Net::WebSocketClient>(m_ServerAddress);
        socket->OnOpened(
            [this, connection] { QueueSocketEvent(connection, [this, connection] { OnSocketOpened(connection); }); });
        socket->OnError([this, connection](const std::string& error) {
            QueueSocketEvent(connection, [this, connection, error] { OnSocketError(connection, error); });
        });
        socket->OnClosed(
            [this, connection] { QueueSocketEvent(connection, [this, connection] { OnSocketClosed(connection); }); });
        socket->OnMessage([this, connection](const std::string& frame) {
            QueueSocketEvent(connection, [this, connection, frame] { OnSocketFrame(connection, frame); });
        });
        socket->OnData([](std::vector<std::uint8_t> data) {
            LogSystem::Warn("Lobby sent a binary frame of {0} bytes, dropped", data.size());
        });
        {
            std::lock_guard<std::mutex> guard(m_SocketLock);
            m_Websocket = socket;
        }
        socket->Open();
    } catch (const std::exception& e) {
        LogSystem::Error("Lobby connection to {0} failed: {1}", m_ServerAddress, ExceptionMessage(e));
        CloseSocket();
        OnConnectionLost("open failed");
    }
}

void LobbyNetworkSystem::CloseSocket()
{
    std::shared_ptr<Net::WebSocketClient> socket;
    {
        std::lock_guard<std::mutex> guard(m_SocketLock);
        socket.swap(m_Websocket);
    }
    // Events the old socket still queues carry its number and are dropped.
    m_Connection.fetch_add(1);
    m_IsConnecting = false;
    // Outside the lock: the close waits for the socket thread.
    if (socket)
        socket->Close();
}

void LobbyNetworkSystem::Disconnect()
{
    if (!IsConnected())
        return;
    CloseSocket();
    OnConnectionLost("closed by the client");
}

bool LobbyNetworkSystem::IsConnected() const
{
    std::lock_guard<std::mutex> guard(m_SocketLock);
    return m_Websocket && m_Websocket->IsOpen();
}

void LobbyNetworkSystem::QueueSocketEvent(std::uint64_t connection, std::function<void()> event)
{
    if (!m_Queue || connection != m_Connection.load())
        return;
    m_Queue->QueueAction(MyAction<>(std::move(event)));
}

void LobbyNetworkSystem::OnSocketOpened(std::uint64_t connection)
{
    if (connection != m_Connection.load())
        return;
    m_IsConnecting = false;
    std::int64_t now = TimeUtility::GetLocalMilliseconds();
    m_LastReceiveTime = now;
    m_LastHeartbeatTime = now;
    LogSystem::Info("Lobby connection open to {0}", m_ServerAddress);
    m_AwaitingVersion = true;
    SendLogged(BuildVersionVerify());
}

void LobbyNetworkSystem::OnSocketError(std::uint64_t connection, const std::string& error)
{
    if (connection != m_Connection.load())
        return;
    LogSystem::Warn("Lobby connection error: {0}", error);
}

void LobbyNetworkSystem::OnSocketClosed(std::uint64_t connection)
{
    if (connection != m_Connection.load())
        return;
    // The close came from the lobby's side (or the network).
    CloseSocket();
    OnConnectionLost("closed by the lobby");
}

void LobbyNetworkSystem::OnSocketFrame(std::uint64_t connection, const std::string& frame)
{
    if (connection != m_Connection.load())
        return;
    m_LastReceiveTime = TimeUtility::GetLocalMilliseconds();
    JsonMessageDispatcher::Instance().HandleNodeMessage(frame);
}

bool LobbyNetworkSystem::SendMessage(const std::string& text)
{
    std::shared_ptr<Net::WebSocketClient> socket;
    {
        std::lock_guard<std::mutex> guard(m_SocketLock);
        socket = m_Websocket;
    }
    if (!socket || !socket->IsOpen())
        return false;
    try {
        socket->SendText(text);
        LogSystem::Debug("SendToLobby {0}", JsonMessageDispatcher::Instance().DescribeFrame(text));
        return true;
    } catch (const std::exception& e) {
        LogSystem::Error("SendMessage throw exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
        return false;
    }
}

void LobbyNetworkSystem::SendLogged(const JsonMessage& msg)
{
    if (!JsonMessageDispatcher::SendMessage(msg))
        LogSystem::Warn("Lobby message {0} not sent: no open connection", msg.m_ID);
}

void LobbyNetworkSystem::RegisterMsgHandler(JsonMessageID id, const std::type_info* protoType,
                                            JsonMessageHandlerDelegate handler)
{
    JsonMessageDispatcher::Instance().RegisterMessageHandler(static_cast<std::int32_t>(id), protoType,
                                                             std::move(handler));
}

void LobbyNetworkSystem::SetIpAndChannel(const std::string& ip, const std::string& channel)
{
    LogSystem::Info("SetIpAndChannel DeviceInfo ip : {0}, channel : {1}", ip, channel);
    m_DeviceIp = ip;
    if (!channel.empty())
        m_ChannelId = channel;
    LobbyClient& client = LobbyClient::Instance();
    auto lock = client.LockForWrite();
    client.GetDeviceInfo().m_Ip = m_DeviceIp;
    client.GetDeviceInfo().m_Channel = m_ChannelId;
}

void LobbyNetworkSystem::PublishLoginEvent(const std::string& name, ObjectArray args)
{
    GfxSystem::PublishGfxEvent(name, "lobby", std::move(args));
}

void LobbyNetworkSystem::ShowPrompt(std::int32_t promptId, ObjectArray args)
{
    WorldSystem::Instance().HighlightPrompt(promptId, args);
}

// ---- what the world sends

JsonMessage LobbyNetworkSystem::BuildUpdatePosition(float x, float z, float faceDir) const
{
    JsonMessage msg(JsonMessageID::UpdatePosition);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_UpdatePosition>();
    body->set_m_X(x);
    body->set_m_Z(z);
    body->set_m_FaceDir(faceDir);
    msg.m_ProtoData = std::move(body);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildChangeCityScene(int sceneId) const
{
    JsonMessage msg(JsonMessageID::ChangeCityScene);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_ChangeCityScene>();
    body->set_m_SceneId(sceneId);
    msg.m_ProtoData = std::move(body);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildQuitRoom(bool isQuitRoom) const
{
    JsonMessage msg(JsonMessageID::QuitRoom);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_QuitRoom>();
    body->set_m_IsQuitRoom(isQuitRoom);
    msg.m_ProtoData = std::move(body);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildStageClear(const MerrowgateMessage::Msg_CL_StageClear& stageClear) const
{
    JsonMessage msg(JsonMessageID::StageClear);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    msg.m_ProtoData = std::make_unique<MerrowgateMessage::Msg_CL_StageClear>(stageClear);
    return msg;
}

JsonMessage LobbyNetworkSystem::BuildRequestUserPosition(unsigned long long guid) const
{
    JsonMessage msg(JsonMessageID::RequestUserPosition);
    JsonDataExtensions::Set(msg.m_JsonData, "m_Guid", m_Guid);
    auto body = std::make_unique<MerrowgateMessage::Msg_CL_RequestUserPosition>();
    body->set_m_User(guid);
    msg.m_ProtoData = std::move(body);
    return msg;
}

void LobbyNetworkSystem::SendUpdatePosition(float x, float z, float faceDir)
{
    // Sent often while the player walks: a closed link is not worth a line each time.
    if (m_Guid != 0)
        JsonMessageDispatcher::SendMessage(BuildUpdatePosition(x, z, faceDir));
}

void LobbyNetworkSystem::QuitRoom(bool isQuitRoom)
{
    if (m_Guid != 0)
        SendLogged(BuildQuitRoom(isQuitRoom));
}

void LobbyNetworkSystem::SendStageClear(const MerrowgateMessage::Msg_CL_StageClear& msg)
{
    SendLogged(BuildStageClear(msg));
}

void LobbyNetworkSystem::RequestUserPosition(unsigned long long guid) { SendLogged(BuildRequestUserPosition(guid)); }

bool LobbyNetworkSystem::IsReadyForCityUsers() const { return IsConnected() && !m_IsLogining; }

// ---- what the world asks of the current role

void LobbyNetworkSystem::ChangeCityScene(int sceneId)
{
    LobbyClient& client = LobbyClient::Instance();
    if (RoleInfo* role = client.CurrentRole()) {
        auto lock = client.LockForWrite();
        role->m_CitySceneId = sceneId;
    }
    SendLogged(BuildChangeCityScene(sceneId));
}

int LobbyNetworkSystem::CitySceneId() const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    return role ? role->m_CitySceneId : 0;
}

void LobbyNetworkSystem::SetRoleWaitMatchSceneId(int sceneId)
{
    LobbyClient& client = LobbyClient::Instance();
    if (RoleInfo* role = client.CurrentRole()) {
        auto lock = client.LockForWrite();
        role->m_WaitMatchSceneId = sceneId;
    }
}

bool LobbyNetworkSystem::GetBattleRobotsByIndex(int index, LobbyBattleRobot& robot) const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    const RobotInfo* info = role ? role->GetBattleRobotsByIndex(index) : nullptr;
    if (!info)
        return false;
    robot = LobbyBattleRobot{};
    robot.RobotId = info->robotId;
    robot.Guid = info->guId;
    for (const std::unique_ptr<RobotEquipInfo>& equip : info->equips) {
        if (!equip)
            continue;
        const EquipConfig* row = equip->equipConfig();
        robot.Equips.push_back(LobbyBattleRobot::Equip{equip->ItemId(), equip->GetLevel(), equip->slot,
                                                       equip->ItemGuid(), row ? row->m_EquipId : 0});
    }
    return true;
}

bool LobbyNetworkSystem::HasCurrentRole() const { return LobbyClient::Instance().CurrentRole() != nullptr; }

bool LobbyNetworkSystem::GetCurrentRole(LobbyRoleInfo& info) const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return false;
    info.Guid = role->m_Guid;
    info.NickName = role->m_Nickname;
    info.MatchKey = role->m_MatchKey;
    info.BattleRobotSlotCount = RoleInfo::GetBattleRobotsSlotMaxCount();
    return true;
}

bool LobbyNetworkSystem::CompletedMissionProgress(int missionId, std::string& progress) const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    const MissionInfo* mission = role ? role->GetMissionStateInfo()->CompletedMissions.Find(missionId) : nullptr;
    if (!mission)
        return false;
    progress = mission->Progress;
    return true;
}

void LobbyNetworkSystem::FightingScoreChanged(float score, int characterId)
{
    LobbyClient& client = LobbyClient::Instance();
    if (RoleInfo* role = client.CurrentRole()) {
        bool changed = false;
        {
            auto lock = client.LockForWrite();
            changed = role->FightingScoreChangeCB(score, characterId);
        }
        if (changed)
            UpdateFightingScore(score);
    }
}
