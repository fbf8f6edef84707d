/*
 * Accumulates battle counters and merges one set into another. Total damage dealt always moves
 * together with the per-id map, so it stays equal to the sum of the map's entries.
 */
#include "GameObjects/Characters/CombatStatisticInfo.h"

void CombatStatisticInfo::Reset()
{
    m_DeadCount = 0;
    m_KillMechaCount = 0;
    m_KillTowerCount = 0;
    m_TotalDamageFromMyself = 0;
    m_TotalDamageToMyself = 0;
    m_BeHitCount = 0;
    m_MechaDamageFromMyselfDic.clear();
}

void CombatStatisticInfo::AddTotalDamageFromMyself(int value, int mechaConfigId)
{
    // Indexing creates a missing id with 0, so the first hit needs no special case.
    m_MechaDamageFromMyselfDic[mechaConfigId] += value;
    m_TotalDamageFromMyself += value;
}

void CombatStatisticInfo::AddStatistic(const CombatStatisticInfo& other)
{
    m_DeadCount += other.m_DeadCount;
    m_KillMechaCount += other.m_KillMechaCount;
    m_KillTowerCount += other.m_KillTowerCount;
    m_TotalDamageFromMyself += other.m_TotalDamageFromMyself;
    m_TotalDamageToMyself += other.m_TotalDamageToMyself;
    m_BeHitCount += other.m_BeHitCount;
    // Ids present on only one side are kept, and shared ids are summed.
    for (const auto& [id, damage] : other.m_MechaDamageFromMyselfDic)
        m_MechaDamageFromMyselfDic[id] += damage;
}
