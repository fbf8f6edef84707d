/*
 * Supplies the current time and weekday and formats time spans. Each query asks a replaceable
 * source first and falls back to the device clocks when that source is empty, so setting an empty
 * function restores the default.
 */
#include "frontend/shops/ActivityClock.h"

#include <cmath>

#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"

namespace {
std::function<std::int64_t()>& NowSource()
{
    static std::function<std::int64_t()> s_Now;
    return s_Now;
}

std::function<int()>& WeekDaySource()
{
    static std::function<int()> s_WeekDay;
    return s_WeekDay;
}
}

std::int64_t ActivityClock::Now()
{
    if (NowSource())
        return NowSource()();
    // Truncation drops the fraction towards zero: 12.9 gives 12, and -1.5 gives -1.
    return static_cast<std::int64_t>(std::trunc(TimeUtility::CurTimestamp()));
}

int ActivityClock::WeekDay()
{
    if (WeekDaySource())
        return WeekDaySource()();
    return OnlineDurationRewardConfigProvider::LocalWeekDay();
}

std::string ActivityClock::Span(std::int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    // For 3,725 seconds the parts are 1, 62 % 60 = 2 and 5, giving 01:02:05.
    auto two = [](std::int64_t part) { return (part < 10 ? "0" : "") + std::to_string(part); };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

void ActivityClock::SetNowForTests(std::function<std::int64_t()> now) { NowSource() = std::move(now); }

void ActivityClock::SetWeekDayForTests(std::function<int()> weekDay) { WeekDaySource() = std::move(weekDay); }
