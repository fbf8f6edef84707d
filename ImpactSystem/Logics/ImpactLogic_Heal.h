#pragma once
// Heals at the start, up to the maximum hit points and never by a negative
// amount.  Parameters: 0 mode (0 a fraction of the maximum, 1 an absolute
// amount), 1 the amount.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_Heal final : public AbstractImpactLogic {
public:
    void StartImpact(CharacterInfo* target, int impactId) override;
};
