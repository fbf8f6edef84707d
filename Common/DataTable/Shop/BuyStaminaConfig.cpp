/*
 * Reads one daily stamina purchase, keyed by its ordinal.
 */
#include "Common/DataTable/Shop/BuyStaminaConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool BuyStaminaConfig::CollectDataFromDBC(const DBC_Row* node)
{
    // A player with 2 purchases so far is served by the row with 3 here.
    m_BuyCount = DBCUtil::ExtractNumeric<int>(node, "BuyCount", 0, true);
    m_CostGold = DBCUtil::ExtractNumeric<int>(node, "CostGold", 0);
    m_GainStamina = DBCUtil::ExtractNumeric<int>(node, "GainStamina", 0);
    return true;
}
