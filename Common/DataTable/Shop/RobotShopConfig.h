#pragma once
// A mecha for sale in the mecha mode's shop.

#include "Common/DataTable/IData.h"

class RobotShopConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // A key of the robot table.
    int m_RobotId = 0;
    int m_UnlockLevel = 0;
    // The item id that pays, and the price.
    int m_BuyCurrency = 0;
    int m_BuyPrice = 0;
    bool m_Available = false;
};
