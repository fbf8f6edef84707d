#pragma once
// The corps levels, keyed by level.

#include "Common/DataTable/Corps/CorpsLevelConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsLevelConfigProvider : public DictionaryProvider<CorpsLevelConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsLevelConfigProvider& Instance();

    // The row of that key, or none.
    const CorpsLevelConfig* GetConfigById(int id) const { return GetDataById(id); }
};
