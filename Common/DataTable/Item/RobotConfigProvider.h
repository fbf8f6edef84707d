#pragma once
// The mecha table, by robot id (one row per mecha and level).

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Item/RobotConfig.h"

class RobotConfigProvider : public DictionaryProvider<RobotConfig> {
public:
    // The game's one instance; tests make their own.
    static RobotConfigProvider& Instance();

    const RobotConfig* GetRobotConfigById(int id) const { return GetDataById(id); }
    // The manager, through which callers walk every row.
    const DataDictionaryMgr<RobotConfig>& RobotConfigMgr() const { return m_Mgr; }
};
