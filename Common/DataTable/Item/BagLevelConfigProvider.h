#pragma once
// The bag expansion levels, by level.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Item/BagLevelConfig.h"

class BagLevelConfigProvider : public DictionaryProvider<BagLevelConfig> {
public:
    // The game's one instance; tests make their own.
    static BagLevelConfigProvider& Instance();

    const BagLevelConfig* GetBagLevelConfigById(int level) const { return GetDataById(level); }
};
