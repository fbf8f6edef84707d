#pragma once
// The corps-wide rules (one row, key 1), found by id.

#include "Common/DataTable/Corps/CorpsCommonConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsCommonConfigProvider : public DictionaryProvider<CorpsCommonConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsCommonConfigProvider& Instance();
};
