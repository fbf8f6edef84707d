/*
 * Keeps the timing and break rules of one skill. SetSkillStart stamps a cast and derives when
 * input opens again, which IsSuitStartTime then tests, while CanBreak checks the break sections
 * gathered for the cast. Reset clears those sections, so they have to be added after it.
 */
#include "GameObjects/Skills/SkillInfo.h"

#include <algorithm>

#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/DataTable/Skill/SkillLogicData.h"

SkillInfo::SkillInfo(int skillId, int level)
    : SkillId(skillId)
    , SkillLevel(level)
{
    // The cast also gives null when the provider's data is of another type, which then counts as
    // having no row.
    ConfigData = dynamic_cast<const SkillLogicData*>(
        SkillConfigProvider::Instance().ExtractData(SkillConfigType::SCT_SKILL, skillId));
    if (ConfigData) {
        Category = SkillCategory::kSkillA;
        lockInputTime = ConfigData->LockInputTime;
    }
}

void SkillInfo::Reset()
{
    CastTime = 0;
    IsInterrupted = false;
    IsSkillActivated = false;
    IsItemSkill = false;
    IsMarkToRemove = false;
    IsForbidNextSkill = false;
    BreakSections.clear();
    m_CategoryLockinputTime.clear();
    nextInputTime = 0;
}

void SkillInfo::SetSkillStart(float startTime)
{
    IsSkillActivated = true;
    IsInterrupted = false;
    StartTime = startTime;
    // A lock of 0.5 and a start at 10 give 10.5: IsSuitStartTime is false at 10.4 and true at
    // 10.5. A value of 0 means no lock at all.
    nextInputTime = lockInputTime + startTime;
}

bool SkillInfo::IsSuitStartTime(float time) const { return nextInputTime == 0 || time >= nextInputTime; }

bool SkillInfo::IsInInputTime(float now) const
{
    if (!ConfigData)
        return false;
    return now < CastTime + StartTime + ConfigData->NextInputTime;
}

void SkillInfo::StopLoopSKill()
{
    inLoopSkill = false;
    loopIndex = 0;
    curLoopTime = 0;
}

void SkillInfo::AddBreakSection(int breakType, int startTime, int endTime, bool isInterrupt, const std::string& message)
{
    BreakSections.push_back(BreakSection{breakType, startTime, endTime, isInterrupt, message});
}

void SkillInfo::RemoveBreakSectionByType(int breakType)
{
    std::erase_if(BreakSections, [breakType](const BreakSection& s) { return s.BreakType == breakType; });
}

bool SkillInfo::CanBreak(int breakType, long long time, bool& isInterrupt, std::string& skillMessage) const
{
    isInterrupt = false;
    skillMessage.clear();
    if (!IsSkillActivated)
        return true;
    const float now = static_cast<float>(time);
    // Sections are in milliseconds, the start in seconds. A start at 12 with a section from 200 to
    // 500 can be broken from 12200 to 12500, both ends included. The first matching section
    // supplies the outputs.
    const float start = StartTime * 1000.0f;
    for (const BreakSection& section : BreakSections) {
        if (section.BreakType != breakType)
            continue;
        if (start + static_cast<float>(section.StartTime) <= now &&
            now <= start + static_cast<float>(section.EndTime)) {
            isInterrupt = section.IsInterrupt;
            skillMessage = section.SkillMessage;
            return true;
        }
    }
    return false;
}
