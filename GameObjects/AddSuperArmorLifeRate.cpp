/*
 * Identifies this attribute record by its own id, AttributeId::kAddSuperArmorLifeRate.
 */
#include "GameObjects/AddSuperArmorLifeRate.h"

AttributeId AddSuperArmorLifeRate::GetId() const { return AttributeId::kAddSuperArmorLifeRate; }
