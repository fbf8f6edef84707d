#pragma once
// The PvP ladder's constants; the client does not load this table.

#include "Common/DataTable/IData.h"

class GowConstConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_TotalPoint; }

    int m_TotalPoint = 0;
    float m_HighRate = 0.0f;
    float m_LowRate = 0.0f;
};
