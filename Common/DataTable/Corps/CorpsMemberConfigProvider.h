#pragma once
// The member titles, keyed by title number.

#include "Common/DataTable/Corps/CorpsMemberConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsMemberConfigProvider : public DictionaryProvider<CorpsMemberConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsMemberConfigProvider& Instance();

    // The row of that key, or none.
    const CorpsMemberConfig* GetConfigById(int id) const { return GetDataById(id); }
};
