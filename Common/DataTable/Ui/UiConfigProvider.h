#pragma once
// The window table of the widget-toolkit front-end, by id.  The window
// manager walks it and finds windows by name itself.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Ui/UiConfig.h"

class UiConfigProvider : public DictionaryProvider<UiConfig> {
public:
    // The game's one instance; tests make their own.
    static UiConfigProvider& Instance();

    // The manager's own dictionary, in file order; callers only walk it.
    const DataDictionaryMgr<UiConfig>::Container& GetData() const { return m_Mgr.GetData(); }
};
