#pragma once
// The corps battle settings.

#include "Common/DataTable/Corps/CorpsBattleConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsBattleConfigProvider : public DictionaryProvider<CorpsBattleConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsBattleConfigProvider& Instance();

    // The row of that key, or none.
    const CorpsBattleConfig* GetConfigById(int id) const { return GetDataById(id); }
};
