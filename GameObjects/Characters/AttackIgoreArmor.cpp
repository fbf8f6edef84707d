#include "GameObjects/Characters/AttackIgoreArmor.h"

#include <chrono>
#include <cmath>

AttackIgoreArmor::AttackIgoreArmor()
    : random(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()))
{ }

AttributeId AttackIgoreArmor::GetId() const { return AttributeId::kAttackIgoreArmor; }

bool AttackIgoreArmor::IsTrigger()
{
    if (!IsActive())
        return false;
    return IsTrigger(NextDraw());
}

bool AttackIgoreArmor::IsTrigger(float draw) const { return IsActive() && TriggerRate >= draw; }

float AttackIgoreArmor::NextDraw()
{
    // 24 random bits fill a float's mantissa exactly, so the draw never rounds up to 1.
    return std::ldexp(static_cast<float>(random() >> 8), -24);
}
