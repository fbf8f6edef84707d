#include "Client/Network/NetworkSystem.h"

#include <algorithm>
#include <limits>
#include <thread>

#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomWorld.h"
#include "Client/Network/Serialize.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "Platform/Net/WebSocketClient.h"
#include "ProtobufSerializer/ProtobufSerializer.h"

namespace Msg = MerrowgateMessage;

namespace {
std::string MessageName(const IExtensible& msg)
{
    static const ProtobufSerializer s_Codec;
    int key = s_Codec.GetKeyImpl(typeid(msg));
    std::string_view name = ProtobufSerializer::FullName(key);
    return name.empty() ? std::string(typeid(msg).name()) : std::string(name);
}

Msg::Position GroundPosition(const CharacterInfo& character)
{
    const ScriptRuntime::Vector3& pos = character.GetMovementStateInfo().GetPosition3D();
    Msg::Position position;
    position.set_x(pos.X);
    position.set_z(pos.Z);
    return position;
}
}  // namespace

NetworkSystem& NetworkSystem::Instance()
{
    static NetworkSystem s_Instance;
    return s_Instance;
}

NetworkSystem::NetworkSystem()
    : m_DefaultWorld(std::make_unique<WorldRoomWorld>())
{
    m_LastPingTime = TimeUtility::GetLocalMilliseconds();
}

NetworkSystem::~NetworkSystem()
{
    // The socket's callbacks name this object: end them before it goes.
    CloseSocket();
}

IRoomWorld& NetworkSystem::World() { return m_World ? *m_World : *m_DefaultWorld; }

void NetworkSystem::Init()
{
    Serialize::Init();
    InitMessageHandler();
    m_IsWaitStart.store(true);
    m_CanSendMessage.store(false);
    RestImpactSend();
    // A client just made tries its first connect at once.
    m_HasTriedConnect = false;
    m_LastTryConnectServerTime = 0;
}

void NetworkSystem::Start(std::uint32_t key, const std::string& ip, std::int32_t port, std::int32_t heroId,
                          std::int32_t campId, std::int32_t sceneId)
{
    // A socket of an earlier battle would never hand-shake again: close it.
    CloseSocket();
    m_Key.store(key);
    m_Ip = ip;
    m_Port = port;
    m_HeroId = heroId;
    m_CampId = campId;
    m_SceneId = sceneId;
    m_LastPongTime = 0;
    m_HasPong = false;
    // The spacing of connect attempts goes on across battles: a Start right
    // after an attempt waits for the interval like any other attempt.
    m_CanSendMessage.store(false);
    m_Received.Clear();
    m_IsWaitStart.store(false);
    LogSystem::Info("NetworkSystem.Start ip:{0} port:{1} heroId:{2} campId:{3} sceneId:{4}", ip, port, heroId, campId,
                    sceneId);
}

NetworkSystem::ConnectionState NetworkSystem::State() const
{
    if (m_IsWaitStart.load())
        return ConnectionState::Idle;
    std::shared_ptr<Net::WebSocketClient> socket = m_Socket.Current();
    if (!socket || !socket->IsOpen())
        return ConnectionState::Connecting;
    return m_CanSendMessage.load() ? ConnectionState::Ready : ConnectionState::Unconfirmed;
}

std::size_t NetworkSystem::QueuedMessageCount() const { return m_Received.Size(); }

void NetworkSystem::Tick()
{
    if (m_IsWaitStart.load())
        return;
    try {
        std::int64_t now = TimeUtility::GetLocalMilliseconds();
        if (now - m_LastSendImpactTime > c_SendImpactDeltaTime) {
            SendAllImpact();
            RestImpactSend();
        }

        now = TimeUtility::GetLocalMilliseconds();
        if (m_HasPong && static_cast<float>(now - m_LastPongTime) > static_cast<float>(m_PongTimeout)) {
            LogSystem::Warn("NetworkSystem: no pong from {0}:{1} for {2} ms, the room link is dead", m_Ip, m_Port,
                            now - m_LastPongTime);
            m_HasPong = false;
            World().ReturnToLogin(true);
            if (m_IsWaitStart.load())
                return;
        }

        std::shared_ptr<Net::WebSocketClient> socket = m_Socket.Current();
        if (!socket || !socket->IsOpen()) {
            bool connecting = socket && socket->State() == Net::WebSocketState::Connecting;
            if (connecting && now - m_LastTryConnectServerTime > c_ConnectTimeout) {
                LogSystem::Warn(">> 连接服务器{0}:{1}失败！", m_Ip, m_Port);
                CloseSocket();
                connecting = false;
            } else if (socket && !connecting && m_OpenedConnection.load() != m_Socket.Connection()) {
                // Refused or failed before it opened: the same failure as a time-out, told once.
                LogSystem::Warn(">> 连接服务器{0}:{1}失败！", m_Ip, m_Port);
                CloseSocket();
            }
            if (!connecting && (!m_HasTriedConnect || now - m_LastTryConnectServerTime > c_ReconnectInterval)) {
                m_HasTriedConnect = true;
                m_LastTryConnectServerTime = now;
                TryConnectServer();
            }
        }

        now = TimeUtility::GetLocalMilliseconds();
        if (m_CanSendMessage.load() && now - m_LastPingTime >= m_PingInterval)
            InternalPing(now);

        ProcessMsg();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Exception:{0}\n{1}");
    }
}

void NetworkSystem::TryConnectServer()
{
    // The socket opens on its own thread and the tick watches it: waiting for
    // it here would stall the world and the lobby's heartbeat for seconds.
    std::string url = "ws://" + m_Ip + ":" + std::to_string(m_Port);
    try {
        CloseSocket();
        auto socket = std::make_shared<Net::WebSocketClient>(url);
        std::uint64_t connection = m_Socket.NextConnection();
        socket->OnOpened([this, connection] { OnConnected(connection); });
        socket->OnError([](const std::string& error) { LogSystem::Error("{0}", error); });
        socket->OnClosed([this, connection](const Net::CloseStatus&) { OnSocketClosed(connection); });
        socket->OnMessage([](const std::string&) {});
        socket->OnData(
            [this, connection](std::vector<std::uint8_t> frame) { OnSocketData(connection, std::move(frame)); });
        // The new connection learns its own clock from its first pong.
        m_PingPongNumber = 0;
        m_LastPingTime = TimeUtility::GetLocalMilliseconds();
        m_Socket.Install(socket);
        socket->Open();
    } catch (const std::exception& e) {
        LogSystem::Error(">> 连接服务器{0}:{1}失败！ {2}", m_Ip, m_Port, ExceptionMessage(e));
        CloseSocket();
    }
}

void NetworkSystem::CloseSocket()
{
    // The events the old socket still sends keep its number: a new
    // connection's number tells them apart.
    m_Socket.Close();
}

void NetworkSystem::OnConnected(std::uint64_t connection)
{
    if (!m_Socket.IsCurrent(connection))
        return;
    m_OpenedConnection.store(connection);
    try {
        Msg::Msg_CR_ShakeHands shake;
        shake.set_auth_key(m_Key.load());
        SendMessage(shake);
    } catch (const std::exception& e) {
        // The line names the stack ({1}) alone.
        Boundary::LogCaught(e, "Error: Websocket_Opened {1}");
    }
}

void NetworkSystem::OnSocketClosed(std::uint64_t connection)
{
    if (!m_Socket.IsCurrent(connection))
        return;
    m_CanSendMessage.store(false);
    LogSystem::Info("NetworkSystem: room socket {0}:{1} closed", m_Ip, m_Port);
}

void NetworkSystem::OnSocketData(std::uint64_t connection, std::vector<std::uint8_t> frame)
{
    try {
        std::unique_ptr<IExtensible> msg = Serialize::Decode(frame);
        if (msg)
            PushMsg(connection, std::move(msg));
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "Decode Message exception:{0}\n{1}");
    }
}

void NetworkSystem::PushMsg(std::uint64_t connection, std::unique_ptr<IExtensible> msg)
{
    // A frame still in flight from a closed connection belongs to no battle.
    m_Received.PushIf(std::move(msg), [&] { return m_Socket.IsCurrent(connection); });
}

void NetworkSystem::QueueReceived(std::unique_ptr<IExtensible> msg)
{
    if (msg)
        PushMsg(m_Socket.Connection(), std::move(msg));
}

std::size_t NetworkSystem::ProcessMsg()
{
    // The batch's storage is kept from tick to tick; a handler that drains
    // again from inside finds it taken and uses a storage of its own.
    std::vector<std::unique_ptr<IExtensible>> batch;
    batch.swap(m_Batch);
    const std::size_t count = m_Received.TakeInto(batch, m_MaxMessagesPerTick);
    if (count > 0) {
        // The queue lock is free while the handlers run, so the socket thread
        // keeps queueing; the dispatch lock is taken once for the batch.
        std::lock_guard<std::recursive_mutex> guard(m_DispatchLock);
        for (auto& msg : batch) {
            try {
                // A handler may hand the room to another world: each message takes the current one.
                RoomContext room{*this, World()};
                m_Dispatch.Dispatch(*msg, room);
            } catch (const std::exception& e) {
                Boundary::LogCaught(e, "ProcessMsg Exception:{0}\n{1}");
            }
        }
    }
    batch.clear();
    if (batch.capacity() > m_Batch.capacity())
        m_Batch.swap(batch);
    return count;
}

void NetworkSystem::MsgDispatch(const IExtensible& msg)
{
    std::lock_guard<std::recursive_mutex> guard(m_DispatchLock);
    RoomContext room{*this, World()};
    m_Dispatch.Dispatch(msg, room);
}

void NetworkSystem::Dispatch(const IExtensible& msg) { MsgDispatch(msg); }

bool NetworkSystem::SendMessage(const IExtensible& msg)
{
    // Neither an open socket nor a confirmed handshake: nothing to send on, nothing to say.
    if (!m_CanSendMessage.load()) {
        std::shared_ptr<Net::WebSocketClient> current = m_Socket.Current();
        if (!current || !current->IsOpen())
            return false;
    }
    std::optional<std::vector<std::uint8_t>> frame;
    try {
        frame = Serialize::Encode(msg);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "NetworkSystem.SendMessage throw Exception:{0}\n{1}");
        return false;
    }
    if (!frame) {
        LogSystem::Error("NetworkSystem.SendMessage throw Exception:{0}\n{1}",
                         "no room message id for " + MessageName(msg), CurrentStackTrace());
        return false;
    }
    std::shared_ptr<Net::WebSocketClient> socket = m_Socket.Current();
    try {
        if (!socket || !socket->IsOpen())
            throw Net::WebSocketException("room socket is not open, " + MessageName(msg) + " not sent");
        socket->Send(*frame);
        return true;
    } catch (const std::exception& e) {
        LogSendFailure(ExceptionMessage(e), CurrentStackTrace());
        return false;
    }
}

void NetworkSystem::LogSendFailure(const std::string& message, const std::string& trace)
{
    // Once per connection: a closed link would otherwise log every send.
    std::uint64_t connection = m_Socket.Connection();
    if (m_SendFailureLogged.exchange(connection) == connection)
        return;
    LogSystem::Error("NetworkSystem.SendMessage throw Exception:{0}\n{1}", message, trace);
}

void NetworkSystem::InternalPing(std::int64_t now)
{
    std::shared_ptr<Net::WebSocketClient> socket = m_Socket.Current();
    if (!socket || !socket->IsOpen())
        return;
    m_LastPingTime = now;
    Msg::Msg_Ping ping;
    // The whole clock, not its low 32 bits read as signed: after 24.8 days of
    // a run those turn negative and every pong would corrupt the round trip.
    ping.set_send_ping_time(now);
    SendMessage(ping);
}

void NetworkSystem::OnPong(std::int64_t time, std::int64_t sendPingTime, std::int64_t sendPongTime)
{
    // Both stamps come back from the wire: a pong for a ping we cannot have sent, or one that took
    // longer than any connection would live, teaches nothing about the link.
    constexpr std::int64_t kLongestRoundtrip = 10 * 60 * 1000;
    if (sendPingTime < 0 || sendPongTime < 0 || time < sendPingTime || time - sendPingTime > kLongestRoundtrip) {
        LogSystem::Warn("Pong ignored: ping sent at {0}, answered at {1}, received at {2}", sendPingTime, sendPongTime,
                        time);
        return;
    }
    std::int64_t n = ++m_PingPongNumber;
    m_LastPongTime = TimeUtility::GetLocalMilliseconds();
    m_HasPong = true;
    std::int64_t rtt = time - sendPingTime;
    // Wide arithmetic: the offset against a peer's clock can be anything an int64 holds.
    auto wideOffset = static_cast<__int128>(sendPongTime) - time + rtt / 2;
    std::int64_t offset = static_cast<std::int64_t>(std::clamp<__int128>(
        wideOffset, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
    if (n == 1) {
        // The first pong of a connection replaces what an earlier room taught:
        // a mean over two rooms' clocks would be the clock of neither, and the
        // battle's server times would be off by the rooms' difference.
        m_RoundtripSample = rtt;
        m_OffsetSample = offset;
    } else {
        m_RoundtripSample =
            static_cast<std::int64_t>(static_cast<float>(rtt) * 0.3f + static_cast<float>(m_RoundtripSample) * 0.7f);
        // The running mean over the connection's pongs.
        auto mean = (static_cast<__int128>(offset) + static_cast<__int128>(m_OffsetSample) * (n - 1)) / n;
        m_OffsetSample = static_cast<std::int64_t>(std::clamp<__int128>(mean, std::numeric_limits<std::int64_t>::min(),
                                                                        std::numeric_limits<std::int64_t>::max()));
    }
    TimeUtility::SetAverageRoundtripTime(m_RoundtripSample);
    TimeUtility::SetRemoteTimeOffset(m_OffsetSample);
}

void NetworkSystem::QuitBattle(bool isForce)
{
    m_IsWaitStart.store(true);
    // Impacts of the battle left behind would go out with the next battle's
    // first flush and hit whatever bears the same ids in that room.
    RestImpactSend();
    std::shared_ptr<Net::WebSocketClient> socket = m_Socket.Current();
    if (socket && socket->IsOpen()) {
        Msg::Msg_CR_Quit quit;
        quit.set_is_force(isForce);
        SendMessage(quit);
    }
    ShutdownNetClient();
}

void NetworkSystem::QuitBattlePassive()
{
    m_IsWaitStart.store(true);
    RestImpactSend();
    ShutdownNetClient();
}

void NetworkSystem::ShutdownNetClient()
{
    // Closed during a later world tick, so that what was sent just now leaves
    // first; a newer connection made in between is left alone.
    std::uint64_t connection = m_Socket.Connection();
    World().QueueAction([this, connection] {
        if (m_Socket.IsCurrent(connection))
            CloseSocket();
    });
}

void NetworkSystem::WaitDisconnect()
{
    try {
        CloseSocket();
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "WaitDisconnect Error:{0}\n{1}");
    }
}

void NetworkSystem::ShutdownNet() { CloseSocket(); }
void NetworkSystem::QuitClient() { CloseSocket(); }
void NetworkSystem::Release() { CloseSocket(); }

void NetworkSystem::RegisterMsgHandler(const std::type_info& type, std::function<void(const IExtensible& msg)> handler)
{
    if (!handler) {
        m_Dispatch.RegisterHandler(type, nullptr);
        return;
    }
    m_Dispatch.RegisterHandler(type,
                               [handler = std::move(handler)](const IExtensible& msg, RoomContext&) { handler(msg); });
}

// Senders.

void NetworkSystem::SyncPlayerSkill(CharacterInfo* entity, std::int32_t skillId, bool needStop, std::int32_t count)
{
    if (!entity || entity->StateFlags().IsHaveStateFlag(static_cast<int>(CharacterState_Type::CST_Sleep)))
        return;
    const MovementStateInfo& move = entity->GetMovementStateInfo();
    Msg::Msg_CRC_Skill msg;
    msg.set_charactor_id(entity->GetId());
    msg.set_skill_id(skillId);
    msg.set_stand_pos(GroundPosition(*entity));
    msg.set_face_direction(move.GetFaceDir());
    msg.set_want_face_dir(move.GetWantFaceDir());
    msg.set_send_time(TimeUtility::GetServerMilliseconds());
    msg.set_need_stop(needStop);
    msg.set_remain_num(count);
    msg.set_is_moving(entity->IsMoving());
    SendMessage(msg);
}

void NetworkSystem::SyncPlayerStopSkill(CharacterInfo* entity, std::int32_t skillId, std::int32_t remainNum)
{
    if (!entity || entity->StateFlags().IsHaveStateFlag(static_cast<int>(CharacterState_Type::CST_Sleep)))
        return;
    std::int32_t playerId = World().PlayerSelfId();
    if (entity->GetId() == playerId) {
        Msg::Msg_CRC_StopSkill msg;
        msg.set_skill_id(skillId);
        SendMessage(msg);
    } else if (entity->OwnerId() == playerId && dynamic_cast<EquipmentInfo*>(entity)) {
        Msg::Msg_CRC_StopSkill msg;
        msg.set_charactor_id(entity->GetId());
        msg.set_skill_id(skillId);
        msg.set_remain_num(remainNum);
        SendMessage(msg);
    } else if (entity->OwnerId() == playerId) {
        Msg::Msg_CRC_NpcStopSkill msg;
        msg.set_npc_id(entity->GetId());
        msg.set_skill_id(skillId);
        SendMessage(msg);
    }
}

void NetworkSystem::SyncSendImpact(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId,
                                   std::int32_t skillId, std::int32_t duration, const ScriptRuntime::Vector3& senderPos,
                                   float senderDir, std::int32_t, std::int64_t)
{
    if (!sender)
        return;
    Msg::Msg_CRC_SendImpactToEntity msg;
    msg.set_sender_id(sender->GetId());
    msg.set_impact_id(impactId);
    msg.set_target_id(targetId);
    msg.set_skill_id(skillId);
    msg.set_duration(duration);
    Msg::Position3D pos;
    pos.set_x(senderPos.X);
    pos.set_y(senderPos.Y);
    pos.set_z(senderPos.Z);
    msg.set_sender_pos(pos);
    msg.set_sender_dir(senderDir);
    m_Impacts.push_back(std::move(msg));
    if (std::find(m_ImpactTargets.begin(), m_ImpactTargets.end(), targetId) == m_ImpactTargets.end())
        m_ImpactTargets.push_back(targetId);
}

void NetworkSystem::SendAllImpact()
{
    if (m_Impacts.empty())
        return;
    Msg::Msg_CRC_SendImpactToEntityPackage package;
    package.impact_msgs() = m_Impacts;
    package.relation_target_id() = m_ImpactTargets;
    SendMessage(package);
}

void NetworkSystem::RestImpactSend()
{
    m_LastSendImpactTime = TimeUtility::GetLocalMilliseconds();
    m_Impacts.clear();
    m_ImpactTargets.clear();
}

void NetworkSystem::SyncStopGfxImpact(CharacterInfo*, std::int32_t targetId, std::int32_t impactId)
{
    Msg::Msg_CRC_StopGfxImpact msg;
    msg.set_target_Id(targetId);
    msg.set_impact_Id(impactId);
    SendMessage(msg);
}

void NetworkSystem::SyncGfxMoveControlStart(CharacterInfo* obj, std::int32_t id, bool isSkill)
{
    if (!obj)
        return;
    Msg::Msg_CRC_GfxControlMoveStart msg;
    msg.set_obj_id(obj->GetId());
    msg.set_skill_or_impact_id(id);
    msg.set_is_skill(isSkill);
    msg.set_cur_pos(GroundPosition(*obj));
    msg.set_send_time(TimeUtility::GetServerMilliseconds());
    SendMessage(msg);
}

void NetworkSystem::SyncGfxMoveControlStop(CharacterInfo* obj, std::int32_t id, bool isSkill)
{
    if (!obj)
        return;
    Msg::Msg_CRC_GfxControlMoveStop msg;
    msg.set_obj_id(obj->GetId());
    msg.set_skill_or_impact_id(id);
    msg.set_is_skill(isSkill);
    msg.set_target_pos(GroundPosition(*obj));
    msg.set_face_dir(obj->GetMovementStateInfo().GetFaceDir());
    msg.set_send_time(TimeUtility::GetServerMilliseconds());
    SendMessage(msg);
}

void NetworkSystem::SyncCharacterGfxState(CharacterInfo* character)
{
    if (!character)
        return;
    Msg::Msg_CR_SyncCharacterGfxState msg;
    msg.set_obj_id(character->GetId());
    msg.set_gfx_state(character->StateFlags().GfxStateFlag());
    SendMessage(msg);
}

void NetworkSystem::SyncPickUpNpc(CharacterInfo* character)
{
    if (!character)
        return;
    Msg::Msg_CR_PickUpNpc msg;
    msg.set_npc_id(character->GetId());
    SendMessage(msg);
}

void NetworkSystem::SyncFieldRelive()
{
    Msg::Msg_CR_UserRelive msg;
    msg.set_room_id(1);
    SendMessage(msg);
}

void NetworkSystem::SyncGiveUpCombat() { SendMessage(Msg::Msg_CR_GiveUpBattle()); }

void NetworkSystem::SummonPartner()
{
    MechaInfo* self = World().GetPlayerSelf();
    if (!self)
        return;
    Msg::Msg_CR_SummonPartner msg;
    msg.set_obj_id(self->GetId());
    SendMessage(msg);
}

void NetworkSystem::SyncPlayerToMove(const Msg::Msg_CRC_Move& msg) { SendMessage(msg); }
