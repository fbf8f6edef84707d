/*
 * Makes the map entries available by scene id through one shared provider.
 */
#pragma once
// The main-city map entries.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Scene/MainCityConfig.h"

class MainCityConfigProvider : public DictionaryProvider<MainCityConfig> {
public:
    static MainCityConfigProvider& Instance();
};
