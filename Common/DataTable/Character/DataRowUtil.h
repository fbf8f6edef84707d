#pragma once
// Row-level helpers of the table rows that go beyond one typed cell read:
// cells that must parse (vectors, shape parameters), counts of numbered
// column families, and the report of a cell that cannot be read.
//
// A cell that cannot be read gives one Error line naming the file, the row's
// key and the column, then a DataTableError: the table's load ends there with
// the rows before it kept and this row left out.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/DataTableError.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class DBC_Row;

class DataRowUtil {
public:
    [[noreturn]] static void RaiseBadCell(const DBC_Row* node, std::string_view column, std::string_view cell,
                                          std::string_view reason);
    [[noreturn]] static void RaiseBadCell(const DBC_Row* node, std::string_view column, std::string_view cell,
                                          const std::exception& cause);

    // "<file> row <key>"; "<stream>" for a table whose source is not named.
    static std::string DescribeRow(const DBC_Row* node);

    // The vector of a cell of three numbers (defaultText for a missing or
    // empty cell); a cell that is not a vector raises as above.
    static ScriptRuntime::Vector3 ExtractVector3(const DBC_Row* node, std::string_view column,
                                                 std::string_view defaultText);

    // A count of numbered columns ("ParamNum" and the like).  No such column
    // can lie beyond the table's header, so a count above the column count is
    // bad data: it is logged and cut to the column count, which keeps a
    // corrupt cell from allocating or looping without bound.
    static int ClampCount(const DBC_Row* node, std::string_view column, int count);

    // The cells of prefix + 0 to prefix + (count - 1) as strings, "" for a
    // missing or empty column; count is clamped as above.
    static std::vector<std::string> ExtractNumberedStrings(const DBC_Row* node, std::string_view countColumn,
                                                           std::string_view prefix, int count);
};
