/*
 * Fills one addition level's upgrade row: costs, success rate, demotion flag and rank text. The
 * flag comes from the column FailedDemote, without the member's "Is", and an empty cell there
 * means no demotion.
 */
#include "Common/DataTable/Partner/PartnerLevelUpConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool PartnerLevelUpConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    ItemCost = DBCUtil::ExtractNumeric<int>(node, "ItemCost", 0);
    GoldCost = DBCUtil::ExtractNumeric<int>(node, "GoldCost", 0);
    Rate = DBCUtil::ExtractNumeric<float>(node, "Rate", 0.0f);
    IsFailedDemote = DBCUtil::ExtractBool(node, "FailedDemote", false);
    PartnerRank = DBCUtil::ExtractString(node, "PartnerRank", "");
    PartnerRankColor = DBCUtil::ExtractString(node, "PartnerRankColor", "");
    return true;
}
