/*
 * Turns the get-up state bit into a trigger with a cool-down; each trigger opens the shield window
 * that IsAttriImpact tests. UpdateState compares with its previous call, so it has to be fed the
 * state regularly.
 */
#include "GameObjects/GetupGainSuperArmor.h"

#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/CharacterStates.h"
#include "GameObjects/TalentTime.h"

AttributeId GetupGainSuperArmor::GetId() const { return AttributeId::kGetupGainSuperArmor; }

bool GetupGainSuperArmor::UpdateState(int state) { return UpdateState(state, TimeUtility::GetLocalMilliseconds()); }

bool GetupGainSuperArmor::UpdateState(int state, std::int64_t now)
{
    if (!IsActive())
        return false;
    const bool wasGetup = is_getup_;
    is_getup_ = (state & static_cast<int>(GfxCharacterState_Type::GetUp)) != 0;
    // Only the tick on which getting up starts counts.
    if (!is_getup_ || wasGetup)
        return false;
    // is_getup_ is already updated here, so a get-up that begins during the cool-down is spent and
    // does not trigger later. If TriggerCD were 5000, a trigger at 1000 would allow the next from
    // 6001.
    if (now <= TalentTime::After(last_trigger_time_, TriggerCD))
        return false;
    last_trigger_time_ = now;
    is_impact_damage_seted_ = false;
    return true;
}

bool GetupGainSuperArmor::IsAttriImpact(int impactId) const
{
    return IsAttriImpact(impactId, TimeUtility::GetLocalMilliseconds());
}

bool GetupGainSuperArmor::IsAttriImpact(int, std::int64_t now) const
{
    return TalentTime::IsInShieldWindow(is_impact_damage_seted_, last_trigger_time_, now);
}
