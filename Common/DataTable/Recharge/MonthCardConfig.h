#pragma once
// One month card offer: 1 the month card, 2 the week card, 3 the life card.

#include "Common/DataTable/IData.h"

class MonthCardConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    // Days; 30 when the cell is empty.
    int Duration = 30;
    int Price = 0;
    int Diamond = 0;
    int DailyDiamond = 0;
};
