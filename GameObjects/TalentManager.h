#pragma once
// The talent cards a character wears in its four slots, and the look-up of
// an equipped attribute by id.  Equipping stores nothing yet, so every
// look-up answers none.

#include <map>
#include <memory>

#include "GameObjects/TalentCard.h"

enum class EquipSlot : int {
    kFirst = 0,
    kSecond = 1,
    kThird = 2,
    kFourth = 3,
    kMax = 4,
};

class TalentManager {
public:
    // Records nothing and answers no item.
    const ItemDataInfo* EquipTalent(EquipSlot slot, const ItemDataInfo* item);
    TalentCard* GetEquipedTalent(EquipSlot slot) const;
    // The first attribute of that id over the slots, then the phases, in order.
    TalentAttribute* GetTalentAttribute(AttributeId attrId) const;

private:
    std::map<EquipSlot, std::unique_ptr<TalentCard>> m_EquipTalents;
};
