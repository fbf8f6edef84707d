/*
 * Fills one reward row with an item list and a count list for each of three hero classes.
 */
#include "Common/DataTable/Activity/HeroRewardConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool HeroRewardConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Desc = DBCUtil::ExtractString(node, "Desc", "");
    // Each list comes from its own column and lengths are not compared here, so pairing by index
    // relies on the table's data.
    WarriorItemIdList = DBCUtil::ExtractNumericList<int>(node, "WarriorItemIdList");
    WarriorItemCountList = DBCUtil::ExtractNumericList<int>(node, "WarriorItemCountList");
    RogueItemIdList = DBCUtil::ExtractNumericList<int>(node, "RogueItemIdList");
    RogueItemCountList = DBCUtil::ExtractNumericList<int>(node, "RogueItemCountList");
    MageItemIdList = DBCUtil::ExtractNumericList<int>(node, "MageItemIdList");
    MageItemCountList = DBCUtil::ExtractNumericList<int>(node, "MageItemCountList");
    return true;
}
