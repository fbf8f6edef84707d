/*
 * Fills the row of the two meals and answers whether one is open and how its hours are shown.
 */
#include "Common/DataTable/Activity/FoodTimeConfig.h"

#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/Format.h"

bool FoodTimeConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    Desc = DBCUtil::ExtractString(node, "Desc", "");
    StartTime0 = DBCUtil::ExtractNumeric<int>(node, "StartTime0", 0);
    EndTime0 = DBCUtil::ExtractNumeric<int>(node, "EndTime0", 0);
    VigorNum0 = DBCUtil::ExtractNumeric<int>(node, "VigorNum0", 0);
    StartTime1 = DBCUtil::ExtractNumeric<int>(node, "StartTime1", 0);
    EndTime1 = DBCUtil::ExtractNumeric<int>(node, "EndTime1", 0);
    VigorNum1 = DBCUtil::ExtractNumeric<int>(node, "VigorNum1", 0);
    return true;
}

// Any meal other than 0 counts as meal 1. Both ends are included, so 12 to 12 is open for hour 12
// alone; the start must not exceed the end, as 22 to 1 matches no hour.
bool FoodTimeConfig::IsMealOpen(int meal, int hour) const
{
    const int start = meal == 0 ? StartTime0 : StartTime1;
    const int end = meal == 0 ? EndTime0 : EndTime1;
    return hour >= start && hour <= end;
}

std::string FoodTimeConfig::GetMealTimeText(int meal) const
{
    const int start = meal == 0 ? StartTime0 : StartTime1;
    const int end = meal == 0 ? EndTime0 : EndTime1;
    return StringFormat("{0}:00-{1}:00", start, end);
}
