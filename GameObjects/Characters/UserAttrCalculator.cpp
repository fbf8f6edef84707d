/*
 * Rebuilds a mecha's actual attributes step by step, so the order of the calls decides the result.
 */
#include "GameObjects/Characters/UserAttrCalculator.h"

#include "GameObjects/Characters/AttrCalculateUtility.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/MechaInfo.h"

void UserAttrCalculator::Calc(MechaInfo& mecha)
{
    AttrCalculateUtility::ResetBaseProperty(mecha);
    AttrCalculateUtility::RefixAttrByImpact(mecha);
    AttrCalculateUtility::RefixAttrByTalent(mecha);
    AttrCalculateUtility::RefixAttrByCorps(mecha);
    CharacterProperty& actual = mecha.Attributes().GetActualProperty();
    // Scaled last, so the coefficient covers whatever the steps above left: 1000 hit points at
    // 1.25 become 1250, with any fraction dropped.
    actual.SetHpMax(OT_Absolute, TruncateToInt(static_cast<float>(actual.HpMax()) * mecha.Attributes().HpMaxCoefficient()));
    actual.SetEnergyMax(OT_Absolute,
                        TruncateToInt(static_cast<float>(actual.EnergyMax()) * mecha.Attributes().EnergyMaxCoefficient()));
}
