/*
 * Serves the guide steps and copies pointers to them into a new list. The rows themselves stay
 * with the manager, so the pointers depend on it.
 */
#include "Common/DataTable/Ui/NewbieGuideProvider.h"

NewbieGuideProvider& NewbieGuideProvider::Instance()
{
    static NewbieGuideProvider s_Instance;
    return s_Instance;
}

std::vector<const NewbieGuideConfig*> NewbieGuideProvider::GetAllConfig() const
{
    std::vector<const NewbieGuideConfig*> result;
    result.reserve(std::size_t(m_Mgr.GetDataCount()));
    for (const auto& entry : m_Mgr.GetData())
        result.push_back(entry.Value);
    return result;
}
