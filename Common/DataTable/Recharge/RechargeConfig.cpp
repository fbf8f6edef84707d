/*
 * Reads one recharge offer from a table row into plain fields and always accepts the row.
 */
#include "Common/DataTable/Recharge/RechargeConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool RechargeConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    // Price gets the extra flag that other tables give their id column, because GetId returns
    // Price.
    Price = DBCUtil::ExtractNumeric<int>(node, "Price", 0, true);
    Diamond = DBCUtil::ExtractNumeric<int>(node, "Diamond", 0);
    FirstReward = DBCUtil::ExtractNumeric<int>(node, "FirstReward", 0);
    UnFirstReward = DBCUtil::ExtractNumeric<int>(node, "UnFirstReward", 0);
    return true;
}
