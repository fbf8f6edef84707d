#pragma once
// The talent cards a character wears in its four slots, and the look-up of
// an equipped attribute by id.  Equipping from an item stores nothing yet;
// whoever builds a card puts it in its slot with SetEquipedTalent.

#include <map>
#include <memory>

#include "GameObjects/Characters/TalentCard.h"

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
    // Puts a card in a slot, replacing the one there; a null card empties the
    // slot.  A slot outside kFirst .. kFourth is refused with an error.
    bool SetEquipedTalent(EquipSlot slot, std::unique_ptr<TalentCard> card);
    TalentCard* GetEquipedTalent(EquipSlot slot) const;
    // The first attribute of that id over the slots, then the phases, in order.
    TalentAttribute* GetTalentAttribute(AttributeId attrId) const;

private:
    std::map<EquipSlot, std::unique_ptr<TalentCard>> m_EquipTalents;
};
