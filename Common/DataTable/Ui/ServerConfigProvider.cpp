/*
 * Keeps a list of the servers beside the look-up by id, so that they can be reached by position.
 */
#include "Common/DataTable/Ui/ServerConfigProvider.h"

ServerConfigProvider& ServerConfigProvider::Instance()
{
    static ServerConfigProvider s_Instance;
    return s_Instance;
}

void ServerConfigProvider::AfterLoad()
{
    // Rebuilt from the manager, so that each row is listed once.
    m_ServerConfigList.clear();
    for (const auto& entry : m_Mgr.GetData())
        m_ServerConfigList.push_back(entry.Value);
}

const ServerConfig* ServerConfigProvider::GetDataByIndex(int index) const
{
    // With three servers, 0 to 2 are valid; -1 and 3 give null.
    if (index < 0 || std::size_t(index) >= m_ServerConfigList.size())
        return nullptr;
    return m_ServerConfigList[std::size_t(index)];
}
