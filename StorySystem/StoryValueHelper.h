#pragma once
// Conversions between the types that story values meet.
//
// CastTo<T> never fails loudly: a value that does not convert gives T's
// default (0, false, the empty text for a null string, a null list, the
// zero vector).  The rules: a float becomes an integer by rounding half to
// even, and a value outside the target's range does not convert; bools are
// 1 and 0; text is read as a decimal number (an integer type takes no
// decimal point) or as "true"/"false" in any case; numbers become their
// decimal text, floats with at most 7 significant digits, bools "True" and
// "False"; vectors, quaternions and lists convert only to their own kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "StorySystem/StoryObject.h"

class StoryValueHelper {
public:
    template <class T>
    static T CastTo(const StoryObject& obj);

    // The conversion that has no fallback (the logic and equality operators):
    // a null, a text that is no integer numeral, a value outside the 32-bit
    // range and a vector or list raise InvalidCastException.
    static std::int32_t ToInt32Strict(const StoryObject& obj);

    // The text of a value, or nullopt for a null and for values that have
    // no text conversion (vectors, lists, host objects).
    static std::optional<std::string> TryCastToString(const StoryObject& obj);

    static std::optional<std::int32_t> TryCastToInt32(const StoryObject& obj);
    static std::optional<std::uint32_t> TryCastToUInt32(const StoryObject& obj);
    static std::optional<std::int64_t> TryCastToInt64(const StoryObject& obj);
    static std::optional<std::uint64_t> TryCastToUInt64(const StoryObject& obj);
    static std::optional<float> TryCastToFloat(const StoryObject& obj);
    static std::optional<double> TryCastToDouble(const StoryObject& obj);
    static std::optional<bool> TryCastToBool(const StoryObject& obj);

    // Round to the nearest integer, a half to the even neighbour.
    static double RoundHalfEven(double value);

    // A number literal of the script: a float when the text holds ".", a
    // 32-bit unsigned from the hexadecimal digits after "0x", otherwise a
    // 32-bit signed decimal.  Text that is no such number raises
    // FormatException.
    static StoryObject ParseNumberLiteral(std::string_view text);
};

template <>
std::int32_t StoryValueHelper::CastTo<std::int32_t>(const StoryObject& obj);
template <>
std::uint32_t StoryValueHelper::CastTo<std::uint32_t>(const StoryObject& obj);
template <>
std::int64_t StoryValueHelper::CastTo<std::int64_t>(const StoryObject& obj);
template <>
std::uint64_t StoryValueHelper::CastTo<std::uint64_t>(const StoryObject& obj);
template <>
float StoryValueHelper::CastTo<float>(const StoryObject& obj);
template <>
double StoryValueHelper::CastTo<double>(const StoryObject& obj);
template <>
bool StoryValueHelper::CastTo<bool>(const StoryObject& obj);
template <>
std::string StoryValueHelper::CastTo<std::string>(const StoryObject& obj);
template <>
StoryObject StoryValueHelper::CastTo<StoryObject>(const StoryObject& obj);
template <>
ObjectListPtr StoryValueHelper::CastTo<ObjectListPtr>(const StoryObject& obj);
template <>
ScriptRuntime::Vector2 StoryValueHelper::CastTo<ScriptRuntime::Vector2>(const StoryObject& obj);
template <>
ScriptRuntime::Vector3 StoryValueHelper::CastTo<ScriptRuntime::Vector3>(const StoryObject& obj);
template <>
ScriptRuntime::Vector4 StoryValueHelper::CastTo<ScriptRuntime::Vector4>(const StoryObject& obj);
template <>
ScriptRuntime::Quaternion StoryValueHelper::CastTo<ScriptRuntime::Quaternion>(const StoryObject& obj);
