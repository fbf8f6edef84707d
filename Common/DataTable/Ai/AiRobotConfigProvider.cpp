/*
 * Groups the loaded rows by level, so that a random pick takes one lookup and one draw.
 */
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"

#include "Common/Foundation/Helper.h"

AiRobotConfigProvider& AiRobotConfigProvider::Instance()
{
    static AiRobotConfigProvider s_Instance;
    return s_Instance;
}

void AiRobotConfigProvider::AfterLoad()
{
    // Without this a second load would add to the groups of the first.
    m_LevelDic.Clear();
    for (const auto& entry : m_Mgr.GetData()) {
        const AiRobotConfig* config = entry.Value;
        std::vector<const AiRobotConfig*>* rows = m_LevelDic.Find(config->m_Level);
        // First row of this level: rows is still null after the Add, hence the second Find.
        if (!rows) {
            m_LevelDic.Add(config->m_Level, {});
            rows = m_LevelDic.Find(config->m_Level);
        }
        rows->push_back(config);
    }
}

const AiRobotConfig* AiRobotConfigProvider::GetRandomAiRobotConfigByLevel(int level) const
{
    const std::vector<const AiRobotConfig*>* rows = m_LevelDic.Find(level);
    // Also keeps Next from being called with 0.
    if (!rows || rows->empty())
        return nullptr;
    return (*rows)[std::size_t(Helper::Random::Next(int(rows->size())))];
}
