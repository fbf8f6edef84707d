/*
 * Reads one level's row, taking the id and description itself and leaving the attribute columns to
 * m_AttrData.
 */
#include "Common/DataTable/Character/LevelupConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool LevelupConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Description = DBCUtil::ExtractString(node, "Description", "");
    m_AttrData.CollectDataFromDBC(node);
    return true;
}
