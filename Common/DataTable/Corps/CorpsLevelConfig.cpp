/*
 * Reads one corps level, its cost and member limits, and the levels of its buildings.
 */
#include "Common/DataTable/Corps/CorpsLevelConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsLevelConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ID = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    // GetId returns this cell, so two rows with the same level share a key even when their "Id"
    // cells differ.
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_LevelupCost = DBCUtil::ExtractNumeric<int>(node, "LevelupCost", 0);
    m_Capacity = DBCUtil::ExtractNumeric<int>(node, "Capacity", 0);
    m_ViceChiefNum = DBCUtil::ExtractNumeric<int>(node, "ViceChiefNum", 0);
    // The four building columns have shorter names than their fields: "Magic" fills m_MagicLevel.
    m_MagicLevel = DBCUtil::ExtractNumeric<int>(node, "Magic", 0);
    m_AltarLevel = DBCUtil::ExtractNumeric<int>(node, "Altar", 0);
    m_TrainLevel = DBCUtil::ExtractNumeric<int>(node, "Train", 0);
    m_ShopLevel = DBCUtil::ExtractNumeric<int>(node, "Shop", 0);
    return true;
}
