/*
 * Lets several impacts of one character share a single state flag. m_HasEffectApplyed marks an
 * impact that has set the flag; SwitchOff, reached from both expiry and stop, drops that mark
 * first and clears the flag only when no other active impact carries one.
 */
#include "ImpactSystem/Logics/ImpactLogic_Invincible.h"

#include "GameObjects/Characters/CharacterInfo.h"
#include "ImpactSystem/ImpactClock.h"

namespace {

constexpr int c_LogicId = 3;

}

void ImpactLogic_Invincible::Tick(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr || !impact->m_IsActivated)
        return;
    if (!impact->m_HasEffectApplyed) {
        target->StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
        impact->m_HasEffectApplyed = true;
    }
    if (IsTimeOut(*impact, ImpactClock::Now())) {
        SwitchOff(*target, *impact);
        impact->m_IsActivated = false;
    }
}

void ImpactLogic_Invincible::StopImpact(CharacterInfo* target, int impactId)
{
    if (ImpactInfo* impact = FindImpact(target, impactId))
        SwitchOff(*target, *impact);
}

// m_HasEffectApplyed stays set only while this impact holds the flag, so a
// flag that the impact never set (or already cleared) is left alone.
void ImpactLogic_Invincible::SwitchOff(CharacterInfo& target, ImpactInfo& impact)
{
    if (!impact.m_HasEffectApplyed)
        return;
    impact.m_HasEffectApplyed = false;
    // With two such impacts, the end of the first leaves the flag on and the end of the second
    // clears it. One that has not ticked yet does not count; it sets the flag in its own first
    // tick.
    const bool held = IsHeldByAnother(target, impact.m_ImpactId, [](const ImpactInfo& i) {
        return i.m_IsActivated && i.m_HasEffectApplyed && LogicIdOf(i) == c_LogicId;
    });
    if (!held)
        target.StateFlags().SetStateFlag(OT_RemoveBit, CST_Invincible);
}
