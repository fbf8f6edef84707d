#include "Client/Views/NpcView.h"

#include "Common/Foundation/ClientException.h"
#include "GameObjects/NpcInfo.h"

namespace {
[[noreturn]] void NotBuilt(const char* m) { throw ClientException(std::string("not built yet: NpcView::") + m); }
}

CharacterInfo* NpcView::GetOwner() const { return m_Npc; }
void NpcView::Create(NpcInfo*) { NotBuilt("Create"); }
void NpcView::Init() { NotBuilt("Init"); }
void NpcView::CreateActor(int, const std::string&, const ScriptRuntime::Vector3&, float, float, std::int64_t, bool)
{
    NotBuilt("CreateActor");
}
void NpcView::Update() { NotBuilt("Update"); }
void NpcView::UpdateAttr() { NotBuilt("UpdateAttr"); }
void NpcView::UpdateSpatial() { NotBuilt("UpdateSpatial"); }
void NpcView::UpdateAnimation() { NotBuilt("UpdateAnimation"); }
void NpcView::UpdateShader() { NotBuilt("UpdateShader"); }
void NpcView::UpdateBornAnimation() { NotBuilt("UpdateBornAnimation"); }
void NpcView::UpdateTaunt() { NotBuilt("UpdateTaunt"); }
void NpcView::UpdateIdle() { NotBuilt("UpdateIdle"); }
void NpcView::SimulateMove() { NotBuilt("SimulateMove"); }
void NpcView::SimulateState() { NotBuilt("SimulateState"); }
void NpcView::SetIdleAnim(const std::vector<int>&) { NotBuilt("SetIdleAnim"); }
Animation_Type NpcView::GetNextIdleAnim() const { NotBuilt("GetNextIdleAnim"); }
void NpcView::Destroy() { NotBuilt("Destroy"); }
void NpcView::Release() { NotBuilt("Release"); }
bool NpcView::UpdateVisible(bool) { NotBuilt("UpdateVisible"); }
void NpcView::HoldAnimation(Animation_Type) { NotBuilt("HoldAnimation"); }
