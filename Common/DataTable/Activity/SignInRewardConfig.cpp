/*
 * Reads one month into two parallel lists of fixed length, with day 1 at index 0.
 */
#include "Common/DataTable/Activity/SignInRewardConfig.h"

#include <string>

#include "Common/DataTable/DBCUtil.h"

bool SignInRewardConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Month = DBCUtil::ExtractNumeric<int>(node, "Month", 0, true);
    // Without clearing, a second read would leave 62 entries, the old month's in front.
    ItemIdList.clear();
    ItemNumList.clear();
    ItemIdList.reserve(c_MaxItemNum);
    ItemNumList.reserve(c_MaxItemNum);
    for (int i = 0; i < c_MaxItemNum; ++i) {
        const std::string index = std::to_string(i);
        ItemIdList.push_back(DBCUtil::ExtractNumeric<int>(node, "ItemId" + index, 0));
        ItemNumList.push_back(DBCUtil::ExtractNumeric<int>(node, "ItemNum" + index, 0));
    }
    return true;
}
