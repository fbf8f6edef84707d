/*
 * Turns the text parameters of a trigger's call into typed values. The numeric and boolean readers
 * fetch the text by index, parse it, and on failure pass it to one shared function that throws, so
 * a caller gets a valid value or an exception. IsTrueText and Text do no parsing of their own and
 * do not raise that error.
 */
#include "GfxModule/Skill/Triggers/CameraMoveParams.h"

#include <charconv>
#include <optional>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "ScriptableData/CallData.h"

namespace CameraMoveParams {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] void Fail(const ScriptableData::CallData& call, int index, std::string_view text, const char* kind)
{
    throw FormatException(StringFormat("{0} parameter {1} '{2}' is not {3}", std::string(call.GetId()), index,
                                       std::string(text), kind));
}

}

std::int64_t Int64(const ScriptableData::CallData& call, int index)
{
    const std::string_view raw = call.GetParamId(index);
    std::string_view text = Trimmed(raw);
    // std::from_chars takes a minus sign but no plus, so one leading plus is dropped: "+5" reads
    // as 5. "+-5" and a lone "+" keep theirs and fail below.
    if (!text.empty() && text.front() == '+' && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing must use up the whole text: "12ms" stops at the m and is refused. A number beyond 64
    // bits fails through the error code.
    if (text.empty() || error != std::errc() || stop != end)
        Fail(call, index, raw, "a 64-bit integer");
    return value;
}

int Int(const ScriptableData::CallData& call, int index)
{
    const std::string_view text = call.GetParamId(index);
    const std::optional<int> value = Converter::TryParseInt(text);
    if (!value)
        Fail(call, index, text, "a 32-bit integer");
    return *value;
}

float Float(const ScriptableData::CallData& call, int index)
{
    const std::string_view text = call.GetParamId(index);
    const std::optional<float> value = Converter::TryParseFloat(text);
    if (!value)
        Fail(call, index, text, "a number");
    return *value;
}

bool Bool(const ScriptableData::CallData& call, int index)
{
    const std::string_view text = call.GetParamId(index);
    const std::optional<bool> value = Converter::TryParseBool(text);
    if (!value)
        Fail(call, index, text, "true or false");
    return *value;
}

// The comparison is exact, so "True" gives false here, whereas Bool accepts it.
bool IsTrueText(const ScriptableData::CallData& call, int index) { return call.GetParamId(index) == "true"; }

std::string Text(const ScriptableData::CallData& call, int index) { return std::string(call.GetParamId(index)); }

}
