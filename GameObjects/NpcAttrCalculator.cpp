/*
 * Runs the base reset and the impact pass first, then multiplies the hit-point maximum they leave
 * by the NPC's coefficient, truncated to whole points.
 */
#include "GameObjects/NpcAttrCalculator.h"

#include "GameObjects/AttrCalculateUtility.h"
#include "GameObjects/CharacterInfo.h"
#include "GameObjects/FloatToInt.h"

void NpcAttrCalculator::Calc(CharacterInfo& npc)
{
    AttrCalculateUtility::ResetBaseProperty(npc);
    AttrCalculateUtility::RefixAttrByImpact(npc);
    CharacterProperty& actual = npc.GetActualProperty();
    actual.SetHpMax(OT_Absolute, TruncateToInt(static_cast<float>(actual.HpMax()) * npc.HpMaxCoefficient()));
}
