#pragma once
// The damage and money events that the object managers carry.

#include "Common/Foundation/Delegate.h"

// receiver, sender, isShootDamage, isCritical, hpDamage, npDamage
using DamageDelegation = MyAction<int, int, bool, bool, int, int>;
// receiver, money
using GainMoneyDelegation = MyAction<int, int>;
