/*
 * Reads one mecha offer. Id is the key of the offer and RobotId the mecha it sells, so a robot id
 * does not find its offer.
 */
#include "Common/DataTable/Shop/RobotShopConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool RobotShopConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_RobotId = DBCUtil::ExtractNumeric<int>(node, "RobotId", 0);
    m_UnlockLevel = DBCUtil::ExtractNumeric<int>(node, "UnlockLevel", 0);
    m_BuyCurrency = DBCUtil::ExtractNumeric<int>(node, "BuyCurrency", 0);
    m_BuyPrice = DBCUtil::ExtractNumeric<int>(node, "BuyPrice", 0);
    m_Available = DBCUtil::ExtractBool(node, "Available", false);
    return true;
}
