// Equipment binding, aiming and reload.

#include <algorithm>
#include <cmath>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/Engine.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"

std::string GfxSystem::GetWeaponSoltName(int solt)
{
    if (solt >= 0 && solt < static_cast<int>(WeaponSoltNames.size()))
        return WeaponSoltNames[static_cast<std::size_t>(solt)];
    return {};
}

std::string GfxSystem::GetWeaponSoltPosName(int soltPos)
{
    if (soltPos >= 0 && soltPos < static_cast<int>(SlotPosNames.size()))
        return SlotPosNames[static_cast<std::size_t>(soltPos)];
    return {};
}

namespace {
Engine::Transform* FindActiveNode(Engine::Transform& node, std::string_view name)
{
    if (node.GetGameObject().Name() == name)
        return &node;
    for (Engine::Transform* child : node.Children()) {
        if (!child->GetGameObject().ActiveSelf())
            continue;
        if (Engine::Transform* found = FindActiveNode(*child, name))
            return found;
    }
    return nullptr;
}
}

Engine::Transform* GfxSystem::GetChildNodeByName(Engine::GameObject* gameobj, std::string_view name)
{
    if (!gameobj || gameobj->IsDestroyed() || name.empty())
        return nullptr;
    return FindActiveNode(gameobj->GetTransform(), name);
}

float GfxSystem::GetStepedDestAngle(float dest, float src)
{
    const float d = dest - src;
    if (std::fabs(d) < 0.05f)
        return dest;
    const float step = d * Engine::Time::DeltaTime() * 10.0f;
    if (std::fabs(step) > std::fabs(d))
        return src + d;
    return src + step;
}

void GfxSystem::BindEquipmentObject(int robortActorId, int objId, int solt, int slotPos)
{
    Post<&GfxSystem::BindEquipmentObjectImp>("BindEquipmentObjectImp", robortActorId, objId, solt, slotPos);
}

void GfxSystem::BindEquipmentObjectImp(int robortActorId, int objId, int solt, int slotPos)
{
    BindEquipment(GetGameObject(objId), GetGameObject(robortActorId), solt, slotPos);
}

void GfxSystem::BindEquipment(Engine::GameObject* new_equip, Engine::GameObject* robort, int solt, int slotPos)
{
    if (!new_equip || new_equip->IsDestroyed() || !robort || robort->IsDestroyed())
        return;
    Engine::Transform* slot = GetChildNodeByName(robort, GetWeaponSoltName(solt));
    if (!slot)
        return;
    if (slot->ChildCount() > 0) {
        Engine::GameObject* old = &slot->GetChild(0)->GetGameObject();
        if (old != new_equip) {
            // The old weapon's id goes first, so that a later command for it
            // cannot reach the instance once the pool hands it out again.
            if (const int oldId = GetGameObjectId(old); oldId > 0)
                ForgetGameObject(oldId, old);
            if (!ResourceManager::Instance().RecycleObject(old))
                Engine::DestroyNow(old);
        }
    }
    Engine::Transform& weapon = new_equip->GetTransform();
    weapon.SetParent(slot, false);
    weapon.SetLocalPosition(Engine::Vector3::Zero());
    weapon.SetLocalRotation(Engine::Quaternion::Identity());
    SetEquipmentLayer(*new_equip, robort->Layer());
    Engine::Transform* point = GetChildNodeByName(new_equip, GetWeaponSoltPosName(slotPos - 1));
    if (!point)
        return;
    point->SetParent(slot, true);
    weapon.SetParent(point, true);
    point->SetLocalPosition(Engine::Vector3::Zero());
    point->SetLocalRotation(Engine::Quaternion::Identity());
    weapon.SetParent(slot, true);
    point->SetParent(&weapon, true);
}

void GfxSystem::WeaponReLoad(int equipActorID)
{
    Post<&GfxSystem::WeaponReLoadImp>("WeaponReLoadImp", equipActorID);
}

void GfxSystem::WeaponReLoadImp(int equipActorID)
{
    Engine::GameObject* obj = GetGameObject(equipActorID);
    if (!obj)
        return;
    if (auto* animation = obj->GetComponent<Engine::Animation>())
        animation->Play("Reload");
}

void GfxSystem::UpdateEquipInfo(GameObjectInfo& entry)
{
    Engine::GameObject* weapon = entry.Object();
    SharedGameObjectInfo* info = entry.ObjectInfo.get();
    if (!weapon || !info)
        return;
    Engine::Transform& t = weapon->GetTransform();
    const Engine::Vector3 raw = t.LocalEulerAngles();
    const Engine::Vector3 old = FixVector3Angle(raw.x, raw.y, raw.z);
    if (info->reSetRotate) {
        const Engine::Vector3 stepped(GetStepedDestAngle(0.0f, old.x), GetStepedDestAngle(0.0f, old.y),
                                      GetStepedDestAngle(0.0f, old.z));
        if (IsSameVector(stepped, Engine::Vector3::Zero())) {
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
    Engine::GameObject* target = GetGameObject(targetId);
    if (!target)
        return;
    t.LookAt(target->GetTransform().Position() + Engine::Vector3(0.0f, 1.0f, 0.0f));
    const Engine::Vector3 rawNew = t.LocalEulerAngles();
    const Engine::Vector3 now = FixVector3Angle(rawNew.x, rawNew.y, rawNew.z);
    const Engine::Vector3 change = now - old;
    Engine::Vector3 result = old;
    if (std::fabs(change.x) > 0.5f || std::fabs(change.y) > 0.2f || std::fabs(change.z) > 0.5f) {
        const float maxY = std::fabs(info->MaxTargetY.load());
        const float maxX = std::fabs(info->MaxTargetX.load());
        result.x = std::clamp(GetStepedDestAngle(now.x, old.x), -maxY, maxY);
        result.y = std::clamp(GetStepedDestAngle(now.y, old.y), -maxX, maxX);
        result.z = 0.0f;
    }
    t.SetLocalEulerAngles(result);
}

// ---- Equipment objects and notifications ----

OldGfxEquipSystem& OldGfxEquipSystem::Instance()
{
    static OldGfxEquipSystem s_Instance;
    return s_Instance;
}

int OldGfxEquipSystem::GetObjectIdByObj(const Engine::GameObject* obj) const
{
    if (!obj)
        return -1;
    auto it = _Object_2_IDMap.find(obj->InstanceId());
    return it == _Object_2_IDMap.end() ? -1 : it->second;
}

void RobotLogicSystem::NotifyGfxStartEquipSkill(Engine::GameObject* robot, int solt)
{
    if (!robot || robot->IsDestroyed())
        return;
    auto info = GfxSystem::Instance().GetGameObjectInfoByObj(robot);
    if (!info) {
        LogicSystem::GfxLog("NotifyGfxStartSkill:{0} {1}, can't find object !", robot->Name(), solt);
        return;
    }
    if (IGameLogicNotification* notification = GfxSystem::Instance().GameLogicNotification())
        LogicSystem::QueueLogicAction(
            MyAction<int, int>::Bind(notification, &IGameLogicNotification::OnGfxStartEquipSkill, "OnGfxStartEquipSkill"),
            info->m_LogicObjectId.load(), solt);
}

void RobotLogicSystem::NotifyGfxBreakEquipSkill(Engine::GameObject* robot, int solt)
{
    if (!robot || robot->IsDestroyed())
        return;
    auto info = GfxSystem::Instance().GetGameObjectInfoByObj(robot);
    if (!info) {
        LogicSystem::GfxLog("NotifyGfxBreakEquipSkill:{0} {1}, can't find object !", robot->Name(), solt);
        return;
    }
    if (IGameLogicNotification* notification = GfxSystem::Instance().GameLogicNotification())
        LogicSystem::QueueLogicAction(
            MyAction<int, int>::Bind(notification, &IGameLogicNotification::OnGfxBreakEquipSkill, "OnGfxBreakEquipSkill"),
            info->m_LogicObjectId.load(), solt);
}
