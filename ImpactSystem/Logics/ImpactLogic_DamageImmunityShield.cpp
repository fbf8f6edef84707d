/*
 * Keeps a hit counter in the impact's LogicDatas, shared by three paths: StartImpact fills it,
 * AbsorbHit takes from it and Tick fills it up again. Using up the last hit does not deactivate
 * the impact, so that Tick can bring the shield back later. Changes are announced through the
 * static events.
 */
#include "ImpactSystem/Logics/ImpactLogic_DamageImmunityShield.h"

#include "GameObjects/Characters/CharacterInfo.h"
#include "ImpactSystem/ImpactClock.h"

namespace {

constexpr int c_LogicId = 9;
constexpr int c_ParamCount = 3;

}

void ImpactLogic_DamageImmunityShield::StartImpact(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr || ParamNum(*impact) < c_ParamCount)
        return;
    DamageImmunityShieldInfo shield;
    shield.CountRemain = IntParam(*impact, 0).value_or(0);
    shield.RefreshInterval = FloatParam(*impact, 1).value_or(0.0f);
    shield.EffectPath = StringParam(*impact, 2).value_or(std::string());
    // A missing or unreadable count gives 0 for both fields, so such a shield takes no hit and
    // never refreshes.
    shield.CountMax = shield.CountRemain;
    shield.LastHitTime = ImpactClock::Now();
    impact->LogicDatas.AddData(std::move(shield));
    EventStartDamageImmunityShiled.Raise(target, impactId);
}

void ImpactLogic_DamageImmunityShield::Tick(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    if (target->Vitals().IsDead()) {
        EventStopDamageImmunityShiled.Raise(target, impactId);
        return;
    }
    auto* shield = impact->LogicDatas.GetData<DamageImmunityShieldInfo>();
    if (!impact->m_IsActivated || shield == nullptr)
        return;
    // A full shield has nothing to refresh: no update on every tick.
    if (shield->CountRemain >= shield->CountMax)
        return;
    const double sinceHit = static_cast<double>(ImpactClock::Now() - shield->LastHitTime);
    // With an interval of 5 seconds the hits come back once more than 5000 ms have passed; at
    // exactly 5000 the shield still waits.
    if (sinceHit <= static_cast<double>(shield->RefreshInterval) * 1000.0)
        return;
    if (shield->CountRemain <= 0)
        EventStartDamageImmunityShiled.Raise(target, impactId);
    shield->CountRemain = shield->CountMax;
    EventUpdateDamageImmunityShiled.Raise(target, impactId);
}

bool ImpactLogic_DamageImmunityShield::AbsorbHit(CharacterInfo& character)
{
    for (const std::unique_ptr<ImpactInfo>& impact : character.GetSkillStateInfo().GetAllImpact()) {
        if (!impact->m_IsActivated || LogicIdOf(*impact) != c_LogicId)
            continue;
        auto* shield = impact->LogicDatas.GetData<DamageImmunityShieldInfo>();
        // An empty shield is passed over without touching LastHitTime, so hits that go through it
        // do not delay its return.
        if (shield == nullptr || shield->CountRemain <= 0)
            continue;
        --shield->CountRemain;
        shield->LastHitTime = ImpactClock::Now();
        // The id is copied first and the loop is left right after the event, since a handler may
        // change the list being walked.
        const int impactId = impact->m_ImpactId;
        EventUpdateDamageImmunityShiled.Raise(&character, impactId);
        return true;
    }
    return false;
}
