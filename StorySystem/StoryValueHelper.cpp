/*
 * Converts story values between kinds and reads the script's number literals. The TryCast
 * functions hold the rules and report failure as an empty optional; CastTo turns that into a
 * default, and ToInt32Strict turns it into an exception. Integer targets meet in one template that
 * widens whole numbers to 128 bits and rounds reals before a single range check per path. No state
 * is kept between calls, so the functions may be called in any order.
 */
#include "StorySystem/StoryValueHelper.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"

namespace {

using Wide = __int128;

// A fixed set of characters keeps the result independent of the locale and avoids std::isspace,
// which is undefined for negative char values.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Only the view shrinks and no text is copied, so the result is valid just as long as the caller's
// text. A text of blanks alone ends up empty.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal integer numeral: blanks around it, an optional sign, digits only.
std::optional<Wide> ParseIntegerText(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign is already gone, so a second one, as in "+-5", fails here, and so does a sign with
    // nothing after it.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // The magnitude is read without its sign so that both ends of the 64-bit ranges fit.
    // "-9223372036854775808" has a magnitude one above the signed maximum; it fits here and is
    // negated only in the 128-bit type. Anything above 18446744073709551615 is refused.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping early means trailing characters, so "12.0" and "12a" are no integers even though
    // their first digits were read.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -static_cast<Wide>(magnitude) : static_cast<Wide>(magnitude);
}

std::optional<double> ParseDoubleText(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // std::from_chars would also accept "inf" and "nan"; demanding a digit or a point first keeps
    // them out, while ".5" still passes.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.'))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc::result_out_of_range && std::fabs(value) > 1.0)
        return std::nullopt;
    return negative ? -value : value;
}

// The 128-bit value holds every signed and unsigned 64-bit number, so the comparison never mixes
// signs. For a 32-bit unsigned target -1 is refused instead of wrapping to 4294967295.
template <class I>
std::optional<I> FromWide(Wide value)
{
    if (value < static_cast<Wide>(std::numeric_limits<I>::min()) ||
        value > static_cast<Wide>(std::numeric_limits<I>::max()))
        return std::nullopt;
    return static_cast<I>(value);
}

template <class I>
std::optional<I> FromReal(double value)
{
    // Casting a NaN or an infinity to an integer is undefined, so both are refused before any
    // arithmetic.
    if (!std::isfinite(value))
        return std::nullopt;
    // Rounding precedes the range check, so the edges follow the rounded value: -0.5 becomes 0 and
    // suits an unsigned target, while 2147483647.5 becomes 2147483648 and no longer fits a signed
    // 32-bit one.
    const double rounded = StoryValueHelper::RoundHalfEven(value);
    const double lower = static_cast<double>(std::numeric_limits<I>::min());
    // This is the power of two just above the maximum, which a double holds exactly. The 64-bit
    // maximum itself would round up to that power as a double, and an inclusive test against it
    // would let an overflowing value reach the cast.
    const double upperExclusive = std::ldexp(1.0, std::numeric_limits<I>::digits);
    if (rounded < lower || rounded >= upperExclusive)
        return std::nullopt;
    return static_cast<I>(rounded);
}

template <class I>
std::optional<I> ToIntegral(const StoryObject& obj)
{
    switch (obj.Kind()) {
    case StoryObjectKind::Bool:
        return static_cast<I>(obj.AsBool() ? 1 : 0);
    case StoryObjectKind::Int:
        return FromWide<I>(obj.AsInt());
    case StoryObjectKind::UInt:
        return FromWide<I>(obj.AsUInt());
    case StoryObjectKind::Long:
        return FromWide<I>(obj.AsLong());
    case StoryObjectKind::ULong:
        return FromWide<I>(obj.AsULong());
    // Widening a float to double is exact, so both real kinds can share one rounding and range
    // check.
    case StoryObjectKind::Float:
        return FromReal<I>(obj.AsFloat());
    case StoryObjectKind::Double:
        return FromReal<I>(obj.AsDouble());
    case StoryObjectKind::String:
        // Text never passes through a real number: the float 1.5 converts to 2, but the string
        // "1.5" does not convert to an integer at all.
        if (auto parsed = ParseIntegerText(obj.AsString()))
            return FromWide<I>(*parsed);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Whole numbers always convert here, but large ones may lose digits: the int 16777217 becomes
// 16777216 as a float, which has 24 significant bits.
template <class R>
std::optional<R> ToReal(const StoryObject& obj)
{
    switch (obj.Kind()) {
    case StoryObjectKind::Bool:
        return static_cast<R>(obj.AsBool() ? 1 : 0);
    case StoryObjectKind::Int:
        return static_cast<R>(obj.AsInt());
    case StoryObjectKind::UInt:
        return static_cast<R>(obj.AsUInt());
    case StoryObjectKind::Long:
        return static_cast<R>(obj.AsLong());
    case StoryObjectKind::ULong:
        return static_cast<R>(obj.AsULong());
    case StoryObjectKind::Float:
        return static_cast<R>(obj.AsFloat());
    case StoryObjectKind::Double:
        return static_cast<R>(obj.AsDouble());
    case StoryObjectKind::String:
        // Float text goes through the same parser as literals in ParseNumberLiteral, so a number
        // reads alike in both places.
        if constexpr (std::is_same_v<R, float>) {
            return Converter::TryParseFloat(obj.AsString());
        } else {
            return ParseDoubleText(obj.AsString());
        }
    default:
        return std::nullopt;
    }
}

}  // namespace

double StoryValueHelper::RoundHalfEven(double value)
{
    // The floor lies below the value for negative numbers too, so the fraction runs from 0 to 1
    // for either sign. For -2.5 the floor is -3 and the fraction 0.5.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1.0;
    if (fraction < 0.5)
        return floor;
    // Exactly half: an even floor stays and an odd one moves up, so 2.5 gives 2, 3.5 gives 4 and
    // -2.5 gives -2. Comparing with zero works for negative floors, where fmod returns -1 for an
    // odd number.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::optional<std::int32_t> StoryValueHelper::TryCastToInt32(const StoryObject& obj)
{
    return ToIntegral<std::int32_t>(obj);
}
std::optional<std::uint32_t> StoryValueHelper::TryCastToUInt32(const StoryObject& obj)
{
    return ToIntegral<std::uint32_t>(obj);
}
std::optional<std::int64_t> StoryValueHelper::TryCastToInt64(const StoryObject& obj)
{
    return ToIntegral<std::int64_t>(obj);
}
std::optional<std::uint64_t> StoryValueHelper::TryCastToUInt64(const StoryObject& obj)
{
    return ToIntegral<std::uint64_t>(obj);
}
std::optional<float> StoryValueHelper::TryCastToFloat(const StoryObject& obj) { return ToReal<float>(obj); }
std::optional<double> StoryValueHelper::TryCastToDouble(const StoryObject& obj) { return ToReal<double>(obj); }

// Numbers are compared with zero without rounding, so 0.25 is true although the integer casts turn
// it into 0. A NaN is also true, since it differs from zero.
std::optional<bool> StoryValueHelper::TryCastToBool(const StoryObject& obj)
{
    switch (obj.Kind()) {
    case StoryObjectKind::Bool:
        return obj.AsBool();
    case StoryObjectKind::Int:
        return obj.AsInt() != 0;
    case StoryObjectKind::UInt:
        return obj.AsUInt() != 0;
    case StoryObjectKind::Long:
        return obj.AsLong() != 0;
    case StoryObjectKind::ULong:
        return obj.AsULong() != 0;
    case StoryObjectKind::Float:
        return obj.AsFloat() != 0.0f;
    case StoryObjectKind::Double:
        return obj.AsDouble() != 0.0;
    case StoryObjectKind::String:
        return Converter::TryParseBool(obj.AsString());
    default:
        return std::nullopt;
    }
}

std::optional<std::string> StoryValueHelper::TryCastToString(const StoryObject& obj)
{
    switch (obj.Kind()) {
    case StoryObjectKind::String:
        return obj.AsString();
    case StoryObjectKind::Bool:
    case StoryObjectKind::Int:
    case StoryObjectKind::UInt:
    case StoryObjectKind::Long:
    case StoryObjectKind::ULong:
    case StoryObjectKind::Float:
    // The case list decides which kinds have a text, not the formatter; ToInt32Strict passes
    // values of other kinds to the same formatter for its message.
    case StoryObjectKind::Double: {
        std::string text;
        AppendFormatted(text, obj, {});
        return text;
    }
    default:
        return std::nullopt;
    }
}

// Follows the same rules as CastTo<std::int32_t>, so 2.5 still gives 2 and true gives 1; only the
// outcome of a failure differs.
std::int32_t StoryValueHelper::ToInt32Strict(const StoryObject& obj)
{
    if (auto value = ToIntegral<std::int32_t>(obj))
        return *value;
    std::string text;
    AppendFormatted(text, obj, {});
    throw InvalidCastException(
        StringFormat("the {0} value '{1}' does not convert to a 32-bit integer", obj.KindName(), text));
}

StoryObject StoryValueHelper::ParseNumberLiteral(std::string_view text)
{
    // The point is looked for first, so it alone decides that a literal is a float, and no float
    // is ever tried as hexadecimal or decimal.
    if (text.find('.') != std::string_view::npos) {
        if (auto value = Converter::TryParseFloat(text))
            return *value;
        throw FormatException(StringFormat("the number literal '{0}' is not a valid float", text));
    }
    // At least one character must follow the prefix; a bare "0x" goes on to the decimal parser.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint32_t value = 0;
        const char* first = text.data() + 2;
        const char* last = text.data() + text.size();
        // std::from_chars takes no "0x" in base 16, hence the start after the prefix. "0xFF" gives
        // the unsigned 255, and "0x100000000" overflows 32 bits and raises the exception.
        const auto [end, error] = std::from_chars(first, last, value, 16);
        if (error == std::errc() && end == last)
            return value;
        throw FormatException(StringFormat("the number literal '{0}' is not a valid 32-bit hexadecimal number", text));
    }
    if (auto value = Converter::TryParseInt(text))
        return *value;
    throw FormatException(StringFormat("the number literal '{0}' is not a valid 32-bit integer", text));
}

// A result of 0 may be a converted zero or the fallback; a caller that must tell them apart needs
// TryCastToInt32.
template <>
std::int32_t StoryValueHelper::CastTo<std::int32_t>(const StoryObject& obj)
{
    return TryCastToInt32(obj).value_or(0);
}
template <>
std::uint32_t StoryValueHelper::CastTo<std::uint32_t>(const StoryObject& obj)
{
    return TryCastToUInt32(obj).value_or(0u);
}
template <>
std::int64_t StoryValueHelper::CastTo<std::int64_t>(const StoryObject& obj)
{
    return TryCastToInt64(obj).value_or(0);
}
template <>
std::uint64_t StoryValueHelper::CastTo<std::uint64_t>(const StoryObject& obj)
{
    return TryCastToUInt64(obj).value_or(0u);
}
template <>
float StoryValueHelper::CastTo<float>(const StoryObject& obj)
{
    return TryCastToFloat(obj).value_or(0.0f);
}
template <>
double StoryValueHelper::CastTo<double>(const StoryObject& obj)
{
    return TryCastToDouble(obj).value_or(0.0);
}
template <>
bool StoryValueHelper::CastTo<bool>(const StoryObject& obj)
{
    return TryCastToBool(obj).value_or(false);
}
template <>
std::string StoryValueHelper::CastTo<std::string>(const StoryObject& obj)
{
    if (obj.IsString())
        return obj.AsString();
    return TryCastToString(obj).value_or(std::string());
}
template <>
StoryObject StoryValueHelper::CastTo<StoryObject>(const StoryObject& obj)
{
    return obj;
}
// The list is handed on without a deep copy and its elements are not converted; StoryValue makes
// its own copy when it is cloned.
template <>
ObjectListPtr StoryValueHelper::CastTo<ObjectListPtr>(const StoryObject& obj)
{
    return obj.IsList() ? obj.AsList() : ObjectListPtr();
}
// Dimensions do not mix: a Vector3 gives the default here instead of losing its last component.
template <>
ScriptRuntime::Vector2 StoryValueHelper::CastTo<ScriptRuntime::Vector2>(const StoryObject& obj)
{
    return obj.Kind() == StoryObjectKind::Vector2 ? obj.AsVector2() : ScriptRuntime::Vector2();
}
template <>
ScriptRuntime::Vector3 StoryValueHelper::CastTo<ScriptRuntime::Vector3>(const StoryObject& obj)
{
    return obj.Kind() == StoryObjectKind::Vector3 ? obj.AsVector3() : ScriptRuntime::Vector3();
}
template <>
ScriptRuntime::Vector4 StoryValueHelper::CastTo<ScriptRuntime::Vector4>(const StoryObject& obj)
{
    return obj.Kind() == StoryObjectKind::Vector4 ? obj.AsVector4() : ScriptRuntime::Vector4();
}
// A Vector4 is refused here, just as the Vector4 cast refuses a quaternion.
template <>
ScriptRuntime::Quaternion StoryValueHelper::CastTo<ScriptRuntime::Quaternion>(const StoryObject& obj)
{
    return obj.Kind() == StoryObjectKind::Quaternion ? obj.AsQuaternion() : ScriptRuntime::Quaternion();
}
