/*
 * Reads the experience, reborn time and reward cells of one player level into a row object.
 */
#include "Common/DataTable/Character/PlayerLevelupExpConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool PlayerLevelupExpConfig::CollectDataFromDBC(const DBC_Row* node)
{
    // GetId returns this value, so the level itself is the key and there is no separate id column.
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0, true);
    m_ConsumeExp = DBCUtil::ExtractNumeric<int>(node, "ConsumeExp", 0);
    m_RebornTime = DBCUtil::ExtractNumeric<int>(node, "RebornTime", 0);
    // The four list cells are read independently, and their lengths are not compared here.
    m_RewardCurrency = DBCUtil::ExtractNumericList<int>(node, "RewardCurrency");
    m_RewardPrice = DBCUtil::ExtractNumericList<int>(node, "RewardPrice");
    m_MechaPurchase = DBCUtil::ExtractNumericList<int>(node, "MechaPurchase");
    m_EquipmentPurchase = DBCUtil::ExtractNumericList<int>(node, "EquipmentPurchase");
    m_FunctionPrompts = DBCUtil::ExtractNumeric<int>(node, "FunctionPrompts", 0);
    return true;
}
