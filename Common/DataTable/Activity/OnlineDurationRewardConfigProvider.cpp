/*
 * Finds one reward step in the row of a week day; the overload without a day takes it from the
 * local clock and calls the other.
 */
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"

#include <ctime>

OnlineDurationRewardConfigProvider& OnlineDurationRewardConfigProvider::Instance()
{
    static OnlineDurationRewardConfigProvider s_Instance;
    return s_Instance;
}

int OnlineDurationRewardConfigProvider::LocalWeekDay()
{
    std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct, not a buffer shared between threads.
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_wday;
}

void OnlineDurationRewardConfigProvider::GetOnlineRewardByCount(int count, int& duration, int& dropId) const
{
    GetOnlineRewardByCount(count, duration, dropId, LocalWeekDay());
}

void OnlineDurationRewardConfigProvider::GetOnlineRewardByCount(int count, int& duration, int& dropId,
                                                                int weekDay) const
{
    duration = 0;
    dropId = 0;
    const OnlineDurationRewardConfig* row = GetOnlineRewardConfigByDay(weekDay);
    if (!row || count < 0)
        return;
    // A negative count has already returned, so the cast cannot wrap.
    const std::size_t step = std::size_t(count);
    // The list sizes decide: with two steps read, counts 0 and 1 answer and 2 leaves both zeros.
    if (step >= row->TimeList.size() || step >= row->DropIdList.size())
        return;
    duration = row->TimeList[step];
    dropId = row->DropIdList[step];
}
