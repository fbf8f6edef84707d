#pragma once
// The VIP levels, by level.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Recharge/VipConfig.h"

class VipConfigProvider : public DictionaryProvider<VipConfig> {
public:
    // The game's one instance; tests make their own.
    static VipConfigProvider& Instance();

    int GetDataCount() const { return m_Mgr.GetDataCount(); }
    const DataDictionaryMgr<VipConfig>& VipConfigMgr() const { return m_Mgr; }
};
