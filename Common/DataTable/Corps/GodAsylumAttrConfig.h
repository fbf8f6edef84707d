#pragma once
// One attribute bonus step of the altar, applied to the members' mechas from
// a corps level on.

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/IData.h"

class GodAsylumAttrConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ID; }

    int m_ID = 0;
    int m_RequiredCorpsLevel = 0;
    // Read from the attribute columns of the same row.
    AttrDataConfig m_AttrData;
};
