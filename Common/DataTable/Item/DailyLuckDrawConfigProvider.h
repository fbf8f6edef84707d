#pragma once
// The daily lucky draws, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Item/DailyLuckDrawConfig.h"

class DailyLuckDrawConfigProvider : public DictionaryProvider<DailyLuckDrawConfig> {
public:
    // The game's one instance (the accessor keeps the game's spelling);
    // tests make their own.
    static DailyLuckDrawConfigProvider& Instacne();
};
