/*
 * Turns the get-up bit into a single trigger per cool-down and remembers its time, which
 * IsAttriImpact later uses to match a shield to that trigger.
 */
#include "GameObjects/Characters/GetupGainSuperArmor.h"

#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/TalentTime.h"

AttributeId GetupGainSuperArmor::GetId() const { return AttributeId::kGetupGainSuperArmor; }

bool GetupGainSuperArmor::UpdateState(int state) { return UpdateState(state, TimeUtility::GetLocalMilliseconds()); }

bool GetupGainSuperArmor::UpdateState(int state, std::int64_t now)
{
    if (!IsActive())
        return false;
    const bool wasGetup = m_IsGetup;
    // Recorded before the cool-down test, so a get-up that begins during the cool-down is used up
    // and cannot trigger later while the bit stays set.
    m_IsGetup = (state & static_cast<int>(GfxCharacterState_Type::GetUp)) != 0;
    // Only the tick on which getting up starts counts.
    if (!m_IsGetup || wasGetup)
        return false;
    if (now <= TalentTime::After(m_LastTriggerTime, TriggerCD))
        return false;
    m_LastTriggerTime = now;
    // Each trigger opens a fresh window, which SetImpactDamageSeted closes once the shield has
    // been sized.
    m_IsImpactDamageSeted = false;
    return true;
}

bool GetupGainSuperArmor::IsAttriImpact(int impactId) const
{
    return IsAttriImpact(impactId, TimeUtility::GetLocalMilliseconds());
}

bool GetupGainSuperArmor::IsAttriImpact(int, std::int64_t now) const
{
    return TalentTime::IsInShieldWindow(m_IsImpactDamageSeted, m_LastTriggerTime, now);
}
