/*
 * Reads one dictionary row, an id and the text shown for it.
 */
#include "Common/DataTable/Text/StrDictionary.h"

#include "Common/DataTable/DBCUtil.h"

bool StrDictionary::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_String = DBCUtil::ExtractString(node, "String", "", false);
    return true;
}
