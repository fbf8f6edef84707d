/*
 * Copies one lucky draw row into its members, with Id as the key. Numbers fall back to 0 and the
 * text to an empty string. No cell is checked against another, and the result is true for every
 * row.
 */
#include "Common/DataTable/Item/DailyLuckDrawConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool DailyLuckDrawConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Desc = DBCUtil::ExtractString(node, "Desc", "");
    DailyFreeCount = DBCUtil::ExtractNumeric<int>(node, "DailyFreeCount", 0);
    FreeIntervalTime = DBCUtil::ExtractNumeric<int>(node, "FreeIntervalTime", 0);
    CostType = DBCUtil::ExtractNumeric<int>(node, "CostType", 0);
    SingleCost = DBCUtil::ExtractNumeric<int>(node, "SingleCost", 0);
    TenCost = DBCUtil::ExtractNumeric<int>(node, "TenCost", 0);
    PackageId = DBCUtil::ExtractNumeric<int>(node, "PackageId", 0);
    TenTimesPackageId = DBCUtil::ExtractNumeric<int>(node, "TenTimesPackageId", 0);
    return true;
}
