#pragma once
// Reading the parameters of trigger statements: decimal text with a point
// as the decimal separator, times as 64-bit integers, counts as 32-bit
// integers, factors as floats, flags "true" and "false".  A text that does
// not convert raises FormatException, which ends the loading of the skill
// file.
//
// Three families of triggers read their parameters with one reader; they
// agree on every plain number and differ only at the edges, which the skill
// files of each family have been written against:
//   - Effects (effect, sound, object and summon triggers) also skip line
//     ends around a 64-bit integer, and a refusal names the text only;
//   - Damage (impact, area, collider and slash triggers) refuse "+-5" as a
//     64-bit integer, and a refusal names the text, then the parameter;
//   - Motion (animation, section, camera, move and transform triggers, through
//     ScriptableDataUtility) name the parameter, then the text.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "ScriptableData/CallData.h"

namespace TriggerParams {

enum class Naming { Text, TextThenParameter, ParameterThenText };

struct Dialect {
    // The blanks skipped on both sides of a 64-bit integer.
    std::string_view int64Blanks;
    // Whether a "+" may stand before the minus of a 64-bit integer ("+-5" is -5).
    bool plusBeforeMinus;
    Naming naming;
};

inline constexpr Dialect Effects{" \t\r\n", true, Naming::Text};
inline constexpr Dialect Damage{" \t", false, Naming::TextThenParameter};
inline constexpr Dialect Motion{" \t", true, Naming::ParameterThenText};

// A 64-bit integer: the blanks, one optional "+", then what std::from_chars
// takes whole (an optional minus and decimal digits).
inline std::optional<std::int64_t> TryInt64(std::string_view text, const Dialect& dialect)
{
    const auto first = text.find_first_not_of(dialect.int64Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view number = text.substr(first, text.find_last_not_of(dialect.int64Blanks) - first + 1);
    if (number.front() == '+') {
        number.remove_prefix(1);
        if (!dialect.plusBeforeMinus && !number.empty() && number.front() == '-')
            return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

enum class Kind { Int64, Int, Float, Bool };

[[noreturn]] inline void Refuse(const ScriptableData::CallData& call, int index, Kind kind, Naming naming)
{
    const std::string text(call.GetParamId(index));
    const auto k = static_cast<int>(kind);
    switch (naming) {
    case Naming::Text: {
        static constexpr const char* s_What[] = {"is not a 64-bit integer", "is not a valid int.",
                                                 "is not a valid float.", "is not true or false"};
        throw FormatException("'" + text + "' " + s_What[k]);
    }
    case Naming::TextThenParameter: {
        static constexpr const char* s_What[] = {"is not a 64-bit integer", "is not an integer", "is not a number",
                                                 "is not true or false"};
        throw FormatException("'" + text + "' (parameter " + std::to_string(index) + " of " +
                              std::string(call.GetId()) + ") " + s_What[k]);
    }
    case Naming::ParameterThenText:
        break;
    }
    static constexpr const char* s_What[] = {"64-bit integer", "32-bit integer", "number", "flag (true or false)"};
    throw FormatException(
        StringFormat("parameter {0} '{1}' of {2} is not a {3}", index, text, call.GetId(), s_What[k]));
}

// Parameter i of a statement, read as its family reads it; the empty text
// (out of range) is refused like any other text that does not convert.
template <const Dialect& D>
struct Reader {
    static std::int64_t Int64(const ScriptableData::CallData& call, int index)
    {
        if (auto value = TryInt64(call.GetParamId(index), D))
            return *value;
        Refuse(call, index, Kind::Int64, D.naming);
    }
    static int Int(const ScriptableData::CallData& call, int index)
    {
        if (auto value = Converter::TryParseInt(call.GetParamId(index)))
            return *value;
        Refuse(call, index, Kind::Int, D.naming);
    }
    static float Float(const ScriptableData::CallData& call, int index)
    {
        if (auto value = Converter::TryParseFloat(call.GetParamId(index)))
            return *value;
        Refuse(call, index, Kind::Float, D.naming);
    }
    static bool Bool(const ScriptableData::CallData& call, int index)
    {
        if (auto value = Converter::TryParseBool(call.GetParamId(index)))
            return *value;
        Refuse(call, index, Kind::Bool, D.naming);
    }
    static std::string Text(const ScriptableData::CallData& call, int index)
    {
        return std::string(call.GetParamId(index));
    }
    // A message written as a single blank stands for no message.
    static std::string Message(const ScriptableData::CallData& call, int index)
    {
        std::string text = Text(call, index);
        return text == " " ? std::string() : text;
    }
};

// Parameter i when it is itself a call (a "vector3", "eular" or "Color" call), or null.
inline const ScriptableData::CallData* CallParam(const ScriptableData::CallData& call, int index)
{
    return dynamic_cast<const ScriptableData::CallData*>(call.GetParam(index));
}

// A "vector3" call of three numbers; anything else gives the zero vector.
inline Engine::Vector3 Vector3Of(const ScriptableData::CallData* call)
{
    if (!call || call->GetId() != "vector3" || call->GetParamNum() != 3)
        return Engine::Vector3::Zero();
    return {Converter::ParseFloat(call->GetParamId(0)), Converter::ParseFloat(call->GetParamId(1)),
            Converter::ParseFloat(call->GetParamId(2))};
}

// An "eular" call of three angles in degrees; anything else gives the identity.
inline Engine::Quaternion EularOf(const ScriptableData::CallData* call)
{
    if (!call || call->GetId() != "eular" || call->GetParamNum() != 3)
        return Engine::Quaternion::Identity();
    return Engine::Quaternion::Euler(Converter::ParseFloat(call->GetParamId(0)),
                                     Converter::ParseFloat(call->GetParamId(1)),
                                     Converter::ParseFloat(call->GetParamId(2)));
}

// A "Color" call of four numbers; anything else gives white.
inline Engine::Color ColorOf(const ScriptableData::CallData* call)
{
    if (!call || call->GetId() != "Color" || call->GetParamNum() != 4)
        return Engine::Color::White();
    return {Converter::ParseFloat(call->GetParamId(0)), Converter::ParseFloat(call->GetParamId(1)),
            Converter::ParseFloat(call->GetParamId(2)), Converter::ParseFloat(call->GetParamId(3))};
}

}  // namespace TriggerParams

using EffectTriggerParams = TriggerParams::Reader<TriggerParams::Effects>;
using DamageTriggerParams = TriggerParams::Reader<TriggerParams::Damage>;
using MotionTriggerParams = TriggerParams::Reader<TriggerParams::Motion>;
