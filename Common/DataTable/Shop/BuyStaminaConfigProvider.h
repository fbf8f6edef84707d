#pragma once
// The daily stamina purchases, by purchase ordinal.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfig.h"

class BuyStaminaConfigProvider : public DictionaryProvider<BuyStaminaConfig> {
public:
    // The game's one instance; tests make their own.
    static BuyStaminaConfigProvider& Instance();
};
