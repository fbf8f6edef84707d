#pragma once
// Impact logics with the base behaviour only: the common start step, expiry
// after the duration, nothing at stop.  What they stand for is read from
// their rows by others.

#include "ImpactSystem/AbstractImpactLogic.h"

class ImpactLogic_RefixDamage final : public AbstractImpactLogic { };

class ImpactLogic_Thorns final : public AbstractImpactLogic { };

class ImpactLogic_BlockDamage final : public AbstractImpactLogic { };
