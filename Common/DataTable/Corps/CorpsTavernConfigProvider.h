#pragma once
// The tavern settings.

#include "Common/DataTable/Corps/CorpsTavernConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsTavernConfigProvider : public DictionaryProvider<CorpsTavernConfig> {
public:
    // The key of the one row the tavern uses.
    static constexpr int c_ConfigId = 1;

    // The game's one instance; tests make their own.
    static CorpsTavernConfigProvider& Instance();

    // The row with key 1, or none, whatever other rows the table holds.
    const CorpsTavernConfig* GetConfig() const { return GetDataById(c_ConfigId); }
};
