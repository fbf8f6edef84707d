#pragma once
// The seven-day login rewards, by login day.

#include "Common/DataTable/Activity/WeeklyLoginConfig.h"
#include "Common/DataTable/DataProvider.h"

class WeeklyLoginConfigProvider : public DictionaryProvider<WeeklyLoginConfig> {
public:
    // The game's one instance; tests make their own.
    static WeeklyLoginConfigProvider& Instance();

    const WeeklyLoginConfig* GetDataByDay(int day) const { return GetDataById(day); }
};
