#pragma once
// The daily money purchases, by purchase ordinal.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/BuyMoneyConfig.h"

class BuyMoneyConfigProvider : public DictionaryProvider<BuyMoneyConfig> {
public:
    // The game's one instance; tests make their own.
    static BuyMoneyConfigProvider& Instance();
};
