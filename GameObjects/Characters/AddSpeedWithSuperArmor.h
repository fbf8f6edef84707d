#pragma once
// While active and triggered by the super-armour shield, the attribute
// pipeline adds AppendSpeed to the move speed.

#include "GameObjects/Characters/TalentAttribute.h"

class AddSpeedWithSuperArmor final : public TalentAttribute {
public:
    AttributeId GetId() const override { return AttributeId::kAddSpeedWithSuperArmor; }

    float AppendSpeed = 0;
    bool IsTrigged = false;
};
