#pragma once
// Enlarges a super-armour shield by a fraction of the maximum hit points.

#include "GameObjects/Characters/TalentAttribute.h"

class AddSuperArmorLifeRate final : public TalentAttribute {
public:
    AttributeId GetId() const override;

    float AppendRate = 0;  // fraction of the maximum hit points
};
