/*
 * Reads one row of shop goods: item ids, count, weight and price.
 */
#include "Common/DataTable/Corps/CorpsShopItemConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsShopItemConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ID = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_ShopLevel = DBCUtil::ExtractNumeric<int>(node, "ShopLevel", 0);
    // The column name is singular, but the cell is read as a list and may hold several ids.
    m_ItemIdList = DBCUtil::ExtractNumericList<int>(node, "ItemId");
    m_Count = DBCUtil::ExtractNumeric<int>(node, "Count", 0);
    m_ItemWeight = DBCUtil::ExtractNumeric<int>(node, "ItemWeight", 0);
    m_Price = DBCUtil::ExtractNumeric<int>(node, "Price", 0);
    return true;
}
