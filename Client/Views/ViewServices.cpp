/*
 * Puts every outside question of the logic-side views behind one replaceable object. A view calls
 * Current() and then a virtual method; the base implementations here forward to the time utility,
 * the id manager, the world's subsystems, the story commands or the room client. Install swaps the
 * object behind Current() through one shared pointer slot.
 */
#include "Client/Views/ViewServices.h"
#include "Client/Interfaces/IWorldRoomClient.h"

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/World/GameObjectIdManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }
// Returns the pointer by reference, so Install writes the very slot that Current reads. The slot
// does not own what it points to.
ViewServices*& Installed()
{
    static ViewServices* s_Installed = nullptr;
    return s_Installed;
}
WorldSystem& World() { return WorldSystem::Instance(); }
}

ViewServices& ViewServices::Current()
{
    // The class is not abstract, so a plain instance serves as the default. It is built on the
    // first call, even when other services are already installed.
    static ViewServices s_Default;
    // The slot is read on every call, so an installation takes effect at the next Current(). A
    // reference fetched earlier still points to the previous services.
    ViewServices* installed = Installed();
    return installed ? *installed : s_Default;
}

void ViewServices::Install(ViewServices* services) { Installed() = services; }

std::int64_t ViewServices::ServerMilliseconds() { return TimeUtility::GetServerMilliseconds(); }
std::int64_t ViewServices::LocalMilliseconds() { return TimeUtility::GetLocalMilliseconds(); }
int ViewServices::NextActorId() { return GameObjectIdManager::Instance().GenNextId(); }

CharacterInfo* ViewServices::GetCharacterById(int id) { return World().Characters().GetCharacterById(id); }
MechaInfo* ViewServices::GetMechaInfo(int id) { return World().MechaManager().GetMechaInfo(id); }
NpcInfo* ViewServices::GetNpcInfo(int id) { return World().NpcManager().GetNpcInfo(id); }
EquipmentInfo* ViewServices::GetEquipmentInfo(int id) { return World().EquipmentManager().GetEquipmentInfo(id); }
MechaInfo* ViewServices::GetPlayerSelf() { return World().Characters().GetPlayerSelf(); }
int ViewServices::PlayerSelfId() { return World().Characters().PlayerSelfId(); }
bool ViewServices::IsObserver() { return World().Characters().IsObserver(); }
void ViewServices::SyncGfxNpcInfo(int id) { World().Characters().SyncGfxNpcInfo(id); }
bool ViewServices::IsPvpScene() { return World().Scenes().IsPvpScene(); }
bool ViewServices::IsMultiPveScene() { return World().Scenes().IsMultiPveScene(); }
bool ViewServices::IsFieldScene() { return World().Scenes().IsFieldScene(); }
bool ViewServices::IsPureClientScene() { return World().Scenes().IsPureClientScene(); }
bool ViewServices::IsPveScene() { return World().Scenes().IsPveScene(); }
bool ViewServices::IsCorpsScene() { return World().Scenes().IsCorpsScene(); }

void ViewServices::SendStoryMessage(const std::string& msgId, const ObjectArray& args)
{
    Environment::Instance().StoryCommands->SendStoryMessage(msgId, args);
}
// The reference rules out a null npc on the caller's side; the room client takes a pointer, so the
// address is passed on.
void ViewServices::SyncPickUpNpc(CharacterInfo& npc) { Room().SyncPickUpNpc(&npc); }
void ViewServices::SyncStopGfxImpact(CharacterInfo* sender, int targetId, int impactId)
{
    Room().SyncStopGfxImpact(sender, targetId, impactId);
}
