/*
 * Tests whether a configured action may start or has run its time, and picks the skills that a
 * skill action casts. A skill action turns its parameter into a list of entries once, at
 * construction. Choosing a combo draws one entry at random and stores its skills as the current
 * combo, while the readiness test looks at the whole list, independent of that draw.
 */
#include "AiSystem/AiActionInfo.h"

#include <algorithm>

#include "Common/DataTable/Ai/AiSkillComboListProvider.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"

bool AiActionInfo::IsInRange(float value, float min, float max)
{
    // Both bounds are inclusive: with 2 and 5, the values 2 and 5 pass and 5.1 fails. With 0 and
    // 5, everything up to 5 passes.
    if (min > 0 && value < min)
        return false;
    if (max > 0 && value > max)
        return false;
    return true;
}

bool AiActionInfo::IsSatifyCD(std::int64_t curTime) const
{
    // A last start time of 0 stands for never started, so the first use has no cool-down to wait
    // for.
    if (m_LastStartTime == 0)
        return true;
    // Cooldown is in seconds and the times are in ms. The subtraction is done on integers before
    // the cast, as a large ms clock would lose digits in a float. With a cool-down of 2 started at
    // 10000, 12000 still fails and 12001 passes.
    return static_cast<float>(curTime - m_LastStartTime) > m_Config.Cooldown * 1000;
}

// Draws a new random number on each call, so asking twice in one decision can give two answers.
bool AiActionInfo::IsLuckyEnough() const { return m_Config.Weight >= Helper::Random::NextFloat(); }

bool AiActionInfo::IsTimeOut(std::int64_t curTime) const
{
    // Counts from StartTime, not from the LastStartTime that the cool-down uses.
    return static_cast<float>(curTime - m_StartTime) > m_Config.LastTime * 1000;
}

bool AiActionInfo::IsSatifyUser(CharacterInfo&) const { return true; }

AiSkillActionInfo::AiSkillActionInfo(const AiActionConfig& config)
    : AiActionInfo(config)
    , m_Entries(Converter::ConvertNumericList<int>(config.ActionParam))
{
    // Room for the longest entry, made with the character rather than on its
    // first draw of that entry in a fight.
    std::size_t longest = m_Entries.empty() ? 0 : 1;
    for (int entry : m_Entries) {
        if (entry >= 0)
            continue;
        if (const AiSkillComboList* combo = AiSkillComboListProvider::Instance().GetDataById(-entry))
            longest = std::max(longest, combo->SkillList.size());
    }
    // ChooseSkillCombo assigns into this room, so it need not allocate while the lists keep their
    // length.
    m_CurSkillCombo.reserve(longest);
}

int AiSkillActionInfo::RandomGetSkill() const
{
    if (m_Entries.empty())
        return 0;
    return m_Entries[std::size_t(Helper::Random::Next(static_cast<int>(m_Entries.size())))];
}

std::vector<int> AiSkillActionInfo::GetSkillCombo() const
{
    const int entry = RandomGetSkill();
    // Entry 12 gives {12} and entry -7 gives the list of combo 7. An empty parameter gives {0},
    // and a combo that is not found gives an empty vector.
    if (entry >= 0)
        return {entry};
    const AiSkillComboList* combo = AiSkillComboListProvider::Instance().GetDataById(-entry);
    return combo ? combo->SkillList : std::vector<int>();
}

void AiSkillActionInfo::ChooseSkillCombo()
{
    // This is a draw of its own, unrelated to any earlier GetSkillCombo result, and it leaves
    // CurSkillIndex unchanged.
    const int entry = RandomGetSkill();
    if (entry >= 0) {
        m_CurSkillCombo.assign(1, entry);
        return;
    }
    const AiSkillComboList* combo = AiSkillComboListProvider::Instance().GetDataById(-entry);
    if (combo)
        m_CurSkillCombo.assign(combo->SkillList.begin(), combo->SkillList.end());
    else
        m_CurSkillCombo.clear();
}

namespace {

bool IsSkillReady(CharacterInfo& entity, int skillId, float now)
{
    const SkillInfo* skill = entity.GetSkillStateInfo().GetSkillInfoById(skillId);
    return skill && skill->CDEndTime() <= now;
}

}

bool AiSkillActionInfo::IsSatifyUser(CharacterInfo& entity) const
{
    const float now = static_cast<float>(TimeUtility::GetServerMilliseconds()) / 1000.0f;
    // One skill on cool-down refuses the whole action, even if the draw would have picked another
    // entry. An empty list passes.
    for (const int entry : m_Entries) {
        if (entry > 0) {
            if (!IsSkillReady(entity, entry, now))
                return false;
            continue;
        }
        const AiSkillComboList* combo = AiSkillComboListProvider::Instance().GetDataById(-entry);
        if (!combo)
            return false;
        for (const int skillId : combo->SkillList) {
            if (!IsSkillReady(entity, skillId, now))
                return false;
        }
    }
    return true;
}
