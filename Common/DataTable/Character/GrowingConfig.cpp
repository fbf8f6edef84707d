/*
 * Reads one growing row; the two level lists come from separate cells and their lengths are not
 * compared here, so code that pairs them by index must check both sizes.
 */
#include "Common/DataTable/Character/GrowingConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool GrowingConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Desc = DBCUtil::ExtractString(node, "Desc", "");
    Price = DBCUtil::ExtractNumeric<int>(node, "Price", 0);
    Diamond = DBCUtil::ExtractNumeric<int>(node, "Diamond", 0);
    LevelConditionList = DBCUtil::ExtractNumericList<int>(node, "LevelConditionList");
    LevelRewardList = DBCUtil::ExtractNumericList<int>(node, "LevelRewardList");
    return true;
}
