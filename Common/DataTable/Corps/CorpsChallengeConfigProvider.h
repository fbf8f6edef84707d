#pragma once
// The corps training challenges.

#include "Common/DataTable/Corps/CorpsChallengeConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsChallengeConfigProvider : public DictionaryProvider<CorpsChallengeConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsChallengeConfigProvider& Instance();

    // The row of that challenge, or none.
    const CorpsChallengeConfig* GetConfigById(int id) const { return GetDataById(id); }
    // The last boss of the challenge; 0 without a row or without bosses.
    int GetFinalBossById(int id) const;
};
