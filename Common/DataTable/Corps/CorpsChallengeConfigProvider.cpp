/*
 * Supplies the shared challenge table and works out a challenge's final boss.
 */
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"

CorpsChallengeConfigProvider& CorpsChallengeConfigProvider::Instance()
{
    static CorpsChallengeConfigProvider s_Instance;
    return s_Instance;
}

int CorpsChallengeConfigProvider::GetFinalBossById(int id) const
{
    const CorpsChallengeConfig* config = GetConfigById(id);
    // The empty check must come before back(), which is undefined on an empty vector.
    if (!config || config->m_BossIdList.empty())
        return 0;
    return config->m_BossIdList.back();
}
