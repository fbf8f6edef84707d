/*
 * Extends the common reward row with Count, which is read only after the base accepts the row.
 */
#include "Common/DataTable/Recharge/DailyRechargeRewardConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool DailyRechargeRewardConfig::CollectDataFromDBC(const DBC_Row* node)
{
    if (!RechargeRewardConfig::CollectDataFromDBC(node))
        return false;
    Count = DBCUtil::ExtractNumeric<int>(node, "Count", 0);
    return true;
}
