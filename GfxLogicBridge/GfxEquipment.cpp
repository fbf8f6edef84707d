// Equipment commands and helpers: slot and mount point names, weapon
// reload, and the equipment-skill notifications of robots.

#include "GfxLogicBridge/GfxEquipment.h"

#include <cmath>

#include "GfxLogicBridge/GfxActionQueue.h"
#include "GfxLogicBridge/GfxPostedCall.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/NotificationReceiver.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"

// Indexes from 0: slot 0 gives "Weapon_001" and slot 4 "Weapon_005". A slot outside 0 to 4 gives
// an empty name, which GetChildNodeByName answers with null, so a bind to such a slot does
// nothing.
std::string GfxEquipment::GetWeaponSoltName(int solt)
{
    if (solt >= 0 && solt < static_cast<int>(WeaponSoltNames.size()))
        return WeaponSoltNames[static_cast<std::size_t>(solt)];
    return {};
}

// Also indexes from 0, but Bind counts its mount points from 1 and passes slotPos - 1. A slotPos
// of 1 there gives "WeaponPoint_1"; 0 arrives here as -1 and gives an empty name, which means no
// mount point.
std::string GfxEquipment::GetWeaponSoltPosName(int soltPos)
{
    if (soltPos >= 0 && soltPos < static_cast<int>(SlotPosNames.size()))
        return SlotPosNames[static_cast<std::size_t>(soltPos)];
    return {};
}

namespace {
// Depth-first search that tests a node before its children, so the first match on the way down
// wins. An inactive child is skipped with its whole subtree; the starting node is matched even if
// it is inactive itself.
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

Engine::Transform* GfxEquipment::GetChildNodeByName(Engine::GameObject* gameobj, std::string_view name)
{
    if (!gameobj || gameobj->IsDestroyed() || name.empty())
        return nullptr;
    return FindActiveNode(gameobj->GetTransform(), name);
}

// Moves src a share of the way to dest, so the turn slows as it closes in. With dest 30, src 10
// and a frame of 0.02 s, the step is 20 * 0.02 * 10 = 4 and the result 14. The difference does not
// wrap at 360: from 350 to 10 it runs back through 180.
float GfxEquipment::GetStepedDestAngle(float dest, float src)
{
    const float d = dest - src;
    // The steps shrink with the distance and would never quite arrive; below 0.05 the angle snaps
    // to dest.
    if (std::fabs(d) < 0.05f)
        return dest;
    const float step = d * Engine::Time::DeltaTime() * 10.0f;
    // A frame longer than 0.1 s makes the step larger than the distance; without this limit the
    // angle would overshoot.
    if (std::fabs(step) > std::fabs(d))
        return src + d;
    return src + step;
}

void GfxEquipment::BindEquipmentObject(int robortActorId, int objId, int solt, int slotPos)
{
    GfxPostedCall::Post<&GfxEquipment::BindEquipmentObjectImp>(m_Actions, this, "BindEquipmentObjectImp", robortActorId,
                                                               objId, solt, slotPos);
}

// The ids are resolved here, when the posted call runs, not when the command was given. Bind takes
// the weapon first and the robot second, the reverse of this parameter order, and itself copes
// with null.
void GfxEquipment::BindEquipmentObjectImp(int robortActorId, int objId, int solt, int slotPos)
{
    m_Binding.Bind(m_Objects.GetGameObject(objId), m_Objects.GetGameObject(robortActorId), solt, slotPos);
}

void GfxEquipment::WeaponReLoad(int equipActorID)
{
    GfxPostedCall::Post<&GfxEquipment::WeaponReLoadImp>(m_Actions, this, "WeaponReLoadImp", equipActorID);
}

void GfxEquipment::WeaponReLoadImp(int equipActorID)
{
    Engine::GameObject* obj = m_Objects.GetGameObject(equipActorID);
    if (!obj)
        return;
    if (auto* animation = obj->GetComponent<Engine::Animation>())
        animation->Play("Reload");
}

// ---- Equipment objects and notifications ----

OldGfxEquipSystem& OldGfxEquipSystem::Instance()
{
    static OldGfxEquipSystem s_Instance;
    return s_Instance;
}

// Looks up by the object's instance id; null and an unregistered object both give -1.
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
    auto info = GfxSystem::Instance().Objects().GetGameObjectInfoByObj(robot);
    if (!info) {
        LogicSystem::GfxLog("NotifyGfxStartSkill:{0} {1}, can't find object !", robot->Name(), solt);
        return;
    }
    // The logic object id is read here and travels by value with the slot, so the logic thread
    // needs no access to the robot object. Without a receiver nothing is queued.
    if (IGameLogicNotification* notification =
            NotificationReceiver(GfxSystem::Instance().GameLogicNotification(), "OnGfxSkillPress"))
        LogicSystem::QueueLogicAction(MyAction<SkillPress>::Bind(notification, &ISkillNotification::OnGfxSkillPress,
                                                                 "OnGfxSkillPress"),
                                      SkillPress::Equipment(SkillPress::Action::Push, info->m_LogicObjectId.load(), solt));
}

// Takes the same path to OnGfxSkillPress as the start of the skill; only the action, Break instead
// of Push, tells the receiver the two apart.
void RobotLogicSystem::NotifyGfxBreakEquipSkill(Engine::GameObject* robot, int solt)
{
    if (!robot || robot->IsDestroyed())
        return;
    auto info = GfxSystem::Instance().Objects().GetGameObjectInfoByObj(robot);
    if (!info) {
        LogicSystem::GfxLog("NotifyGfxBreakEquipSkill:{0} {1}, can't find object !", robot->Name(), solt);
        return;
    }
    if (IGameLogicNotification* notification =
            NotificationReceiver(GfxSystem::Instance().GameLogicNotification(), "OnGfxSkillPress"))
        LogicSystem::QueueLogicAction(MyAction<SkillPress>::Bind(notification, &ISkillNotification::OnGfxSkillPress,
                                                                 "OnGfxSkillPress"),
                                      SkillPress::Equipment(SkillPress::Action::Break, info->m_LogicObjectId.load(), solt));
}
