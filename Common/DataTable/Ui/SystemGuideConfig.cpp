/*
 * Reads one system guide, its id and its list of operation numbers.
 */
#include "Common/DataTable/Ui/SystemGuideConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool SystemGuideConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Operations = DBCUtil::ExtractNumericList<int>(node, "Operation");
    return true;
}
