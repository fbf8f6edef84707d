/*
 * Exercises the heap in its natural order, with the reverse comparer and with a callable one.
 * Small helpers fill a heap, empty it by popping, or rebuild its array from IndexOf, so the tests
 * can check both the order of pops and the exact place of the elements. A random run compares the
 * heap with a plain vector as its model, and the Update tests fix the two-step way in which an
 * element is replaced.
 */
#include "Common/Foundation/Heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "Common/Foundation/DefaultReverseComparer.h"

namespace {

// Empties the heap passed in, so a caller can use its contents only once.
std::vector<int> PopAll(Heap<int>& heap)
{
    std::vector<int> popped;
    while (heap.Count() > 0)
        popped.push_back(heap.Pop());
    return popped;
}

// The array layout, read back through IndexOf (the values are distinct).
std::vector<int> Layout(const Heap<int>& heap, const std::vector<int>& values)
{
    // Places start as -1, so one that no value claims shows up in the comparison. Values that are
    // no longer in the heap give a negative index and are skipped.
    std::vector<int> layout(static_cast<std::size_t>(heap.Count()), -1);
    for (int value : values) {
        const int index = heap.IndexOf(value);
        if (index >= 0)
            layout[static_cast<std::size_t>(index)] = value;
    }
    return layout;
}

Heap<int> HeapOf(const std::vector<int>& pushes)
{
    Heap<int> heap;
    for (int value : pushes)
        heap.Push(value);
    return heap;
}

TEST(HeapTest, TheReverseComparerPopsTheSmallestFirstAndAnEmptyHeapGivesTheEmptyValue)
{
    Heap<int> heap(std::make_shared<DefaultReverseComparer<int>>());
    for (int value : {3, 1, 2})
        heap.Push(value);
    EXPECT_EQ(PopAll(heap), (std::vector<int>{1, 2, 3}));
    // Popping an empty heap gives a default value and leaves the count at 0, not below it. For
    // shared pointers that value is null.
    EXPECT_EQ(heap.Pop(), 0);
    EXPECT_EQ(heap.Count(), 0);

    Heap<std::shared_ptr<int>> objects;
    EXPECT_EQ(objects.Pop(), nullptr);
}

TEST(HeapTest, PushesAndPopsKeepTheGreatestOnTopUnderEitherOrder)
{
    // The fixed seed makes each run repeat the same steps, so a failure can be reproduced.
    std::mt19937 random(7);
    for (bool reverse : {false, true}) {
        Heap<int> heap;
        if (reverse)
            heap.Init(std::make_shared<DefaultReverseComparer<int>>());
        std::vector<int> model;
        std::vector<int> popped;
        std::vector<int> expected;
        for (int step = 0; step < 3000; ++step) {
            // About two steps in three push, so the heap grows over the run. An empty model forces
            // a push, since there would be no element to take from it.
            if (random() % 3 != 0 || model.empty()) {
                // Only 200 different values, -100 to 99, are drawn over the 3000 steps, so equal
                // elements are common.
                const int value = static_cast<int>(random() % 200) - 100;
                heap.Push(value);
                model.push_back(value);
            } else {
                // The model is unsorted, so the expected top is searched for each time: the least
                // element under the reverse comparer, otherwise the greatest.
                auto top = reverse ? std::min_element(model.begin(), model.end())
                                   : std::max_element(model.begin(), model.end());
                expected.push_back(*top);
                model.erase(top);
                popped.push_back(heap.Pop());
            }
            ASSERT_EQ(heap.Count(), static_cast<int>(model.size()));
        }
        EXPECT_EQ(popped, expected) << (reverse ? "reverse" : "natural");
    }
}

// Take value 20 at index 4 of [10,9,8,7,6,5,4]. The last element, 4, replaces the 6, giving
// [10,9,8,7,4,5]. Then 20 is appended at index 6 and swaps with 8 and 10, giving
// [20,9,10,7,4,5,8]. The number of elements stays the same.
TEST(HeapTest, UpdateMovesTheLastElementDownFromTheIndexThenTheValueUpFromTheEnd)
{
    struct Case {
        const char* name;
        std::vector<int> pushes;
        int index;
        int value;
        std::vector<int> layout;
    };
    const Case cases[] = {
        // Layout [10,9,8,7,6,5,4]; 4 goes down from place 1, 1 lands in the last place.
        {"smaller value at the top", {10, 9, 8, 7, 6, 5, 4}, 0, 1, {9, 7, 8, 4, 6, 5, 1}},
        {"greater value rises from the end", {10, 9, 8, 7, 6, 5, 4}, 4, 20, {20, 9, 10, 7, 4, 5, 8}},
        {"the last element replaced", {10, 9, 8, 7, 6, 5, 4}, 6, 15, {15, 9, 10, 7, 6, 5, 8}},
        {"a single element", {5}, 0, 3, {3}},
        // Layout [10,5,9,4,3,8,7]: 7 fills place 4 below the 5 and must rise
        // above it, or the heap order would break there.
        {"the last element rises above a smaller parent", {10, 5, 9, 4, 3, 8, 7}, 3, 0, {10, 7, 9, 5, 3, 8, 0}},
    };
    for (const Case& c : cases) {
        Heap<int> heap = HeapOf(c.pushes);
        heap.Update(c.index, c.value);
        // The list holds the replaced value as well as the new one; Layout drops whichever is not
        // in the heap.
        std::vector<int> values = c.pushes;
        values.push_back(c.value);
        EXPECT_EQ(Layout(heap, values), c.layout) << c.name;
    }

    Heap<int> kept = HeapOf({10, 5, 9, 4, 3, 8, 7});
    kept.Update(3, 0);
    EXPECT_EQ(PopAll(kept), (std::vector<int>{10, 9, 8, 7, 5, 3, 0}));
}

TEST(HeapTest, UpdateOutsideTheElementsDoesNothing)
{
    // With three elements the valid indexes are 0 to 2, so 3 is the first one past the end.
    for (int index : {-1, 3, 100}) {
        Heap<int> heap = HeapOf({3, 2, 1});
        heap.Update(index, 50);
        EXPECT_EQ(PopAll(heap), (std::vector<int>{3, 2, 1})) << index;
    }
    Heap<int> empty;
    empty.Update(0, 1);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(HeapTest, IndexOfFindsTheFirstEqualElement)
{
    Heap<int> heap = HeapOf({4, 4, 2});
    EXPECT_EQ(heap.IndexOf(4), 0);
    EXPECT_EQ(heap.IndexOf(2), 2);
    EXPECT_EQ(heap.IndexOf(9), -1);
    heap.Clear();
    EXPECT_EQ(heap.IndexOf(4), -1);
}

// The defaulted equality compares Id and Cost together, so a node with the same Id but another
// cost is not equal.
struct OpenNode {
    int Id = 0;
    float Cost = 0;
    bool operator==(const OpenNode&) const = default;
};

// The comparer gives a positive number when its first argument should be nearer the top, so a
// lower cost has to count as greater.
TEST(HeapTest, ACallableComparerOrdersOwnRecords)
{
    // Cheapest first, as an open list wants.
    Heap<OpenNode> open(
        [](const OpenNode& x, const OpenNode& y) { return x.Cost < y.Cost ? 1 : (x.Cost > y.Cost ? -1 : 0); });
    open.Push({1, 5.5f});
    open.Push({2, 1.5f});
    open.Push({3, 3.0f});
    // The lookup passes the cost the node was pushed with.
    const int index = open.IndexOf({1, 5.5f});
    ASSERT_GE(index, 0);
    // At 5.5 node 1 would come out last, after 2 and 3. Lowering its cost to 0.5 brings it to the
    // front.
    open.Update(index, {1, 0.5f});
    std::vector<int> order;
    while (open.Count() > 0)
        order.push_back(open.Pop().Id);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
