#pragma once
// One recharge offer.  Its key is the price paid, not its id: two offers of
// one price are a repeated key.

#include "Common/DataTable/IData.h"

class RechargeConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Price; }

    int Id = 0;
    int Price = 0;
    int Diamond = 0;
    // Bonus diamonds of the first recharge of this offer, and of later ones.
    int FirstReward = 0;
    int UnFirstReward = 0;
};
