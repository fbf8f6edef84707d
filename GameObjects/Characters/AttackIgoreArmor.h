#pragma once
// A chance that an ordinary attack ignores armour, by an impact of its own.

#include <cstdint>
#include <random>

#include "GameObjects/Characters/TalentAttribute.h"

class AttackIgoreArmor final : public TalentAttribute {
public:
    AttackIgoreArmor();

    AttributeId GetId() const override;
    // For an active record: a draw from the record's own generator decides.
    bool IsTrigger();
    // The decision for a given draw in [0, 1).
    bool IsTrigger(float draw) const;
    // A uniform number in [0, 1) from the record's generator.
    float NextDraw();

    float TriggerRate = 0;  // chance, 0 to 1
    int IgnoreArmor = 0;
    std::int64_t RemainTime = 0;  // duration of the impact sent
    int ImpactId = 0;
    std::mt19937 random;
};
