/*
 * Copies one loading-screen row into its fields, with m_Id as the key; every row is accepted.
 */
#include "Common/DataTable/Scene/LoadingChange.h"

#include "Common/DataTable/DBCUtil.h"

bool LoadingChange::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_Path = DBCUtil::ExtractString(node, "Path", "");
    m_Note = DBCUtil::ExtractString(node, "Note", "");
    // A number that refers to the text, not the text itself.
    m_strId = DBCUtil::ExtractNumeric<int>(node, "StrID", 0);
    return true;
}
