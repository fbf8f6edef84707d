#include "frontend/shops/StoreInfo.h"

#include <algorithm>

#include "Common/DataTable/Shop/StoreConfigProvider.h"

storeInfo::storeInfo(int canBuyTime, int id, Engine::GameObject* cell, int price, int index)
    : CanBuyTime(std::max(canBuyTime, 0))
    , go(cell)
    , ID(id)
    , Price(price)
    , Index(index)
{ }

void storeInfo::ChangeTimes(int n) { CanBuyTime = std::max(n, 0); }

int storeInfo::GetCurrency() const
{
    const StoreConfig* row = StoreConfigProvider::Instance().GetDataById(ID);
    if (!row)
        return 0;
    // The label's ladder, clamped to the last price: a price of 0 past the
    // list's end would pass the pop-up's check of the owned amount for a
    // purchase that is not free.
    return row->PriceOfPurchase(row->m_DayLimit - CanBuyTime + 1);
}

Engine::Color StoreQualityColour(int rank)
{
    auto rgb = [](int r, int g, int b) {
        return Engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1.0f);
    };
    switch (rank) {
    case 2:
        return rgb(0, 251, 74);
    case 3:
        return rgb(65, 192, 255);
    case 4:
        return rgb(255, 0, 255);
    case 5:
        return rgb(255, 163, 0);
    default:
        return rgb(255, 255, 255);
    }
}
