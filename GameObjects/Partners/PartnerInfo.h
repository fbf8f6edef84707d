#pragma once
// One partner the player owns: its table row and its two growth values.
// Windows read a partner on the main thread while the logic thread's
// handlers change its level and stage, so those two are atomics; the rest is
// fixed at construction.

#include <atomic>
#include <cstdint>
#include <string>

#include "Common/DataTable/Partner/PartnerConfig.h"

class PartnerInfo {
public:
    static constexpr int m_MaxLevel = 9;  // highest addition level
    static constexpr int m_MaxStage = 4;  // highest skill stage
    static constexpr int m_TickInterval = 1000;

    // Keeps its own copy of the row, so the partner outlives a table reload.
    explicit PartnerInfo(const PartnerConfig& config);
    PartnerInfo(const PartnerInfo&) = delete;
    PartnerInfo& operator=(const PartnerInfo&) = delete;

    int Id() const { return m_Id; }
    int LinkId() const { return m_linkId; }
    const std::string& Name() const { return m_Name; }
    int CurAdditionLevel() const { return m_CurAdditionLevel.load(); }
    void SetCurAdditionLevel(int level) { m_CurAdditionLevel.store(level); }
    int CurSkillStage() const { return m_CurSkillStage.load(); }
    void SetCurSkillStage(int stage) { m_CurSkillStage.store(stage); }

    int LevelUpItemId() const { return m_Config.LevelUpItemId; }
    int StageUpItemId() const { return m_Config.StageUpItemId; }
    int BornSkill() const { return m_Config.BornSkill; }
    // The row's seconds as milliseconds, truncated.
    std::int64_t CoolDown() const;
    int GetAiLogic() const { return m_Config.Ailogic; }
    int GetAiParam() const { return m_Config.AiParam; }

    // The row's attribute-append entry of the current addition level, 0 past the list.
    int GetAppendAttrConfigId() const;
    // Entry level - 1 of the row's per-level lists, 0 for a level outside them.
    float GetInheritAttackAttrPercent() const { return GetInheritAttackAttrPercent(CurAdditionLevel()); }
    float GetInheritAttackAttrPercent(int level) const { return m_Config.GetInheritAttackAttrPercent(level); }
    float GetInheritDefenceAttrPercent() const { return GetInheritDefenceAttrPercent(CurAdditionLevel()); }
    float GetInheritDefenceAttrPercent(int level) const { return m_Config.GetInheritDefenceAttrPercent(level); }

    const PartnerConfig& Config() const { return m_Config; }

private:
    int m_Id;
    int m_linkId;
    std::string m_Name;
    std::atomic<int> m_CurAdditionLevel{1};
    std::atomic<int> m_CurSkillStage{1};
    PartnerConfig m_Config;
};
