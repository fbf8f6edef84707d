#pragma once
// The corps shop levels, keyed by shop level.

#include "Common/DataTable/Corps/CorpsShopConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsShopConfigProvider : public DictionaryProvider<CorpsShopConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsShopConfigProvider& Instance();

    // The row of that key, or none.
    const CorpsShopConfig* GetConfigById(int id) const { return GetDataById(id); }
};
