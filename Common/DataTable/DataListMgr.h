#pragma once
// A whole table loaded into row objects kept in file order.

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "Common/DataTable/DBC.h"
#include "Common/DataTable/IData.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"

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

    const std::vector<std::unique_ptr<T>>& GetData() const { return m_DataContainer; }

private:
    bool Collect(const DBC& table)
    {
        bool result = true;
        for (int index = 0; index < table.RowNum(); ++index) {
            const DBC_Row* node = table.GetRowByIndex(index);
            if (!node)
                continue;
            auto data = std::make_unique<T>();
            bool ok = data->CollectDataFromDBC(node);
            LogSystem::Assert(ok, "DataTableMgr.CollectDataFromDBC collectData Row:{0} failed!", index);
            if (!ok) {
                result = false;
                continue;
            }
            m_DataContainer.push_back(std::move(data));
        }
        return result;
    }

    std::vector<std::unique_ptr<T>> m_DataContainer;
};
