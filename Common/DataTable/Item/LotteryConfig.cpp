/*
 * Reads one lottery pool: its key, four reward lists and the cost of a draw. Each list is parsed
 * from its own cell and is as long as that cell makes it; their lengths are not compared here.
 */
#include "Common/DataTable/Item/LotteryConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool LotteryConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_RewardType = DBCUtil::ExtractNumericList<int>(node, "RewardType");
    m_RewardId = DBCUtil::ExtractNumericList<int>(node, "RewardId");
    m_RewardNum = DBCUtil::ExtractNumericList<int>(node, "RewardNum");
    m_RewardWeight = DBCUtil::ExtractNumericList<int>(node, "RewardWeight");
    m_ExpendId = DBCUtil::ExtractNumeric<int>(node, "ExpendId", 0);
    m_ExpendNumber = DBCUtil::ExtractNumeric<int>(node, "ExpendNumber", 0);
    m_PriceOff = DBCUtil::ExtractNumeric<int>(node, "PriceOff", 0);
    return true;
}
