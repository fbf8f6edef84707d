#pragma once
// The game servers offered at login, by server id and in file order.

#include <vector>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Ui/ServerConfig.h"

class ServerConfigProvider : public DictionaryProvider<ServerConfig> {
public:
    // A load that fails part-way still lists the rows it read, so that the
    // list and the look-up by id agree.
    ServerConfigProvider()
        : DictionaryProvider(IndexOnFailedLoad::RowsRead)
    { }

    // The game's one instance; tests make their own.
    static ServerConfigProvider& Instance();

    const DataDictionaryMgr<ServerConfig>::Container& GetData() const { return m_Mgr.GetData(); }
    // The server at a position of the list, 0 to GetDataCount() - 1; none
    // outside it.
    const ServerConfig* GetDataByIndex(int index) const;
    int GetDataCount() const { return int(m_ServerConfigList.size()); }

protected:
    void AfterLoad() override;

private:
    std::vector<const ServerConfig*> m_ServerConfigList;
};
