/*
 * Fills one skill stage's upgrade cost from a table row; the four integers fall back to 0 and no
 * row is refused.
 */
#include "Common/DataTable/Partner/PartnerStageUpConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool PartnerStageUpConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    ItemCost = DBCUtil::ExtractNumeric<int>(node, "ItemCost", 0);
    GoldCost = DBCUtil::ExtractNumeric<int>(node, "GoldCost", 0);
    return true;
}
