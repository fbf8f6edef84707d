#include "StorySystem/CommonValues/MathValues.h"

#include <cmath>
#include <limits>

using StoryValueSupport::SaturateToInt32;
using StoryValueSupport::ToFloat;

StoryObject AbsOperator::Compute(const StoryObject& x)
{
    if (x.IsInt()) {
        const std::uint32_t bits = static_cast<std::uint32_t>(x.AsInt());
        return x.AsInt() < 0 ? static_cast<std::int32_t>(0u - bits) : x.AsInt();
    }
    return std::fabs(ToFloat(x));
}

StoryObject FloorOperator::Compute(const StoryObject& x)
{
    if (x.IsInt())
        return x.AsInt();
    return SaturateToInt32(std::floor(ToFloat(x)));
}

StoryObject CeilingOperator::Compute(const StoryObject& x)
{
    if (x.IsInt())
        return x.AsInt();
    return SaturateToInt32(std::ceil(ToFloat(x)));
}

StoryObject RoundOperator::Compute(const StoryObject& x)
{
    if (x.IsInt())
        return x.AsInt();
    const float value = ToFloat(x);
    const double d = value;
    const double integral = std::trunc(d);
    const double fraction = d - integral;
    const bool odd = std::fmod(integral, 2.0) != 0.0;
    double result;
    if (value >= 0.0f) {
        result = fraction == 0.5 ? integral + (odd ? 1.0 : 0.0) : std::floor(d + 0.5);
    } else {
        result = fraction == -0.5 ? integral - (odd ? 1.0 : 0.0) : std::ceil(d - 0.5);
    }
    return SaturateToInt32(result);
}

StoryObject SqrtOperator::Compute(const StoryObject& x) { return std::sqrt(ToFloat(x)); }
StoryObject SinOperator::Compute(const StoryObject& x)
{
    return static_cast<float>(std::sin(static_cast<double>(ToFloat(x))));
}
StoryObject CosOperator::Compute(const StoryObject& x)
{
    return static_cast<float>(std::cos(static_cast<double>(ToFloat(x))));
}
StoryObject SinhOperator::Compute(const StoryObject& x)
{
    return static_cast<float>(std::sinh(static_cast<double>(ToFloat(x))));
}
StoryObject CoshOperator::Compute(const StoryObject& x)
{
    return static_cast<float>(std::cosh(static_cast<double>(ToFloat(x))));
}

StoryObject PowOperator::Compute(const StoryObject& x)
{
    return static_cast<float>(std::exp(static_cast<double>(ToFloat(x))));
}

StoryObject PowOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    if (x.IsInt() && y.IsInt())
        return SaturateToInt32(std::pow(static_cast<double>(x.AsInt()), static_cast<double>(y.AsInt())));
    return static_cast<float>(std::pow(static_cast<double>(ToFloat(x)), static_cast<double>(ToFloat(y))));
}

StoryObject LogOperator::Compute(const StoryObject& x)
{
    return static_cast<float>(std::log(static_cast<double>(ToFloat(x))));
}

StoryObject LogOperator::Compute(const StoryObject& x, const StoryObject& b)
{
    const double quotient = std::log(static_cast<double>(ToFloat(x))) / std::log(static_cast<double>(ToFloat(b)));
    return quotient == 0.0 ? 0.0f : static_cast<float>(quotient);
}

template <class Derived>
StoryObject ExtremumValue<Derived>::Compute(const std::vector<StoryValue<>>& operands)
{
    bool allInts = true;
    for (const auto& operand : operands)
        allInts = allInts && operand.Value().IsInt();
    if (allInts) {
        std::int32_t result =
            Derived::c_IsMin ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
        for (const auto& operand : operands) {
            const std::int32_t v = operand.Value().AsInt();
            if (Derived::c_IsMin ? v < result : v > result)
                result = v;
        }
        return result;
    }
    float result = Derived::c_IsMin ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    for (const auto& operand : operands) {
        const float v = ToFloat(operand.Value());
        if (Derived::c_IsMin ? v < result : v > result)
            result = v;
    }
    return result;
}

template class ExtremumValue<MinOperator>;
template class ExtremumValue<MaxOperator>;
