/*
 * Bars the target's death through its CanDead flag and lifts hit points back to 1 on each tick of
 * an active impact. CanInterrupt refuses, and OnInterrupted gives the flag back unless another
 * active impact of this logic remains.
 */
#include "ImpactSystem/Logics/ImpactLogic_Undead.h"

#include "GameObjects/Characters/CharacterInfo.h"

namespace {

constexpr int c_LogicId = 16;

}

void ImpactLogic_Undead::StartImpact(CharacterInfo* target, int impactId)
{
    if (target == nullptr)
        return;
    target->Vitals().SetCanDead(false);
    AbstractImpactLogic::StartImpact(target, impactId);
}

void ImpactLogic_Undead::Tick(CharacterInfo* target, int impactId)
{
    const ImpactInfo* impact = FindImpact(target, impactId);
    // Hit points of 0 or -30 become 1; values from 1 up are left alone.
    if (impact && impact->m_IsActivated && target->Vitals().Hp() < 1)
        target->Vitals().SetHp(OT_Absolute, 1);
}

void ImpactLogic_Undead::OnInterrupted(CharacterInfo* target, int impactId)
{
    if (target == nullptr)
        return;
    // Another undead impact still keeps the target alive.
    const bool held = IsHeldByAnother(*target, impactId,
                                      [](const ImpactInfo& i) { return i.m_IsActivated && LogicIdOf(i) == c_LogicId; });
    if (!held)
        target->Vitals().SetCanDead(true);
    StopImpact(target, impactId);
}

bool ImpactLogic_Undead::CanInterrupt(CharacterInfo*, int) { return false; }
