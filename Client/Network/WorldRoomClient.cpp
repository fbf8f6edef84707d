/*
 * Hands the calls of the room client interface to the one NetworkSystem, with the arguments
 * unchanged, and returns its answers. Nothing is checked, stored or queued on the way, so pointers
 * arrive there as the caller gave them, and rules about state or threads are those of
 * NetworkSystem.
 */
#include "Client/Network/WorldRoomClient.h"

#include "Client/Network/NetworkSystem.h"

namespace {
// Asked for anew at each call, so no reference to NetworkSystem is kept here.
NetworkSystem& Room() { return NetworkSystem::Instance(); }
}

WorldRoomClient& WorldRoomClient::Instance()
{
    static WorldRoomClient s_Instance;
    return s_Instance;
}

bool WorldRoomClient::SendMessage(const IExtensible& msg) { return Room().SendMessage(msg); }
void WorldRoomClient::Dispatch(const IExtensible& msg) { Room().Dispatch(msg); }
bool WorldRoomClient::IsWaitStart() { return Room().IsWaitStart(); }
bool WorldRoomClient::CanSendMessage() { return Room().CanSendMessage(); }
void WorldRoomClient::QuitBattle(bool isForce) { Room().QuitBattle(isForce); }
void WorldRoomClient::WaitDisconnect() { Room().WaitDisconnect(); }
std::int32_t WorldRoomClient::HeroId() { return Room().HeroId(); }
// No copy of the id is held; HeroId asks NetworkSystem again.
void WorldRoomClient::SetHeroId(std::int32_t id) { Room().SetHeroId(id); }
std::int32_t WorldRoomClient::CampId() { return Room().CampId(); }
void WorldRoomClient::SyncPlayerSkill(CharacterInfo* entity, std::int32_t skillId, bool needStop, std::int32_t count)
{
    Room().SyncPlayerSkill(entity, skillId, needStop, count);
}
void WorldRoomClient::SyncPlayerStopSkill(CharacterInfo* entity, std::int32_t skillId, std::int32_t remainNum)
{
    Room().SyncPlayerStopSkill(entity, skillId, remainNum);
}
// Four 32-bit integers follow the sender, so the compiler would not notice two of them swapped.
void WorldRoomClient::SyncSendImpact(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId,
                                     std::int32_t skillId, std::int32_t duration,
                                     const ScriptRuntime::Vector3& senderPos, float senderDir, std::int32_t hitCount,
                                     std::int64_t hitCountId)
{
    Room().SyncSendImpact(sender, impactId, targetId, skillId, duration, senderPos, senderDir, hitCount, hitCountId);
}
// The target comes before the impact here, the reverse of SyncSendImpact; both are 32-bit
// integers, so a mix-up compiles.
void WorldRoomClient::SyncStopGfxImpact(CharacterInfo* sender, std::int32_t targetId, std::int32_t impactId)
{
    Room().SyncStopGfxImpact(sender, targetId, impactId);
}
void WorldRoomClient::SyncGfxMoveControlStart(CharacterInfo* obj, std::int32_t id, bool isSkill)
{
    Room().SyncGfxMoveControlStart(obj, id, isSkill);
}
void WorldRoomClient::SyncGfxMoveControlStop(CharacterInfo* obj, std::int32_t id, bool isSkill)
{
    Room().SyncGfxMoveControlStop(obj, id, isSkill);
}
void WorldRoomClient::SyncCharacterGfxState(CharacterInfo* character) { Room().SyncCharacterGfxState(character); }
void WorldRoomClient::SyncPickUpNpc(CharacterInfo* character) { Room().SyncPickUpNpc(character); }
