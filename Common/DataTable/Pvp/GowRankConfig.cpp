/*
 * Fills one ladder rank from a row. The fallbacks repeat the member initialisers in the header and
 * must change with them: empty cells give an advance check of 2 wins in 3 matches and no reduce.
 */
#include "Common/DataTable/Pvp/GowRankConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool GowRankConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_RankId = DBCUtil::ExtractNumeric<int>(node, "RankId", 0);
    m_RankName = DBCUtil::ExtractString(node, "RankName", "");
    m_Point = DBCUtil::ExtractNumeric<int>(node, "Point", 100);
    m_IsTriggerAdvance = DBCUtil::ExtractBool(node, "IsTriggerAdvance", true);
    m_TotalMatches = DBCUtil::ExtractNumeric<int>(node, "TotalMatches", 3);
    m_WinMatches = DBCUtil::ExtractNumeric<int>(node, "WinMatches", 2);
    m_IsTriggerReduced = DBCUtil::ExtractBool(node, "IsTriggerReduced", false);
    m_LossesMatches = DBCUtil::ExtractNumeric<int>(node, "LossesMatches", 6);
    return true;
}
