#pragma once
// The rewarded-advert settings, by id.

#include "Common/DataTable/Activity/AdvertisementConfig.h"
#include "Common/DataTable/DataProvider.h"

class AdvertisementConfigProvider : public DictionaryProvider<AdvertisementConfig> {
public:
    // The game's one instance; tests make their own.
    static AdvertisementConfigProvider& Instance();

    const AdvertisementConfig* GetAdvertisementConfigById(int id) const { return GetDataById(id); }
};
