#pragma once
// A step of today's recharge: Count is today's total it requires.

#include "Common/DataTable/Recharge/RechargeRewardConfig.h"

class DailyRechargeRewardConfig : public RechargeRewardConfig {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;

    int Count = 0;
};
