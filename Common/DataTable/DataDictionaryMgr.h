/*
 * Parses a table into a local DBC, builds a T from its rows and stores each one twice: in an
 * owning list in file order, and in a dictionary from id to a plain pointer. The load forms fetch
 * the text differently and end in the same Collect. No load clears what is there, so a second one
 * adds to the first and its ids must be new too.
 */
#pragma once
// A whole table loaded into row objects, found by id, in file order.

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "Common/DataTable/CollectTableRows.h"
#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/DataTable/IData.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/MyDictionary.h"

template <class T>
class DataDictionaryMgr {
public:
    using Container = MyDictionary<int, const T*>;

    // Loads the table file under the data root; rootLabel names the table for
    // the bundle form and is not used here.
    bool CollectDataFromDBC(const std::string& file, const std::string& rootLabel = {})
    {
        (void)rootLabel;
        DBC table;
        table.Load(HomePath::GetAbsolutePath(file));
        return Collect(table, file);
    }

    bool CollectDataFromDBC(std::istream* stream, const std::string& name = {})
    {
        // A null stream fails here, before anything is parsed or stored.
        if (!stream)
            return false;
        DBC table;
        table.Load(stream);
        return Collect(table, name);
    }

    bool CollectDataFromText(std::string_view text, const std::string& name = {})
    {
        DBC table;
        table.LoadFromText(text, name);
        return Collect(table, name);
    }

    const T* GetDataById(int id) const
    {
        const T* row = nullptr;
        return m_DataContainer.TryGetValue(id, row) ? row : nullptr;
    }
    int GetDataCount() const { return m_DataContainer.Count(); }
    const Container& GetData() const { return m_DataContainer; }
    // The rows in file order.
    const std::vector<std::unique_ptr<T>>& Rows() const { return m_Rows; }

private:
    bool Collect(const DBC& table, const std::string& name)
    {
        return CollectTableRows<T>(
            table, "DataTempalteMgr.CollectDataFromDBC collectData Row:{0} failed!",
            [&](std::unique_ptr<T> data, int index) {
                const int id = data->GetId();
                // Tested before the row is stored: ids 5, 7, 5 throw at the third row and leave 5
                // and 7 loaded.
                if (m_DataContainer.ContainsKey(id))
                    throw DataTableError(StringFormat(
                        "An element with the same key already exists in the dictionary. (table:{0} row:{1} id:{2})",
                        name.empty() ? table.SourceName() : name, index, id));
                // The pointer must be taken before the move below empties data; the object itself
                // does not move, so the pointer stays good while m_Rows grows.
                m_DataContainer.Add(id, data.get());
                m_Rows.push_back(std::move(data));
            });
    }

    std::vector<std::unique_ptr<T>> m_Rows;
    Container m_DataContainer;
};
