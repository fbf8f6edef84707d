/*
 * Reads one magic book row, its texts, package id and preview numbers, into the fields of the same
 * names, and accepts every row.
 */
#include "Common/DataTable/Corps/MagicBookConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool MagicBookConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_Desc = DBCUtil::ExtractString(node, "Desc", "");
    m_PackageId = DBCUtil::ExtractNumeric<int>(node, "PackageId", 0);
    m_Icon = DBCUtil::ExtractString(node, "Icon", "");
    m_PreviewList = DBCUtil::ExtractNumericList<int>(node, "PreviewList");
    return true;
}
