/*
 * Recomputes a mecha's actual properties in fixed order: reset, then impact, talent and corps
 * passes, then the two maximum coefficients.
 */
#include "GameObjects/UserAttrCalculator.h"

#include "GameObjects/AttrCalculateUtility.h"
#include "GameObjects/FloatToInt.h"
#include "GameObjects/MechaInfo.h"

void UserAttrCalculator::Calc(MechaInfo& mecha)
{
    AttrCalculateUtility::ResetBaseProperty(mecha);
    AttrCalculateUtility::RefixAttrByImpact(mecha);
    AttrCalculateUtility::RefixAttrByTalent(mecha);
    AttrCalculateUtility::RefixAttrByCorps(mecha);
    CharacterProperty& actual = mecha.GetActualProperty();
    // Comes last to scale what the passes left; 1001 at 1.5 becomes 1501.
    actual.SetHpMax(OT_Absolute, TruncateToInt(static_cast<float>(actual.HpMax()) * mecha.HpMaxCoefficient()));
    actual.SetEnergyMax(OT_Absolute,
                        TruncateToInt(static_cast<float>(actual.EnergyMax()) * mecha.EnergyMaxCoefficient()));
}
