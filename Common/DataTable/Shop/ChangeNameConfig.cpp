/*
 * Reads one rename price; Currency says which item pays and Price how many, so the two belong
 * together.
 */
#include "Common/DataTable/Shop/ChangeNameConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool ChangeNameConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_Currency = DBCUtil::ExtractNumeric<int>(node, "Currency", 0);
    m_Price = DBCUtil::ExtractNumeric<int>(node, "Price", 0);
    return true;
}
