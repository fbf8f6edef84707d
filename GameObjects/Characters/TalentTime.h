#pragma once
// Local-clock arithmetic of the talent records, in milliseconds.  Spans come
// from configuration, so a span added to a time saturates rather than
// overflowing.

#include <cstdint>
#include <limits>

struct TalentTime {
    // After a super-armour trigger, a shield takes the trigger's size for up
    // to this long, and only once.
    static constexpr std::int64_t c_ShieldWindowMs = 1000;

    static std::int64_t After(std::int64_t time, std::int64_t span)
    {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(time, span, &sum))
            return span > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        return sum;
    }

    static bool IsInShieldWindow(bool isImpactDamageSeted, std::int64_t lastTriggerTime, std::int64_t now)
    {
        if (isImpactDamageSeted || now < lastTriggerTime)
            return false;
        return now <= After(lastTriggerTime, c_ShieldWindowMs);
    }
};
