/*
 * Creates a mecha's scene object, mounts its equipment, and copies the mecha's state into the
 * shared record on each Update. Create must run while this view can already be found in the entity
 * manager, because each equipment view looks its owner up there. Update writes attributes first,
 * then animation, then the aim indicator. Destroy removes the actor, the indicator and the
 * equipment views, and needs the mecha pointer still set to find the last of these.
 */
#include "Client/Views/MechaView.h"

#include <algorithm>

#include "Client/Control/SkillController.h"
#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "GameObjects/Characters/AddPushBackTime.h"
#include "GameObjects/Characters/BreakSuperArmor.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/GetupGainSuperArmor.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "ImpactSystem/ImpactSystem.h"

namespace {
ViewGfxCommands& Gfx() { return ViewGfxCommands::Current(); }
}

CharacterInfo* MechaView::GetOwner() const { return m_Mecha; }

void MechaView::Init()
{
    m_Mecha = nullptr;
    if (m_Weapons)
        m_Weapons->clear();
}

void MechaView::Create(MechaInfo* mecha)
{
    // Runs before the null check, so a null mecha still clears the previous mecha and its weapon
    // list.
    Init();
    if (!mecha)
        return;
    m_Mecha = mecha;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    info.UnitId = mecha->GetUnitId();
    info.CampId = mecha->GetCampId();
    info.LinkId = mecha->GetLinkId();
    const CharacterProperty& property = mecha->Attributes().GetActualProperty();
    info.MoveSpeed = property.MoveSpeed();
    info.HeadTurnSpeed = property.HeadRotateSpeed();
    info.BodyTurnSpeed = property.BodyRoateSpeed();
    const MovementStateInfo& movement = mecha->GetMovementStateInfo();
    CreateActor(mecha->GetId(), mecha->Appearance().GetModel(), movement.GetPosition3D(), movement.GetFaceDir(), mecha->Scale(),
                GetAddBlockTime(mecha), GetBreakSuperArmor(mecha));
    InitAnimationSets();
    info.IsPlayer = true;
    // Marking and the CreatePlayer event refer to m_Actor, so they have to follow CreateActor.
    if (mecha->GetId() == ViewServices::Current().PlayerSelfId())
        Gfx().MarkPlayerSelf(m_Actor);
    else
        Gfx().MarkPlayerOther(m_Actor);
    Gfx().PublishGfxEvent(GfxTopics::CreatePlayer, m_Actor, info.CampId.load());
    // Comes last because the equipment is bound to this view's actor, which must exist by then.
    UpdateEquipment();
}

std::int64_t MechaView::GetAddBlockTime(MechaInfo* obj)
{
    if (!obj)
        return 0;
    // The cast gives null for a missing talent or one of another type, so a missing, foreign or
    // inactive talent yields no extra block time.
    auto* talent =
        dynamic_cast<AddPushBackTime*>(obj->Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kAddPushBackTime));
    return talent && talent->IsActive() ? talent->GetPushBackTime() : 0;
}

bool MechaView::GetBreakSuperArmor(MechaInfo* obj)
{
    if (!obj)
        return false;
    auto* talent =
        dynamic_cast<BreakSuperArmor*>(obj->Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kBreakSuperArmor));
    return talent && talent->IsActive() && talent->GetBreakSuperArmor();
}

void MechaView::UpdateEquipment()
{
    if (!m_Mecha)
        return;
    EntityManager& entities = EntityManager::Instance();
    for (int index = 0; index < m_Mecha->EquipCount(); ++index) {
        EquipmentInfo* equip = m_Mecha->GetEquipByIndex(index);
        if (!equip)
            continue;
        entities.CreateEquipmentView(equip->GetId());
        // Looked up again because creation returns nothing; if no view resulted, the equipment is
        // left out of the list.
        if (EquipmentView* view = entities.GetEquipmentViewById(equip->GetId()))
            AddEquip(view->Actor());
    }
}

void MechaView::AddEquip(int equipID)
{
    if (!m_Weapons)
        m_Weapons.emplace();
    // Repeated updates may bring the same actor: adding 12 twice leaves a single 12.
    if (std::find(m_Weapons->begin(), m_Weapons->end(), equipID) == m_Weapons->end())
        m_Weapons->push_back(equipID);
}

// Returns a copy, empty if no equipment was ever added, so changing it does not affect the view.
std::vector<int> MechaView::GetAllEquips() const { return m_Weapons ? *m_Weapons : std::vector<int>{}; }

void MechaView::DestoryEquipments()
{
    if (!m_Mecha)
        return;
    // Goes by the mecha's equipment, not by m_Weapons, which holds actor ids while
    // DestroyEquipmentView takes logic ids. The list itself is emptied by Init.
    for (int index = 0; index < m_Mecha->EquipCount(); ++index) {
        if (EquipmentInfo* equip = m_Mecha->GetEquipByIndex(index))
            EntityManager::Instance().DestroyEquipmentView(equip->GetId());
    }
}

void MechaView::Destroy()
{
    DestroyActor();
    // The aim indicator is the view's own scene object: it goes with the mecha.
    if (m_IndicatorActor != 0) {
        // An id of 0 means no indicator, and resetting it keeps a second Destroy from sending the
        // command again.
        Gfx().DestroyGameObject(m_IndicatorActor);
        m_IndicatorActor = 0;
    }
    DestoryEquipments();
}

void MechaView::Update()
{
    UpdateAttr();
    UpdateAnimation();
    UpdateIndicator();
}

void MechaView::UpdateAttr()
{
    if (!m_Mecha)
        return;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    const CharacterProperty& property = m_Mecha->Attributes().GetActualProperty();
    info.Blood = static_cast<float>(m_Mecha->Vitals().Hp());
    info.MaxBlood = static_cast<float>(property.HpMax());
    info.Energy = static_cast<float>(m_Mecha->Vitals().Energy());
    info.MaxEnergy = static_cast<float>(property.EnergyMax());
    info.FightingScore = m_Mecha->FightingScore();
    info.Rage = static_cast<float>(m_Mecha->Vitals().Rage());
    info.MaxRage = static_cast<float>(property.RageMax());
    // The skill bar's rage gauge shows its full effect only while the ex skill is ready.
    auto* skills = dynamic_cast<SkillController*>(m_Mecha->SkillController());
    // A controller that is missing or of another type counts as not in cooldown.
    info.IsExSkillInCD = skills != nullptr && skills->IsCategorySkillInCD(SkillCategory::kEx);
    info.IsSuperArmor = m_Mecha->Vitals().SuperArmor() || m_Mecha->Vitals().UltraArmor() || m_Mecha->Vitals().NoShowSuperArmor();
    m_Mecha->StateFlags().SetGfxStateFlag(info.GfxStateFlag);
    UpdateGetupTalent(m_Mecha);
}

void MechaView::UpdateGetupTalent(MechaInfo* entity)
{
    if (!entity)
        return;
    auto* talent = dynamic_cast<GetupGainSuperArmor*>(
        entity->Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kGetupGainSuperArmor));
    // UpdateState is asked on each attribute update while the talent is found. When it answers
    // true, the mecha sends the super armor impact to itself, at its own position and facing.
    if (!talent || !talent->UpdateState(m_ObjectInfo->GfxStateFlag))
        return;
    const MovementStateInfo& movement = entity->GetMovementStateInfo();
    ImpactSystem::Instance().SendImpactToCharacter(entity, talent->SuperArmorImpact, entity->GetId(), -1, -1,
                                                   movement.GetPosition3D(), movement.GetFaceDir());
}

void MechaView::UpdateAnimation()
{
    if (!CanAffectPlayerSelf())
        return;
    // The story animation is updated first, and while it plays the normal state and movement
    // animations are skipped.
    UpdateStoryAnim();
    if (IsPlayingStoryAnim() || !m_Mecha)
        return;
    UpdateState();
    if (!m_ObjectInfo->IsGfxAnimation()) {
        UpdateMoveAnimation();
        UpdateDead();
        UpdateIdle();
    } else {
        // While graphics drives the animation, the logic side drops its own animation and idle
        // state, so nothing stale is carried over when it takes control again.
        m_CharacterAnimationInfo.Reset();
        m_IdleState = IdleState::kNotIdle;
    }
}

void MechaView::UpdateIndicator()
{
    if (!m_Mecha)
        return;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    info.IsIndicatorVisible = m_IndicatorVisible;
    info.IndicatorDir = m_IndicatorDir;
    info.IndicatorType = m_IndicatorTargetType;
}

void MechaView::SetIndicatorInfo(bool visible, float dir, int targetType)
{
    // Only stored here; the shared record receives the values on the next Update that has a mecha.
    m_IndicatorVisible = visible;
    m_IndicatorDir = dir;
    m_IndicatorTargetType = targetType;
}

void MechaView::CreateIndicatorActor()
{
    if (!m_Mecha)
        return;
    // Needs m_Actor, so call it after Create. The indicator starts hidden and learns its owner
    // through the SetOwner message, which must follow its creation. Only the latest id is kept for
    // Destroy.
    m_IndicatorActor = ViewServices::Current().NextActorId();
    Gfx().CreateGameObject(m_IndicatorActor, m_Mecha->GetIndicatorModel(), 0, 0, 0, 0, 0, 0, false);
    Gfx().SetGameObjectVisible(m_IndicatorActor, false);
    Gfx().SendMessage(m_IndicatorActor, "SetOwner", std::any(m_Actor));
}

bool MechaView::UpdateVisible(bool visible) { return visible; }
