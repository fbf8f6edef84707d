#pragma once
// The online-time rewards, by week day.

#include "Common/DataTable/Activity/OnlineDurationRewardConfig.h"
#include "Common/DataTable/DataProvider.h"

class OnlineDurationRewardConfigProvider : public DictionaryProvider<OnlineDurationRewardConfig> {
public:
    // The game's one instance; tests make their own.
    static OnlineDurationRewardConfigProvider& Instance();

    // The row of a week day, 0 Sunday to 6 Saturday.
    const OnlineDurationRewardConfig* GetOnlineRewardConfigByDay(int day) const { return GetDataById(day); }

    // The time and drop id of step count (from 0) of today's row, by the
    // local clock.  Both outputs are 0 first and stay 0 without a row for
    // today or for a step the row does not have.
    void GetOnlineRewardByCount(int count, int& duration, int& dropId) const;
    // The same for a given week day.
    void GetOnlineRewardByCount(int count, int& duration, int& dropId, int weekDay) const;

    // Today's week day by the local clock, 0 Sunday to 6 Saturday.
    static int LocalWeekDay();
};
