#pragma once
// The lottery pools, by id.

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Item/LotteryConfig.h"

class LotteryConfigProvider : public DictionaryProvider<LotteryConfig> {
public:
    // The game's one instance; tests make their own.
    static LotteryConfigProvider& Instance();

    const LotteryConfig* GetLotteryConfigById(int id) const { return GetDataById(id); }
};
