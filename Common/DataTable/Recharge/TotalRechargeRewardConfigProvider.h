#pragma once
// The cumulative recharge reward steps, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfig.h"

class TotalRechargeRewardConfigProvider : public DictionaryProvider<TotalRechargeRewardConfig> {
public:
    // The game's one instance (the accessor keeps the game's spelling);
    // tests make their own.
    static TotalRechargeRewardConfigProvider& Instacne();
};
