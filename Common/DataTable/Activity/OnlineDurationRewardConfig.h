#pragma once
// The online-time reward steps of one week day.

#include <vector>

#include "Common/DataTable/IData.h"

class OnlineDurationRewardConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // Week day, 0 Sunday to 6 Saturday; the key.
    int Id = 0;
    // The number of steps: the columns "Time0" and "DropId0" onward.
    int RewardCount = 0;
    // Online time each step needs, and the scene drop-out row of its reward;
    // RewardCount entries each (none when it is 0 or less).
    std::vector<int> TimeList;
    std::vector<int> DropIdList;
};
