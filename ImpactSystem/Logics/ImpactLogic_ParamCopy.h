#pragma once
// Impact logics that keep a copy of their row's parameters on the impact
// (m_ImpactParams) for whoever reads it, then behave as the base.

#include <string>

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_ParamCopy : public AbstractImpactLogic {
public:
    void StartImpact(CharacterInfo* target, int impactId) override;
};

class ImpactLogic_HitCriticalTrigger final : public ImpactLogic_ParamCopy { };

class ImpactLogic_AppendDamage final : public ImpactLogic_ParamCopy { };

class ImpactLogic_HitRecover final : public ImpactLogic_ParamCopy {
public:
    // character, attribute name ("HP", "MP"), value; declared for the views.
    static inline ImpactEvent<CharacterInfo*, std::string, int> EventImpactHitRecover{"EventImpactHitRecover"};
};
