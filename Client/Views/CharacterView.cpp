#include "Client/Views/CharacterView.h"

#include "Common/Foundation/ClientException.h"

namespace {
[[noreturn]] void NotBuilt(const char* m) { throw ClientException(std::string("not built yet: CharacterView::") + m); }
}

CharacterView::CharacterView()
    : m_ObjectInfo(std::make_shared<SharedGameObjectInfo>())
{ }

bool CharacterView::CanAffectPlayerSelf() const { NotBuilt("CanAffectPlayerSelf"); }
void CharacterView::Init()
{
    m_Actor = 0;
    m_CurActionConfig = nullptr;
}
void CharacterView::UpdateIdle() { NotBuilt("UpdateIdle"); }
void CharacterView::CreateActor(int, const std::string&, const ScriptRuntime::Vector3&, float, float, std::int64_t,
                                bool)
{
    NotBuilt("CreateActor");
}
bool CharacterView::UpdateVisible(bool) { NotBuilt("UpdateVisible"); }
void CharacterView::InitAnimationSets() { NotBuilt("InitAnimationSets"); }
std::string CharacterView::GetAnimationNameByType(Animation_Type) const { NotBuilt("GetAnimationNameByType"); }
void CharacterView::PlayAnimation(Animation_Type, float) { NotBuilt("PlayAnimation"); }
void CharacterView::PlayQueuedAnimation(Animation_Type, float) { NotBuilt("PlayQueuedAnimation"); }
void CharacterView::StopAnimation(Animation_Type) { NotBuilt("StopAnimation"); }
void CharacterView::PlayStoryAnimation(Animation_Type, std::int64_t, bool) { NotBuilt("PlayStoryAnimation"); }
void CharacterView::UpdateStoryAnim() { NotBuilt("UpdateStoryAnim"); }
void CharacterView::UpdateMoveAnimation() { NotBuilt("UpdateMoveAnimation"); }
void CharacterView::StartMoveAnimation() { NotBuilt("StartMoveAnimation"); }
void CharacterView::StopMoveAnimation() { NotBuilt("StopMoveAnimation"); }
void CharacterView::FadeToStand() { NotBuilt("FadeToStand"); }
bool CharacterView::IsMoveStateChange() const { NotBuilt("IsMoveStateChange"); }
void CharacterView::UpdateAnimInfo() { NotBuilt("UpdateAnimInfo"); }
void CharacterView::GetAnimationDirAndSpeed(MovementMode, float, Animation_Type&, float&) const
{
    NotBuilt("GetAnimationDirAndSpeed");
}
void CharacterView::UpdateDead() { NotBuilt("UpdateDead"); }
void CharacterView::UpdateState() { NotBuilt("UpdateState"); }
bool CharacterView::IsInCombatState() const { NotBuilt("IsInCombatState"); }
void CharacterView::EnterCombatState() { NotBuilt("EnterCombatState"); }
void CharacterView::UpdateLastLeaveCombatTime() { NotBuilt("UpdateLastLeaveCombatTime"); }
void CharacterView::UpdateMovement() { NotBuilt("UpdateMovement"); }
void CharacterView::CreateBornEffect(int, const std::string&, float, float) { NotBuilt("CreateBornEffect"); }
void CharacterView::CreateBornEffectByPosition(float, float, float, const std::string&, float, float)
{
    NotBuilt("CreateBornEffectByPosition");
}
void CharacterView::DestroyActor() { NotBuilt("DestroyActor"); }
void CharacterView::PlayIdleAnimation(bool) { NotBuilt("PlayIdleAnimation"); }
