/*
 * Adds the required total to the columns that the shared reward step reads.
 */
#include "Common/DataTable/Recharge/TotalRechargeRewardConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool TotalRechargeRewardConfig::CollectDataFromDBC(const DBC_Row* node)
{
    // The base part runs first; if it refuses the row, Count keeps its former value.
    if (!RechargeRewardConfig::CollectDataFromDBC(node))
        return false;
    Count = DBCUtil::ExtractNumeric<int>(node, "Count", 0);
    return true;
}
