/*
 * Owns the shared partner table and lists its rows as pointers into the manager, usable only while
 * the manager keeps those rows.
 */
#include "Common/DataTable/Partner/PartnerConfigProvider.h"

PartnerConfigProvider& PartnerConfigProvider::Instance()
{
    static PartnerConfigProvider s_Instance;
    return s_Instance;
}

std::vector<const PartnerConfig*> PartnerConfigProvider::GetAllData() const
{
    std::vector<const PartnerConfig*> result;
    result.reserve(std::size_t(m_Mgr.GetDataCount()));
    for (const auto& entry : m_Mgr.GetData())
        result.push_back(entry.Value);
    return result;
}
