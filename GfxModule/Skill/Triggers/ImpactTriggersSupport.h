#pragma once
// Reading the parameters of the damage triggers' statements: decimal text
// with a point, times as 64-bit integers, counts as 32-bit integers,
// factors as floats, flags as "true" or "false".  A text that does not
// parse raises FormatException, which ends the load of the skill file.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "ScriptableData/CallData.h"

namespace DamageTriggerParams {

inline std::string Text(const ScriptableData::CallData& call, int index) { return std::string(call.GetParamId(index)); }

inline std::int64_t Int64(const ScriptableData::CallData& call, int index)
{
    std::string_view text = call.GetParamId(index);
    std::string_view trimmed = text;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.remove_suffix(1);
    if (!trimmed.empty() && trimmed.front() == '+' && (trimmed.size() < 2 || trimmed[1] != '-'))
        trimmed.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = trimmed.data() + trimmed.size();
    auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || ec != std::errc() || ptr != end)
        throw FormatException("'" + std::string(text) + "' (parameter " + std::to_string(index) + " of " +
                              std::string(call.GetId()) + ") is not a 64-bit integer");
    return value;
}

inline int Int(const ScriptableData::CallData& call, int index)
{
    std::string_view text = call.GetParamId(index);
    if (auto value = Converter::TryParseInt(text))
        return *value;
    throw FormatException("'" + std::string(text) + "' (parameter " + std::to_string(index) + " of " +
                          std::string(call.GetId()) + ") is not an integer");
}

inline float Float(const ScriptableData::CallData& call, int index)
{
    std::string_view text = call.GetParamId(index);
    if (auto value = Converter::TryParseFloat(text))
        return *value;
    throw FormatException("'" + std::string(text) + "' (parameter " + std::to_string(index) + " of " +
                          std::string(call.GetId()) + ") is not a number");
}

inline bool Bool(const ScriptableData::CallData& call, int index)
{
    std::string_view text = call.GetParamId(index);
    if (auto value = Converter::TryParseBool(text))
        return *value;
    throw FormatException("'" + std::string(text) + "' (parameter " + std::to_string(index) + " of " +
                          std::string(call.GetId()) + ") is not true or false");
}

// A message written as a single blank stands for no message.
inline std::string Message(const ScriptableData::CallData& call, int index)
{
    std::string text = Text(call, index);
    return text == " " ? std::string() : text;
}

}
