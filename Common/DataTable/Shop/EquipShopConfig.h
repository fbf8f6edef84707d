#pragma once
// An equipment piece for sale in the mecha mode's shop.

#include "Common/DataTable/IData.h"

class EquipShopConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // A key of the equipment table.
    int m_EquipId = 0;
    int m_UnlockLevel = 0;
    // The item id that pays, and the price.
    int m_BuyCurrency = 0;
    int m_BuyPrice = 0;
    bool m_Available = false;
};
