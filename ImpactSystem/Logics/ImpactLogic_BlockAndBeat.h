#pragma once
// A block: the first impact from another character ends it, answers the
// attacker with a counter impact when it stands within range, and casts the
// counter skill.  Parameters: 0 counter skill id, 1 counter impact id,
// 2 effect as "path|bone", 3 range.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_BlockAndBeat final : public AbstractImpactLogic {
public:
    static constexpr float c_EffectRecycleSeconds = 2.0f;

    void OnAddImpact(CharacterInfo* target, int impactId, int addImpactId) override;
};
