#pragma once
// The cost of raising a partner's skill from one stage.

#include "Common/DataTable/IData.h"

class PartnerStageUpConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    int Level = 0;
    int ItemCost = 0;
    int GoldCost = 0;
};
