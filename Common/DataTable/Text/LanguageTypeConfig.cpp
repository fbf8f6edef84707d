/*
 * Reads one language row: its id, the text field it selects and its Translate text.
 */
#include "Common/DataTable/Text/LanguageTypeConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool LanguageTypeConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", -1, true);
    FieldName = DBCUtil::ExtractString(node, "FieldName", "", false);
    Translate = DBCUtil::ExtractString(node, "Translate", "", false);
    return true;
}
