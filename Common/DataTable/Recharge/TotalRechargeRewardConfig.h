#pragma once
// A step of the cumulative recharge: Count is the total it requires.

#include "Common/DataTable/Recharge/RechargeRewardConfig.h"

class TotalRechargeRewardConfig : public RechargeRewardConfig {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;

    int Count = 0;
};
