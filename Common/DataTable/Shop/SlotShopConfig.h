#pragma once
// The price of one extra equipment slot.

#include <string>

#include "Common/DataTable/IData.h"

class SlotShopConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    std::string m_Desc;
    int m_Currency = 0;
    int m_Price = 0;
    int m_RequireLevel = 0;
    // The slot index the row prices.
    int m_Slot = 0;
};
