/*
 * Carries the client world's view requests, made by id, to the entity manager, the control system
 * and PlayerControl, and builds skill controllers for it. Nothing is cached here: each request
 * looks its view up again, so a view destroyed in between is simply not found. Setters then do
 * nothing, and queries answer with an empty value or false.
 */
#include "Client/Views/WorldViews.h"

#include "Client/Control/EquipSkillController.h"
#include "Client/Control/SwordManSkillController.h"
#include "Client/Views/CharacterView.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/Views/ControlSystemOperation.h"
#include "Client/Views/EntityManager.h"
#include "Client/Views/EquipmentView.h"
#include "Client/Views/MechaView.h"
#include "Client/Views/NpcView.h"
#include "GfxModule/Skill/GfxSkillSystem.h"

namespace {
EntityManager& Views() { return EntityManager::Instance(); }
}

WorldViews& WorldViews::Instance()
{
    static WorldViews s_Instance;
    return s_Instance;
}

void WorldViews::TickViews() { Views().Tick(); }
void WorldViews::TickControlSystem() { ControlSystemOperation::Tick(); }
void WorldViews::ResetControlSystem() { ControlSystemOperation::Reset(); }
void WorldViews::CreatePlayerSelfView(std::int32_t id) { Views().CreatePlayerSelfView(id); }
void WorldViews::CreateMechaView(std::int32_t id) { Views().CreateMechaView(id); }
void WorldViews::CreateNpcView(std::int32_t id) { Views().CreateNpcView(id); }
void WorldViews::CreateNpcBornEffectView(float x, float y, float z, const std::string& effect, float scale)
{
    Views().CreateNpcBornEffectView(x, y, z, effect, scale);
}
void WorldViews::DestroyUserView(std::int32_t id, bool showDestroy) { Views().DestroyUserView(id, showDestroy); }
void WorldViews::DestroyNpcView(std::int32_t id) { Views().DestroyNpcView(id); }
void WorldViews::DestroyEquipmentView(std::int32_t id) { Views().DestroyEquipmentView(id); }
std::int32_t WorldViews::UserViewCount() { return Views().UserViewCount(); }

// The four actor queries share one rule: an id without a view gives nullopt, which keeps a missing
// view distinct from any actor number, 0 included.
std::optional<int> WorldViews::UserViewActor(std::int32_t id)
{
    const MechaView* view = Views().GetUserViewById(id);
    return view != nullptr ? std::optional<int>(view->Actor()) : std::nullopt;
}
std::optional<int> WorldViews::NpcViewActor(std::int32_t id)
{
    const NpcView* view = Views().GetNpcViewById(id);
    return view != nullptr ? std::optional<int>(view->Actor()) : std::nullopt;
}
std::optional<int> WorldViews::CharacterViewActor(std::int32_t id)
{
    const CharacterView* view = Views().GetCharacterViewById(id);
    return view != nullptr ? std::optional<int>(view->Actor()) : std::nullopt;
}
std::optional<int> WorldViews::EquipmentViewActor(std::int32_t id)
{
    const EquipmentView* view = Views().GetEquipmentViewById(id);
    return view != nullptr ? std::optional<int>(view->Actor()) : std::nullopt;
}
// A null result can mean that the view does not exist or that the view itself has no object info;
// callers cannot tell the two apart.
std::shared_ptr<SharedGameObjectInfo> WorldViews::CharacterViewObjectInfo(std::int32_t id)
{
    const CharacterView* view = Views().GetCharacterViewById(id);
    return view != nullptr ? view->ObjectInfo() : nullptr;
}

void WorldViews::SetUserViewVisible(std::int32_t id, bool visible)
{
    if (MechaView* view = Views().GetUserViewById(id))
        view->SetVisible(visible);
}
void WorldViews::SetUserIndicator(std::int32_t id, bool visible, float dir, int targetType)
{
    if (MechaView* view = Views().GetUserViewById(id))
        view->SetIndicatorInfo(visible, dir, targetType);
}
bool WorldViews::IsUserViewInCombat(std::int32_t id)
{
    // A missing view counts as not in combat; the null test has to come first because the call
    // goes through the pointer.
    const MechaView* view = Views().GetUserViewById(id);
    return view != nullptr && view->IsCombatState();
}
void WorldViews::SetNpcIdleAnim(std::int32_t id, const std::vector<int>& anims)
{
    // The lookup spans characters of every kind, and the cast picks out NPC views. dynamic_cast
    // turns null into null, so this one test covers both an unknown id and a character that is not
    // an NPC.
    if (auto* view = dynamic_cast<NpcView*>(Views().GetCharacterViewById(id)))
        view->SetIdleAnim(anims);
}
void WorldViews::EnterCombatState(std::int32_t id)
{
    if (CharacterView* view = Views().GetCharacterViewById(id)) {
        view->EnterCombatState();
        view->UpdateLastLeaveCombatTime();
    }
}

void WorldViews::ResetPlayerControl() { PlayerControl::Instance().Reset(); }
// Turns on the move, rotate and skill switches together. It does not call Reset, so other state in
// PlayerControl is not cleared here.
void WorldViews::EnablePlayerInput()
{
    PlayerControl& control = PlayerControl::Instance();
    control.SetEnableMoveInput(true);
    control.SetEnableRotateInput(true);
    control.SetEnableSkillInput(true);
}

// The caller owns the returned controller. It is built on the address of the character, not on a
// copy, and on the shared skill system.
std::unique_ptr<ISkillController> WorldViews::NewSkillController(CharacterInfo& character)
{
    return std::make_unique<SwordManSkillController>(&character, &GfxSkillSystem::Instance());
}
// Same ownership as NewSkillController, but the weapon itself is passed as the controlled
// character, and isSelf is handed on unchanged.
std::unique_ptr<ISkillController> WorldViews::NewEquipSkillController(CharacterInfo& weapon, bool isSelf)
{
    return std::make_unique<EquipSkillController>(&weapon, &GfxSkillSystem::Instance(), isSelf);
}
