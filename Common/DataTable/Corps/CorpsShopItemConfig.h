#pragma once
// One goods entry of the corps shop, on offer from its shop level upwards.

#include <vector>

#include "Common/DataTable/IData.h"

class CorpsShopItemConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ID; }

    int m_ID = 0;
    // Lowest shop level that offers the entry.
    int m_ShopLevel = 0;
    std::vector<int> m_ItemIdList;
    int m_Count = 0;
    int m_ItemWeight = 0;
    int m_Price = 0;
};
