/*
 * Reads one equipment offer. Id is the key of the offer and EquipId the piece it sells, so the two
 * must not be swapped in lookups.
 */
#include "Common/DataTable/Shop/EquipShopConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool EquipShopConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_EquipId = DBCUtil::ExtractNumeric<int>(node, "EquipId", 0);
    m_UnlockLevel = DBCUtil::ExtractNumeric<int>(node, "UnlockLevel", 0);
    m_BuyCurrency = DBCUtil::ExtractNumeric<int>(node, "BuyCurrency", 0);
    m_BuyPrice = DBCUtil::ExtractNumeric<int>(node, "BuyPrice", 0);
    m_Available = DBCUtil::ExtractBool(node, "Available", false);
    return true;
}
