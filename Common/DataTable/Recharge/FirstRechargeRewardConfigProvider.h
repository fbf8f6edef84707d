#pragma once
// The first recharge's reward, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfig.h"

class FirstRechargeRewardConfigProvider : public DictionaryProvider<FirstRechargeRewardConfig> {
public:
    // The game's one instance (the accessor keeps the game's spelling);
    // tests make their own.
    static FirstRechargeRewardConfigProvider& Instacne();
};
