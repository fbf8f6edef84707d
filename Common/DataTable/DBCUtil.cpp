#include "Common/DataTable/DBCUtil.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    if (text.empty() || text[0] == '+')
        return std::nullopt;
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> DBCUtil::ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> DBCUtil::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<float> DBCUtil::ParseFloat(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    // Sign, digits with thousands separators, point, fraction, exponent.
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    bool digits = false, inFraction = false, inExponent = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            plain.push_back(c);
            digits = true;
        } else if (c == ',' && !inFraction && !inExponent && digits) {
            continue;
        } else if (c == '.' && !inFraction && !inExponent) {
            plain.push_back(c);
            inFraction = true;
        } else if ((c == 'e' || c == 'E') && digits && !inExponent) {
            plain.push_back('e');
            inExponent = true;
            if (i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-'))
                plain.push_back(text[++i]);
            if (i + 1 >= text.size())
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size() || std::isinf(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<bool> DBCUtil::ParseBoolText(std::string_view text)
{
    return Converter::TryParseBool(text);
}

const std::string* DBCUtil::Cell(const DBC_Row* node, std::string_view nodeName)
{
    if (!node || !node->HasFields())
        return nullptr;
    const std::string* cell = node->SelectFieldByName(nodeName);
    if (!cell || cell->empty())
        return nullptr;
    return cell;
}

void DBCUtil::ReportBadNumber(const DBC_Row* node, std::string_view nodeName, std::string_view cell, std::string_view type)
{
    std::string message = "Input string '" + std::string(cell) + "' was not in a correct format for " + std::string(type) + ".";
    LogSystem::Debug("ExtractNumeric Error node:{0} nodeName:{1} ex:{2} stacktrace:{3}", node->RowIndex(), std::string(nodeName),
                     message, CurrentStackTrace(1));
    Helper::LogCallStack();
}

std::string DBCUtil::ExtractString(const DBC_Row* node, std::string_view nodeName, const std::string& defualtVal, bool)
{
    const std::string* cell = Cell(node, nodeName);
    return cell ? *cell : defualtVal;
}

std::vector<std::string> DBCUtil::ExtractStringList(const DBC_Row* node, std::string_view nodeName, const std::vector<std::string>&,
                                                    bool)
{
    const std::string* cell = Cell(node, nodeName);
    return cell ? Converter::ConvertStringList(*cell) : std::vector<std::string>();
}

bool DBCUtil::ExtractBool(const DBC_Row* node, std::string_view nodeName, bool defualtVal, bool)
{
    const std::string* cell = Cell(node, nodeName);
    if (!cell)
        return defualtVal;
    std::string_view text = Trim(*cell);
    if (text == "1")
        return true;
    if (text == "0")
        return false;
    auto parsed = ParseBoolText(text);
    return parsed ? *parsed : defualtVal;
}

template <class T>
T DBCUtil::ExtractNumeric(const DBC_Row* node, std::string_view nodeName, T defualtVal, bool)
{
    const std::string* cell = Cell(node, nodeName);
    if (!cell)
        return defualtVal;
    if constexpr (std::is_same_v<T, std::string>) {
        return *cell;
    } else {
        std::optional<T> value;
        const char* type = "";
        if constexpr (std::is_same_v<T, int>) {
            value = ParseInt32(*cell);
            type = "Int32";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value = ParseInt64(*cell);
            type = "Int64";
        } else if constexpr (std::is_same_v<T, float>) {
            value = ParseFloat(*cell);
            type = "Single";
        } else if constexpr (std::is_same_v<T, bool>) {
            value = ParseBoolText(*cell);
            type = "Boolean";
        }
        if (value)
            return *value;
        ReportBadNumber(node, nodeName, *cell, type);
        return defualtVal;
    }
}

template <class T>
std::vector<T> DBCUtil::ExtractNumericList(const DBC_Row* node, std::string_view nodeName, const std::vector<T>&, bool)
{
    const std::string* cell = Cell(node, nodeName);
    return cell ? Converter::ConvertNumericList<T>(*cell) : std::vector<T>();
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
template std::vector<int> DBCUtil::ExtractNumericList<int>(const DBC_Row*, std::string_view, const std::vector<int>&, bool);
template std::vector<float> DBCUtil::ExtractNumericList<float>(const DBC_Row*, std::string_view, const std::vector<float>&, bool);
