/*
 * Works out the damage of one hit from the sender's attack, the configured damage and the
 * receiver's defence and level. With attack 200, factor 1.5, configured damage 20, and a physical
 * hit on defence 100 at level 10, the defence factor is 0.5 and the result 1.5 x 100 + 10 = 160.
 */
#include "ImpactSystem/DamageCalculator.h"

#include <cmath>

#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/FloatToInt.h"

int DamageCalculator::CalcImpactDamage(const CharacterInfo* sender, const CharacterInfo* receiver, int damageType,
                                       float attackFactor, int damageFromConfig, bool& isCritical)
{
    isCritical = false;
    if (sender == nullptr || receiver == nullptr)
        return damageFromConfig;
    const int level = receiver->GetLevel();
    if (level < 1)
        return damageFromConfig;

    const CharacterProperty& defence = receiver->Attributes().GetActualProperty();
    const float physical = DefenceFactor(defence.ADefenceBase(), level);
    const float attack = static_cast<float>(sender->Attributes().GetActualProperty().AttackBase());
    // Stays 0 for a damage type that is neither physical nor magical, leaving only the configured
    // part.
    float attackPart = 0;
    if (damageType == static_cast<int>(SkillDamageType::DC_Ad))
        attackPart = attack * physical;
    else if (damageType == static_cast<int>(SkillDamageType::DC_Ap))
        attackPart = attack * DefenceFactor(defence.MDefenceBase(), level);
    // The configured damage meets the physical defence whatever the type.
    const float configuredPart = static_cast<float>(damageFromConfig) * physical;
    const float result = attackFactor * attackPart + configuredPart;
    // Written as a negation so that NaN, which fails each comparison, also ends as 1.
    if (!(result >= 1))
        return 1;
    return TruncateToInt(result);
}

float DamageCalculator::DefenceFactor(int defence, int level)
{
    const float d = static_cast<float>(defence);
    const float l = static_cast<float>(level);
    if (IsInvalid(d, l))
        return 1;
    // Negative defence raises damage: -100 at level 10 gives 1 + 10 / 20 = 1.5.
    return 1 - (d / l) / (std::fabs(d) / l + 10);
}

bool DamageCalculator::IsInvalid(float value, float level) { return std::fabs(value) / level + 10 == 0; }
