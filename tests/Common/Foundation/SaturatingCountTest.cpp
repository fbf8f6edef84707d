// Counts and amounts that never wrap: a sum past either end of the 32-bit
// range holds at that end, and an event's change says so once.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Common/Foundation/SaturatingCount.h"
#include "Common/Support/LogCapture.h"

namespace {

constexpr std::int32_t c_Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t c_Min = std::numeric_limits<std::int32_t>::min();

// Held at compile time too: the view's sums are constant expressions.
static_assert(SaturatingAdd(3, c_Max).Value == c_Max && SaturatingAdd(3, c_Max).Held);
// The flag must be false as well as the value right. Without this half, a sum that reported every
// result as held would still compile.
static_assert(SaturatingAdd(3, 4).Value == 7 && !SaturatingAdd(3, 4).Held);

// One row of the table below. Held is the count before the change, Subtract picks which of the two
// functions runs, and HeldAtLimit is the flag expected back, which is not the same as Expected
// being a limit.
struct SumCase {
    const char* Name;
    std::int32_t Held;
    std::int32_t Amount;
    bool Subtract;
    std::int32_t Expected;
    bool HeldAtLimit;
};

TEST(SaturatingCount, SumsPastTheRangeHoldAtItsEnds)
{
    // Rows come in pairs around each edge: c_Max - 3 plus 3 lands on the limit and is exact, while
    // c_Max plus 1 also gives c_Max but is flagged. The last two rows guard against subtracting by
    // negating the amount, since -c_Min does not fit in 32 bits: -1 - (-2147483648) is exactly
    // 2147483647 and fits, but from 3 the result would be 2147483651 and holds.
    const SumCase cases[] = {
        {"within the range", 3, 4, false, 7, false},
        {"a negative amount takes", 3, -2, false, 1, false},
        {"to zero", 3, -3, false, 0, false},
        {"below zero stays exact", 3, -5, false, -2, false},
        {"exactly the limit", c_Max - 3, 3, false, c_Max, false},
        {"one past the limit", c_Max, 1, false, c_Max, true},
        {"the largest amount on a small stack", 3, c_Max, false, c_Max, true},
        {"two largest", c_Max, c_Max, false, c_Max, true},
        {"the low end", c_Min, -1, false, c_Min, true},
        {"a removal", c_Max, 2, true, c_Max - 2, false},
        {"a removal below the low end", -3, c_Max, true, c_Min, true},
        {"taking the lowest amount adds", 3, c_Min, true, c_Max, true},
        {"taking the lowest from -1 fits", -1, c_Min, true, c_Max, false},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const SaturatedCount sum = c.Subtract ? SaturatingSubtract(c.Held, c.Amount) : SaturatingAdd(c.Held, c.Amount);
        EXPECT_EQ(sum.Value, c.Expected);
        EXPECT_EQ(sum.Held, c.HeldAtLimit);
    }
}

TEST(SaturatingCount, AnEventsChangeWarnsOnceWhenItHoldsAndNotOtherwise)
{
    LogCapture log;
    EXPECT_EQ(AddToCount(3, 4, "item 104"), 7);
    EXPECT_EQ(SubtractFromCount(7, 9, "Money"), -2);
    // 7 - 9 gives -2 without a line, so a count going below zero is no reason to warn; only
    // leaving the 32-bit range is.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(AddToCount(3, c_Max, "item 104"), c_Max);
    EXPECT_EQ(log.Texts(Log_Type::LT_Warn),
              std::vector<std::string>{
                  "[Warn]:Count of item 104 held at 2147483647: 3 + 2147483647 is past the 32-bit range"});
    // Drops the first warning, so the next comparison of the whole list proves that the second
    // call wrote exactly one line.
    log.Clear();
    EXPECT_EQ(SubtractFromCount(-3, c_Max, "Gold"), c_Min);
    EXPECT_EQ(
        log.Texts(Log_Type::LT_Warn),
        std::vector<std::string>{"[Warn]:Count of Gold held at -2147483648: -3 - 2147483647 is past the 32-bit range"});
}

}  // namespace
