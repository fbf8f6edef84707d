#include "Common/DataTable/Activity/AchievementConfigProvider.h"

AchievementConfigProvider& AchievementConfigProvider::Instance()
{
    static AchievementConfigProvider s_Instance;
    return s_Instance;
}

void AchievementConfigProvider::AfterLoad()
{
    // Rebuilt from the manager, so that the list always mirrors it.
    m_ConfigList.clear();
    m_ConfigList.reserve(std::size_t(m_Mgr.GetDataCount()));
    for (const auto& entry : m_Mgr.GetData())
        m_ConfigList.push_back(entry.Value);
}
