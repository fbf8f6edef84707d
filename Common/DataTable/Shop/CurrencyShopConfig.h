#pragma once
// A currency pack for sale in the mecha mode's money shop.

#include "Common/DataTable/IData.h"

class CurrencyShopConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // The item id given, and how much of it.
    int m_CurrencyId = 0;
    int m_CurrencyNumber = 0;
    int m_UnlockLevel = 0;
    // The item id that pays.
    int m_BuyCurrency = 0;
    int m_BuyType = 0;
    int m_BuyPrice = 0;
    bool m_Available = false;
};
