#pragma once
// The altar's offering options; the altar window reads the row with key 1.

#include "Common/DataTable/Corps/GodAsylumConfig.h"
#include "Common/DataTable/DataProvider.h"

class GodAsylumConfigProvider : public DictionaryProvider<GodAsylumConfig> {
public:
    // The game's one instance; tests make their own.
    static GodAsylumConfigProvider& Instance();

    // The row of that key, or none.
    const GodAsylumConfig* GetConfigById(int id) const { return GetDataById(id); }
};
