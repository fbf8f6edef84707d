#pragma once
// The altar's offering options: four parallel lists, one entry per option in
// the order the altar window shows them.

#include <vector>

#include "Common/DataTable/IData.h"

class GodAsylumConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ID; }

    int m_ID = 0;
    int m_AsylumCount = 0;
    std::vector<int> m_CostMoneyList;
    std::vector<int> m_CostBindDiamondList;
    std::vector<int> m_CorpsExpList;
    std::vector<int> m_PopularityList;
};
