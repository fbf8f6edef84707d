// The list of members stepped once a frame that hold their own places: each
// member's slot names where it is after every change, a walk visits what was
// listed when it began, and a stale slot removes nobody.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/windows/SlottedList.h"

namespace FrontendTests {
namespace {

struct Member {
    std::string Name;
    std::int32_t Slot = -1;
};

// The names in list order, read through At, with each member's slot checked
// against its index.
std::vector<std::string> Listed(SlottedList<Member>& list)
{
    std::vector<std::string> names;
    list.Walk([&](std::size_t i, std::size_t) {
        Member* member = list.At(i);
        if (!member)
            return;
        EXPECT_EQ(member->Slot, static_cast<std::int32_t>(i)) << member->Name;
        names.push_back(member->Name);
    });
    return names;
}

TEST(SlottedListTest, EachMemberHoldsItsPlaceAfterEveryRemoval)
{
    Member a{"a"}, b{"b"}, c{"c"}, d{"d"};
    SlottedList<Member> list;
    EXPECT_TRUE(list.Add(a, a.Slot));
    EXPECT_TRUE(list.Add(b, b.Slot));
    EXPECT_TRUE(list.Add(c, c.Slot));
    EXPECT_TRUE(list.Add(d, d.Slot));
    // A member already listed is not listed twice.
    EXPECT_FALSE(list.Add(b, b.Slot));
    EXPECT_EQ(list.Count(), 4u);

    list.Remove(b.Slot);
    EXPECT_EQ(b.Slot, -1);
    EXPECT_EQ(c.Slot, 1);
    EXPECT_EQ(d.Slot, 2);
    EXPECT_EQ(Listed(list), (std::vector<std::string>{"a", "c", "d"}));

    // A slot that is a copy of a place, or a place of another list, removes nobody.
    std::int32_t copy = c.Slot;
    list.Remove(copy);
    EXPECT_EQ(copy, -1);
    Member other{"other"};
    SlottedList<Member> otherList;
    otherList.Add(other, other.Slot);
    std::int32_t outOfRange = 7;
    list.Remove(outOfRange);
    list.Remove(other.Slot);
    EXPECT_EQ(Listed(list), (std::vector<std::string>{"a", "c", "d"}));
    // Removing again changes nothing.
    list.Remove(b.Slot);
    EXPECT_EQ(list.Count(), 3u);
}

TEST(SlottedListTest, AWalkVisitsWhatWasListedWhenItBeganAndClosesItsHolesAfter)
{
    Member a{"a"}, b{"b"}, c{"c"}, late{"late"};
    SlottedList<Member> list;
    list.Add(a, a.Slot);
    list.Add(b, b.Slot);
    list.Add(c, c.Slot);
    std::vector<std::string> visited;
    std::vector<std::size_t> counts;
    list.Walk([&](std::size_t i, std::size_t count) {
        counts.push_back(count);
        Member* member = list.At(i);
        if (!member) {
            visited.emplace_back("hole");
            return;
        }
        visited.push_back(member->Name);
        if (member == &a) {
            // A removal ahead leaves a hole; places do not move during the walk.
            list.Remove(b.Slot);
            EXPECT_EQ(c.Slot, 2);
            list.Add(late, late.Slot);
        }
        if (member == &c)
            list.RemoveAt(i);
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "hole", "c"}));
    EXPECT_EQ(counts, (std::vector<std::size_t>(3, 3)));
    EXPECT_EQ(c.Slot, -1);
    EXPECT_EQ(late.Slot, 1);
    EXPECT_EQ(Listed(list), (std::vector<std::string>{"a", "late"}));
}

TEST(SlottedListTest, AWalkThatThrowsStillClosesItsHoles)
{
    Member a{"a"}, b{"b"}, c{"c"};
    SlottedList<Member> list;
    list.Add(a, a.Slot);
    list.Add(b, b.Slot);
    list.Add(c, c.Slot);
    EXPECT_THROW(list.Walk([&](std::size_t i, std::size_t) {
        if (list.At(i) == &a) {
            list.Remove(a.Slot);
            throw std::runtime_error("step failed");
        }
    }),
                 std::runtime_error);
    EXPECT_EQ(b.Slot, 0);
    EXPECT_EQ(c.Slot, 1);
    // The walk is over: a removal now closes up at once.
    list.Remove(b.Slot);
    EXPECT_EQ(c.Slot, 0);
    EXPECT_EQ(Listed(list), (std::vector<std::string>{"c"}));
}

TEST(SlottedListTest, AResetLeavesEveryMemberWithoutAPlace)
{
    Member a{"a"}, b{"b"};
    SlottedList<Member> list;
    list.Add(a, a.Slot);
    list.Add(b, b.Slot);
    list.Reset();
    EXPECT_EQ(a.Slot, -1);
    EXPECT_EQ(b.Slot, -1);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(list.Add(b, b.Slot));
    EXPECT_EQ(b.Slot, 0);
}

}  // namespace
}  // namespace FrontendTests
