#pragma once
// Weapons on mechas: mounting a registered weapon object in a robot's slot
// (the old weapon of the slot goes back to its pool) and, each frame, turning
// a mounted weapon towards its target or back to rest.  It keeps no state of
// its own: the registry holds the weapons.  Main thread only.

#include "GfxLogicBridge/GfxObjectRegistry.h"

namespace Engine {
class GameObject;
}

class GfxEquipmentBinding {
public:
    explicit GfxEquipmentBinding(GfxObjectRegistry& objects)
        : m_Objects(objects)
    { }
    GfxEquipmentBinding(const GfxEquipmentBinding&) = delete;
    GfxEquipmentBinding& operator=(const GfxEquipmentBinding&) = delete;

    void Bind(Engine::GameObject* new_equip, Engine::GameObject* robort, int solt, int slotPos);
    // The per-frame step of a registered weapon.
    void UpdateEquipInfo(GfxObjectRegistry::GameObjectInfo& entry);

private:
    GfxObjectRegistry& m_Objects;
};
