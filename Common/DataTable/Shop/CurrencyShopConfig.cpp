/*
 * Reads one currency pack. Two currencies meet in the row: CurrencyId and CurrencyNumber are what
 * the buyer gets, BuyCurrency and BuyPrice what the buyer pays.
 */
#include "Common/DataTable/Shop/CurrencyShopConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CurrencyShopConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_CurrencyId = DBCUtil::ExtractNumeric<int>(node, "CurrencyId", 0);
    m_CurrencyNumber = DBCUtil::ExtractNumeric<int>(node, "CurrencyNumber", 0);
    m_UnlockLevel = DBCUtil::ExtractNumeric<int>(node, "UnlockLevel", 0);
    m_BuyCurrency = DBCUtil::ExtractNumeric<int>(node, "BuyCurrency", 0);
    m_BuyType = DBCUtil::ExtractNumeric<int>(node, "BuyType", 0);
    m_BuyPrice = DBCUtil::ExtractNumeric<int>(node, "BuyPrice", 0);
    // The fallback is false, so a pack is not offered by default.
    m_Available = DBCUtil::ExtractBool(node, "Available", false);
    return true;
}
