#pragma once
// The action table, one row per character model.

#include "Common/DataTable/Action/Data_ActionConfig.h"
#include "Common/DataTable/DataProvider.h"

class ActionConfigProvider : public DictionaryProvider<Data_ActionConfig> {
public:
    static ActionConfigProvider& Instance();

    const DataDictionaryMgr<Data_ActionConfig>& ActionConfigMgr() const { return m_Mgr; }
};
