/*
 * Rebuilds the NPC's actual attributes in place from its base.
 */
#include "GameObjects/Characters/NpcAttrCalculator.h"

#include "GameObjects/Characters/AttrCalculateUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/FloatToInt.h"

void NpcAttrCalculator::Calc(CharacterInfo& npc)
{
    AttrCalculateUtility::ResetBaseProperty(npc);
    AttrCalculateUtility::RefixAttrByImpact(npc);
    CharacterProperty& actual = npc.Attributes().GetActualProperty();
    // Scaled after the impacts, so their bonus is scaled too: 1200 with coefficient 1.5 gives
    // 1800.
    actual.SetHpMax(OT_Absolute, TruncateToInt(static_cast<float>(actual.HpMax()) * npc.Attributes().HpMaxCoefficient()));
}
