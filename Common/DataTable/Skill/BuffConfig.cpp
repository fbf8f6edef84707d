/*
 * Reads a buff's id, then has AttrDataConfig read its bonus from the same row.
 */
#include "Common/DataTable/Skill/BuffConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool BuffConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_AttrData.CollectDataFromDBC(node);
    return true;
}
