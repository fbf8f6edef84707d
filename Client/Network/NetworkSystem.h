#pragma once
// The room server client: one WebSocket connection at a time to the battle
// room, the key handshake, pings that keep the link alive and the clock
// offset, the receive queue that the logic tick drains into the handler
// table, and the senders of the player's battle actions.
//
// States: idle (waiting for a Start), connecting, unconfirmed (socket open,
// handshake out) and ready (handshake accepted).  Everything runs on the
// logic thread except the socket callbacks, which decode on the socket's
// I/O thread and queue.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Client/Network/MessageDispatch.h"
#include "ClientProtoBuf/IExtensible.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Platform/Net/ReceiveQueue.h"
#include "Platform/Net/SocketSlot.h"

class CharacterInfo;
class IRoomWorld;
namespace Net {
class WebSocketClient;
}

class NetworkSystem final {
public:
    enum class ConnectionState : std::int32_t {
        Idle = 0,
        Connecting = 1,
        Unconfirmed = 2,
        Ready = 3,
    };

    // Pong silence after which the link counts as dead and the client
    // returns to the login; the client goes on reconnecting until then.
    static constexpr std::int64_t c_DefaultPongTimeout = 2000000;
    static constexpr std::int32_t c_DefaultPingInterval = 5000;
    // Gap between the starts of two connect attempts, and how long one may take.
    static constexpr std::int64_t c_ReconnectInterval = 2000;
    static constexpr std::int64_t c_ConnectTimeout = 3000;
    // Received messages handled per tick at most; the rest wait for the next.
    // Without a bound a room (or anything posing as one) that floods the link
    // holds the logic thread in one tick for as long as it keeps sending.
    static constexpr std::size_t c_DefaultMaxMessagesPerTick = 512;
    static constexpr std::int64_t c_SendImpactDeltaTime = 100;

    static NetworkSystem& Instance();

    NetworkSystem();
    ~NetworkSystem();
    NetworkSystem(const NetworkSystem&) = delete;
    NetworkSystem& operator=(const NetworkSystem&) = delete;

    // Fills the id table and the handler table; idle afterwards, its first
    // connect attempt not held back by an earlier one.
    void Init();
    // Leaves idle for a battle on the given room: an open socket of an
    // earlier battle is closed first and the queue emptied; the next tick
    // connects (asynchronously) and the open socket hand-shakes with `key`.
    void Start(std::uint32_t key, const std::string& ip, std::int32_t port, std::int32_t heroId, std::int32_t campId,
               std::int32_t sceneId);
    void Tick();

    // Encodes and sends one room message as one binary frame.  False (and
    // an error line, once per connection) when there is no open socket;
    // false with an error line for a class without an id.
    bool SendMessage(const IExtensible& msg);
    // Hands a message made on the client to its handler now; a failure of
    // the handler passes to the caller.
    void Dispatch(const IExtensible& msg);
    // Queues a decoded message as if the current connection had received it
    // (the socket thread's path; also for tools that feed the client).
    void QueueReceived(std::unique_ptr<IExtensible> msg);
    // Queues a decoded message that the given connection received (the
    // socket thread's path); one from a connection given up is dropped.
    void PushMsg(std::uint64_t connection, std::unique_ptr<IExtensible> msg);
    // The number of the newest connection; each connect attempt takes a new one.
    std::uint64_t CurrentConnection() const { return m_Socket.Connection(); }
    // Hands up to the per-tick bound of queued messages to their handlers,
    // oldest first; returns how many.  The tick calls it.
    std::size_t ProcessMsg();
    // The clock update from one pong; `time` is the local time it is handled.
    void OnPong(std::int64_t time, std::int64_t sendPingTime, std::int64_t sendPongTime);

    void QuitBattle(bool isForce);
    void QuitBattlePassive();
    void WaitDisconnect();
    void ShutdownNet();
    void QuitClient();
    void Release();

    ConnectionState State() const;
    bool IsWaitStart() const { return m_IsWaitStart.load(); }
    bool CanSendMessage() const { return m_CanSendMessage.load(); }
    void SetCanSendMessage(bool v) { m_CanSendMessage.store(v); }
    std::int32_t HeroId() const { return m_HeroId; }
    void SetHeroId(std::int32_t id) { m_HeroId = id; }
    std::int32_t CampId() const { return m_CampId; }
    void SetCampId(std::int32_t id) { m_CampId = id; }
    std::int32_t SceneId() const { return m_SceneId; }
    void SetSceneId(std::int32_t id) { m_SceneId = id; }
    std::uint32_t Key() const { return m_Key; }
    std::int64_t PingPongNumber() const { return m_PingPongNumber; }
    std::int64_t LastPongTime() const { return m_LastPongTime; }
    // A pong was accepted since the last Start (the time-out is armed).
    bool HasPong() const { return m_HasPong; }
    // Messages received and not handled yet.
    std::size_t QueuedMessageCount() const;

    // Tuning, for tests and tools.
    void SetPingInterval(std::int32_t ms) { m_PingInterval = ms; }
    void SetPongTimeout(std::int64_t ms) { m_PongTimeout = ms; }
    void SetMaxMessagesPerTick(std::size_t n) { m_MaxMessagesPerTick = n == 0 ? 1 : n; }

    // The world the handlers and the quit operations act on; null: the
    // client world (WorldRoomWorld).
    void SetWorld(IRoomWorld* world) { m_World = world; }
    IRoomWorld& World();

    // The handler of messages of class M, called with the message as an M
    // and the context of this client (RoomContext); replaces an earlier one.
    template <class M, class Handler>
    void RegisterMsgHandler(Handler handler)
    {
        m_Dispatch.Register<M>(std::move(handler));
    }
    // A handler that needs only the message (tests and tools); replaces as above.
    void RegisterMsgHandler(const std::type_info& type, std::function<void(const IExtensible& msg)> handler);

    // Player action senders.  A null character sends nothing.
    void SyncPlayerSkill(CharacterInfo* entity, std::int32_t skillId, bool needStop, std::int32_t count);
    void SyncPlayerStopSkill(CharacterInfo* entity, std::int32_t skillId, std::int32_t remainNum);
    // Adds to the impact batch, sent at most every 100 ms; the hit count
    // values are not sent.
    void SyncSendImpact(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId, std::int32_t skillId,
                        std::int32_t duration, const ScriptRuntime::Vector3& senderPos, float senderDir,
                        std::int32_t hitCount = 0, std::int64_t hitCountId = 0);
    void SyncStopGfxImpact(CharacterInfo* sender, std::int32_t targetId, std::int32_t impactId);
    void SyncGfxMoveControlStart(CharacterInfo* obj, std::int32_t id, bool isSkill);
    void SyncGfxMoveControlStop(CharacterInfo* obj, std::int32_t id, bool isSkill);
    void SyncCharacterGfxState(CharacterInfo* character);
    void SyncPickUpNpc(CharacterInfo* character);
    void SyncFieldRelive();
    void SyncGiveUpCombat();
    void SummonPartner();
    void SyncPlayerToMove(const MerrowgateMessage::Msg_CRC_Move& msg);

    // The impact batch, for the flush and for tests.
    const std::vector<MerrowgateMessage::Msg_CRC_SendImpactToEntity>& PendingImpacts() const { return m_Impacts; }
    const std::vector<std::int32_t>& PendingImpactTargets() const { return m_ImpactTargets; }
    void SendAllImpact();
    void RestImpactSend();

private:
    void InitMessageHandler();
    void TryConnectServer();
    void MsgDispatch(const IExtensible& msg);
    void CloseSocket();
    void OnConnected(std::uint64_t connection);
    void InternalPing(std::int64_t now);
    void ShutdownNetClient();
    void OnSocketData(std::uint64_t connection, std::vector<std::uint8_t> frame);
    void OnSocketClosed(std::uint64_t connection);
    void LogSendFailure(const std::string& message, const std::string& trace);

    Net::SocketSlot m_Socket;
    std::atomic<std::uint64_t> m_SendFailureLogged{~0ull};
    // The newest connection whose socket opened (set on the socket's thread).
    std::atomic<std::uint64_t> m_OpenedConnection{0};

    std::int64_t m_LastSendImpactTime = 0;
    std::vector<std::int32_t> m_ImpactTargets;
    std::vector<MerrowgateMessage::Msg_CRC_SendImpactToEntity> m_Impacts;

    std::int64_t m_PingPongNumber = 0;  // pongs accepted on the current connection
    std::int64_t m_LastPingTime = 0;
    std::int64_t m_LastPongTime = 0;
    bool m_HasPong = false;  // the local clock starts at 0, so the time cannot say it
    std::int64_t m_LastTryConnectServerTime = 0;
    bool m_HasTriedConnect = false;  // since construction: the first attempt needs no spacing
    std::int32_t m_PingInterval = c_DefaultPingInterval;
    std::int64_t m_PongTimeout = c_DefaultPongTimeout;
    std::size_t m_MaxMessagesPerTick = c_DefaultMaxMessagesPerTick;
    std::vector<std::unique_ptr<IExtensible>> m_Batch;  // ProcessMsg's batch storage, kept between ticks
    std::string m_Ip;
    std::int32_t m_Port = 0;
    std::atomic<bool> m_IsWaitStart{true};
    std::atomic<bool> m_CanSendMessage{false};
    MessageDispatch m_Dispatch;
    std::recursive_mutex m_DispatchLock;
    Net::ReceiveQueue<std::unique_ptr<IExtensible>> m_Received;
    std::atomic<std::uint32_t> m_Key{0};
    std::int32_t m_HeroId = 0;
    std::int32_t m_CampId = 0;
    std::int32_t m_SceneId = 0;
    IRoomWorld* m_World = nullptr;
    std::unique_ptr<IRoomWorld> m_DefaultWorld;
    std::int64_t m_RoundtripSample = 0;  // of the current connection
    std::int64_t m_OffsetSample = 0;
};
