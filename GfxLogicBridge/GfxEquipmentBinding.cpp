/*
 * Mounts a weapon under a robot's slot node and then steers it frame by frame through its local
 * rotation. Mounting clears the slot, hangs the weapon in it and shifts it until its mount point
 * sits on the slot's origin. The frame step reads its orders from the weapon's shared info: a
 * pending reset comes first, then a target to follow within the angle limits.
 */
#include "GfxLogicBridge/GfxEquipmentBinding.h"

#include <algorithm>
#include <cmath>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

namespace {
// Puts a weapon's root, and the object of its first mesh renderer, on the layer.
void SetEquipmentLayer(Engine::GameObject& weapon, int layer)
{
    weapon.SetLayer(layer);
    if (auto* mesh = weapon.GetComponentInChildren<Engine::MeshRenderer>(false))
        mesh->GetGameObject().SetLayer(layer);
}
}

void GfxEquipmentBinding::Bind(Engine::GameObject* new_equip, Engine::GameObject* robort, int solt, int slotPos)
{
    if (!new_equip || new_equip->IsDestroyed() || !robort || robort->IsDestroyed())
        return;
    Engine::Transform* slot = GfxEquipment::GetChildNodeByName(robort, GfxEquipment::GetWeaponSoltName(solt));
    if (!slot)
        return;
    if (slot->ChildCount() > 0) {
        Engine::GameObject* old = &slot->GetChild(0)->GetGameObject();
        // Binding the weapon that already sits in the slot must not recycle it; it is only aligned
        // afresh.
        if (old != new_equip) {
            // The old weapon's id goes first, so that a later command for it
            // cannot reach the instance once the pool hands it out again.
            if (const int oldId = m_Objects.GetId(old); oldId > 0)
                m_Objects.Forget(oldId, old);
            if (!ResourceManager::Instance().RecycleObject(old))
                Engine::DestroyNow(old);
        }
    }
    Engine::Transform& weapon = new_equip->GetTransform();
    weapon.SetParent(slot, false);
    weapon.SetLocalPosition(Engine::Vector3::Zero());
    weapon.SetLocalRotation(Engine::Quaternion::Identity());
    SetEquipmentLayer(*new_equip, robort->Layer());
    Engine::Transform* point =
        GfxEquipment::GetChildNodeByName(new_equip, GfxEquipment::GetWeaponSoltPosName(slotPos - 1));
    // Without a mount point the weapon stays with its own root on the slot's origin.
    if (!point)
        return;
    // The parents are swapped for a moment so that moving the point carries the weapon along. If
    // the point lies 2 units along the weapon's z axis, unrotated and unscaled, the weapon ends at
    // z = -2 in the slot.
    point->SetParent(slot, true);
    weapon.SetParent(point, true);
    point->SetLocalPosition(Engine::Vector3::Zero());
    point->SetLocalRotation(Engine::Quaternion::Identity());
    // The weapon must leave the point before the point goes back under it, or each would be the
    // other's parent. Afterwards the weapon is the slot's child again, where the next Bind looks
    // for the old weapon, and the point hangs directly under the weapon's root.
    weapon.SetParent(slot, true);
    point->SetParent(&weapon, true);
}

void GfxEquipmentBinding::UpdateEquipInfo(GfxObjectRegistry::GameObjectInfo& entry)
{
    Engine::GameObject* weapon = entry.Object();
    SharedGameObjectInfo* info = entry.ObjectInfo.get();
    if (!weapon || !info)
        return;
    Engine::Transform& t = weapon->GetTransform();
    const Engine::Vector3 raw = t.LocalEulerAngles();
    const Engine::Vector3 old = GfxSystem::FixVector3Angle(raw.x, raw.y, raw.z);
    // A reset outranks the target: until all three angles have come to rest at zero, the target is
    // not looked at.
    if (info->reSetRotate) {
        const Engine::Vector3 stepped(GfxEquipment::GetStepedDestAngle(0.0f, old.x),
                                      GfxEquipment::GetStepedDestAngle(0.0f, old.y),
                                      GfxEquipment::GetStepedDestAngle(0.0f, old.z));
        if (GfxSystem::IsSameVector(stepped, Engine::Vector3::Zero())) {
            t.SetLocalRotation(Engine::Quaternion::Identity());
            info->reSetRotate = false;
        } else {
            t.SetLocalEulerAngles(stepped);
        }
        return;
    }
    const int targetId = info->TargetActorID;
    if (targetId == -1)
        return;
    Engine::GameObject* target = m_Objects.GetGameObject(targetId);
    if (!target)
        return;
    // Aims 1 unit above the target's origin. This full turn only serves to read the wanted angles;
    // the line at the end replaces it within the same call.
    t.LookAt(target->GetTransform().Position() + Engine::Vector3(0.0f, 1.0f, 0.0f));
    const Engine::Vector3 rawNew = t.LocalEulerAngles();
    const Engine::Vector3 now = GfxSystem::FixVector3Angle(rawNew.x, rawNew.y, rawNew.z);
    const Engine::Vector3 change = now - old;
    // Small changes keep the old angles, so the weapon does not tremble around its aim.
    Engine::Vector3 result = old;
    if (std::fabs(change.x) > 0.5f || std::fabs(change.y) > 0.2f || std::fabs(change.z) > 0.5f) {
        // The absolute values keep the lower bound of each clamp at or below the upper one, as
        // std::clamp requires. MaxTargetY limits the turn about x, MaxTargetX the turn about y.
        // With old.y 10, now.y 60 and a 0.02 s frame the step gives 20; a MaxTargetX of 15 holds
        // it at 15.
        const float maxY = std::fabs(info->MaxTargetY.load());
        const float maxX = std::fabs(info->MaxTargetX.load());
        result.x = std::clamp(GfxEquipment::GetStepedDestAngle(now.x, old.x), -maxY, maxY);
        result.y = std::clamp(GfxEquipment::GetStepedDestAngle(now.y, old.y), -maxX, maxX);
        result.z = 0.0f;
    }
    t.SetLocalEulerAngles(result);
}
