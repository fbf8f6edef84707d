#include "GameObjects/Characters/AttackIgoreArmor.h"

#include <cmath>
#include <limits>

#include "Common/Foundation/Helper.h"

// The record's own generator starts from a draw of the thread's generator,
// so that a seeded battle replays its armour breaks.
AttackIgoreArmor::AttackIgoreArmor()
    : random(static_cast<std::uint32_t>(Helper::Random::Next(std::numeric_limits<int>::max())))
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
