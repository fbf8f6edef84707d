#pragma once
// Stops other impacts of the target at the start.  Parameters: 0 an id (-1
// stops every impact), 1 what the id matches (RemoveType).

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_StopImpact final : public AbstractImpactLogic {
public:
    enum class RemoveType : int {
        IMPACT_ID = 0,
        LOGIC_ID = 1,
        GFX_ID = 2,
    };

    void StartImpact(CharacterInfo* target, int impactId) override;
};
