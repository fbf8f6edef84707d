#pragma once
// The server clock as the impacts read it, in milliseconds.  A test may hold
// it at a fixed time, so that expiry at an exact millisecond can be shown.

#include <cstdint>
#include <optional>

class ImpactClock {
public:
    // TimeUtility::GetServerMilliseconds(), or the held time.
    static std::int64_t Now();

    // Tests only: hold the clock at ms (nullopt lets it run again).
    static void HoldForTest(std::optional<std::int64_t> ms);

private:
    static std::optional<std::int64_t> s_Held;
};
