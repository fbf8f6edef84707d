#pragma once
// Ice armour: every impact from another character is answered with
// impact parameter 0 sent back to its sender.  Answers themselves are not
// answered (see ImpactSystem).

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_IceArmor final : public AbstractImpactLogic {
public:
    void OnAddImpact(CharacterInfo* target, int impactId, int addImpactId) override;
};
