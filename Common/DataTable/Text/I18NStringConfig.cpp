/*
 * Reads one text in six languages and hands out a single language by field name.
 */
#include "Common/DataTable/Text/I18NStringConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool I18NStringConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", -1, true);
    Chinese = DBCUtil::ExtractString(node, "Chinese", "", false);
    English = DBCUtil::ExtractString(node, "English", "", false);
    Japan = DBCUtil::ExtractString(node, "Japan", "", false);
    Germany = DBCUtil::ExtractString(node, "Germany", "", false);
    Russia = DBCUtil::ExtractString(node, "Russia", "", false);
    Korea = DBCUtil::ExtractString(node, "Korea", "", false);
    return true;
}

// The match is exact and case-sensitive. The pointer leads into this row, so it must not outlive
// the row; null means an unknown name, while a known language without text gives a pointer to an
// empty string.
const std::string* I18NStringConfig::GetField(std::string_view fieldName) const
{
    if (fieldName == "Chinese")
        return &Chinese;
    if (fieldName == "English")
        return &English;
    if (fieldName == "Japan")
        return &Japan;
    if (fieldName == "Germany")
        return &Germany;
    if (fieldName == "Russia")
        return &Russia;
    if (fieldName == "Korea")
        return &Korea;
    return nullptr;
}
