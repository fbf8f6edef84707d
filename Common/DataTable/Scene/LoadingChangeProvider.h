/*
 * Gives keyed access to the loading-screen rows through one shared provider.
 */
#pragma once
// The loading-screen backgrounds and tips.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Scene/LoadingChange.h"

class LoadingChangeProvider : public DictionaryProvider<LoadingChange> {
public:
    static LoadingChangeProvider& Instance();

    // Exposes the whole map read-only, for callers that need more than one id.
    const MyDictionary<int, const LoadingChange*>& GetData() const { return m_Mgr.GetData(); }
};
