#pragma once
// The damage-rank rewards of the training challenges, keyed by challenge * 1000 + rank.

#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfig.h"
#include "Common/DataTable/DataProvider.h"

class CorpsChallengeDamageRewardConfigProvider : public DictionaryProvider<CorpsChallengeDamageRewardConfig> {
public:
    // The game's one instance; tests make their own.
    static CorpsChallengeDamageRewardConfigProvider& Instance();

    // The row of that key, or none.
    const CorpsChallengeDamageRewardConfig* GetConfigById(int id) const { return GetDataById(id); }
};
