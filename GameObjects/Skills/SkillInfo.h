#pragma once
// One skill of one character: its table row, level, start time, input
// windows, break sections and loop state.  Times are seconds on the local
// clock unless a name says milliseconds.

#include <map>
#include <string>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/SkillCategory.h"

class SkillLogicData;

// A window of a running skill in which it may be broken.
struct BreakSection {
    int BreakType = 0;
    int StartTime = 0;  // ms after the skill's start
    int EndTime = 0;    // ms after the skill's start
    bool IsInterrupt = false;
    std::string SkillMessage;
};

// A node of a skill controller's skill tree; the links are not owned.
struct SkillNode {
    int SkillId = 0;
    SkillCategory Category = SkillCategory::kNone;
    SkillNode* SkillQ = nullptr;
    SkillNode* SkillE = nullptr;
    SkillNode* NextSkillNode = nullptr;
    float StartTime = 0;
    ScriptRuntime::Vector3 TargetPos;
    bool IsLocked = false;
    bool IsCDChecked = false;
    bool IsInputTimeChecked = false;
    bool IsAlreadyPressUp = false;
};

class SkillInfo {
public:
    // The row comes from the skill table; without one ConfigData stays null
    // and Category kNone.
    SkillInfo(int skillId, int level);
    virtual ~SkillInfo() = default;
    SkillInfo(const SkillInfo&) = delete;
    SkillInfo& operator=(const SkillInfo&) = delete;

    // Clears the flags of one cast; start time, cool-down and loop state stay.
    virtual void Reset();

    void SetSkillStart(float startTime);
    bool IsSuitStartTime(float time) const;
    // False for a skill without a table row.
    bool IsInInputTime(float now) const;
    bool IsInCd(float now) const { return now < m_CDEndTime; }
    void Refresh() { m_CDEndTime = 0; }
    // Starts no cool-down: the end is set by whoever knows it.
    void BeginCD() { }
    float CDEndTime() const { return m_CDEndTime; }
    void SetCDEndTime(float t) { m_CDEndTime = t; }
    void StopLoopSKill();

    void AddBreakSection(int breakType, int startTime, int endTime, bool isInterrupt, const std::string& message);
    void RemoveBreakSectionByType(int breakType);
    void AddLockInputTime(int category, float time) { m_CategoryLockinputTime[category] = time; }
    const std::map<int, float>& CategoryLockinputTime() const { return m_CategoryLockinputTime; }
    // time in milliseconds of the local clock.
    bool CanBreak(int breakType, long long time, bool& isInterrupt, std::string& skillMessage) const;

    int SkillId = 0;
    int SkillLevel = 0;
    bool IsSkillActivated = false;
    bool IsItemSkill = false;
    bool IsMarkToRemove = false;
    bool IsForbidNextSkill = false;
    int Evolution = 0;
    PresetInfo Postions;
    SkillCategory Category = SkillCategory::kNone;
    const SkillLogicData* ConfigData = nullptr;
    float StartTime = 0;
    float CastTime = 0;
    bool IsInterrupted = false;
    std::vector<BreakSection> BreakSections;
    int attackType = 1;
    bool inLoopSkill = false;
    int loopIndex = 0;
    int curLoopTime = 0;
    float lockInputTime = 0;
    float nextInputTime = 0;

private:
    std::map<int, float> m_CategoryLockinputTime;
    float m_CDEndTime = 0;
};
