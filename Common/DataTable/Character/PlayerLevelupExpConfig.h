#pragma once
// One player level: the experience it costs and its level rewards.

#include <vector>

#include "Common/DataTable/IData.h"

class PlayerLevelupExpConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Level; }

    int m_Level = 0;
    int m_ConsumeExp = 0;
    int m_RebornTime = 0;
    std::vector<int> m_RewardCurrency;
    std::vector<int> m_RewardPrice;
    std::vector<int> m_MechaPurchase;
    std::vector<int> m_EquipmentPurchase;
    int m_FunctionPrompts = 0;
};
