/*
 * Binds a mounted equipment's scene object to its mecha's object and turns the logic side's target
 * into aim fields of the shared record. Create stores the equipment before it calls CreateActor,
 * because that override reads it to find the owner. The owner's view must already be in the entity
 * manager by then, or the equipment is created without a binding. Update compares target and
 * can-target state with the last tick and asks for the turn back when either is lost.
 */
#include "Client/Views/EquipmentView.h"

#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "GameObjects/Characters/EquipmentInfo.h"

CharacterInfo* EquipmentView::GetOwner() const { return m_equimentInfo; }

void EquipmentView::Create(EquipmentInfo* equipInfo)
{
    if (!equipInfo)
        return;
    m_equimentInfo = equipInfo;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    info.UnitId = equipInfo->GetUnitId();
    info.CampId = equipInfo->GetCampId();
    info.LinkId = equipInfo->GetLinkId();
    const MovementStateInfo& movement = equipInfo->GetMovementStateInfo();
    CreateActor(equipInfo->GetId(), equipInfo->Appearance().GetModel(), movement.GetPosition3D(), movement.GetFaceDir(), 1.0f, 0,
                false);
    info.IsEquip = true;
    info.IsFloat = true;
}

void EquipmentView::CreateActor(int objId, const std::string& model, const ScriptRuntime::Vector3& pos, float dir,
                                float scale, std::int64_t, bool)
{
    CharacterView::CreateActor(objId, model, pos, dir, scale, 0, false);
    if (!m_equimentInfo)
        return;
    MechaView* ownerView = EntityManager::Instance().GetUserViewById(m_equimentInfo->OwnerId());
    if (!ownerView)
        return;
    ownerView->ObjectInfo()->weapons.Add(m_Actor);
    m_ObjectInfo->OwnerActorID = ownerView->Actor();
    ViewGfxCommands::Current().BindEquipmentObject(ownerView->Actor(), m_Actor, m_equimentInfo->GetSlot(),
                                                   m_equimentInfo->GetSlotPos());
}

void EquipmentView::Update()
{
    if (!m_equimentInfo)
        return;
    SharedGameObjectInfo& info = *m_ObjectInfo;
    const int target = m_equimentInfo->TargetId();
    // A target of -1 means none. Going from 7 to -1 writes the record once; later ticks at -1
    // leave early through lastTarget.
    if (target == -1) {
        if (lastTarget == -1)
            return;
        info.reSetRotate = true;
        info.TargetActorID = -1;
        lastTarget = -1;
        return;
    }
    const bool canTarget = m_equimentInfo->CanTarget();
    if (canTarget) {
        // The rotation limits are copied once, on the first tick that can target, and again only
        // after Clear.
        if (!hasSetRotateData) {
            hasSetRotateData = true;
            info.MaxTargetX = m_equimentInfo->GetRotateX();
            info.MaxTargetY = m_equimentInfo->GetRotateY();
        }
        info.reSetRotate = false;
        if (target != lastTarget) {
            lastTarget = target;
            // Any viewed character may be aimed at; one without a view leaves no aim.
            CharacterView* targetView = EntityManager::Instance().GetCharacterViewById(target);
            info.TargetActorID = targetView ? targetView->Actor() : -1;
        }
    } else if (lastCanTargetState) {
        // The target still exists but can't be aimed at: the turn back is requested on the change
        // from true to false, and TargetActorID stays as it was.
        info.reSetRotate = true;
    }
    lastCanTargetState = canTarget;
}

void EquipmentView::Clear()
{
    // With no equipment, Update returns at once and CreateActor skips the binding.
    m_equimentInfo = nullptr;
    hasSetRotateData = false;
    lastTarget = -1;
    lastCanTargetState = false;
    m_ObjectInfo->reSetRotate = false;
    m_ObjectInfo->TargetActorID = -1;
}

void EquipmentView::Destroy()
{
    DestroyActor();
    Clear();
}
