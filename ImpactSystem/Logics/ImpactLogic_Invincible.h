#pragma once
// Invincibility (the state flag CST_Invincible) from the first tick to the
// end of the impact's time.  The flag goes off at expiry and at a stop or
// replacement, unless another invincibility impact holds it; a death ends
// nothing.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_Invincible final : public AbstractImpactLogic {
public:
    void Tick(CharacterInfo* target, int impactId) override;
    void StopImpact(CharacterInfo* target, int impactId) override;

private:
    static void SwitchOff(CharacterInfo& target, ImpactInfo& impact);
};
