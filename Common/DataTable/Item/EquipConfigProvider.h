#pragma once
// The equipment table, by equipment id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Item/EquipConfig.h"

class EquipConfigProvider : public DictionaryProvider<EquipConfig> {
public:
    // The game's one instance; tests make their own.
    static EquipConfigProvider& Instance();

    const EquipConfig* GetEquipConfigById(int id) const { return GetDataById(id); }
    // The manager, through which callers walk every piece.
    const DataDictionaryMgr<EquipConfig>& EquipConfigMgr() const { return m_Mgr; }
};
