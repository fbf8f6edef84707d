#pragma once
// The corps emblems, keyed by icon index.

#include "Common/DataTable/Corps/CorpsIconConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsIconConfigProvider : public DictionaryProvider<CorpsIconConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsIconConfigProvider& Instance();
};
