/*
 * Reports kBreakSuperArmor as the id of this talent attribute.
 */
#include "GameObjects/Characters/BreakSuperArmor.h"

AttributeId BreakSuperArmor::GetId() const { return AttributeId::kBreakSuperArmor; }
