#include "Client/Views/ViewServices.h"

#include "Common/Foundation/ClientException.h"

namespace {
ViewServices*& Installed()
{
    static ViewServices* s_Installed = nullptr;
    return s_Installed;
}
[[noreturn]] void NotBuilt(const char* method)
{
    throw ClientException(std::string("not built yet: ViewServices::") + method);
}
}

ViewServices& ViewServices::Current()
{
    static ViewServices s_Default;
    ViewServices* installed = Installed();
    return installed ? *installed : s_Default;
}

void ViewServices::Install(ViewServices* services) { Installed() = services; }

CharacterInfo* ViewServices::GetCharacterById(int) { NotBuilt("GetCharacterById"); }
MechaInfo* ViewServices::GetMechaInfo(int) { NotBuilt("GetMechaInfo"); }
NpcInfo* ViewServices::GetNpcInfo(int) { NotBuilt("GetNpcInfo"); }
EquipmentInfo* ViewServices::GetEquipmentInfo(int) { NotBuilt("GetEquipmentInfo"); }
MechaInfo* ViewServices::GetPlayerSelf() { NotBuilt("GetPlayerSelf"); }
int ViewServices::PlayerSelfId() { NotBuilt("PlayerSelfId"); }
bool ViewServices::IsObserver() { NotBuilt("IsObserver"); }
void ViewServices::SyncGfxNpcInfo(int) { NotBuilt("SyncGfxNpcInfo"); }
bool ViewServices::IsPvpScene() { NotBuilt("IsPvpScene"); }
bool ViewServices::IsMultiPveScene() { NotBuilt("IsMultiPveScene"); }
bool ViewServices::IsFieldScene() { NotBuilt("IsFieldScene"); }
bool ViewServices::IsPureClientScene() { NotBuilt("IsPureClientScene"); }
bool ViewServices::IsPveScene() { NotBuilt("IsPveScene"); }
bool ViewServices::IsCorpsScene() { NotBuilt("IsCorpsScene"); }
void ViewServices::SendStoryMessage(const std::string&, const ObjectArray&) { NotBuilt("SendStoryMessage"); }
void ViewServices::SyncPickUpNpc(CharacterInfo&) { NotBuilt("SyncPickUpNpc"); }
void ViewServices::SyncStopGfxImpact(CharacterInfo*, int, int) { NotBuilt("SyncStopGfxImpact"); }
bool ViewServices::ForceInterruptCurSkill(CharacterInfo&) { NotBuilt("ForceInterruptCurSkill"); }
bool ViewServices::ForceStartSkill(CharacterInfo&, int, int) { NotBuilt("ForceStartSkill"); }
bool ViewServices::ForceStartTargetSkill(CharacterInfo&, int) { NotBuilt("ForceStartTargetSkill"); }
