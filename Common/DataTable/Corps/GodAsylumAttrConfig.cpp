/*
 * Fills one altar bonus step from a table row, handing the same row on for the attribute columns.
 */
#include "Common/DataTable/Corps/GodAsylumAttrConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool GodAsylumAttrConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ID = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_RequiredCorpsLevel = DBCUtil::ExtractNumeric<int>(node, "RequiredCorpsLevel", 0);
    m_AttrData.CollectDataFromDBC(node);
    return true;
}
