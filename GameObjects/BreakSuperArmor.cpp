/*
 * Identifies this attribute record by its own id, AttributeId::kBreakSuperArmor.
 */
#include "GameObjects/BreakSuperArmor.h"

AttributeId BreakSuperArmor::GetId() const { return AttributeId::kBreakSuperArmor; }
