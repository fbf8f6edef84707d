#pragma once
// The mission table, by id.

#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/DataProvider.h"

class MissionConfigProvider : public DictionaryProvider<MissionConfig> {
public:
    // The game's one instance; tests make their own.
    static MissionConfigProvider& Instance();

    // Every mission by id, in file order; callers only walk it.
    const DataDictionaryMgr<MissionConfig>::Container& GetData() const { return m_Mgr.GetData(); }
};
