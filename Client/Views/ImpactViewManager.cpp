/*
 * Turns impact events from the logic side into graphics commands, room reports and a few changes
 * to logic state. Init binds the handlers to static events, and the subscriptions live in
 * m_Subscriptions until Release clears them. Most handlers resolve logic ids to views through the
 * entity manager and drop the event quietly when a view or record is missing. The shield handlers
 * share templates that keep the effect's actor id in the impact's own shield record, so start,
 * update and stop need no table here.
 */
#include "Client/Views/ImpactViewManager.h"

#include <algorithm>

#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Skills/ImpactInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "ImpactSystem/AbstractImpactLogic.h"
#include "ImpactSystem/ImpactSystem.h"
#include "ImpactSystem/Logics/ImpactLogic_DamageImmunityShield.h"
#include "ImpactSystem/Logics/ImpactLogic_ParamCopy.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmorShield.h"

namespace {
// The graphic reaction configured for the impact; 0 the default one, 1 stiffness.
constexpr int c_ConfiguredReaction = -1;
constexpr int c_DefaultReaction = 0;
constexpr int c_StiffnessReaction = 1;

ViewServices& Services() { return ViewServices::Current(); }
ViewGfxCommands& Gfx() { return ViewGfxCommands::Current(); }
EntityManager& Entities() { return EntityManager::Instance(); }

using ImmunityShield = ImpactLogic_DamageImmunityShield::DamageImmunityShieldInfo;
using ArmorShield = ImpactLogic_SuperArmorShield::SuperArmorShieldInfo;

// The view, the active impact and its shield record of a shield event, or nulls.
template <class Shield>
struct ShieldTarget {
    // Both pointers are set or both are null, so callers test Record alone before using View.
    CharacterView* View = nullptr;
    Shield* Record = nullptr;
};

// The record is borrowed from the impact's LogicDatas, not copied: what StartShield writes into it
// is what StopShield later reads. Don't keep the pointer beyond the handler, since the impact owns
// the data.
template <class Shield>
ShieldTarget<Shield> FindShield(CharacterInfo* obj, int impactId)
{
    if (!obj)
        return {};
    CharacterView* view = Entities().GetCharacterViewById(obj->GetId());
    ImpactInfo* impact = obj->GetSkillStateInfo().GetImpactInfoById(impactId);
    if (!view || !impact)
        return {};
    Shield* record = impact->LogicDatas.GetData<Shield>();
    if (!record)
        return {};
    return {view, record};
}

template <class Shield>
void StartShield(CharacterInfo* obj, int impactId, int kind)
{
    ShieldTarget<Shield> shield = FindShield<Shield>(obj, impactId);
    if (!shield.Record)
        return;
    // The new actor id is stored in the record first, because StopShield has no other way to know
    // which effect object to destroy. The object must be created before it is attached to the
    // character.
    shield.Record->EffectActor = Services().NextActorId();
    Gfx().CreateGameObjectForAttach(shield.Record->EffectActor, shield.Record->EffectPath);
    Gfx().AttachGameObject(shield.Record->EffectActor, shield.View->Actor());
    Gfx().PublishGfxEvent(GfxTopics::GeStartMonsterSheild, shield.View->Actor(), kind);
}

void UpdateShield(CharacterView& view, int remain, int max)
{
    // The casts keep the fraction: 30 left of 120 gives 0.25, where integer division would give 0.
    // A maximum of zero or less gives an empty bar instead of a division by zero.
    const float ratio = max > 0 ? static_cast<float>(remain) / static_cast<float>(max) : 0.0f;
    Gfx().PublishGfxEvent(GfxTopics::GeUpdateMonsterSheild, view.Actor(), ratio);
}

// The impact and its record must still be reachable when the stop event is raised. If either is
// gone, the effect object is not destroyed and no end event is published from here.
template <class Shield>
void StopShield(CharacterInfo* obj, int impactId)
{
    ShieldTarget<Shield> shield = FindShield<Shield>(obj, impactId);
    if (!shield.Record)
        return;
    Gfx().DestroyGameObject(shield.Record->EffectActor);
    Gfx().PublishGfxEvent(GfxTopics::GeEndMonsterSheild, shield.View->Actor());
}

}

// Events with different argument lists have different subscription types. Holder wraps each one
// behind SubscriptionBase, whose virtual destructor lets a single vector own them and release them
// together.
template <class... A>
void ImpactViewManager::Hear(ImpactEvent<A...>& evt, void (ImpactViewManager::*handler)(A...), const char* name)
{
    struct Holder final : SubscriptionBase {
        explicit Holder(typename ImpactEvent<A...>::Subscription s)
            : Subscription(std::move(s))
        { }
        typename ImpactEvent<A...>::Subscription Subscription;
    };
    m_Subscriptions.push_back(std::make_unique<Holder>(evt.Subscribe(MyAction<A...>::Bind(this, handler, name))));
}

ImpactViewManager& ImpactViewManager::Instance()
{
    static ImpactViewManager s_Instance;
    return s_Instance;
}

void ImpactViewManager::Init()
{
    // Without this check a second Init would bind the handlers again, and one hit would then be
    // handled twice. After Release the vector is empty, so Init can subscribe anew.
    if (IsSubscribed())
        return;
    using Self = ImpactViewManager;
    Hear(ImpactSystem::EventSendImpact, &Self::OnSendImpact, "OnSendImpact");
    Hear(ImpactSystem::EventStopImpact, &Self::OnStopImpact, "OnStopImpact");
    Hear(ImpactSystem::EventGfxStopImpact, &Self::OnGfxStopImpact, "OnGfxStopImpact");
    Hear(ImpactSystem::EventStopAllImpact, &Self::OnStopAllImpact, "OnStopAllImpact");
    Hear(AbstractImpactLogic::EventImpactLogicDamage, &Self::OnImpactDamage, "OnImpactDamage");
    Hear(AbstractImpactLogic::EventImpactLogicSkill, &Self::OnImpactSkill, "OnImpactSkill");
    Hear(AbstractImpactLogic::EventImpactLogicEffect, &Self::OnImpactEffect, "OnImpactEffect");
    Hear(AbstractImpactLogic::EventImpactLogicScreenTip, &Self::OnImpactScreenTip, "OnImpactScreenTip");
    Hear(AbstractImpactLogic::EventRefreshSkill, &Self::OnRefreshSkill, "OnRefreshSkill");
    Hear(ImpactLogic_DamageImmunityShield::EventStartDamageImmunityShiled, &Self::OnStartDamageImmunityShiled,
         "OnStartDamageImmunityShiled");
    Hear(ImpactLogic_DamageImmunityShield::EventUpdateDamageImmunityShiled, &Self::OnUpdateDamageImmunityShiled,
         "OnUpdateDamageImmunityShiled");
    Hear(ImpactLogic_DamageImmunityShield::EventStopDamageImmunityShiled, &Self::OnStopDamageImmunityShiled,
         "OnStopDamageImmunityShiled");
    Hear(ImpactLogic_SuperArmorShield::EventStartSuperArmorShield, &Self::OnStartSuperArmorShiled,
         "OnStartSuperArmorShiled");
    Hear(ImpactLogic_SuperArmorShield::EventUpdateSuperArmorShield, &Self::OnUpdateSuperArmorShiled,
         "OnUpdateSuperArmorShiled");
    Hear(ImpactLogic_SuperArmorShield::EventStopSuperArmorShield, &Self::OnStopSuperArmorShiled,
         "OnStopSuperArmorShiled");
    Hear(ImpactLogic_HitRecover::EventImpactHitRecover, &Self::OnHitRecover, "OnHitRecover");
}

// Decides which reaction the target shows, whether its current skill is broken off, and whether
// graphics controls the impact. It needs both views, the target's logic object and the impact
// already stored in the target's skill state; if one is missing, nothing is sent.
void ImpactViewManager::OnSendImpact(CharacterInfo* sender, int targetId, int impactId, ScriptRuntime::Vector3 srcPos,
                                     float srcDir)
{
    if (!sender)
        return;
    CharacterView* senderView = Entities().GetCharacterViewById(sender->GetId());
    CharacterView* targetView = Entities().GetCharacterViewById(targetId);
    CharacterInfo* target = Services().GetCharacterById(targetId);
    if (!senderView || !targetView || !target)
        return;
    ImpactInfo* info = target->GetSkillStateInfo().GetImpactInfoById(impactId);
    if (!info)
        return;
    const ImpactLogicData* config = info->ConfigData;
    // The camera shakes only when the player's own character is the target, and before the
    // reaction is chosen, so armor does not suppress it.
    if (targetId == Services().PlayerSelfId() && config)
        Gfx().PublishGfxEvent(GfxTopics::PlbShakeCamera, config->shakeCameraInfo);

    // Starts at -1, which leaves the choice to the impact's configuration. A sender that causes no
    // stiffness, or a target with one of the armors, turns it into 0. For a target that is not an
    // NPC this is the final value.
    int forceLogicId = c_ConfiguredReaction;
    if (!sender->Vitals().CauseStiff() || target->Vitals().SuperArmor() || target->Vitals().UltraArmor() || target->Vitals().NoShowSuperArmor()) {
        forceLogicId = c_DefaultReaction;
        info->m_IsGfxControl = false;
    }
    // For NPCs the order of the two checks matters: the type check can raise the reaction to 1
    // even against armor, but the figure check comes later and wins. An NPC of that type whose
    // figure is not listed therefore ends at 0, with graphics control off.
    if (const auto* npc = dynamic_cast<const NpcInfo*>(target)) {
        if (npc->NpcType() == NpcInfo::c_TypeNoDamageNumbers) {
            forceLogicId = c_StiffnessReaction;
            info->m_IsGfxControl = true;
        }
        const std::vector<int> noFigures;
        // Without a config the list is empty, so no figure matches and an NPC gets the default
        // reaction.
        const std::vector<int>& figures = config ? config->TargetFigure : noFigures;
        if (std::find(figures.begin(), figures.end(), npc->NpcFigure()) == figures.end()) {
            forceLogicId = c_DefaultReaction;
            info->m_IsGfxControl = false;
        }
    }
    const int configuredReaction = config ? config->ImpactGfxLogicId : 0;
    // A skill is interrupted for a forced 1, or for -1 with a nonzero configured reaction. With
    // ImpactGfxLogicId 3, an unarmored player hit by a stiffening sender is interrupted; with
    // super armor the value is 0 and the skill goes on.
    if (forceLogicId == c_StiffnessReaction || (forceLogicId == c_ConfiguredReaction && configuredReaction != 0)) {
        if (ISkillController* controller = target->SkillController())
            controller->ForceInterruptCurSkill();
        else
            LogSystem::Warn("{0} does't have a skillcontroller", target->GetName());
    }
    // The value goes out unresolved: -1 is passed on as it is, not replaced by the configured id.
    Gfx().SendImpactToCharacter(senderView->Actor(), targetView->Actor(), impactId, srcPos.X, srcPos.Y, srcPos.Z,
                                srcDir, forceLogicId);
}

void ImpactViewManager::OnStopImpact(CharacterInfo*, int targetId, int impactId)
{
    if (CharacterView* view = Entities().GetCharacterViewById(targetId))
        Gfx().StopGfxImpact(view->Actor(), impactId);
}

// The impact id is ignored, since the command covers the whole actor.
void ImpactViewManager::OnStopAllImpact(CharacterInfo*, int targetId, int)
{
    if (CharacterView* view = Entities().GetCharacterViewById(targetId))
        Gfx().StopAllGfxImpact(view->Actor());
}

void ImpactViewManager::OnGfxStopImpact(CharacterInfo* sender, int targetId, int impactId)
{
    ViewServices& services = Services();
    CharacterInfo* target = services.GetCharacterById(targetId);
    // The sender may be null here, as it is only passed along; the target must exist. Outside the
    // three scene kinds nothing is reported.
    if (!target || !(services.IsPvpScene() || services.IsMultiPveScene() || services.IsFieldScene()))
        return;
    // Each rule on its own: in a field scene the player's own reaction is reported twice.
    const int playerSelfId = services.PlayerSelfId();
    if (targetId == playerSelfId)
        services.SyncStopGfxImpact(sender, targetId, impactId);
    // Covers characters the player owns. In a PvP scene with player 5, target 9 owned by 5 is
    // reported once, and target 9 owned by 6 not at all.
    if (target->OwnerId() == playerSelfId)
        services.SyncStopGfxImpact(sender, targetId, impactId);
    if (services.IsFieldScene())
        services.SyncStopGfxImpact(sender, targetId, impactId);
}

void ImpactViewManager::OnImpactDamage(CharacterInfo* entity, int attackerId, int damage, bool isKiller,
                                       bool isCritical, bool isOrdinary)
{
    ViewServices& services = Services();
    if (!entity || !(services.IsPureClientScene() || services.IsPveScene() || services.IsCorpsScene()))
        return;
    // The argument order differs from this handler's: the ordinary flag goes before the critical
    // one. Both are bool, so a swap would compile unnoticed.
    SceneCharacters::SetAttackerInfo(*entity, attackerId, 0, isKiller, isOrdinary, isCritical, damage, 0);
}

void ImpactViewManager::OnImpactSkill(CharacterInfo* entity, int skillId)
{
    if (!entity || !entity->SkillController())
        return;
    SkillInfo* skill = entity->GetSkillStateInfo().GetSkillInfoById(skillId);
    if (!skill)
        return;
    // The cooldown check takes seconds, while the service counts milliseconds: 12500 becomes 12.5.
    const float now = static_cast<float>(Services().ServerMilliseconds()) / 1000.0f;
    if (skill->IsInCd(now))
        return;
    // The cooldown begins right after the start call, whatever came of it, so a repeated event is
    // stopped by the check above until the cooldown ends.
    entity->SkillController()->ForceStartSkill(skillId, -1);
    skill->BeginCD();
}

void ImpactViewManager::OnImpactEffect(CharacterInfo* target, std::string effectPath, std::string bonePath,
                                       float recycleTime)
{
    if (!target)
        return;
    if (CharacterView* view = Entities().GetCharacterViewById(target->GetId()))
        Gfx().CreateAndAttachGameObject(effectPath, view->Actor(), bonePath, recycleTime);
}

void ImpactViewManager::OnImpactScreenTip(CharacterInfo* target, std::string tip)
{
    if (!target)
        return;
    const ScriptRuntime::Vector3& pos = target->GetMovementStateInfo().GetPosition3D();
    // The tip is placed 2 units above the character's position. The string is a by-value
    // parameter, so it can be moved into the event.
    Gfx().PublishGfxEvent(GfxTopics::GeScreenTip, pos.X, pos.Y + 2.0f, pos.Z, true, std::move(tip));
}

void ImpactViewManager::OnRefreshSkill(CharacterInfo*)
{
    // Sends a cooldown of 0 for five fixed skill groups. The character is ignored, so the event
    // goes out the same way for whoever raised it.
    for (const char* group : {"SkillA", "SkillB", "SkillC", "SkillD", "SkillE"})
        Gfx().PublishGfxEvent(GfxTopics::GeCastSkillCd, std::string(group), 0.0f);
}

void ImpactViewManager::OnStartDamageImmunityShiled(CharacterInfo* obj, int impactId)
{
    // The kind published with the start event tells the two shields apart: 1 for damage immunity,
    // 0 for super armor.
    StartShield<ImmunityShield>(obj, impactId, 1);
}

void ImpactViewManager::OnUpdateDamageImmunityShiled(CharacterInfo* obj, int impactId)
{
    ShieldTarget<ImmunityShield> shield = FindShield<ImmunityShield>(obj, impactId);
    // This bar runs on a count, so 3 left of 4 shows 0.75; the super armor bar uses the remaining
    // damage instead.
    if (shield.Record)
        UpdateShield(*shield.View, shield.Record->CountRemain, shield.Record->CountMax);
}

void ImpactViewManager::OnStopDamageImmunityShiled(CharacterInfo* obj, int impactId)
{
    StopShield<ImmunityShield>(obj, impactId);
}

void ImpactViewManager::OnStartSuperArmorShiled(CharacterInfo* obj, int impactId)
{
    StartShield<ArmorShield>(obj, impactId, 0);
}

void ImpactViewManager::OnUpdateSuperArmorShiled(CharacterInfo* obj, int impactId)
{
    ShieldTarget<ArmorShield> shield = FindShield<ArmorShield>(obj, impactId);
    if (shield.Record)
        UpdateShield(*shield.View, shield.Record->DamageRemain, shield.Record->DamageMax);
}

void ImpactViewManager::OnStopSuperArmorShiled(CharacterInfo* obj, int impactId)
{
    StopShield<ArmorShield>(obj, impactId);
}

void ImpactViewManager::OnHitRecover(CharacterInfo* entity, std::string attribute, int value)
{
    if (!entity)
        return;
    const ScriptRuntime::Vector3& pos = entity->GetMovementStateInfo().GetPosition3D();
    // The match is exact and case-sensitive; an attribute other than these two shows nothing. The
    // value is passed on unchecked, so zero is published too.
    if (attribute == "HP")
        Gfx().PublishGfxEvent(GfxTopics::GeHeroBlood, pos.X, pos.Y, pos.Z, value);
    else if (attribute == "MP")
        Gfx().PublishGfxEvent(GfxTopics::GeHeroEnergy, pos.X, pos.Y, pos.Z, value);
}
