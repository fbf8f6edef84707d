/*
 * Fills one bag level from its table row, cell by cell. Level is the key that GetId returns, the
 * other cells fall back to 0, and the method returns true for every row.
 */
#include "Common/DataTable/Item/BagLevelConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool BagLevelConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0, true);
    m_SpaceNum = DBCUtil::ExtractNumeric<int>(node, "SpaceNum", 0);
    m_LevelLimit = DBCUtil::ExtractNumeric<int>(node, "LevelLimit", 0);
    m_VipLimit = DBCUtil::ExtractNumeric<int>(node, "VipLimit", 0);
    m_UpgradeCostGold = DBCUtil::ExtractNumeric<int>(node, "UpgradeCostGold", 0);
    m_UpgradeCostMoney = DBCUtil::ExtractNumeric<int>(node, "UpgradeCostMoney", 0);
    m_NextLevelOpenedNum = DBCUtil::ExtractNumeric<int>(node, "NextLevelOpenedNum", 0);
    return true;
}
