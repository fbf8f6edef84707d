#pragma once
// The client resource version list: for each bundle name, the MD5 of the
// copy the client holds and whether it is the package's own copy.  Saved as
// "ClientResVersion_ab.txt" in the cache folder (ResVersionLoader writes it);
// entries keep the order in which their names were first added.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/DataTable/IData.h"

class ClientResVersionData : public IData {
public:
    std::string m_Name;
    std::string m_MD5;
    bool m_IsBuildIn = false;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return 0; }
};

class ClientResVersionProvider {
public:
    static ClientResVersionProvider& Instance();

    void Clear();
    ClientResVersionData* GetDataByName(const std::string& name);
    // Adds the entry when its name is absent; an entry already there stays.
    void AddData(std::unique_ptr<ClientResVersionData> data);
    const std::vector<std::unique_ptr<ClientResVersionData>>& GetArray() const { return m_Entries; }
    // From a file: a later line of a name replaces the earlier.  A missing
    // or empty file adds nothing.
    bool CollectDataFromDBC(const std::string& file);
    // From bytes: a later line replaces the earlier only when the MD5 differs.
    bool CollectDataFromDBC(std::string_view bytes);

private:
    void Put(std::unique_ptr<ClientResVersionData> data, bool onlyWhenMd5Differs);

    std::vector<std::unique_ptr<ClientResVersionData>> m_Entries;
    std::unordered_map<std::string, std::size_t> m_ConfigDict;
};
