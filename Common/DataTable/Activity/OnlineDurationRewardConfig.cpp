/*
 * Reads one row into two parallel lists, so entry i of both describes the same step.
 */
#include "Common/DataTable/Activity/OnlineDurationRewardConfig.h"

#include <string>

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"

bool OnlineDurationRewardConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    RewardCount = DBCUtil::ExtractNumeric<int>(node, "RewardCount", 0);
    // Emptied first, so that a second read into the same object does not append to the old steps.
    TimeList.clear();
    DropIdList.clear();
    // The loop bound is what ClampCount returns, not RewardCount itself.
    const int steps = DataRowUtil::ClampCount(node, "RewardCount", RewardCount);
    for (int i = 0; i < steps; ++i) {
        const std::string index = std::to_string(i);
        TimeList.push_back(DBCUtil::ExtractNumeric<int>(node, "Time" + index, 0));
        DropIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "DropId" + index, 0));
    }
    return true;
}
