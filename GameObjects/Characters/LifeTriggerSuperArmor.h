#pragma once
// Hit points falling to a fraction of the maximum raise a super-armour
// shield; it re-arms only after they rise above it again.  Times are
// local-clock milliseconds; the forms without a time read the clock.

#include <cstdint>

#include "GameObjects/Characters/TalentAttribute.h"

class LifeTriggerSuperArmor final : public TalentAttribute {
public:
    AttributeId GetId() const override;

    // True when the caller should send SuperArmorImpact to the character.
    bool UpdateHp(int hp, int hpMax);
    bool UpdateHp(int hp, int hpMax, std::int64_t now);
    // A shield started within a second after the trigger takes the trigger's
    // size, once.  The impact id is not consulted.
    bool IsAttriImpact(int impactId) const;
    bool IsAttriImpact(int impactId, std::int64_t now) const;
    void SetImpactDamageSeted() { m_IsImpactDamageSeted = true; }

    float TriggerLifePercent = 0;  // fraction of the maximum
    float ArmorLifePercent = 0;    // shield size, fraction of the maximum
    int SuperArmorImpact = 0;
    std::int64_t TriggerCD = 0;
    bool m_IsLifeCanTrigger = false;
    std::int64_t m_LastTriggerTime = 0;
    bool m_IsImpactDamageSeted = false;
};
