/*
 * Fills one card offer from a row. An empty Duration cell gives 30 days, while an empty price or
 * diamond cell gives 0.
 */
#include "Common/DataTable/Recharge/MonthCardConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool MonthCardConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Duration = DBCUtil::ExtractNumeric<int>(node, "Duration", 30);
    Price = DBCUtil::ExtractNumeric<int>(node, "Price", 0);
    Diamond = DBCUtil::ExtractNumeric<int>(node, "Diamond", 0);
    DailyDiamond = DBCUtil::ExtractNumeric<int>(node, "DailyDiamond", 0);
    return true;
}
