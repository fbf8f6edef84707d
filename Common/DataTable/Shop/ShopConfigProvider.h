#pragma once
// The refreshable shops, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/ShopConfig.h"

class ShopConfigProvider : public DictionaryProvider<ShopConfig> {
public:
    // The game's one instance; tests make their own.
    static ShopConfigProvider& Instance();
};
