#pragma once
// Weapons on mechas: the commands that mount a weapon object in a robot's
// slot and reload it, each frame's step of a mounted weapon, and the names of
// the slots and mount points.  The objects are the registry's.  The commands
// post their main-thread twins (suffix Imp) and return at once (any thread).

#include <array>
#include <string>
#include <string_view>

#include "GfxLogicBridge/GfxEquipmentBinding.h"
#include "GfxLogicBridge/GfxObjectRegistry.h"
#include "Platform/Engine/Core/GameObject.h"

class GfxActionQueue;
namespace Engine {
class Transform;
}

class GfxEquipment {
public:
    static inline const std::array<std::string, 5> WeaponSoltNames = {"Weapon_001", "Weapon_002", "Weapon_003",
                                                                      "Weapon_004", "Weapon_005"};
    static inline const std::array<std::string, 3> SlotPosNames = {"WeaponPoint_1", "WeaponPoint_2", "WeaponPoint_3"};

    GfxEquipment(GfxActionQueue& actions, GfxObjectRegistry& objects)
        : m_Actions(actions)
        , m_Objects(objects)
        , m_Binding(objects)
    { }
    GfxEquipment(const GfxEquipment&) = delete;
    GfxEquipment& operator=(const GfxEquipment&) = delete;

    void BindEquipmentObject(int robortActorId, int objId, int solt, int slotPos);
    // Main thread.
    void BindEquipment(Engine::GameObject* new_equip, Engine::GameObject* robort, int solt, int slotPos)
    {
        m_Binding.Bind(new_equip, robort, solt, slotPos);
    }
    void WeaponReLoad(int equipActorID);
    // The per-frame step of a registered weapon (main thread).
    void UpdateEquipInfo(GfxObjectRegistry::GameObjectInfo& entry) { m_Binding.UpdateEquipInfo(entry); }

    static float GetStepedDestAngle(float dest, float src);
    static std::string GetWeaponSoltName(int solt);
    static std::string GetWeaponSoltPosName(int soltPos);
    static Engine::Transform* GetChildNodeByName(Engine::GameObject* gameobj, std::string_view name);
    static Engine::Transform* GetChildByName(Engine::GameObject* gameobj, std::string_view name)
    {
        return GetChildNodeByName(gameobj, name);
    }

private:
    void BindEquipmentObjectImp(int robortActorId, int objId, int solt, int slotPos);
    void WeaponReLoadImp(int equipActorID);

    GfxActionQueue& m_Actions;
    const GfxObjectRegistry& m_Objects;
    // Keeps no state: nothing to reset.
    GfxEquipmentBinding m_Binding;
};
