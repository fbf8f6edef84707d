#include "Common/DataTable/DBCUtil.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && IsBlank(*begin))
        ++begin;
    while (end != begin && IsBlank(end[-1]))
        --end;
    return {begin, std::size_t(end - begin)};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One optional sign, then decimal digits only: from_chars alone would take
// a second sign after ours.
template <class I>
std::optional<I> ParseInteger(std::string_view text)
{
    using Magnitude = std::make_unsigned_t<I>;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigit(text[0]))
        return std::nullopt;
    Magnitude magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    const Magnitude limit = Magnitude(std::numeric_limits<I>::max()) + (negative ? 1u : 0u);
    if (magnitude > limit)
        return std::nullopt;
    return negative ? I(Magnitude(0) - magnitude) : I(magnitude);
}

// Whether the decimal number (digits, an optional point and fraction, an
// optional exponent) is below one in magnitude: what tells an underflow from
// an overflow when a float cannot hold the number.
bool IsBelowOne(std::string_view number)
{
    std::size_t i = 0;
    std::int64_t position = 0;  // the power of ten of the first significant digit, plus one
    bool significant = false;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        significant = significant || number[i] != '0';
        position += significant ? 1 : 0;
    }
    if (i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && IsDigit(number[i]); ++i) {
            if (significant)
                continue;
            significant = number[i] != '0';
            position -= significant ? 0 : 1;
        }
    }
    std::int64_t exponent = 0;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        // Saturates: any exponent past this decides alone.
        for (; i < number.size() && IsDigit(number[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (number[i] - '0'), std::int64_t(1) << 40);
        exponent = negative ? -exponent : exponent;
    }
    return position + exponent <= 0;
}

// Converter's one-character list separators (a longer one, ", ", is made of
// these), by byte: a list cell looks each of its bytes up.
struct ListSeparators {
    bool m_Is[256] = {};
    constexpr ListSeparators()
    {
        for (std::string_view separator : Converter::s_ListSplitString)
            if (separator.size() == 1)
                m_Is[static_cast<unsigned char>(separator[0])] = true;
    }
};
constexpr ListSeparators c_ListSeparators;

inline bool IsListSeparator(char c) { return c_ListSeparators.m_Is[static_cast<unsigned char>(c)]; }

// Each non-empty part of a list cell, in order, as Converter::Split finds
// them, without a vector of the parts: a bad cell stops at its first bad
// part having allocated nothing.  False when `each` refused a part.
template <class Each>
bool ForEachListPart(std::string_view cell, Each&& each)
{
    const char* data = cell.data();
    const std::size_t size = cell.size();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && !IsListSeparator(data[i]))
            continue;
        if (i > start && !each(std::string_view(data + start, i - start)))
            return false;
        start = i + 1;
    }
    return true;
}

}  // namespace

std::optional<std::int32_t> DBCUtil::ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> DBCUtil::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<float> DBCUtil::ParseFloat(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Digits with thousands separators, point, fraction, exponent; the
    // separators are dropped from a copy only when there are any.
    bool digits = false, inFraction = false, inExponent = false, separators = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == ',' && !inFraction && !inExponent && digits) {
            separators = true;
        } else if (c == '.' && !inFraction && !inExponent) {
            inFraction = true;
        } else if ((c == 'e' || c == 'E') && digits && !inExponent) {
            inExponent = true;
            if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-'))
                ++i;
            if (i + 1 >= text.size() || !IsDigit(text[i + 1]))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    std::string plain;
    if (separators) {
        plain.reserve(text.size());
        for (char c : text)
            if (c != ',')
                plain.push_back(c);
        text = plain;
    }
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero; too large is not a float.
        if (!IsBelowOne(text))
            return std::nullopt;
        value = 0.0f;
    } else if (ec != std::errc() || std::isinf(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<bool> DBCUtil::ParseBoolText(std::string_view text) { return Converter::TryParseBool(text); }

std::string_view DBCUtil::Cell(const DBC_Row* node, std::string_view nodeName)
{
    // Read for every cell read by name: the column index and the row's
    // fields straight, without optionals around them.
    const DBC* table = node ? node->Table() : nullptr;
    if (!table || nodeName.empty())
        return {};
    const int index = table->GetHeaderIndexByName(nodeName);
    if (index < 0)
        return {};
    const DBC_Row::Fields fields = node->Data();
    return std::size_t(index) < fields.size() ? fields[std::size_t(index)] : std::string_view();
}

template <class MakeMessage>
void DBCUtil::ReportBadCell(const DBC_Row* node, std::string_view nodeName, MakeMessage&& makeMessage)
{
    // Bad data, not a fault of the code: no stack, and a limit per table.
    if (const DBC* table = node->Table())
        table->ReportBadCell(*node, nodeName, makeMessage);
    else
        LogSystem::Error("ExtractNumeric Error line:{0} key:{1} nodeName:{2} ex:{3}", node->LineNumber(), node->Key(),
                         nodeName, makeMessage());
}

std::string DBCUtil::ExtractString(const DBC_Row* node, std::string_view nodeName, const std::string& defualtVal, bool)
{
    const std::string_view cell = Cell(node, nodeName);
    return !cell.empty() ? std::string(cell) : defualtVal;
}

std::vector<std::string> DBCUtil::ExtractStringList(const DBC_Row* node, std::string_view nodeName,
                                                    const std::vector<std::string>&, bool)
{
    const std::string_view cell = Cell(node, nodeName);
    return !cell.empty() ? Converter::ConvertStringList(cell) : std::vector<std::string>();
}

bool DBCUtil::ExtractBool(const DBC_Row* node, std::string_view nodeName, bool defualtVal, bool)
{
    const std::string_view cell = Cell(node, nodeName);
    if (cell.empty())
        return defualtVal;
    std::string_view text = Trim(cell);
    if (text.size() == 1 && (text[0] == '1' || text[0] == '0'))
        return text[0] == '1';
    auto parsed = ParseBoolText(text);
    return parsed ? *parsed : defualtVal;
}

template <class T>
T DBCUtil::ExtractNumeric(const DBC_Row* node, std::string_view nodeName, T defualtVal, bool)
{
    const std::string_view cell = Cell(node, nodeName);
    if (cell.empty())
        return defualtVal;
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(cell);
    } else {
        std::optional<T> value;
        const char* type = "";
        if constexpr (std::is_same_v<T, int>) {
            value = ParseInt32(cell);
            type = "Int32";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value = ParseInt64(cell);
            type = "Int64";
        } else if constexpr (std::is_same_v<T, float>) {
            value = ParseFloat(cell);
            type = "Single";
        } else if constexpr (std::is_same_v<T, bool>) {
            value = ParseBoolText(cell);
            type = "Boolean";
        }
        if (value)
            return *value;
        ReportBadCell(node, nodeName, [&] {
            return StringFormat("Input string '{0}' was not in a correct format for {1}.", cell, type);
        });
        return defualtVal;
    }
}

template <class T>
std::vector<T> DBCUtil::ExtractNumericList(const DBC_Row* node, std::string_view nodeName, const std::vector<T>&, bool)
{
    const std::string_view cell = Cell(node, nodeName);
    if (cell.empty())
        return {};
    // Converter's rules, part by part, without the exception its list
    // conversion raises and logs with a stack for every bad cell.
    std::vector<T> values;
    const bool good = ForEachListPart(cell, [&](std::string_view part) {
        std::optional<T> value;
        if constexpr (std::is_same_v<T, int>)
            value = Converter::TryParseInt(part);
        else
            value = Converter::TryParseFloat(part);
        if (!value) {
            ReportBadCell(node, nodeName, [&] {
                return StringFormat("'{0}' is not a valid {1}.", part, std::is_same_v<T, int> ? "int" : "float");
            });
            return false;
        }
        values.push_back(*value);
        return true;
    });
    if (!good)
        return {};
    return values;
}

std::optional<std::vector<std::string>> DBCUtil::ExtractNodeByPrefix(const DBC_Row* node, std::string_view prefix)
{
    if (!node || !node->HasFields())
        return std::nullopt;
    return node->SelectFieldsByPrefix(prefix);
}

template int DBCUtil::ExtractNumeric<int>(const DBC_Row*, std::string_view, int, bool);
template std::int64_t DBCUtil::ExtractNumeric<std::int64_t>(const DBC_Row*, std::string_view, std::int64_t, bool);
template float DBCUtil::ExtractNumeric<float>(const DBC_Row*, std::string_view, float, bool);
template bool DBCUtil::ExtractNumeric<bool>(const DBC_Row*, std::string_view, bool, bool);
template std::string DBCUtil::ExtractNumeric<std::string>(const DBC_Row*, std::string_view, std::string, bool);
template std::vector<int> DBCUtil::ExtractNumericList<int>(const DBC_Row*, std::string_view, const std::vector<int>&,
                                                           bool);
template std::vector<float> DBCUtil::ExtractNumericList<float>(const DBC_Row*, std::string_view,
                                                               const std::vector<float>&, bool);
