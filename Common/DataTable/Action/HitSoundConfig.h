#pragma once
// How often hit sounds may play; the game uses the row with id 0.

#include "Common/DataTable/IData.h"

class HitSoundConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    float PeriodTime = 0.0f;
    int MaxPeriodCount = 0;
};
