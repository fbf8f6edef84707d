#include "Client/Network/NetworkSystem.h"

#include "Client/Network/RoomWorld.h"
#include "Common/Foundation/ClientException.h"
#include "Platform/Net/WebSocketClient.h"

NetworkSystem& NetworkSystem::Instance()
{
    static NetworkSystem s_Instance;
    return s_Instance;
}

NetworkSystem::NetworkSystem() = default;
NetworkSystem::~NetworkSystem() = default;

#define ROOM_NOT_BUILT(name) throw ClientException("not built yet: NetworkSystem::" name)

void NetworkSystem::Init() { ROOM_NOT_BUILT("Init"); }
void NetworkSystem::Start(std::uint32_t, const std::string&, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    ROOM_NOT_BUILT("Start");
}
void NetworkSystem::Tick() { ROOM_NOT_BUILT("Tick"); }
bool NetworkSystem::SendMessage(const IExtensible&) { ROOM_NOT_BUILT("SendMessage"); }
void NetworkSystem::Dispatch(const IExtensible&) { ROOM_NOT_BUILT("Dispatch"); }
void NetworkSystem::OnPong(std::int64_t, std::int64_t, std::int64_t) { ROOM_NOT_BUILT("OnPong"); }
void NetworkSystem::QuitBattle(bool) { ROOM_NOT_BUILT("QuitBattle"); }
void NetworkSystem::QuitBattlePassive() { ROOM_NOT_BUILT("QuitBattlePassive"); }
void NetworkSystem::WaitDisconnect() { ROOM_NOT_BUILT("WaitDisconnect"); }
void NetworkSystem::ShutdownNet() { ROOM_NOT_BUILT("ShutdownNet"); }
void NetworkSystem::QuitClient() { ROOM_NOT_BUILT("QuitClient"); }
void NetworkSystem::Release() { ROOM_NOT_BUILT("Release"); }
NetworkSystem::ConnectionState NetworkSystem::State() const { ROOM_NOT_BUILT("State"); }
std::size_t NetworkSystem::QueuedMessageCount() const { ROOM_NOT_BUILT("QueuedMessageCount"); }
IRoomWorld& NetworkSystem::World() const { return m_World ? *m_World : DefaultRoomWorld(); }
void NetworkSystem::RegisterMsgHandler(const std::type_info& type, MessageDispatch::MsgHandler handler)
{
    m_Dispatch.RegisterHandler(type, std::move(handler));
}
void NetworkSystem::SyncPlayerSkill(CharacterInfo*, std::int32_t, bool, std::int32_t)
{
    ROOM_NOT_BUILT("SyncPlayerSkill");
}
void NetworkSystem::SyncPlayerStopSkill(CharacterInfo*, std::int32_t, std::int32_t)
{
    ROOM_NOT_BUILT("SyncPlayerStopSkill");
}
void NetworkSystem::SyncSendImpact(CharacterInfo*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                   const ScriptRuntime::Vector3&, float, std::int32_t, std::int64_t)
{
    ROOM_NOT_BUILT("SyncSendImpact");
}
void NetworkSystem::SyncStopGfxImpact(CharacterInfo*, std::int32_t, std::int32_t)
{
    ROOM_NOT_BUILT("SyncStopGfxImpact");
}
void NetworkSystem::SyncGfxMoveControlStart(CharacterInfo*, std::int32_t, bool)
{
    ROOM_NOT_BUILT("SyncGfxMoveControlStart");
}
void NetworkSystem::SyncGfxMoveControlStop(CharacterInfo*, std::int32_t, bool)
{
    ROOM_NOT_BUILT("SyncGfxMoveControlStop");
}
void NetworkSystem::SyncCharacterGfxState(CharacterInfo*) { ROOM_NOT_BUILT("SyncCharacterGfxState"); }
void NetworkSystem::SyncPickUpNpc(CharacterInfo*) { ROOM_NOT_BUILT("SyncPickUpNpc"); }
void NetworkSystem::SyncFieldRelive() { ROOM_NOT_BUILT("SyncFieldRelive"); }
void NetworkSystem::SyncGiveUpCombat() { ROOM_NOT_BUILT("SyncGiveUpCombat"); }
void NetworkSystem::SummonPartner() { ROOM_NOT_BUILT("SummonPartner"); }
void NetworkSystem::SyncPlayerToMove(const MerrowgateMessage::Msg_CRC_Move&) { ROOM_NOT_BUILT("SyncPlayerToMove"); }
void NetworkSystem::SendAllImpact() { ROOM_NOT_BUILT("SendAllImpact"); }
void NetworkSystem::RestImpactSend() { ROOM_NOT_BUILT("RestImpactSend"); }
