#pragma once
// A kill raises the damage of the next hits; the kill-add-damage impact
// remembers here which hits it counted.

#include <cstdint>

#include "GameObjects/Characters/TalentAttribute.h"

class KillAddDamage final : public TalentAttribute {
public:
    AttributeId GetId() const override;
    // Back to the untriggered state, when the kill-add-damage impact stops.
    void Refresh();

    bool IsTriggered = false;
    std::int64_t KillHitCountId = -1;
    bool IsAddDamageHitRecord = false;
    std::int64_t AddDamageHitCountId = -1;
};
