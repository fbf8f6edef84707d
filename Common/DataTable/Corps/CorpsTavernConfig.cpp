/*
 * Copies one table row into the tavern settings and works out the experience rate from the two
 * parallel step lists.
 */
#include "Common/DataTable/Corps/CorpsTavernConfig.h"

#include <algorithm>

#include "Common/DataTable/DBCUtil.h"

bool CorpsTavernConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_StartTime = DBCUtil::ExtractNumeric<int>(node, "StartTime", 0);
    m_Duration = DBCUtil::ExtractNumeric<int>(node, "Duration", 0);
    m_MemberCountList = DBCUtil::ExtractNumericList<int>(node, "MemberCountList");
    m_ExpRateList = DBCUtil::ExtractNumericList<int>(node, "ExpRateList");
    m_WineCD = DBCUtil::ExtractNumeric<int>(node, "WineCD", 0);
    m_WineRate = DBCUtil::ExtractNumeric<int>(node, "WineRate", 0);
    m_ExpInerval = DBCUtil::ExtractNumeric<int>(node, "ExpInerval", 0);
    m_WineExpiredTime = DBCUtil::ExtractNumeric<int>(node, "WineExpiredTime", 0);
    return true;
}

int CorpsTavernConfig::GetRateByMemberCount(int count) const
{
    int rate = 100;
    const std::size_t steps = std::min(m_MemberCountList.size(), m_ExpRateList.size());
    // With member counts 5, 10 and rates 120, 150, a count of 7 stops at the second step and gives
    // 120; 12 gives 150, and 3 keeps the starting 100.
    for (std::size_t index = 0; index < steps && count >= m_MemberCountList[index]; ++index)
        rate = m_ExpRateList[index];
    return rate;
}
