/*
 * Keeps the times of recent kills in KillsInfo: AddKillCount prunes and appends, and RefreshSkill
 * spends the whole list once it is long enough.
 */
#include "GameObjects/Characters/KillRefreshSkill.h"

#include <algorithm>

#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/TalentTime.h"

AttributeId KillRefreshSkill::GetId() const { return AttributeId::kKillRefreshAllSkills; }

void KillRefreshSkill::AddKillCount(CharacterInfo& character)
{
    AddKillCount(character, TimeUtility::GetLocalMilliseconds());
}

void KillRefreshSkill::AddKillCount(CharacterInfo&, std::int64_t now)
{
    if (!IsActive())
        return;
    // Old kills go first, so the list holds just those still inside the window plus the new one.
    std::erase_if(KillsInfo, [this, now](std::int64_t killTime) { return IsTimeOut(killTime, now); });
    KillsInfo.push_back(now);
}

bool KillRefreshSkill::IsTimeOut(std::int64_t killTime) const
{
    return IsTimeOut(killTime, TimeUtility::GetLocalMilliseconds());
}

bool KillRefreshSkill::IsTimeOut(std::int64_t killTime, std::int64_t now) const
{
    // The comparison is strict: a kill whose window ends exactly at now still counts.
    return TalentTime::After(killTime, KillInterverl) < now;
}

bool KillRefreshSkill::RefreshSkill(CharacterInfo& character)
{
    if (static_cast<std::int64_t>(KillsInfo.size()) < KillCount)
        return false;
    // Emptied before the refresh, so the same kills cannot earn a second one.
    KillsInfo.clear();
    RefreshAllSkills(character);
    return true;
}

void KillRefreshSkill::RefreshAllSkills(CharacterInfo& character)
{
    for (const std::unique_ptr<SkillInfo>& skill : character.GetSkillStateInfo().GetAllSkill())
        skill->Refresh();
}
