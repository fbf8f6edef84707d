#pragma once
// Typed reads of table cells by column name, each with a default for a
// missing row, column or cell and for a number that does not convert.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Common/DataTable/DBC.h"

class DBCUtil {
public:
    static std::string ExtractString(const DBC_Row* node, std::string_view nodeName, const std::string& defualtVal,
                                     bool isMust = false);
    static std::vector<std::string> ExtractStringList(const DBC_Row* node, std::string_view nodeName,
                                                      const std::vector<std::string>& defualtVal = {},
                                                      bool isMust = false);
    static bool ExtractBool(const DBC_Row* node, std::string_view nodeName, bool defualtVal, bool isMust = false);

    // T is int, std::int64_t, float, bool or std::string.
    template <class T>
    static T ExtractNumeric(const DBC_Row* node, std::string_view nodeName, T defualtVal, bool isMust = false);

    // T is int or float: all parts converted, or an empty list (and the cell
    // reported as a bad cell).
    template <class T>
    static std::vector<T> ExtractNumericList(const DBC_Row* node, std::string_view nodeName,
                                             const std::vector<T>& defualtVal = {}, bool isMust = false);

    static std::optional<std::vector<std::string>> ExtractNodeByPrefix(const DBC_Row* node, std::string_view prefix);

    // The strict text-to-number conversions of table cells (no default, no
    // logging): none when the text does not convert.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<bool> ParseBoolText(std::string_view text);

private:
    // The cell's text; empty when the row, the column or the text is missing
    // (every typed read gives its default then).
    static std::string_view Cell(const DBC_Row* node, std::string_view nodeName);
    // makeMessage() is called only when the cell is logged (see DBC::ReportBadCell).
    template <class MakeMessage>
    static void ReportBadCell(const DBC_Row* node, std::string_view nodeName, MakeMessage&& makeMessage);
};

extern template int DBCUtil::ExtractNumeric<int>(const DBC_Row*, std::string_view, int, bool);
extern template std::int64_t DBCUtil::ExtractNumeric<std::int64_t>(const DBC_Row*, std::string_view, std::int64_t,
                                                                   bool);
extern template float DBCUtil::ExtractNumeric<float>(const DBC_Row*, std::string_view, float, bool);
extern template bool DBCUtil::ExtractNumeric<bool>(const DBC_Row*, std::string_view, bool, bool);
extern template std::string DBCUtil::ExtractNumeric<std::string>(const DBC_Row*, std::string_view, std::string, bool);
extern template std::vector<int> DBCUtil::ExtractNumericList<int>(const DBC_Row*, std::string_view,
                                                                  const std::vector<int>&, bool);
extern template std::vector<float> DBCUtil::ExtractNumericList<float>(const DBC_Row*, std::string_view,
                                                                      const std::vector<float>&, bool);
