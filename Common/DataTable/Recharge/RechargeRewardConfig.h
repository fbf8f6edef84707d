#pragma once
// The shape the first, cumulative and daily recharge reward steps share.
// The step's claimed flag is bit Id - 1 of the player's claim record.

#include "Common/DataTable/Activity/HeroRewardConfig.h"

class RechargeRewardConfig : public HeroRewardConfig { };
