/*
 * Reads one behaviour row: its key, a description, the control time and five int lists.
 */
#include "Common/DataTable/Ai/AiConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool AiConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Describe = DBCUtil::ExtractString(node, "Describe", "");
    // The lists are assigned whole, so a repeated read replaces the old entries without a clear.
    TargetPriorityQueue = DBCUtil::ExtractNumericList<int>(node, "TargetPriorityQueue");
    ActionList = DBCUtil::ExtractNumericList<int>(node, "ActionList");
    // Read as a 32-bit int and widened with its sign.
    MaxControlTime = DBCUtil::ExtractNumeric<int>(node, "MaxControlTime", -1);
    MaxControlEvent = DBCUtil::ExtractNumericList<int>(node, "MaxControlEvent");
    MaxControlEventPlus = DBCUtil::ExtractNumericList<int>(node, "MaxControlEventPlus");
    GetUpEvent = DBCUtil::ExtractNumericList<int>(node, "GetUpEvent");
    // Returned on every path that gets here, whatever the cells held.
    return true;
}
