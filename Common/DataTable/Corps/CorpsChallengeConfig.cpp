/*
 * Reads one training challenge from its row, with 0 or empty text as the default for single cells.
 */
#include "Common/DataTable/Corps/CorpsChallengeConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsChallengeConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_TrainingLevel = DBCUtil::ExtractNumeric<int>(node, "TrainingLevel", 0);
    // The order of the cell is kept because GetFinalBossById takes the last entry as the final
    // boss; sorting this list would change its answer.
    m_BossIdList = DBCUtil::ExtractNumericList<int>(node, "BossIdList");
    m_ChallengeTimes = DBCUtil::ExtractNumeric<int>(node, "ChallengeTimes", 0);
    m_CD = DBCUtil::ExtractNumeric<int>(node, "CD", 0);
    m_PlayTime = DBCUtil::ExtractNumeric<int>(node, "PlayTime", 0);
    m_StageClearDropId = DBCUtil::ExtractNumeric<int>(node, "StageClearDropId", 0);
    m_KilledDropId = DBCUtil::ExtractNumeric<int>(node, "KilledDropId", 0);
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    return true;
}
