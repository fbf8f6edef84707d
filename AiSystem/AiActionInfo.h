#pragma once
// One configured action of the action-driven NPC logic, with the tests that
// decide whether it may start now; a skill action adds its skills and
// combos.

#include <cstdint>
#include <vector>

#include "Common/DataTable/Ai/AiActionConfig.h"

class CharacterInfo;

class AiActionInfo {
public:
    explicit AiActionInfo(const AiActionConfig& config)
        : m_Config(config)
    { }
    virtual ~AiActionInfo() = default;

    const AiActionConfig& Config() const { return m_Config; }
    std::int64_t StartTime() const { return m_StartTime; }
    void SetStartTime(std::int64_t ms) { m_StartTime = ms; }
    std::int64_t LastStartTime() const { return m_LastStartTime; }
    void SetLastStartTime(std::int64_t ms) { m_LastStartTime = ms; }

    // A bound of 0 or below is no bound.
    bool IsSatifyDis(float dis) const { return IsInRange(dis, m_Config.DisMin, m_Config.DisMax); }
    // The row gives the bounds as fractions of the maximum.
    bool IsSatisfySelfHp(float selfHp, float maxHp) const
    {
        return IsInRange(selfHp, m_Config.SelfHpMin * maxHp, m_Config.SelfHpMax * maxHp);
    }
    bool IsSatisfyTargetHp(float targetHp, float maxHp) const
    {
        return IsInRange(targetHp, m_Config.TargetHpMin * maxHp, m_Config.TargetHpMax * maxHp);
    }
    // curTime in server ms.
    bool IsSatifyCD(std::int64_t curTime) const;
    bool IsLuckyEnough() const;
    bool IsTimeOut(std::int64_t curTime) const;
    static bool IsInRange(float value, float min, float max);

    virtual bool IsSatifyUser(CharacterInfo& entity) const;

private:
    AiActionConfig m_Config;
    std::int64_t m_LastStartTime = 0;
    std::int64_t m_StartTime = 0;
};

// A skill action: its parameter lists skill ids, and -n for combo list n.
class AiSkillActionInfo final : public AiActionInfo {
public:
    explicit AiSkillActionInfo(const AiActionConfig& config);

    int CurSkillIndex() const { return m_CurSkillIndex; }
    void SetCurSkillIndex(int index) { m_CurSkillIndex = index; }
    const std::vector<int>& CurSkillCombo() const { return m_CurSkillCombo; }
    void SetCurSkillCombo(std::vector<int> combo) { m_CurSkillCombo = std::move(combo); }

    // One entry of the list at random; 0 for an empty list.
    int RandomGetSkill() const;
    // The skills of a random entry: a combo's list, or the one skill id.
    std::vector<int> GetSkillCombo() const;
    // The same draw, made the current combo in the combo's own list (its
    // room kept from one action to the next).
    void ChooseSkillCombo();
    // Every listed skill (and every skill of each listed combo) is the
    // character's and out of cool-down.
    bool IsSatifyUser(CharacterInfo& entity) const override;

private:
    std::vector<int> m_Entries;
    std::vector<int> m_CurSkillCombo;
    int m_CurSkillIndex = 0;
};
