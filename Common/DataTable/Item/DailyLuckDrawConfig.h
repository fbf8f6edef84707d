#pragma once
// One daily lucky draw: its free draws, costs and the packages a single and
// a ten-times draw give.

#include <string>

#include "Common/DataTable/IData.h"

class DailyLuckDrawConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    std::string Desc;
    int DailyFreeCount = 0;
    int FreeIntervalTime = 0;
    int CostType = 0;
    int SingleCost = 0;
    int TenCost = 0;
    // Gift packs of a single and of a ten-times draw.
    int PackageId = 0;
    int TenTimesPackageId = 0;
};
