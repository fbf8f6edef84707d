#pragma once
// One article of the exchange shop.  The item column is spelled "ItemID".

#include <vector>

#include "Common/DataTable/IData.h"

class ItemConfigProvider;

class StoreConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // The bag slots the article takes: the item table's answer for its item
    // (one), or 0 when the item table does not know the item.
    int GetUseSpaceForBag() const;
    int GetUseSpaceForBag(const ItemConfigProvider& items) const;
    // The price of the n-th purchase of the day (n from 1): without a day
    // limit the first price; with one the n-th, and past the list its last.
    // The store's label, the item pop-up and the lobby client's deduction all
    // take this one ladder.  0 for an empty list.
    int PriceOfPurchase(int n) const;

    int Id = 0;
    int m_ItemId = 0;
    int m_DayLimit = 0;
    // False when m_DayLimit is 0 (an empty cell included).
    bool m_HaveDayLimit = true;
    std::vector<int> m_Price;
    int m_ItemNum = 0;
    int m_Currency = 0;
};
