/*
 * Connects the static events of the AI logics to handlers that act on game objects, graphics
 * commands and the view services. Init and Release both run through Subscribe, and m_Subscribed
 * keeps the two in balance. Once linked, control comes in from the events: a handler checks its
 * pointers, looks up what it needs by id and acts at once, keeping no state for the next event.
 * User and NPC story messages meet in ForwardStoryMessage, and both NPC impact paths meet in
 * SendImpactToSelf.
 */
#include "Client/Views/AiViewManager.h"

#include "AiSystem/AbstractNpcStateLogic.h"
#include "AiSystem/AbstractUserStateLogic.h"
#include "Client/Views/ControlSystemOperation.h"
#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "ImpactSystem/ImpactSystem.h"

namespace {
// Looked up again on each call rather than stored, so a handler works with whatever instance is
// current when its event arrives.
ViewServices& Services() { return ViewServices::Current(); }
ViewGfxCommands& Gfx() { return ViewGfxCommands::Current(); }

// Adds the handler to the event, or removes it again.
template <class... A>
void Link(MyAction<A...>& evt, const MyAction<A...>& handler, bool subscribe)
{
    // Subscribe binds a new delegate for every call, so the removal relies on MyAction matching a
    // handler by what it is bound to, not by being the same object.
    if (subscribe)
        evt += handler;
    else
        evt -= handler;
}

// The NPC gives itself the impact, from where it stands.
void SendImpactToSelf(NpcInfo& npc, int impactId)
{
    const MovementStateInfo& movement = npc.GetMovementStateInfo();
    ImpactSystem::Instance().SendImpactToCharacter(&npc, impactId, npc.GetId(), -1, -1, movement.GetPosition3D(),
                                                   movement.GetFaceDir());
}
}

AiViewManager& AiViewManager::Instance()
{
    // Built on the first call. The destructor calls Release, so a manager that is still subscribed
    // at program exit unlinks its handlers then.
    static AiViewManager s_Instance;
    return s_Instance;
}

void AiViewManager::Init()
{
    // Without this check a second Init would add each handler again, and one event would then
    // start a skill or send an impact twice.
    if (!m_Subscribed)
        Subscribe(true);
}

void AiViewManager::Release()
{
    if (m_Subscribed)
        Subscribe(false);
}

// One list serves both directions, so whatever Init links Release also unlinks. A new event needs
// only one Link line here; the object, method and name must be the same for adding and removing,
// which the shared line ensures.
void AiViewManager::Subscribe(bool subscribe)
{
    using User = AbstractUserStateLogic;
    using Npc = AbstractNpcStateLogic;
    using Self = AiViewManager;
    Link(User::OnUserStartAttack, UserStartAttackDelegation::Bind(this, &Self::OnUserStartAttack, "OnUserStartAttack"),
         subscribe);
    Link(User::OnUserMove, UserMoveDelegation::Bind(this, &Self::OnUserMove, "OnUserMove"), subscribe);
    Link(User::OnUserFace, UserFaceDelegation::Bind(this, &Self::OnUserFace, "OnUserFace"), subscribe);
    Link(User::OnUserSkill, UserSkillDelegation::Bind(this, &Self::OnUserSkill, "OnUserSkill"), subscribe);
    Link(User::OnUserStopSkill, UserStopSkillDelegation::Bind(this, &Self::OnUserStopSkill, "OnUserStopSkill"),
         subscribe);
    Link(User::OnUserSendStoryMessage,
         UserSendStoryMessageDelegation::Bind(this, &Self::OnUserSendStoryMessage, "OnUserSendStoryMessage"),
         subscribe);
    Link(Npc::OnNpcSkill, NpcSkillDelegation::Bind(this, &Self::NpcSkill, "NpcSkill"), subscribe);
    Link(Npc::OnNpcStopSkill, NpcStopSkillDelegation::Bind(this, &Self::NpcStopSkill, "NpcStopSkill"), subscribe);
    Link(Npc::OnNpcAddImpact, NpcAddImpactDelegation::Bind(this, &Self::OnNpcAddImpact, "OnNpcAddImpact"), subscribe);
    Link(Npc::OnNpcFace, NpcFaceDelegation::Bind(this, &Self::OnNpcFace, "OnNpcFace"), subscribe);
    Link(Npc::OnNpcMeetEnemy, NpcMeetEnemy::Bind(this, &Self::OnNpcMeetEnemy, "OnNpcMeetEnemy"), subscribe);
    Link(Npc::OnNpcSendStoryMessage,
         NpcSendStoryMessageDelegation::Bind(this, &Self::OnNpcSendStoryMessage, "OnNpcSendStoryMessage"), subscribe);
    Link(AiLogic_DropOut_AutoPick::OnDropoutPlayEffect,
         DropOutPlayEffectDelegation::Bind(this, &Self::OnDropoutPlayEffect, "OnDropoutPlayEffect"), subscribe);
    // Written after the last link, so the flag changes only once the whole list has been worked
    // through.
    m_Subscribed = subscribe;
}

void AiViewManager::OnUserStartAttack(MechaInfo* user, float x, float y, float z)
{
    if (!user)
        return;
    // Only announces the attack, with the user's id and the given position; no logic state changes
    // here.
    Gfx().PublishGfxEvent(GfxTopics::AiInputAttackCmd, user->GetId(), x, y, z);
}

void AiViewManager::OnUserMove(MechaInfo*) { }

// Turns the user towards its AI target on the ground plane. A target that is gone or dead leaves
// the facing as it was.
void AiViewManager::OnUserFace(MechaInfo* user)
{
    if (!user)
        return;
    CharacterInfo* target = Services().GetCharacterById(user->GetAiStateInfo().Target());
    if (!target || target->Vitals().IsDead())
        return;
    MovementStateInfo& movement = user->GetMovementStateInfo();
    const float dir = Geometry::GetYAngle(movement.GetPosition2D(), target->GetMovementStateInfo().GetPosition2D());
    // The wanted and the actual direction get the same angle, so the user faces the target at once
    // and no turn is left over.
    movement.SetWantFaceDir(dir);
    movement.SetFaceDir(dir);
}

// skillIndex picks the piece of equipment, whose own controller starts the skill. An empty slot,
// or equipment without a controller, ends the call quietly. No cooldown is checked here, unlike in
// NpcSkill.
void AiViewManager::OnUserSkill(MechaInfo* user, int skillIndex, int category)
{
    if (!user)
        return;
    // The AI passes the skill id of the equipment's first skill as the category.
    if (EquipmentInfo* equip = user->GetEquipmentInfo(skillIndex); equip && equip->SkillController())
        equip->SkillController()->ForceStartTargetSkill(category);
}

void AiViewManager::OnUserStopSkill(MechaInfo*) { }

void AiViewManager::OnUserSendStoryMessage(MechaInfo*, std::string msgId, ObjectArray args)
{
    ForwardStoryMessage(msgId, args);
}

// Starts the skill only if the NPC has a controller, knows the skill and is not cooling down. A
// request that fails one of these leaves the cooldown untouched.
void AiViewManager::NpcSkill(NpcInfo* npc, int skillId)
{
    if (!npc || !npc->SkillController())
        return;
    SkillInfo* skill = npc->GetSkillStateInfo().GetSkillInfoById(skillId);
    if (!skill)
        return;
    // The cooldown check takes seconds, the server clock gives milliseconds: 2500 becomes 2.5.
    const float now = static_cast<float>(Services().ServerMilliseconds()) / 1000.0f;
    if (skill->IsInCd(now))
        return;
    npc->SkillController()->ForceStartSkill(skillId, -1);
    // Begun here because the next NpcSkill call tests it; without it the AI could start the same
    // skill again on its next step.
    skill->BeginCD();
}

void AiViewManager::NpcStopSkill(NpcInfo* npc)
{
    if (npc && npc->SkillController())
        npc->SkillController()->ForceInterruptCurSkill();
}

void AiViewManager::OnNpcAddImpact(NpcInfo* npc, int impactId)
{
    if (npc)
        SendImpactToSelf(*npc, impactId);
}

void AiViewManager::OnNpcFace(NpcInfo* npc)
{
    // Passes on the wanted direction by id, where OnUserFace writes the direction into the
    // movement state itself.
    if (npc)
        ControlSystemOperation::AdjustCharacterFaceDir(npc->GetId(), npc->GetMovementStateInfo().GetWantFaceDir());
}

// The message to the actor and the impact are independent: an NPC without a view still gets its
// impact. The animation type is not used.
void AiViewManager::OnNpcMeetEnemy(NpcInfo* npc, Animation_Type)
{
    if (!npc)
        return;
    // The name is made once: an NPC meets its enemy on many steps of a fight.
    static const std::string meetEnemy = "OnEventMeetEnemy";
    if (CharacterView* view = EntityManager::Instance().GetCharacterViewById(npc->GetId()))
        Gfx().SendMessage(view->Actor(), meetEnemy, std::any());
    // A row without a meet-enemy impact gives 0: there is nothing to send.
    if (npc->Vitals().GetMeetEnemyImpact() > 0)
        SendImpactToSelf(*npc, npc->Vitals().GetMeetEnemyImpact());
}

void AiViewManager::OnNpcSendStoryMessage(NpcInfo*, std::string msgId, ObjectArray args)
{
    ForwardStoryMessage(msgId, args);
}

// The feedback for the user and the report about the NPC do not depend on each other: with a null
// user, or a user without a view, the pickup is still synchronised.
void AiViewManager::OnDropoutPlayEffect(MechaInfo* user, NpcInfo* npc, std::string effect, std::string path,
                                        DropOutType dropType, int)
{
    if (user) {
        if (CharacterView* view = EntityManager::Instance().GetCharacterViewById(user->GetId())) {
            // An empty effect name skips only the effect; the sound below still plays.
            if (!effect.empty())
                Gfx().CreateAndAttachGameObject(effect, view->Actor(), path, 1.0f);
            // Both gold types share the money sound, and every other drop type gets the gain
            // sound.
            const bool money = dropType == DropOutType::GOLD || dropType == DropOutType::MULT_GOLD;
            Gfx().PlaySound(view->Actor(), money ? c_MoneySound : c_GainSound,
                            user->GetMovementStateInfo().GetFaceDir());
        }
    }
    if (npc)
        Services().SyncPickUpNpc(*npc);
}

// Lets a message through in PVE, pure client and corps scenes, and drops it silently in any other.
void AiViewManager::ForwardStoryMessage(const std::string& msgId, const ObjectArray& args)
{
    ViewServices& services = Services();
    if (services.IsPveScene() || services.IsPureClientScene() || services.IsCorpsScene())
        services.SendStoryMessage(msgId, args);
}
