/*
 * Works out one amount, cuts it to the room left below the maximum, applies it and reports it
 * through the damage event; a row with unreadable values or another mode ends before any of this.
 */
#include "ImpactSystem/Logics/ImpactLogic_Heal.h"

#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/FloatToInt.h"

namespace {

constexpr int c_ParamCount = 2;
constexpr int c_ModeFraction = 0;
constexpr int c_ModeAbsolute = 1;

}

void ImpactLogic_Heal::StartImpact(CharacterInfo* target, int impactId)
{
    const ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr || ParamNum(*impact) < c_ParamCount)
        return;
    const std::optional<int> mode = IntParam(*impact, 0);
    const std::optional<float> value = FloatParam(*impact, 1);
    if (!mode || !value)
        return;
    const int hpMax = target->Attributes().GetActualProperty().HpMax();
    float amount = 0;
    if (*mode == c_ModeFraction)
        amount = *value * static_cast<float>(hpMax);
    else if (*mode == c_ModeAbsolute)
        amount = *value;
    else
        return;
    const int hp = target->Vitals().Hp();
    // With 900 of 1000 hit points and a fraction of 0.25, the 250 is cut to 100. At 1100 of 1000
    // the difference is -100, which the next check turns into 0.
    if (static_cast<float>(hp) + amount > static_cast<float>(hpMax))
        amount = static_cast<float>(hpMax) - static_cast<float>(hp);
    // Above the maximum already, or a negative amount configured: no heal.
    if (amount < 0)
        amount = 0;
    const int healed = TruncateToInt(amount);
    target->Vitals().SetHp(OT_Relative, healed);
    // Raised even when nothing was healed, with 0 as the amount.
    EventImpactLogicDamage.Raise(target, impact->m_ImpactSenderId, healed, false, false, true);
}
