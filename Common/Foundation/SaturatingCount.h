#pragma once
// Counts and amounts kept in 32 bits (item stacks, currencies, experience,
// stamina) never wrap around: a sum past either end of the range holds at
// that end.  Arithmetic that wraps on purpose (hashes, seeds, the
// interlocked counters) does not come here.

#include <cstdint>
#include <limits>
#include <string_view>

struct SaturatedCount {
    std::int32_t Value = 0;
    // The exact result lay past the range; Value is the end it held at.
    bool Held = false;
};

// An exact result brought into the range.
constexpr SaturatedCount SaturatingCount(std::int64_t exact) noexcept
{
    constexpr std::int64_t c_Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t c_Min = std::numeric_limits<std::int32_t>::min();
    if (exact > c_Max)
        return {static_cast<std::int32_t>(c_Max), true};
    if (exact < c_Min)
        return {static_cast<std::int32_t>(c_Min), true};
    return {static_cast<std::int32_t>(exact), false};
}

constexpr SaturatedCount SaturatingAdd(std::int32_t held, std::int32_t amount) noexcept
{
    return SaturatingCount(std::int64_t{held} + amount);
}

constexpr SaturatedCount SaturatingSubtract(std::int32_t held, std::int32_t amount) noexcept
{
    return SaturatingCount(std::int64_t{held} - amount);
}

// A count an event changes (a lobby result adding to or taking from what the
// role holds): the count after it.  When it held at a limit, one warning
// names the count (`what`: "item 104", "money") and the value it held at, so
// a count that stops growing is visible in the log.  Sums made again for a
// view (each frame, each cell) use SaturatingAdd and log nothing.
std::int32_t AddToCount(std::int32_t held, std::int32_t amount, std::string_view what);
std::int32_t SubtractFromCount(std::int32_t held, std::int32_t amount, std::string_view what);
