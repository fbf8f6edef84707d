/*
 * Names the attribute and puts its kill and hit records back to their starting values.
 */
#include "GameObjects/Characters/KillAddDamage.h"

AttributeId KillAddDamage::GetId() const { return AttributeId::kKillAddDamage; }

void KillAddDamage::Refresh()
{
    IsTriggered = false;
    KillHitCountId = -1;
    IsAddDamageHitRecord = false;
    AddDamageHitCountId = -1;
}
