#include "StorySystem/CommonValues/OperatorValues.h"

#include <cmath>
#include <optional>

#include "Common/Foundation/LogSystem.h"

namespace {

using StoryValueSupport::ToFloat;

bool BothInts(const StoryObject& x, const StoryObject& y) { return x.IsInt() && y.IsInt(); }

std::int32_t Wrap(std::uint32_t value) { return static_cast<std::int32_t>(value); }
std::uint32_t Bits(std::int32_t value) { return static_cast<std::uint32_t>(value); }

StoryObject Flag(bool value) { return StoryObject(static_cast<std::int32_t>(value ? 1 : 0)); }

// "==" and "!=": texts when either side is a text, else strict integers.
bool AreEqual(const StoryObject& x, const StoryObject& y)
{
    if (x.IsString() || y.IsString())
        return StoryValueHelper::TryCastToString(x) == StoryValueHelper::TryCastToString(y);
    return StoryValueHelper::ToInt32Strict(x) == StoryValueHelper::ToInt32Strict(y);
}

}  // namespace

StoryObject AddOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    if (x.IsString() || y.IsString()) {
        std::string text = StoryValueHelper::TryCastToString(x).value_or(std::string());
        text += StoryValueHelper::TryCastToString(y).value_or(std::string());
        return StoryObject(text);
    }
    if (BothInts(x, y))
        return Wrap(Bits(x.AsInt()) + Bits(y.AsInt()));
    return ToFloat(x) + ToFloat(y);
}

StoryObject SubOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    if (BothInts(x, y))
        return Wrap(Bits(x.AsInt()) - Bits(y.AsInt()));
    return ToFloat(x) - ToFloat(y);
}

StoryObject MulOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    if (BothInts(x, y))
        return Wrap(Bits(x.AsInt()) * Bits(y.AsInt()));
    return ToFloat(x) * ToFloat(y);
}

StoryObject DivOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    if (BothInts(x, y)) {
        const std::int32_t divisor = y.AsInt();
        if (divisor == 0) {
            LogSystem::Error("story value: integer division of {0} by zero, the result is null", x.AsInt());
            return StoryObject();
        }
        // The one quotient outside the range wraps like every other overflow.
        if (divisor == -1)
            return Wrap(0u - Bits(x.AsInt()));
        return x.AsInt() / divisor;
    }
    return ToFloat(x) / ToFloat(y);
}

StoryObject ModOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    if (BothInts(x, y)) {
        const std::int32_t divisor = y.AsInt();
        if (divisor == 0) {
            LogSystem::Error("story value: integer remainder of {0} by zero, the result is null", x.AsInt());
            return StoryObject();
        }
        if (divisor == -1)
            return std::int32_t{0};
        return x.AsInt() % divisor;
    }
    return std::fmod(ToFloat(x), ToFloat(y));
}

StoryObject GreaterThanOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    return Flag(ToFloat(x) > ToFloat(y));
}
StoryObject GreaterEqualThanOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    return Flag(ToFloat(x) >= ToFloat(y));
}
StoryObject LessThanOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    return Flag(ToFloat(x) < ToFloat(y));
}
StoryObject LessEqualThanOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    return Flag(ToFloat(x) <= ToFloat(y));
}
StoryObject EqualOperator::Compute(const StoryObject& x, const StoryObject& y) { return Flag(AreEqual(x, y)); }
StoryObject NotEqualOperator::Compute(const StoryObject& x, const StoryObject& y) { return Flag(!AreEqual(x, y)); }

StoryObject AndOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    // Both sides are converted, also when the left one decides.
    const std::int32_t left = StoryValueHelper::ToInt32Strict(x);
    const std::int32_t right = StoryValueHelper::ToInt32Strict(y);
    return Flag(left != 0 && right != 0);
}

StoryObject OrOperator::Compute(const StoryObject& x, const StoryObject& y)
{
    const std::int32_t left = StoryValueHelper::ToInt32Strict(x);
    const std::int32_t right = StoryValueHelper::ToInt32Strict(y);
    return Flag(left != 0 || right != 0);
}

StoryObject NotOperator::Compute(const StoryObject& x) { return Flag(StoryValueHelper::ToInt32Strict(x) == 0); }
