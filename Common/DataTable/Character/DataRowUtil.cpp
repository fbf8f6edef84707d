/*
 * Gives row classes checked cell reads and one common way to report a bad cell. The vector read
 * turns a parse failure into that report, which logs and then throws, while a count that is too
 * large is only logged and cut, so its row still loads.
 */
#include "Common/DataTable/Character/DataRowUtil.h"

#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"

std::string DataRowUtil::DescribeRow(const DBC_Row* node)
{
    // A null node or a row without a table leaves the name empty, so a report can be written for
    // either.
    std::string file = node && node->Table() ? node->Table()->SourceName() : std::string();
    if (file.empty())
        file = "<stream>";
    return StringFormat("{0} row {1}", file, node ? node->Key() : std::string_view());
}

void DataRowUtil::RaiseBadCell(const DBC_Row* node, std::string_view column, std::string_view cell,
                               std::string_view reason)
{
    std::string message =
        StringFormat("Table {0}: bad cell \"{1}\" '{2}': {3}", DescribeRow(node), column, cell, reason);
    // Logged before the throw, so the line is written even if a caller swallows the exception.
    LogSystem::Error("{0}", message);
    throw DataTableError(message);
}

void DataRowUtil::RaiseBadCell(const DBC_Row* node, std::string_view column, std::string_view cell,
                               const std::exception& cause)
{
    RaiseBadCell(node, column, cell, ExceptionMessage(cause));
}

ScriptRuntime::Vector3 DataRowUtil::ExtractVector3(const DBC_Row* node, std::string_view column,
                                                   std::string_view defaultText)
{
    // Read outside the try block so that the handler can still quote the cell's text.
    const std::string cell = DBCUtil::ExtractString(node, column, std::string(defaultText));
    try {
        return Converter::ConvertVector3D(cell);
    } catch (const ClientException& e) {
        RaiseBadCell(node, column, cell, e);
    }
}

int DataRowUtil::ClampCount(const DBC_Row* node, std::string_view column, int count)
{
    const int columns = node && node->Table() ? node->Table()->ColumNum() : 0;
    // Zero and negative counts pass through unchanged, so callers must test for them. With 12
    // columns, a count of 500 becomes 12; without a node or table the limit is 0.
    if (count <= columns)
        return count;
    LogSystem::Error("Table {0}: \"{1}\" {2} is more than the table's {3} columns; cut to {3}", DescribeRow(node),
                     column, count, columns);
    return columns;
}

std::vector<std::string> DataRowUtil::ExtractNumberedStrings(const DBC_Row* node, std::string_view countColumn,
                                                             std::string_view prefix, int count)
{
    count = ClampCount(node, countColumn, count);
    std::vector<std::string> cells;
    if (count <= 0)
        return cells;
    // Reached only with a positive count; a negative one would turn into a huge size in this cast.
    cells.reserve(std::size_t(count));
    std::string column(prefix);
    for (int i = 0; i < count; ++i) {
        // Cuts the previous index off the reused buffer: after "Param0" comes "Param1", not
        // "Param01".
        column.resize(prefix.size());
        column += std::to_string(i);
        cells.push_back(DBCUtil::ExtractString(node, column, std::string()));
    }
    return cells;
}
