#pragma once
// The first recharge's reward.

#include "Common/DataTable/Recharge/RechargeRewardConfig.h"

class FirstRechargeRewardConfig : public RechargeRewardConfig { };
