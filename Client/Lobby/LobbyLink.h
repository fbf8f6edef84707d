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

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <typeinfo>

#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/LobbyTimeout.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Net/SocketSlot.h"

struct DeviceInfo;
class IActionQueue;
namespace Net {
struct CloseStatus;
}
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

    // A tracked request unanswered this long after it was made is reported
    // failed ("ge_lobby_request_failed"), like one the link lost.
    static constexpr std::int64_t c_RequestTimeout = 30000;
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
    // Heartbeat: one request every interval once the version check passed
    // (none while a role enter is on its way); a link silent (no frame at
    // all) for the time-out counts as lost.
    // Mobile links stall for seconds in lifts and hand-overs: three missed
    // answers, not one.
    static constexpr std::int64_t c_HeartbeatInterval = 10000;
    static constexpr std::int64_t c_HeartbeatTimeout = 30000;
    // An open that has not completed by then is abandoned and counts as a
    // failed attempt.
    static constexpr std::int64_t c_ConnectTimeout = 10000;
    // Reconnection after a lost link: the first attempt at once, then a
    // back-off doubling from the first delay to the cap; after the last
    // attempt the client gives up and returns to waiting for a start.  The
    // count goes back to 0 only when a session has lasted: one that ends
    // within c_StableSession of its role enter counts as a failed attempt,
    // so a lobby that lets the role in and then closes is not logged into
    // again and again.  Each delay is shortened by up to the jitter (a
    // fraction), so clients dropped together do not return together.
    static constexpr std::int64_t c_ReconnectFirstDelay = 1000;
    static constexpr std::int64_t c_ReconnectMaxDelay = 30000;
    static constexpr std::int32_t c_MaxReconnectAttempts = 10;
    static constexpr std::int64_t c_StableSession = 60000;
    static constexpr double c_ReconnectJitter = 0.25;
    // Each step of a log-in, first or silent (the version check, the account
    // log-in, the queue, the role list, the role enter), waits this long for
    // its answer on an open link; then the link is closed and the reconnect
    // policy takes over.
    static constexpr std::int64_t c_LoginStepTimeout = 20000;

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
    // The socket's last error since the link last opened (a refused
    // certificate, a refused connect); empty once a connection opened.  Safe
    // from any thread: a run's summary reads it from the main thread.
    std::string LastConnectionError() const;
    // Why the lobby stopped the log-in (a refused client version, a refused
    // re-login, a lobby no longer reached, a certificate refused); empty
    // once a connection opened.  Safe from any thread.
    std::string LoginStopReason() const;
    // Why the last role-enter answer let no role in, when the lobby did not
    // refuse it: an answer of success whose body is missing or does not
    // decode.  Empty otherwise.  Safe from any thread.
    std::string RoleEnterProblem() const;
    // The role is in on the current connection now (not while a re-login
    // brings it back, nor after the log-in stopped).  Safe from any thread.
    bool IsRoleIn() const { return m_RoleIn.load(); }
    // Reconnection attempts made since the link was last stable.
    std::int32_t ReconnectAttempts() const { return m_ReconnectAttempts; }
    // The delay before the next reconnection attempt (0 when none is due).
    std::int64_t NextReconnectDelay() const { return m_NextReconnectDelay; }

    // Requests of the table in LobbyRequestKinds.h since Init: taken to be
    // tracked (each once, sent or waiting to go), sent (resends included),
    // answered, sent again on a new session, reported failed, taken back by
    // a request that withdraws them (a cancel), and those in flight now.
    // Each request taken is answered, reported failed or taken back once:
    // taken = answered + failed + withdrawn + in flight.
    struct RequestCounts {
        std::int64_t m_Taken = 0;
        std::int64_t m_Sent = 0;
        std::int64_t m_Answered = 0;
        std::int64_t m_Resent = 0;
        std::int64_t m_Failed = 0;
        std::int64_t m_Withdrawn = 0;
        std::int64_t m_InFlight = 0;
    };
    RequestCounts Requests() const;
    // Connections opened since Init, for tests of the re-login.
    std::uint64_t ConnectionCount() const { return m_Socket.Connection(); }

    // The one way a message goes to the lobby.  A request of
    // LobbyRequestKinds.h is tracked until its answer, its time-out or the
    // end of the log-in; one made while a silent re-login brings the role
    // back waits for it and then goes once.  True when it went, or waits to
    // go; false when no connection could take it, or when the message
    // cannot be written (then it is reported failed, see TryBuildNodeMessage).
    // A request with an answer must have its row: one without it is an error
    // line (and a failed assertion in a debug build), and goes untracked.
    bool Send(const JsonMessage& msg);
    // Whether the last Send that failed did so because the message could not
    // be written, not for want of a connection (so no "no open" warning).
    bool LastSendUnwritable() const { return m_LastSendUnwritable; }
    // Send, with a warning line when it did not go.
    void SendLogged(const JsonMessage& msg);
    // Sets the body class and handler of a result id (see the dispatcher).
    void RegisterMsgHandler(JsonMessageID id, const std::type_info* protoType, JsonMessageHandlerDelegate handler);
    // The logic thread's queue (null before Init).
    IActionQueue* Queue() const { return m_Queue; }

    // Hands a family request to the tap and then to Send; dropped in
    // silence without a connection, as the windows expect no answer then.
    bool SendFeatureMessage(const JsonMessage& msg);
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
    // Whether the front end that starts the next log-in chooses, creates and
    // enters the role itself (queued onto the logic thread before the login).
    void OnFrontendChoosesRole(bool chooses) { m_FrontendChoosesRole = chooses; }
    bool FrontendChoosesRole() const { return m_FrontendChoosesRole; }
    void OnCreateNickname();
    void OnCreateRole(std::int32_t heroId, const std::string& nickname);
    void OnRoleEnter(std::int32_t index);
    void OnDeleteRole(std::int32_t heroId, const std::string& nickname);
    // Asks for the account's role list again (a front end that changed it);
    // answered by "ge_rolelist_result".  Nothing before the account's log-in.
    void OnRequestRoleList();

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
    // An entered role stays in the hall of the mecha mode, whose windows the
    // role enter opens, instead of going to its city scene.  Set before the
    // logic starts.
    void SetRoleEntersHall(bool hall) { m_RoleEntersHall = hall; }
    // The jitter fraction (0 to 1) and the seed of its generator.
    void SetReconnectJitter(double fraction, std::uint32_t seed);
    void SetStableSession(std::int64_t ms) { m_StableSession = ms; }
    void SetLoginStepTimeout(std::int64_t ms) { m_LoginStepTimeout = std::max<std::int64_t>(1, ms); }
    void SetRequestTimeout(std::int64_t ms) { m_RequestTimeout = std::max<std::int64_t>(1, ms); }
    // A feature request's named time-out: the action runs on the first tick
    // at or after delayMs from now, unless its answer stops it first.
    void StartRequestTimeout(const std::string& name, std::int64_t delayMs, LobbyTimeout::Action action);
    bool StopRequestTimeout(const std::string& name) { return m_Timeout.Remove(name); }

private:
    // The frame as it is, with no tracking: only Send reaches it, so no
    // request of the table can skip the tracking.
    bool SendMessage(const std::string& text);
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
    void OnConnectionLost(const std::string& reason);
    // The steps of a log-in that wait for an answer.
    enum class LoginStep { None, Version, Login, Queue, RoleList, RoleCreate, RoleEnter };
    static const char* StepName(LoginStep step);
    void AwaitStep(LoginStep step);
    void TickLoginStep(std::int64_t now);
    void StopForCloseCode(const Net::CloseStatus& status);
    void StopForRefusedCertificate(const Net::CloseStatus& status);
    void ShowConnectHint(bool active);
    void SetLoginStopReason(std::string reason);
    // Requests in flight: noted when sent, settled by their answer, sent
    // again or reported failed once the role is back in after a lost link.
    void NoteFrameReceived(const std::string& frame);
    void SettleRequestsAfterReEnter();
    void FailRequestsInFlight();
    void TickRequests(std::int64_t now);
    struct InFlight;
    void ReportRequestFailed(const InFlight& request);
    // A request with an answer and no row: one error line, and a failed
    // assertion in a debug build.
    void ReportMissingRow(std::int32_t request);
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
    void OnSocketClosed(std::uint64_t connection, const Net::CloseStatus& status);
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
    mutable std::mutex m_ConnectionErrorLock;
    std::string m_LastConnectionError;
    std::string m_LoginStopReason;
    std::string m_RoleEnterProblem;
    std::string m_CaFile;
    bool m_RoleEntersHall = false;

    bool m_IsWaitStart = true;
    bool m_IsDirectLogin = false;
    // The role is the front end's choice: no automatic create or enter, and
    // the front end shows the waiting and refusal messages of the log-in.
    bool m_FrontendChoosesRole = false;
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
    bool m_AccountLoggedIn = false;     // the current connection's log-in was accepted
    bool m_RoleInThisSession = false;   // the current connection entered the role
    std::atomic<bool> m_RoleIn{false};  // m_RoleInThisSession, for other threads
    LoginStep m_Step = LoginStep::None;
    std::int64_t m_StepDeadline = 0;
    std::int64_t m_LoginStepTimeout = c_LoginStepTimeout;
    std::int64_t m_RequestTimeout = c_RequestTimeout;
    bool m_LastSendUnwritable = false;
    std::int64_t m_SessionEnteredAt = 0;  // when the current connection entered its role
    bool m_ConnectHintShown = false;

    struct InFlight {
        std::int32_t m_Request = 0;
        std::int32_t m_Answer = 0;
        bool m_Resend = false;
        bool m_Sent = false;          // false: made during a silent re-login, not sent yet
        std::int64_t m_Deadline = 0;  // reported failed when still unanswered then
        std::string m_Frame;
        std::string m_Receipt;  // a recharge's paid receipt, held again if it fails
    };
    std::deque<InFlight> m_InFlight;
    RequestCounts m_Counts;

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
    std::int64_t m_StableSession = c_StableSession;
    std::int64_t m_NextReconnectDelay = 0;
    double m_ReconnectJitter = c_ReconnectJitter;
    std::mt19937 m_JitterRandom{std::random_device{}()};
};
