/*
 * Copies one row of battle settings out of the table, with 0 as the default for each single
 * number. It reports success for any row, so a row is not left out because of its contents.
 */
#include "Common/DataTable/Corps/CorpsBattleConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsBattleConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_BattleStartDelay = DBCUtil::ExtractNumeric<int>(node, "BattleStartDelay", 0);
    // Hour and minute stay in separate fields; nothing here joins them into one time or checks
    // their range.
    m_SignUpHour = DBCUtil::ExtractNumeric<int>(node, "SignUpHour", 0);
    m_SignUpMin = DBCUtil::ExtractNumeric<int>(node, "SignUpMin", 0);
    m_StartHour = DBCUtil::ExtractNumeric<int>(node, "StartHour", 0);
    m_StartMin = DBCUtil::ExtractNumeric<int>(node, "StartMin", 0);
    m_SeasonBattleNum = DBCUtil::ExtractNumeric<int>(node, "SeasonBattleNum", 0);
    m_SingleBattleGeneralReward = DBCUtil::ExtractNumeric<int>(node, "SingleBattleGeneralReward", 0);
    m_SingleBattleWinerReward = DBCUtil::ExtractNumeric<int>(node, "SingleBattleWinerReward", 0);
    m_WeekDayForStart = DBCUtil::ExtractNumericList<int>(node, "WeekDayForStart");
    m_SeasonRank = DBCUtil::ExtractNumericList<int>(node, "SeasonRank");
    // Matched to m_SeasonRank by position, so both cells must list their entries in the same
    // order.
    m_SeasonRankReward = DBCUtil::ExtractNumericList<int>(node, "SeasonRankReward");
    return true;
}
