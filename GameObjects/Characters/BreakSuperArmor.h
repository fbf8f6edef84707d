#pragma once
// Lets the character's attacks break super armour.

#include "GameObjects/Characters/TalentAttribute.h"

class BreakSuperArmor final : public TalentAttribute {
public:
    AttributeId GetId() const override;
    bool GetBreakSuperArmor() const { return CanBreakSuperArmor; }

    bool CanBreakSuperArmor = false;
};
