/*
 * Identifies this attribute record by its own id, AttributeId::kAddSuperArmorLifeRate.
 */
#include "GameObjects/Characters/AddSuperArmorLifeRate.h"

AttributeId AddSuperArmorLifeRate::GetId() const { return AttributeId::kAddSuperArmorLifeRate; }
