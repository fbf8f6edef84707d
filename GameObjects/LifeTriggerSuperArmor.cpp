/*
 * Fires once when health falls to the threshold or below, then stays disarmed until an update sees
 * health above it again; the time of the last firing drives both the cooldown and the shield
 * window.
 */
#include "GameObjects/LifeTriggerSuperArmor.h"

#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/TalentTime.h"

AttributeId LifeTriggerSuperArmor::GetId() const { return AttributeId::kLifeTriggerSuperArmor; }

bool LifeTriggerSuperArmor::UpdateHp(int hp, int hpMax)
{
    return UpdateHp(hp, hpMax, TimeUtility::GetLocalMilliseconds());
}

bool LifeTriggerSuperArmor::UpdateHp(int hp, int hpMax, std::int64_t now)
{
    if (!IsActive())
        return false;
    // No ratio without a maximum (attributes not loaded yet): neither arm nor fire.
    if (hpMax <= 0)
        return false;
    const float ratio = static_cast<float>(hp) / static_cast<float>(hpMax);
    const bool above = ratio > TriggerLifePercent;
    if (!is_life_can_trigger_ && above)
        is_life_can_trigger_ = true;
    // A fall during the cooldown leaves the trigger armed, so a later update can still fire while
    // health stays low. With a threshold of 0.5, 51 of 100 arms and 50 of 100 fires.
    if (now < TalentTime::After(last_trigger_time_, TriggerCD) || !is_life_can_trigger_ || above)
        return false;
    is_life_can_trigger_ = false;
    last_trigger_time_ = now;
    is_impact_damage_seted_ = false;
    return true;
}

bool LifeTriggerSuperArmor::IsAttriImpact(int impactId) const
{
    return IsAttriImpact(impactId, TimeUtility::GetLocalMilliseconds());
}

bool LifeTriggerSuperArmor::IsAttriImpact(int, std::int64_t now) const
{
    return TalentTime::IsInShieldWindow(is_impact_damage_seted_, last_trigger_time_, now);
}
