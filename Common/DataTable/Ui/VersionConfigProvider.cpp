/*
 * Holds the shared version table and reads the client version from its first row.
 */
#include "Common/DataTable/Ui/VersionConfigProvider.h"

VersionConfigProvider& VersionConfigProvider::Instance()
{
    static VersionConfigProvider s_Instance;
    return s_Instance;
}

std::string VersionConfigProvider::GetVersionNum() const
{
    const auto& rows = m_Mgr.Rows();
    // front() needs a non-empty list.
    return rows.empty() ? std::string("0") : rows.front()->GetVersionText();
}
