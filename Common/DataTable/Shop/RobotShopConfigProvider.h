#pragma once
// The mecha shop's offers, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Shop/RobotShopConfig.h"

class RobotShopConfigProvider : public DictionaryProvider<RobotShopConfig> {
public:
    // The game's one instance; tests make their own.
    static RobotShopConfigProvider& Instance();

    const RobotShopConfig* GetRobotShopConfigById(int id) const { return GetDataById(id); }
    const DataDictionaryMgr<RobotShopConfig>& RobotShopConfigMgr() const { return m_Mgr; }
};
