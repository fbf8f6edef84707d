#include "Common/Foundation/Converter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

namespace {
// The white space that number parsing skips around a number.
bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimNumberWhiteSpace(std::string_view text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && IsNumberWhiteSpace(*begin))
        ++begin;
    while (end != begin && IsNumberWhiteSpace(end[-1]))
        --end;
    return {begin, std::size_t(end - begin)};
}

template <class T>
T ParseOrThrow(std::string_view text, std::optional<T> value, const char* typeName)
{
    if (!value)
        throw FormatException("'" + std::string(text) + "' is not a valid " + typeName + ".");
    return *value;
}

template <class T>
std::vector<T> ConvertParts(std::string_view vec)
{
    const std::vector<std::string_view> parts = Converter::Split(vec);
    std::vector<T> result;
    result.reserve(parts.size());
    try {
        for (std::string_view part : parts) {
            if constexpr (std::is_same_v<T, int>)
                result.push_back(Converter::ParseInt(part));
            else
                result.push_back(Converter::ParseFloat(part));
        }
    } catch (const ClientException& e) {
        LogSystem::Debug("ConvertNumericList vec:{0} ex:{1} stacktrace:{2}", vec, e.Message(), e.StackTrace());
        return {};
    }
    return result;
}

std::vector<float> VectorComponents(std::string_view vec, std::size_t group, const char* what)
{
    const std::vector<std::string_view> parts = Converter::Split(vec);
    if (parts.size() % group != 0)
        throw ArgumentException(std::string(what) + ": '" + std::string(vec) + "' has " + std::to_string(parts.size()) +
                                " numbers, not a multiple of " + std::to_string(group) + ".");
    std::vector<float> values;
    values.reserve(parts.size());
    for (std::string_view part : parts)
        values.push_back(Converter::ParseFloat(part));
    return values;
}
}

std::vector<std::string_view> Converter::Split(std::string_view vec)
{
    std::vector<std::string_view> parts;
    std::size_t partStart = 0;
    std::size_t i = 0;
    while (i < vec.size()) {
        std::size_t separatorLength = 0;
        for (std::string_view separator : s_ListSplitString) {
            if (vec.substr(i, separator.size()) == separator) {
                separatorLength = separator.size();
                break;
            }
        }
        if (separatorLength == 0) {
            ++i;
            continue;
        }
        if (i > partStart)
            parts.push_back(vec.substr(partStart, i - partStart));
        i += separatorLength;
        partStart = i;
    }
    if (vec.size() > partStart)
        parts.push_back(vec.substr(partStart));
    return parts;
}

template <class T>
requires(std::same_as<T, int> ||
         std::same_as<T, float>) std::vector<T> Converter::ConvertNumericList(std::string_view vec)
{
    return ConvertParts<T>(vec);
}

template std::vector<int> Converter::ConvertNumericList<int>(std::string_view);
template std::vector<float> Converter::ConvertNumericList<float>(std::string_view);

std::vector<std::string> Converter::ConvertStringList(std::string_view vec)
{
    std::vector<std::string> result;
    for (std::string_view part : Split(vec))
        result.emplace_back(part);
    return result;
}

ScriptRuntime::Vector3 Converter::ConvertVector3D(std::string_view vec)
{
    const std::vector<std::string_view> parts = Split(vec);
    if (parts.size() < 3)
        throw ArgumentException("ConvertVector3D: '" + std::string(vec) + "' has fewer than three numbers.");
    return ScriptRuntime::Vector3(ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]));
}

std::vector<ScriptRuntime::Vector2> Converter::ConvertVector2DList(std::string_view vec)
{
    const std::vector<float> values = VectorComponents(vec, 2, "ConvertVector2DList");
    std::vector<ScriptRuntime::Vector2> result;
    result.reserve(values.size() / 2);
    for (std::size_t i = 0; i < values.size(); i += 2)
        result.emplace_back(values[i], values[i + 1]);
    return result;
}

std::vector<ScriptRuntime::Vector3> Converter::ConvertVector3DList(std::string_view vec)
{
    const std::vector<float> values = VectorComponents(vec, 3, "ConvertVector3DList");
    std::vector<ScriptRuntime::Vector3> result;
    result.reserve(values.size() / 3);
    for (std::size_t i = 0; i < values.size(); i += 3)
        result.emplace_back(values[i], values[i + 1], values[i + 2]);
    return result;
}

std::optional<int> Converter::TryParseInt(std::string_view text)
{
    std::string_view number = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // from_chars would take a second sign; only digits may follow ours.
    if (number.empty() || number.front() < '0' || number.front() > '9')
        return std::nullopt;
    std::uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (magnitude > limit)
        return std::nullopt;
    return negative ? static_cast<int>(0u - magnitude) : static_cast<int>(magnitude);
}

std::optional<float> Converter::TryParseFloat(std::string_view text)
{
    std::string_view number = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Digits or a point must come first, or one of the two words: from_chars
    // alone would also take "inf", "nan" and a second sign.
    if (number.empty())
        return std::nullopt;
    const char lead = number.front();
    if (!((lead >= '0' && lead <= '9') || lead == '.')) {
        if (AsciiCase::Equals(number, "Infinity"))
            return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        if (AsciiCase::Equals(number, "NaN"))
            return std::numeric_limits<float>::quiet_NaN();
        return std::nullopt;
    }
    const char* first = number.data();
    const char* last = first + number.size();
    float value = 0.0f;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Too small for a float rounds to zero; too large is not a float.
        long double wide = 0.0L;
        const auto [wideEnd, wideError] = std::from_chars(first, last, wide);
        if (wideError != std::errc() || wideEnd != last || std::fabs(wide) >= 1.0L)
            return std::nullopt;
        value = 0.0f;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<bool> Converter::TryParseBool(std::string_view text)
{
    const std::string_view word = TrimNumberWhiteSpace(text);
    if (AsciiCase::Equals(word, "true"))
        return true;
    if (AsciiCase::Equals(word, "false"))
        return false;
    return std::nullopt;
}

int Converter::ParseInt(std::string_view text) { return ParseOrThrow(text, TryParseInt(text), "int"); }

float Converter::ParseFloat(std::string_view text) { return ParseOrThrow(text, TryParseFloat(text), "float"); }
