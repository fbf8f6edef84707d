#pragma once
// The n-th purchase of stamina in a day: its price in gold and what it
// gives.  Callers look up the player's purchase count so far plus 1.

#include "Common/DataTable/IData.h"

class BuyStaminaConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_BuyCount; }

    // The ordinal of the purchase, 1 for the first; the key.
    int m_BuyCount = 0;
    int m_CostGold = 0;
    int m_GainStamina = 0;
};
