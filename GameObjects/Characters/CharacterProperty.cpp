/*
 * Computes an attribute's new value from an operation and an operand, in float; int attributes are
 * converted on the way in and out. The form without a maximum filters out OT_PercentMax and leaves
 * the rest to the other form.
 */
#include "GameObjects/Characters/CharacterProperty.h"

#include "GameObjects/Characters/FloatToInt.h"

float CharacterProperty::UpdateAttr(float current, float maximum, Operate_Type opType, float value)
{
    switch (opType) {
    case OT_Absolute:
        return value;
    case OT_Relative: {
        const float sum = current + value;
        // Only a relative change stops at zero: 30 plus -50 gives 0, while a negative absolute
        // value is returned as given.
        return sum < 0 ? 0.0f : sum;
    }
    // A percentage replaces the value rather than adding to it: 150 on a current 200 gives 300.
    case OT_PercentCurrent:
        return value / 100.0f * current;
    case OT_PercentMax:
        return value / 100.0f * maximum;
    default:
        return current;
    }
}

float CharacterProperty::UpdateAttr(float current, Operate_Type opType, float value)
{
    if (opType == OT_PercentMax)
        return current;
    return UpdateAttr(current, current, opType, value);
}

int CharacterProperty::ApplyWithMax(int current, Operate_Type opType, int value)
{
    const float c = static_cast<float>(current);
    return TruncateToInt(UpdateAttr(c, c, opType, static_cast<float>(value)));
}

int CharacterProperty::ApplyNoMax(int current, Operate_Type opType, int value)
{
    return TruncateToInt(UpdateAttr(static_cast<float>(current), opType, static_cast<float>(value)));
}
