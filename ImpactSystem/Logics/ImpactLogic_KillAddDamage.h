#pragma once
// The end of a kill's damage bonus: the sender's kill-add-damage talent
// starts over when the impact stops.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_KillAddDamage final : public AbstractImpactLogic {
public:
    void StopImpact(CharacterInfo* target, int impactId) override;
};
