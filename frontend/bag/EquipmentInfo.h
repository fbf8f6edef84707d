#pragma once
// The bag's record of one equipment position (0 to 8), or of a fashion item
// shown on its own (position -1): the worn item and the cell that shows it.
// The cell is held by reference, so a record outlives a destroyed cell
// safely.  Main thread.

#include <memory>
#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

class ItemDataInfo;

// In its own namespace: the game objects have a class of this name (a
// character's equipment).
namespace Bag {

class EquipmentInfo {
public:
    // How SetEquipmentInfo paints the cell.
    static constexpr int c_SlotView = 0;
    static constexpr int c_FightInfoView = 1;

    int pos = 0;
    bool hasEquip = false;
    int id = 0;
    int level = 0;
    int propertyid = 0;
    Engine::ObjectRef<Engine::GameObject> equipSlot;
    // A copy of the owned item, or null.
    std::shared_ptr<const ItemDataInfo> itemDataInfo;

    // Sets the record; type 0 paints the cell as Equip_slot, 1 as
    // FightInfo_slot (no count), anything else paints nothing.
    void SetEquipmentInfo(int itemid, int itemlevel, int itempro, std::shared_ptr<const ItemDataInfo> iteminfo,
                          int position, int type);
    // The sprite name of the cell's sprite, when it has one.
    void SetFrameAndIcon(const std::string& spriteName);
};

}
