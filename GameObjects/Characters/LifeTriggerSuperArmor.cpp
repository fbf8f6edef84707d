/*
 * Turns hit-point updates into shield triggers through an armed flag and a cool-down, then tells
 * whether a shield still belongs to the last trigger.
 */
#include "GameObjects/Characters/LifeTriggerSuperArmor.h"

#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/TalentTime.h"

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
    // With TriggerLifePercent at 0.5, 501 of 1000 arms the trigger and 500 of 1000 can fire it.
    const bool above = ratio > TriggerLifePercent;
    if (!m_IsLifeCanTrigger && above)
        m_IsLifeCanTrigger = true;
    // A fall during the cool-down keeps the trigger armed, so a later update that is still low
    // fires it.
    if (now < TalentTime::After(m_LastTriggerTime, TriggerCD) || !m_IsLifeCanTrigger || above)
        return false;
    m_IsLifeCanTrigger = false;
    m_LastTriggerTime = now;
    // The new trigger's shield has not taken its size yet.
    m_IsImpactDamageSeted = false;
    return true;
}

bool LifeTriggerSuperArmor::IsAttriImpact(int impactId) const
{
    return IsAttriImpact(impactId, TimeUtility::GetLocalMilliseconds());
}

bool LifeTriggerSuperArmor::IsAttriImpact(int, std::int64_t now) const
{
    return TalentTime::IsInShieldWindow(m_IsImpactDamageSeted, m_LastTriggerTime, now);
}
