/*
 * Parses a table into a local DBC and appends a T for its rows to one owning list, whichever load
 * form supplied the text. Nothing clears the list, so a second load continues after the rows of
 * the first.
 */
#pragma once
// A whole table loaded into row objects kept in file order.

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "Common/DataTable/CollectTableRows.h"
#include "Common/DataTable/DBC.h"
#include "Common/DataTable/IData.h"
#include "Common/Foundation/HomePath.h"

template <class T>
class DataListMgr {
public:
    bool CollectDataFromDBC(const std::string& file, const std::string& rootLabel = {})
    {
        (void)rootLabel;
        DBC table;
        table.Load(HomePath::GetAbsolutePath(file));
        return Collect(table);
    }

    // A stream that is none yields an empty table and true.
    bool CollectDataFromDBC(std::istream* stream)
    {
        DBC table;
        table.Load(stream);
        return Collect(table);
    }

    bool CollectDataFromText(std::string_view text)
    {
        DBC table;
        table.LoadFromText(text);
        return Collect(table);
    }

    // A later load may reallocate the vector and invalidate iterators into it, but pointers to the
    // rows stay good.
    const std::vector<std::unique_ptr<T>>& GetData() const { return m_DataContainer; }

private:
    bool Collect(const DBC& table)
    {
        // The row index is ignored and no id is asked for, so rows with equal ids are both kept.
        return CollectTableRows<T>(table, "DataTableMgr.CollectDataFromDBC collectData Row:{0} failed!",
                                   [&](std::unique_ptr<T> data, int) { m_DataContainer.push_back(std::move(data)); });
    }

    std::vector<std::unique_ptr<T>> m_DataContainer;
};
