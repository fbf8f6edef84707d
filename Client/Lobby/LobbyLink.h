#pragma once
// The link to the lobby server: one WebSocket text connection, the log-in
// flow (version check, account log-in, queueing, role list, role creation
// and role enter), the heartbeat that notices a dead link, the silent
// re-login after a lost connection, the named time-outs, and the dispatch of
// the frames received to the result handlers the families register.
//
// Everything runs on the logic thread except the socket callbacks, which
// only re-queue their event (with the connection's number) onto the logic
// thread's action queue; an event of an older connection is dropped there.
// The account and the device are the player data's (LobbyClient): the link
// reads them there and writes them under its write lock.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyTimeout.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Net/SocketSlot.h"

struct DeviceInfo;
class IActionQueue;
namespace MerrowgateMessage {
class Msg_LC_RoleEnterResult;
class Msg_LC_RoleListResult;
}

class LobbyLink {
public:
    LobbyLink() = default;
    ~LobbyLink();
    LobbyLink(const LobbyLink&) = delete;
    LobbyLink& operator=(const LobbyLink&) = delete;

    // Named time-outs of the log-in.
    static constexpr const char* c_LoginTimeoutName = "Login";
    static constexpr const char* c_RoleEnterTimeoutName = "RoleEnter";
    static constexpr std::int64_t c_LoginTimeout = 30000;
    static constexpr std::int64_t c_RoleEnterTimeout = 20000;
    // After a role-enter answer "wait" the request goes again this much later.
    static constexpr std::int64_t c_RoleEnterRetryDelay = 2000;
    // While queueing: the queue query, and the prompt with the count.
    static constexpr std::int64_t c_QueueQueryInterval = 5000;
    static constexpr std::int64_t c_QueuePromptInterval = 1000;
    static constexpr std::int32_t c_QueueingPromptId = 29;
    static constexpr std::int32_t c_LoginRefusedPromptId = 20;
    // Heartbeat: one request every interval once the version check passed;
    // a link silent (no frame at all) for the time-out counts as lost.
    // Mobile links stall for seconds in lifts and hand-overs: three missed
    // answers, not one.
    static constexpr std::int64_t c_HeartbeatInterval = 10000;
    static constexpr std::int64_t c_HeartbeatTimeout = 30000;
    // An open that has not completed by then is abandoned and counts as a
    // failed attempt.
    static constexpr std::int64_t c_ConnectTimeout = 10000;
    // Reconnection after a lost link: the first attempt at once, then a
    // back-off doubling from the first delay to the cap; after the last
    // attempt the client gives up and returns to waiting for a start.
    static constexpr std::int64_t c_ReconnectFirstDelay = 1000;
    static constexpr std::int64_t c_ReconnectMaxDelay = 30000;
    static constexpr std::int32_t c_MaxReconnectAttempts = 10;

    // Takes the logic thread's queue, initialises the dispatcher, registers
    // the log-in handlers and subscribes the log-in topics on a fresh set of
    // receipts.
    void Init(IActionQueue& queue);
    // The time-outs, the connection attempts, the heartbeat and the queue query.
    void Tick();
    // Logs the role and the account out, then stops the log-in.
    void QuitClient();
    // Drops the connection and every log-in state; back to how Init leaves it
    // (the handlers and subscriptions stay).
    void Reset();
    void ResetLoginFlags();

    // Opens a new connection to the lobby address unless one is open.
    void ConnectIfNotOpen();
    // Closes an open connection; the close handling follows.
    void Disconnect();
    bool IsConnected() const;
    // A connection is being opened (not open yet).
    bool IsConnecting() const { return m_IsConnecting; }
    bool IsLogining() const { return m_IsLogining; }
    bool HasLoggedOn() const { return m_HasLoggedOn; }
    // Waiting for a log-in to be started ("ge_direct_login"); nothing connects.
    bool IsWaitStart() const { return m_IsWaitStart; }
    bool IsQueueing() const { return m_IsQueueing; }
    std::int32_t QueueingCount() const { return m_QueueingCount; }
    // The guid of the role entered; 0 before any role.  Requests carry it.
    std::uint64_t Guid() const { return m_Guid; }
    // The account and the lobby's logic server, as the player data keeps them.
    const std::string& Account() const;
    std::int32_t LogicServerId() const;
    const std::string& ServerAddress() const { return m_ServerAddress; }
    // Reconnection attempts made since the link was lost (0 while it is up).
    std::int32_t ReconnectAttempts() const { return m_ReconnectAttempts; }
    // Connections opened since Init, for tests of the re-login.
    std::uint64_t ConnectionCount() const { return m_Socket.Connection(); }

    // Sends one text frame; false (and nothing else) without an open socket.
    bool SendMessage(const std::string& text);
    // Sends a request, with a warning line when no connection is open.
    void SendLogged(const JsonMessage& msg);
    // Sets the body class and handler of a result id (see the dispatcher).
    void RegisterMsgHandler(JsonMessageID id, const std::type_info* protoType, JsonMessageHandlerDelegate handler);
    // The logic thread's queue (null before Init).
    IActionQueue* Queue() const { return m_Queue; }

    // Hands a family request to the connection (and the tap); dropped in
    // silence without one, as the windows expect no answer then.
    void SendFeatureMessage(const JsonMessage& msg);
    // Sees every feature-family request as it goes to the socket (tests).
    void SetFeatureRequestTap(MyAction<const JsonMessage&> tap) { m_FeatureRequestTap = std::move(tap); }

    // "ge_set_ip_and_channel" (group "client").
    void SetIpAndChannel(const std::string& ip, const std::string& channel);
    const std::string& DeviceIp() const;
    const std::string& ChannelId() const;

    // The log-in topics of group "lobby" (logic channel).
    void OnDeviceInfo(const std::string& deviceUserId, const std::string& clientVersion, const std::string& system);
    void OnSelectServer(const std::string& address, std::int32_t logicServerId);
    void OnDirectLogin();
    void OnStopLogin();
    void OnCreateNickname();
    void OnCreateRole(std::int32_t heroId, const std::string& nickname);
    void OnRoleEnter(std::int32_t index);
    void OnDeleteRole(std::int32_t heroId, const std::string& nickname);

    // The log-in requests as frames (no socket needed).
    JsonMessage BuildVersionVerify() const;
    JsonMessage BuildDirectLogin() const;
    JsonMessage BuildRoleList() const;
    JsonMessage BuildCreateNickname() const;
    JsonMessage BuildCreateRole(std::int32_t heroId, const std::string& nickname) const;
    JsonMessage BuildRoleEnter(std::uint64_t roleGuid) const;
    JsonMessage BuildDeleteRole(std::int32_t heroId, const std::string& nickname) const;
    JsonMessage BuildQueryQueueingCount() const;
    JsonMessage BuildHeartbeat() const;
    JsonMessage BuildRoleLogout() const;
    JsonMessage BuildAccountLogout() const;

    // The log-in results.
    void HandleVersionVerifyResult(const JsonMessage& msg);
    void HandleAccountLoginResult(const JsonMessage& msg);
    void HandleQueueingCountResult(const JsonMessage& msg);
    void HandleRoleListResult(const JsonMessage& msg);
    void HandleCreateNicknameResult(const JsonMessage& msg);
    void HandleCreateRoleResult(const JsonMessage& msg);
    void HandleRoleEnterResult(const JsonMessage& msg);
    void HandleHeartbeatResult(const JsonMessage& msg);

    // Tuning, for tests and tools.
    void SetHeartbeat(std::int64_t intervalMs, std::int64_t timeoutMs);
    void SetReconnect(std::int64_t firstDelayMs, std::int64_t maxDelayMs, std::int32_t maxAttempts);
    void SetRoleEnterRetryDelay(std::int64_t ms) { m_RoleEnterRetryDelay = ms; }
    // A wss:// lobby's certificate chains to this CA file (a private lobby's); empty: the system's store.
    void SetCaFile(const std::string& path) { m_CaFile = path; }

private:
    template <class Body>
    void RegisterMsgHandler(JsonMessageID id, void (LobbyLink::*method)(const JsonMessage&), const char* name)
    {
        RegisterMsgHandler(id, &typeid(Body), JsonMessageHandlerDelegate::Bind(this, method, name));
    }
    void RegisterMsgHandler(JsonMessageID id, void (LobbyLink::*method)(const JsonMessage&), const char* name)
    {
        RegisterMsgHandler(id, nullptr, JsonMessageHandlerDelegate::Bind(this, method, name));
    }
    void RegisterLoginHandlers();
    void SubscribeLoginTopics();
    void ResetConnectionLogin();
    void OpenConnection();
    void CloseSocket();
    void StartLoginTimeout();
    void StopLogin();
    void SendDirectLogin();
    void SendRoleEnter(std::uint64_t roleGuid, bool withTimeout);
    void TickConnection(std::int64_t now);
    void TickHeartbeat(std::int64_t now);
    void TickQueueing(std::int64_t now);
    void OnConnectionLost(const char* reason);
    void GiveUpReconnecting();
    std::int64_t ReconnectDelay(std::int32_t attempt) const;
    void ShowPrompt(std::int32_t promptId, ObjectArray args);
    // The account's roles and the current role, in the player data.
    struct RoleEnterLog {
        std::string m_Nickname;
        std::int32_t m_Level = 0;
    };
    void SetAccount(const std::string& account);
    const DeviceInfo& Device() const;
    std::size_t AccountRoleCount() const;
    std::optional<std::uint64_t> AccountRoleGuid(std::int32_t index) const;
    void ReplaceAccountRoles(const MerrowgateMessage::Msg_LC_RoleListResult* body);
    void AppendAccountRole(const nlohmann::json& user);
    void FillCurrentRole(const MerrowgateMessage::Msg_LC_RoleEnterResult& body);
    RoleEnterLog CurrentRoleLog() const;
    void GoToCityScene();

    // Socket callbacks (I/O thread) and their logic-thread halves.
    void QueueSocketEvent(std::uint64_t connection, std::function<void()> event);
    void OnSocketOpened(std::uint64_t connection);
    void OnSocketClosed(std::uint64_t connection);
    void OnSocketError(std::uint64_t connection, const std::string& error);
    void OnSocketFrame(std::uint64_t connection, const std::string& frame);

    IActionQueue* m_Queue = nullptr;
    Net::SocketSlot m_Socket;
    ScopedReceipts m_Receipts;
    LobbyTimeout m_Timeout;
    MyAction<const JsonMessage&> m_FeatureRequestTap;

    std::uint64_t m_Guid = 0;
    std::uint64_t m_EnteredRoleGuid = 0;    // the role to re-enter after a lost link
    std::uint64_t m_RequestedRoleGuid = 0;  // of the last role-enter request
    std::string m_ServerAddress;
    std::string m_CaFile;

    bool m_IsWaitStart = true;
    bool m_IsDirectLogin = false;
    bool m_IsLogining = false;
    bool m_HasLoggedOn = false;
    bool m_IsRelogin = false;       // the current log-in restores a lost link
    bool m_VersionChecked = false;  // of the current connection
    bool m_IsConnecting = false;
    std::int64_t m_ConnectStartTime = 0;
    // Answers the client waits for; one that comes unasked is dropped, so a
    // stray frame cannot end or redirect a session.
    bool m_AwaitingVersion = false;
    bool m_AwaitingLogin = false;
    bool m_AwaitingRoleEnter = false;
    bool m_AccountLoggedIn = false;  // the current connection's log-in was accepted

    bool m_IsQueueing = false;
    std::int32_t m_QueueingCount = 0;
    std::int64_t m_LastQueueQueryTime = 0;
    std::int64_t m_LastQueuePromptTime = 0;

    std::int64_t m_LastHeartbeatTime = 0;
    std::int64_t m_LastReceiveTime = 0;
    std::int64_t m_HeartbeatInterval = c_HeartbeatInterval;
    std::int64_t m_HeartbeatTimeout = c_HeartbeatTimeout;

    std::int32_t m_ReconnectAttempts = 0;
    std::int64_t m_NextReconnectTime = 0;
    std::int64_t m_ReconnectFirstDelay = c_ReconnectFirstDelay;
    std::int64_t m_ReconnectMaxDelay = c_ReconnectMaxDelay;
    std::int32_t m_MaxReconnectAttempts = c_MaxReconnectAttempts;
    std::int64_t m_RoleEnterRetryDelay = c_RoleEnterRetryDelay;
};
