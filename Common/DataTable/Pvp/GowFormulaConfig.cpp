/*
 * Fills one formula term from a row: its index, which serves as its id, its name and its value.
 */
#include "Common/DataTable/Pvp/GowFormulaConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool GowFormulaConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Index = DBCUtil::ExtractNumeric<int>(node, "Index", 0);
    m_Name = DBCUtil::ExtractNumeric<std::string>(node, "Name", "");
    m_Value = DBCUtil::ExtractNumeric<int>(node, "Value", 0);
    return true;
}
