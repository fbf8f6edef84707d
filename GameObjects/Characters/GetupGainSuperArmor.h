#pragma once
// Getting up raises a super-armour shield, at most once per cool-down.
// Times are local-clock milliseconds; the forms without a time read the clock.

#include <cstdint>

#include "GameObjects/Characters/TalentAttribute.h"

class GetupGainSuperArmor final : public TalentAttribute {
public:
    AttributeId GetId() const override;

    // Given the character's graphic state flags: true on the rising edge of
    // getting up once the cool-down has passed; the caller then sends
    // SuperArmorImpact to the character itself.
    bool UpdateState(int state);
    bool UpdateState(int state, std::int64_t now);
    // A shield started within a second after the trigger takes the trigger's
    // size, once.  The impact id is not consulted.
    bool IsAttriImpact(int impactId) const;
    bool IsAttriImpact(int impactId, std::int64_t now) const;
    void SetImpactDamageSeted() { m_IsImpactDamageSeted = true; }

    int ArmorLife = 0;
    std::int64_t TriggerCD = 0;
    int SuperArmorImpact = 0;
    bool m_IsGetup = false;
    std::int64_t m_LastTriggerTime = 0;
    bool m_IsImpactDamageSeted = false;
};
