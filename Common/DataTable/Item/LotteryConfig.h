#pragma once
// One lottery pool.  The four reward lists run in parallel: entry i of each
// is reward i's kind, id, amount and drawing weight.

#include <vector>

#include "Common/DataTable/IData.h"

class LotteryConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    std::vector<int> m_RewardType;
    std::vector<int> m_RewardId;
    std::vector<int> m_RewardNum;
    std::vector<int> m_RewardWeight;
    // The item a draw costs, and how many.
    int m_ExpendId = 0;
    int m_ExpendNumber = 0;
    int m_PriceOff = 0;
};
