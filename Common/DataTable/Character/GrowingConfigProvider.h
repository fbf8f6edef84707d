#pragma once
// The growing activity table.

#include "Common/DataTable/Character/GrowingConfig.h"
#include "Common/DataTable/DataProvider.h"

class GrowingConfigProvider : public DictionaryProvider<GrowingConfig> {
public:
    // The single provider (the accessor keeps the game's spelling).
    static GrowingConfigProvider& Instacne();
};
