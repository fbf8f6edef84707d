#pragma once
// One VIP shop package: its price and the drop-out row that lists its
// contents.

#include <string>

#include "Common/DataTable/IData.h"

class VipShopConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    std::string m_Desc;
    int m_DropId = 0;
    int m_Price = 0;
};
