/*
 * Reads one shop level with its refresh rules and number of goods.
 */
#include "Common/DataTable/Corps/CorpsShopConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsShopConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ID = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    // This is the key that GetId returns, so lookups go by shop level; m_RequiredCorpsLevel is a
    // separate value and plays no part in finding the row.
    m_ShopLevel = DBCUtil::ExtractNumeric<int>(node, "ShopLevel", 0);
    m_RequiredCorpsLevel = DBCUtil::ExtractNumeric<int>(node, "RequiredCorpsLevel", 0);
    m_RefreshTime = DBCUtil::ExtractNumeric<int>(node, "RefreshTime", 0);
    m_RefreshCostPopularity = DBCUtil::ExtractNumeric<int>(node, "RefreshCostPopularity", 0);
    m_RefreshDailyLimit = DBCUtil::ExtractNumeric<int>(node, "RefreshDailyLimit", 0);
    m_ItemCount = DBCUtil::ExtractNumeric<int>(node, "ItemCount", 0);
    return true;
}
