#pragma once
// The row loop both table managers share: one new row object per kept row
// of a loaded table, in file order.

#include <memory>
#include <string_view>
#include <utility>

#include "Common/DataTable/DBC.h"
#include "Common/Foundation/LogSystem.h"

// Fills a new T from each row; a row whose CollectDataFromDBC fails is
// asserted with failedRowFormat ({0}: the row's index among kept rows) and
// left out, every other goes to keep(row object, index). True when every
// row was good, a table without rows included.
template <class T, class Keep>
bool CollectTableRows(const DBC& table, std::string_view failedRowFormat, Keep&& keep)
{
    bool result = true;
    for (int index = 0; index < table.RowNum(); ++index) {
        const DBC_Row* node = table.GetRowByIndex(index);
        if (!node)
            continue;
        auto data = std::make_unique<T>();
        const bool ok = data->CollectDataFromDBC(node);
        LogSystem::Assert(ok, failedRowFormat, index);
        if (!ok) {
            result = false;
            continue;
        }
        keep(std::move(data), index);
    }
    return result;
}
