#pragma once
// What a character did and suffered in the current battle: deaths, kills,
// damage dealt (in total and per table id of the characters hit) and taken,
// the hits taken, plus the battle time and rank the result screens show.

#include <map>

class CombatStatisticInfo {
public:
    // Counters and the map; time and rank stay.
    void Reset();

    int DeadCount() const { return m_DeadCount; }
    void SetDeadCount(int count) { m_DeadCount = count; }
    int KillMechaCount() const { return m_KillMechaCount; }
    int KillTowerCount() const { return m_KillTowerCount; }
    int TotalDamageFromMyself() const { return m_TotalDamageFromMyself; }
    int TotalDamageToMyself() const { return m_TotalDamageToMyself; }
    // Hits that dealt it damage (the victory panel's "times hit").
    int BeHitCount() const { return m_BeHitCount; }
    const std::map<int, int>& MechaDamageFromMyselfDic() const { return m_MechaDamageFromMyselfDic; }
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    int Rank() const { return rank; }
    void SetRank(int r) { rank = r; }

    void AddKillMechaCount(int count) { m_KillMechaCount += count; }
    void AddKillTowerCount(int count) { m_KillTowerCount += count; }
    void AddTotalDamageToMyself(int value) { m_TotalDamageToMyself += value; }
    void AddBeHitCount() { ++m_BeHitCount; }
    void AddTotalDamageFromMyself(int value, int mechaConfigId);
    // Sums other's counters and per-id damage in; time and rank untouched.
    void AddStatistic(const CombatStatisticInfo& other);

private:
    int m_DeadCount = 0;
    int m_KillMechaCount = 0;
    int m_KillTowerCount = 0;
    int m_TotalDamageFromMyself = 0;
    int m_TotalDamageToMyself = 0;
    int m_BeHitCount = 0;
    std::map<int, int> m_MechaDamageFromMyselfDic;
    float m_Time = 0;
    int rank = 0;
};
