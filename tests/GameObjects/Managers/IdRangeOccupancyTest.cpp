#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "GameObjects/Managers/IdRangeOccupancy.h"

namespace {

// The search the managers' rule describes: one id at a time from `from`.
int NaiveFindFree(const std::vector<bool>& taken, int first, int from)
{
    const int count = static_cast<int>(taken.size());
    for (int i = 0; i < count; ++i) {
        const int offset = (from - first + i) % count;
        if (!taken[static_cast<std::size_t>(offset)])
            return first + offset;
    }
    return 0;
}

TEST(IdRangeOccupancyTest, AgreesWithTheOneByOneSearch)
{
    // Range sizes around word boundaries and the managers' own sizes.
    for (int count : {1, 63, 64, 65, 130, 10000, 19999}) {
        const int first = 40000;
        IdRangeOccupancy bits(first, count);
        std::vector<bool> taken(static_cast<std::size_t>(count));
        std::mt19937 random(static_cast<unsigned>(count));
        std::uniform_int_distribution<int> pick(first, first + count - 1);
        for (int step = 0; step < 4000; ++step) {
            const int id = pick(random);
            if (random() % 3 != 0) {
                bits.Take(id);
                taken[static_cast<std::size_t>(id - first)] = true;
            } else {
                bits.Release(id);
                taken[static_cast<std::size_t>(id - first)] = false;
            }
            const int from = pick(random);
            ASSERT_EQ(bits.FindFree(from), NaiveFindFree(taken, first, from)) << "count " << count << " step " << step;
        }
    }
}

TEST(IdRangeOccupancyTest, FullRangeWrapAndIdsOutside)
{
    IdRangeOccupancy bits(100, 70);
    for (int id = 100; id < 170; ++id)
        bits.Take(id);
    EXPECT_EQ(bits.FindFree(100), 0);
    EXPECT_EQ(bits.FindFree(169), 0);
    bits.Release(101);
    EXPECT_EQ(bits.FindFree(150), 101);  // wraps past the end to the start
    EXPECT_EQ(bits.FindFree(101), 101);
    EXPECT_EQ(bits.FindFree(102), 101);  // the bits of the first word before `from` come last
    bits.Take(99);
    bits.Take(170);
    bits.Release(99);
    EXPECT_FALSE(bits.InRange(170));
    EXPECT_EQ(bits.FindFree(102), 101);
    bits.Clear();
    EXPECT_EQ(bits.FindFree(169), 169);
}

}
