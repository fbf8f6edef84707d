#pragma once
// What the stores ask of the item pop-up ("ItemProperty"): show a good on
// sale with its price and a buy control.  The pop-up's buy control then
// checks the owned amount of the shop's currency and sends the purchase
// ("ge_exchange_goods" for the exchange store, "ge_new_buy_item" for the
// malls).  The item pop-up's component derives from it; a store that finds
// the pop-up without it logs that it cannot offer the good.

#include <string>

#include "frontend/bag/ItemPropertyTarget.h"

class ItemPropertyExchangeTarget : public ItemPropertyTarget {
public:
    // `currency` is the price; `shopType` and `index` are sent back by the
    // buy control (shop type 0: the exchange store, by the good's id).
    virtual void ExchangeGoodsSetItemProperty(const std::string& sprite, int exchangedid, int itemid, int pos,
                                              int itemlevel, int propertyid, int currency, bool isUpgrade,
                                              int shopType, int index) = 0;
};
