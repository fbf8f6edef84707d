#pragma once
// The exchange shop's articles, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/StoreConfig.h"

class StoreConfigProvider : public DictionaryProvider<StoreConfig> {
public:
    // The game's one instance; tests make their own.
    static StoreConfigProvider& Instance();

    // The manager, for walking every article.
    const DataDictionaryMgr<StoreConfig>& StoreDictionaryMgr() const { return m_Mgr; }
};
