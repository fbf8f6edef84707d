#pragma once
// One buff: its id and the attribute bonus it gives.

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/IData.h"

class BuffConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    AttrDataConfig m_AttrData;
};
