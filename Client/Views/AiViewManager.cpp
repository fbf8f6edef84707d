#include "Client/Views/AiViewManager.h"

#include "Common/Foundation/ClientException.h"

namespace {
[[noreturn]] void NotBuilt(const char* m) { throw ClientException(std::string("not built yet: AiViewManager::") + m); }
}

AiViewManager& AiViewManager::Instance()
{
    static AiViewManager s_Instance;
    return s_Instance;
}
void AiViewManager::Init() { NotBuilt("Init"); }
void AiViewManager::Release() { }
void AiViewManager::OnUserStartAttack(MechaInfo*, float, float, float) { NotBuilt("OnUserStartAttack"); }
void AiViewManager::OnUserMove(MechaInfo*) { }
void AiViewManager::OnUserFace(MechaInfo*) { NotBuilt("OnUserFace"); }
void AiViewManager::OnUserSkill(MechaInfo*, int, int) { NotBuilt("OnUserSkill"); }
void AiViewManager::OnUserStopSkill(MechaInfo*) { }
void AiViewManager::OnUserSendStoryMessage(MechaInfo*, std::string, ObjectArray) { NotBuilt("OnUserSendStoryMessage"); }
void AiViewManager::NpcSkill(NpcInfo*, int) { NotBuilt("NpcSkill"); }
void AiViewManager::NpcStopSkill(NpcInfo*) { NotBuilt("NpcStopSkill"); }
void AiViewManager::OnNpcAddImpact(NpcInfo*, int) { NotBuilt("OnNpcAddImpact"); }
void AiViewManager::OnNpcFace(NpcInfo*) { NotBuilt("OnNpcFace"); }
void AiViewManager::OnNpcMeetEnemy(NpcInfo*, Animation_Type) { NotBuilt("OnNpcMeetEnemy"); }
void AiViewManager::OnNpcSendStoryMessage(NpcInfo*, std::string, ObjectArray) { NotBuilt("OnNpcSendStoryMessage"); }
void AiViewManager::OnDropoutPlayEffect(MechaInfo*, NpcInfo*, std::string, std::string, DropOutType, int)
{
    NotBuilt("OnDropoutPlayEffect");
}
void AiViewManager::ForwardStoryMessage(const std::string&, const ObjectArray&) { NotBuilt("ForwardStoryMessage"); }
void AiViewManager::Subscribe(bool) { NotBuilt("Subscribe"); }
