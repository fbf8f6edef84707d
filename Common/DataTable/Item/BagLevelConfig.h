#pragma once
// One bag expansion level: its space, what opening the next level needs and
// costs, and how many cells it adds.

#include "Common/DataTable/IData.h"

class BagLevelConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Level; }

    int m_Level = 0;
    int m_SpaceNum = 0;
    int m_LevelLimit = 0;
    int m_VipLimit = 0;
    int m_UpgradeCostGold = 0;
    int m_UpgradeCostMoney = 0;
    int m_NextLevelOpenedNum = 0;
};
