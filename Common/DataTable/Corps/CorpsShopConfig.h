#pragma once
// One corps shop level; keyed by the shop level, not by the "Id" cell.

#include "Common/DataTable/IData.h"

class CorpsShopConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ShopLevel; }

    // Row number only.
    int m_ID = 0;
    int m_ShopLevel = 0;
    int m_RequiredCorpsLevel = 0;
    int m_RefreshTime = 0;
    int m_RefreshCostPopularity = 0;
    // Manual refreshes per day.
    int m_RefreshDailyLimit = 0;
    // Number of goods on offer.
    int m_ItemCount = 0;
};
