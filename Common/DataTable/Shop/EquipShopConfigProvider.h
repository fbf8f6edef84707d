#pragma once
// The equipment shop's offers, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/EquipShopConfig.h"

class EquipShopConfigProvider : public DictionaryProvider<EquipShopConfig> {
public:
    // The game's one instance; tests make their own.
    static EquipShopConfigProvider& Instance();

    const EquipShopConfig* GetEquipShopConfigById(int id) const { return GetDataById(id); }
    const DataDictionaryMgr<EquipShopConfig>& EquipShopConfigMgr() const { return m_Mgr; }
};
