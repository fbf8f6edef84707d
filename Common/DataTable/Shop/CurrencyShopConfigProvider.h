#pragma once
// The currency packs, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfig.h"

class CurrencyShopConfigProvider : public DictionaryProvider<CurrencyShopConfig> {
public:
    // The game's one instance; tests make their own.
    static CurrencyShopConfigProvider& Instance();

    const CurrencyShopConfig* GetCurrencyShopConfigById(int id) const { return GetDataById(id); }
};
