#pragma once
// What a hall window shows when the role is short of a currency: the
// confirm window's sure-cancel-close panel with "Need More " and the
// currency's name, the buttons "Cancel" and "Buy"; "Buy" opens the money
// shop on that currency.  Main thread only.

#include <string>

class HallShortfall {
public:
    static constexpr const char* c_MoneyShopWindow = "MoneyShopWindow";

    // "Need More " followed by the money name of the currency item.
    static std::string NeedMoreText(int currencyItemId);
    // Closes the confirm window and shows the shortfall of that currency.
    static void Show(int currencyItemId);
};
