/*
 * Reads one damage-rank reward row.
 */
#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsChallengeDamageRewardConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    // This and m_Rank form the key in GetId: challenge 3 with rank 1 is found under 3001.
    m_CorpsChallengeId = DBCUtil::ExtractNumeric<int>(node, "CorpsChallengeId", 0);
    m_Rank = DBCUtil::ExtractNumeric<int>(node, "Rank", 0);
    m_DropId = DBCUtil::ExtractNumeric<int>(node, "DropId", 0);
    return true;
}
