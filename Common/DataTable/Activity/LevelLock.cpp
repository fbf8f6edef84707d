/*
 * Fills one gate row from its columns. The level is only stored here; comparing it with a player's
 * level is left to the callers.
 */
#include "Common/DataTable/Activity/LevelLock.h"

#include "Common/DataTable/DBCUtil.h"

bool LevelLock::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_Order = DBCUtil::ExtractNumeric<int>(node, "Order", 0);
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_Area = DBCUtil::ExtractNumeric<int>(node, "Area", 0);
    m_Note = DBCUtil::ExtractString(node, "Note", "");
    // Defaults to 0, which is neither of the two bottom rows.
    m_Tier = DBCUtil::ExtractNumeric<int>(node, "Tier", 0);
    return true;
}
