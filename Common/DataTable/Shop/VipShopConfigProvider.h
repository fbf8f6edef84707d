#pragma once
// The VIP shop's packages, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/VipShopConfig.h"

class VipShopConfigProvider : public DictionaryProvider<VipShopConfig> {
public:
    // The game's one instance; tests make their own.
    static VipShopConfigProvider& Instance();
};
