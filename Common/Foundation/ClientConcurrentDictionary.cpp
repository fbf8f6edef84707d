/*
 * Supplies the bit arithmetic behind the map's split order: two byte tables built at compile time,
 * and the 32-bit functions that read them a byte at a time.
 */
#include "Common/Foundation/ClientConcurrentDictionary.h"

#include <utility>

namespace detail {
namespace {
// Bit n moves to bit 7 - n, so 0x06 becomes 0x60.
constexpr std::uint8_t ReverseByte(unsigned value)
{
    std::uint8_t result = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
        if (value & (1u << bit))
            result = std::uint8_t(result | (1u << (7 - bit)));
    }
    return result;
}

// Counts the shifts until nothing is left: 40 gives 5.
constexpr std::uint8_t LogOfByte(unsigned value)
{
    if (value == 0)
        return 255;
    std::uint8_t log = 0;
    while (value >>= 1)
        ++log;
    return log;
}

template <std::size_t... I>
constexpr std::array<std::uint8_t, 256> ReverseTable(std::index_sequence<I...>)
{
    return {ReverseByte(unsigned(I))...};
}
template <std::size_t... I>
constexpr std::array<std::uint8_t, 256> LogTable(std::index_sequence<I...>)
{
    return {LogOfByte(unsigned(I))...};
}
}

const std::array<std::uint8_t, 256> kSplitOrderReverseTable = ReverseTable(std::make_index_sequence<256>{});
const std::array<std::uint8_t, 256> kSplitOrderLogTable = LogTable(std::make_index_sequence<256>{});

std::uint32_t ReverseBits32(std::uint32_t value)
{
    // The bytes swap ends as well as being reversed, so 1 becomes 0x80000000.
    return (std::uint32_t(kSplitOrderReverseTable[value & 0xff]) << 24) |
           (std::uint32_t(kSplitOrderReverseTable[(value >> 8) & 0xff]) << 16) |
           (std::uint32_t(kSplitOrderReverseTable[(value >> 16) & 0xff]) << 8) |
           std::uint32_t(kSplitOrderReverseTable[value >> 24]);
}

// Gives a bucket's parent: 6 yields 2, and 0x300 has highest bit 8 + 1 = 9, leaving 0x100.
std::uint32_t ClearHighestBit(std::uint32_t value)
{
    int highest;
    // Testing from the top byte down keeps each index non-zero and below 256, so the table's 255
    // is never used.
    if (value >> 24)
        highest = 24 + kSplitOrderLogTable[value >> 24];
    else if (value >> 16)
        highest = 16 + kSplitOrderLogTable[value >> 16];
    else if (value >> 8)
        highest = 8 + kSplitOrderLogTable[value >> 8];
    else if (value)
        highest = kSplitOrderLogTable[value];
    else
        return 0;
    return value & ~(std::uint32_t(1) << highest);
}
}
