/*
 * Reads one daily money purchase: its ordinal, its cost in gold and the money gained.
 */
#include "Common/DataTable/Shop/BuyMoneyConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool BuyMoneyConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_BuyCount = DBCUtil::ExtractNumeric<int>(node, "BuyCount", 0, true);
    m_CostGold = DBCUtil::ExtractNumeric<int>(node, "CostGold", 0);
    m_GainMoney = DBCUtil::ExtractNumeric<int>(node, "GainMoney", 0);
    return true;
}
