/*
 * Fills one slot price row from its table columns, each read by column name with 0 or empty text
 * as the fallback. SlotShopConfigProvider then searches these rows by m_Slot.
 */
#include "Common/DataTable/Shop/SlotShopConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool SlotShopConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Desc = DBCUtil::ExtractString(node, "Desc", "");
    m_Currency = DBCUtil::ExtractNumeric<int>(node, "Currency", 0);
    m_Price = DBCUtil::ExtractNumeric<int>(node, "Price", 0);
    m_RequireLevel = DBCUtil::ExtractNumeric<int>(node, "RequireLevel", 0);
    m_Slot = DBCUtil::ExtractNumeric<int>(node, "Slot", 0);
    return true;
}
