#pragma once
// The price of a rename; row 1 is used.

#include "Common/DataTable/IData.h"

class ChangeNameConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    int m_Level = 0;
    // The item id that pays.
    int m_Currency = 0;
    int m_Price = 0;
};
