#pragma once
// The recharge offers, by price.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Recharge/RechargeConfig.h"

class RechargeConfigProvider : public DictionaryProvider<RechargeConfig> {
public:
    // The game's one instance (the accessor keeps the game's spelling);
    // tests make their own.  GetDataById takes the price.
    static RechargeConfigProvider& Instacne();
};
