#include "frontend/resupdate/ClientResVersionProvider.h"

#include <filesystem>

#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/LogSystem.h"
#include "frontend/resupdate/ResFileStore.h"

bool ClientResVersionData::CollectDataFromDBC(const DBC_Row* node)
{
    m_Name = DBCUtil::ExtractString(node, "Name", "");
    m_MD5 = DBCUtil::ExtractString(node, "MD5", "");
    m_IsBuildIn = DBCUtil::ExtractBool(node, "IsBuildIn", false);
    return true;
}

ClientResVersionProvider& ClientResVersionProvider::Instance()
{
    static ClientResVersionProvider s_Instance;
    return s_Instance;
}

void ClientResVersionProvider::Clear()
{
    m_Entries.clear();
    m_ConfigDict.clear();
}

ClientResVersionData* ClientResVersionProvider::GetDataByName(const std::string& name)
{
    auto found = m_ConfigDict.find(name);
    return found == m_ConfigDict.end() ? nullptr : m_Entries[found->second].get();
}

void ClientResVersionProvider::AddData(std::unique_ptr<ClientResVersionData> data)
{
    if (!data || m_ConfigDict.contains(data->m_Name))
        return;
    m_ConfigDict.emplace(data->m_Name, m_Entries.size());
    m_Entries.push_back(std::move(data));
}

void ClientResVersionProvider::Put(std::unique_ptr<ClientResVersionData> data, bool onlyWhenMd5Differs)
{
    auto found = m_ConfigDict.find(data->m_Name);
    if (found == m_ConfigDict.end()) {
        AddData(std::move(data));
        return;
    }
    std::unique_ptr<ClientResVersionData>& entry = m_Entries[found->second];
    if (!onlyWhenMd5Differs || entry->m_MD5 != data->m_MD5)
        entry = std::move(data);
}

bool ClientResVersionProvider::CollectDataFromDBC(const std::string& file)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code))
        return true;
    std::string bytes;
    std::string error;
    if (!ResFileStore::ReadAll(file, bytes, error)) {
        LogSystem::Error("ClientResVersionProvider: {0}", error);
        return true;
    }
    DBC table;
    if (bytes.empty() || !table.LoadFromText(bytes, file))
        return true;
    for (int i = 0; i < table.RowNum(); ++i) {
        auto data = std::make_unique<ClientResVersionData>();
        data->CollectDataFromDBC(table.GetRowByIndex(i));
        Put(std::move(data), false);
    }
    return true;
}

bool ClientResVersionProvider::CollectDataFromDBC(std::string_view bytes)
{
    DBC table;
    if (!table.LoadFromText(bytes, "ClientResVersion_ab.txt")) {
        LogSystem::Assert(false,
                          "DataTempalteMgr.CollectDataFromXml exception ex:the client resource list has no header");
        return true;
    }
    for (int i = 0; i < table.RowNum(); ++i) {
        auto data = std::make_unique<ClientResVersionData>();
        data->CollectDataFromDBC(table.GetRowByIndex(i));
        Put(std::move(data), true);
    }
    return true;
}
