/*
 * Deals one hit per impact, either in StartImpact or in a later Tick; m_HasEffectApplyed keeps
 * Tick from dealing it again. Both go through DealDamage and hand its result to ApplyRage, because
 * the rage of a user who is hit depends on the damage. Tick also expires the impact and ends the
 * hurt status, which StopImpact clears too for an impact that is cut short.
 */
#include "ImpactSystem/Logics/ImpactLogic_General.h"

#include <algorithm>
#include <limits>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "ImpactSystem/ImpactClock.h"

namespace {

constexpr int c_RageParamCount = 3;
constexpr int c_HurtStatusParamCount = 5;

}

void ImpactLogic_General::StartImpact(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    const std::optional<float> delay = FloatParam(*impact, 0);
    if (!delay)
        LogSystem::Error("Impact {0}: a hit needs its delay (parameter 0); it deals nothing", impactId);
    if (delay && impact->m_IsActivated && *delay < c_ImmediateDelay) {
        const int damage = DealDamage(*target, impactId);
        ApplyRage(*target, *impact, damage);
        // Tested after the damage, so a killing hit sets no hurt status.
        if (ParamNum(*impact) >= c_HurtStatusParamCount && target->Vitals().Hp() > 0)
            target->Vitals().SetHurtStatus(true);
        impact->m_HasEffectApplyed = true;
    }
    AbstractImpactLogic::StartImpact(target, impactId);
}

void ImpactLogic_General::Tick(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr || !impact->m_IsActivated)
        return;
    const std::int64_t now = ImpactClock::Now();
    // Every delay the start did not take is dealt here, the one equal to
    // the threshold included: tested against the threshold from both sides,
    // a hit delayed by exactly the threshold would never land.
    const std::optional<float> delay = FloatParam(*impact, 0);
    if (delay && *delay >= c_ImmediateDelay && !impact->m_HasEffectApplyed && IntParam(*impact, 1)) {
        const double delayMs = std::min(static_cast<double>(*delay) * 1000.0, 1e15);
        // A delay of 0.5 lands on the first tick that comes more than 500 ms after the start.
        if (static_cast<double>(now - impact->m_StartTime) > delayMs) {
            const int damage = DealDamage(*target, impactId);
            impact->m_HasEffectApplyed = true;
            ApplyRage(*target, *impact, damage);
        }
    }
    // Expiry is tested after the damage, so a hit that falls due in the impact's last active tick
    // still lands.
    if (IsTimeOut(*impact, now))
        impact->m_IsActivated = false;
    if (now > impact->m_StartTime + c_HurtStatusMs)
        target->Vitals().SetHurtStatus(false);
}

void ImpactLogic_General::StopImpact(CharacterInfo* target, int)
{
    if (target)
        target->Vitals().SetHurtStatus(false);
}

int ImpactLogic_General::DealDamage(CharacterInfo& target, int impactId)
{
    // Invincibility cancels the damage only: the callers go on to ApplyRage with 0, and the rage
    // of parameter 2 still counts.
    if (target.StateFlags().IsHaveStateFlag(CST_Invincible))
        return 0;
    return ApplyDamage(&target, impactId);
}

void ImpactLogic_General::ApplyRage(CharacterInfo& target, const ImpactInfo& impact, int damage)
{
    if (ParamNum(impact) < c_RageParamCount)
        return;
    const std::optional<int> rage = IntParam(impact, 2);
    if (!rage)
        return;
    // A user who is hit takes the rage and the sender gets none; a sender who is a user is served
    // only when the target is not one.
    if (target.IsUser()) {
        // Wider than int, so that the sum of two int values cannot overflow before the clamp
        // below.
        long long change = *rage;
        const CharacterProperty& actual = target.Attributes().GetActualProperty();
        const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(target.GetLinkId());
        if (row && actual.HpMax() > 0) {
            // Damage 200 with a factor of 0.5, a rage maximum of 100 and a hit point maximum of
            // 1000 gives 200 * 0.5 * 100 / 1000 = 10 on top of parameter 2. The check above keeps
            // the divisor from being zero.
            const float extra = static_cast<float>(damage) * row->m_DamageRagePercent *
                                static_cast<float>(actual.RageMax()) / static_cast<float>(actual.HpMax());
            change += TruncateToInt(extra);
        }
        change = std::clamp<long long>(change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        target.Vitals().SetRage(OT_Relative, static_cast<int>(change));
        // The event carries the rage after the change, not the change itself.
        EventImpactLogicRage.Raise(&target, target.Vitals().Rage());
        return;
    }
    CharacterInfo* sender = FindInScene(target, impact.m_ImpactSenderId);
    if (sender && sender->IsUser()) {
        sender->Vitals().SetRage(OT_Relative, *rage);
        EventImpactLogicRage.Raise(sender, sender->Vitals().Rage());
    }
}
