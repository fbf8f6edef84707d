#pragma once
// A character's hit points, rage and energy, its death, its armor and
// stiffness, and who hurt it: the state a hit changes.  The maxima are read
// from the character's actual attribute set.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "GameObjects/Characters/OperateType.h"

class CharacterInfo;
class CharacterProperty;

class CharacterVitals {
public:
    explicit CharacterVitals(const CharacterProperty& actual)
        : m_Actual(actual)
    {
        // Room for the attackers a character meets in a crowded fight, made
        // with the character rather than on its first hits.
        m_HateList.reserve(c_HateListRoom);
    }
    CharacterVitals(const CharacterVitals&) = delete;
    CharacterVitals& operator=(const CharacterVitals&) = delete;

    // Hit points, rage and energy.
    int Hp() const { return m_Hp; }
    int Rage() const { return m_Rage; }
    int Energy() const { return m_Energy; }
    // Not clamped to HpMax: healers compare with HpMax themselves.
    void SetHp(Operate_Type opType, int value);
    void SetRage(Operate_Type opType, int value);
    void SetEnergy(Operate_Type opType, int value);
    bool IsDead() const { return m_Hp <= 0 && m_CanDead; }
    void SetCanDead(bool v) { m_CanDead = v; }
    std::int64_t DeadTime() const { return m_DeadTime; }
    void SetDeadTime(std::int64_t ms) { m_DeadTime = ms; }
    // The graphics side has played the death.
    bool GfxDead() const { return m_GfxDead; }
    void SetGfxDead(bool v) { m_GfxDead = v; }
    std::int64_t EmptyBloodTime() const { return m_EmptyBloodTime; }
    void SetEmptyBloodTime(std::int64_t ms) { m_EmptyBloodTime = ms; }
    void SetBloodNum(int n) { m_BloodNum = n; }
    int GetBloodNum() const { return m_BloodNum; }

    // Armor; a change tells the views.
    bool SuperArmor() const { return m_SuperArmor; }
    void SetSuperArmor(bool v);
    bool NoShowSuperArmor() const { return m_NoShowSuperArmor; }
    void SetNoShowSuperArmor(bool v);
    bool UltraArmor() const { return m_UltraArmor || !m_AcceptStiff; }
    void SetUltraArmor(bool v);
    bool HurtStatus() const { return m_HurtStatus; }
    void SetHurtStatus(bool v) { m_HurtStatus = v; }
    bool IsArmorChanged() const { return m_IsArmorChanged; }
    void SetIsArmorChanged(bool v) { m_IsArmorChanged = v; }
    bool CauseStiff() const { return m_CauseStiff; }
    bool AcceptStiffEffect() const { return m_AcceptStiffEffect; }
    // From the character's table row.
    void SetStiffness(bool causeStiff, bool acceptStiff, bool acceptStiffEffect)
    {
        m_CauseStiff = causeStiff;
        m_AcceptStiff = acceptStiff;
        m_AcceptStiffEffect = acceptStiffEffect;
    }

    int GetMeetEnemyImpact() const { return m_MeetEnemyImpact; }
    void SetMeetEnemyImpact(int id) { m_MeetEnemyImpact = id; }
    int MakeDamage() const { return m_MakeDamage; }
    void SetMakeDamage(int v) { m_MakeDamage = v; }
    int KillerId() const { return m_KillerId; }
    void SetKillerId(int id) { m_KillerId = id; }
    void ResetAttackerInfo() { m_KillerId = 0; }

    // Hate: characters that damaged it, in order of first damage.
    void AddHateList(CharacterInfo* obj);
    void ClearHateList() { m_HateList.clear(); }
    void RemoveFromHateList(const CharacterInfo* obj) { std::erase(m_HateList, obj); }
    const std::vector<CharacterInfo*>& HateList() const { return m_HateList; }

    // The character's reset: full hit points and energy, no rage, alive.
    void Reset();
    // What the reset leaves and a new owner must not inherit.
    void ClearForReuse();

private:
    const CharacterProperty& m_Actual;
    int m_Hp = 0;
    int m_Rage = 0;
    int m_Energy = 0;
    bool m_CanDead = true;
    std::int64_t m_DeadTime = 0;
    bool m_GfxDead = false;
    std::int64_t m_EmptyBloodTime = 0;
    int m_BloodNum = 1;
    bool m_SuperArmor = false;
    bool m_UltraArmor = false;
    bool m_NoShowSuperArmor = false;
    bool m_HurtStatus = false;
    bool m_IsArmorChanged = true;
    bool m_CauseStiff = true;
    bool m_AcceptStiff = true;
    bool m_AcceptStiffEffect = true;
    int m_MeetEnemyImpact = 0;
    int m_MakeDamage = 0;
    int m_KillerId = 0;
    static constexpr std::size_t c_HateListRoom = 32;
    std::vector<CharacterInfo*> m_HateList;
};
