#pragma once
// The function gates, by id.

#include "Common/DataTable/Activity/LevelLock.h"
#include "Common/DataTable/DataProvider.h"

class LevelLockProvider : public DictionaryProvider<LevelLock> {
public:
    // The game's one instance; tests make their own.
    static LevelLockProvider& Instance();

    // Every gate by id, in file order, entrance buttons and others alike;
    // callers only walk it.
    const DataDictionaryMgr<LevelLock>::Container& GetData() const { return m_Mgr.GetData(); }
};
