#pragma once
// The two daily meal times in which the player may claim vigour; the meal
// window reads the row with key 1.  Hours are whole hours of the local day,
// the end hour included: a meal from 12 to 13 is open from 12:00 to 13:59.

#include <string>

#include "Common/DataTable/IData.h"

class FoodTimeConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // Whether the meal (0 or 1) is open at a local hour of the day.
    bool IsMealOpen(int meal, int hour) const;
    // The meal's window as the window shows it, "12:00-13:00".
    std::string GetMealTimeText(int meal) const;

    int Id = 0;
    std::string Desc;
    int StartTime0 = 0;
    int EndTime0 = 0;
    int VigorNum0 = 0;
    int StartTime1 = 0;
    int EndTime1 = 0;
    int VigorNum1 = 0;
};
