#pragma once
// The corps magic research kinds, keyed by kind ("Type").

#include "Common/DataTable/Corps/CorpsMagicResearchConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsMagicResearchConfigProvider : public DictionaryProvider<CorpsMagicResearchConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsMagicResearchConfigProvider& Instance();

    // The row of a research kind, or none.
    const CorpsMagicResearchConfig* GetConfigById(int id) const { return GetDataById(id); }
    // The number of research kinds; the magic window lists kinds 1 to Count().
    int Count() const { return GetCount(); }
};
