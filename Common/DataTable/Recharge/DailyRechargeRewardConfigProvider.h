#pragma once
// Today's recharge reward steps, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Recharge/DailyRechargeRewardConfig.h"

class DailyRechargeRewardConfigProvider : public DictionaryProvider<DailyRechargeRewardConfig> {
public:
    // The game's one instance (the accessor keeps the game's spelling);
    // tests make their own.
    static DailyRechargeRewardConfigProvider& Instacne();
};
