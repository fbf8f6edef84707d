#pragma once
// The corps magic levels, keyed by magic level.

#include "Common/DataTable/Corps/CorpsMagicConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsMagicConfigProvider : public DictionaryProvider<CorpsMagicConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsMagicConfigProvider& Instance();

    // The row of that key, or none.
    const CorpsMagicConfig* GetConfigById(int id) const { return GetDataById(id); }
};
