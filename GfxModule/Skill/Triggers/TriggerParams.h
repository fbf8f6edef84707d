#pragma once
// Reading the parameters of the effect, sound, object and summon trigger
// statements: decimal text with a point as the decimal separator, flags
// "true" and "false".  A text that does not convert raises FormatException,
// which ends the loading of the skill file.

#include <charconv>
#include <cstdint>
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

inline std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

inline std::int64_t ToInt64(std::string_view text)
{
    std::string_view digits = Trimmed(text);
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw FormatException(StringFormat("'{0}' is not a 64-bit integer", std::string(text)));
    return value;
}

inline int ToInt(std::string_view text) { return Converter::ParseInt(text); }
inline float ToFloat(std::string_view text) { return Converter::ParseFloat(text); }

inline bool ToBool(std::string_view text)
{
    if (auto value = Converter::TryParseBool(text))
        return *value;
    throw FormatException(StringFormat("'{0}' is not true or false", std::string(text)));
}

inline std::int64_t Int64(const ScriptableData::CallData& call, int index) { return ToInt64(call.GetParamId(index)); }
inline int Int(const ScriptableData::CallData& call, int index) { return ToInt(call.GetParamId(index)); }
inline float Float(const ScriptableData::CallData& call, int index) { return ToFloat(call.GetParamId(index)); }
inline bool Bool(const ScriptableData::CallData& call, int index) { return ToBool(call.GetParamId(index)); }
inline std::string Text(const ScriptableData::CallData& call, int index) { return std::string(call.GetParamId(index)); }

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
    return {Float(*call, 0), Float(*call, 1), Float(*call, 2)};
}

// An "eular" call of three angles in degrees; anything else gives the identity.
inline Engine::Quaternion EularOf(const ScriptableData::CallData* call)
{
    if (!call || call->GetId() != "eular" || call->GetParamNum() != 3)
        return Engine::Quaternion::Identity();
    return Engine::Quaternion::Euler(Float(*call, 0), Float(*call, 1), Float(*call, 2));
}

// A "Color" call of four numbers; anything else gives white.
inline Engine::Color ColorOf(const ScriptableData::CallData* call)
{
    if (!call || call->GetId() != "Color" || call->GetParamNum() != 4)
        return Engine::Color::White();
    return {Float(*call, 0), Float(*call, 1), Float(*call, 2), Float(*call, 3)};
}

}
