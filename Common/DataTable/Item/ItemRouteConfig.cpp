/*
 * Reads the item ids of one route row, keyed by Id, with 0 as the fallback. Go by the column
 * strings when changing it: WarriorItemId comes from "WarriorItem", for one, so members and
 * columns do not always share a name.
 */
#include "Common/DataTable/Item/ItemRouteConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool ItemRouteConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    WarriorItemId = DBCUtil::ExtractNumeric<int>(node, "WarriorItem", 0);
    RogueItem = DBCUtil::ExtractNumeric<int>(node, "RogueItem", 0);
    MageItem = DBCUtil::ExtractNumeric<int>(node, "PaladinItem", 0);
    HunterItem = DBCUtil::ExtractNumeric<int>(node, "HunterItem", 0);
    ShamanItem = DBCUtil::ExtractNumeric<int>(node, "ShamanItem", 0);
    DruidItem = DBCUtil::ExtractNumeric<int>(node, "DruidItem", 0);
    WarlockItem = DBCUtil::ExtractNumeric<int>(node, "WarlockItem", 0);
    PriestItem = DBCUtil::ExtractNumeric<int>(node, "PriestItem", 0);
    return true;
}
