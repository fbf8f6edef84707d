#pragma once
// The clock of the activity window's timed pages: the client timestamp in
// whole seconds (truncated towards zero) and the local day of the week.
// Tests set their own.

#include <cstdint>
#include <functional>
#include <string>

class ActivityClock {
public:
    // The client timestamp, truncated to whole seconds.
    static std::int64_t Now();
    // The local day of the week, 0 Sunday to 6 Saturday.
    static int WeekDay();
    // A span of seconds as "HH:MM:SS", each part at least two digits; the
    // hours are whole hours, past a day too (90,000 s reads 25:00:00); a
    // negative span reads 00:00:00.
    static std::string Span(std::int64_t seconds);

    // None: the device's clocks.
    static void SetNowForTests(std::function<std::int64_t()> now);
    static void SetWeekDayForTests(std::function<int()> weekDay);
};
