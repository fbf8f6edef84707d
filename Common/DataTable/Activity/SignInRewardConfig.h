#pragma once
// The sign-in calendar of one month: one reward per day, days 1 to 31.

#include <vector>

#include "Common/DataTable/IData.h"

class SignInRewardConfig : public IData {
public:
    // The number of day columns, "ItemId0" to "ItemId30" and "ItemNum0" to
    // "ItemNum30"; column i holds the reward of day i + 1.
    static constexpr int c_MaxItemNum = 31;
    static constexpr int C_MaxMonth = 12;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Month; }

    // 1 to 12; the key.
    int Month = 0;
    // Always c_MaxItemNum entries once the row is read; 0 for an empty cell.
    std::vector<int> ItemIdList;
    std::vector<int> ItemNumList;
};
