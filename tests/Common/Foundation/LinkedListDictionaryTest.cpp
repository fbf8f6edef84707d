/*
 * Tests a map that also keeps its values in a linked order, which can be walked node by node or
 * through VisitValues. Most cases concern changes made during a walk: which values are still
 * visited, what order remains and how long a removed value lives. Removals during a visit put off
 * releasing the value until the visit ends, while outside a visit it is released at once. The
 * other tests cover missing, repeated and null keys, lookup by string view and moving the map.
 */
#include "Common/Foundation/LinkedListDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Delegate.h"

namespace {

using IntMap = LinkedListDictionary<int, int>;

// Follows the links from node to node, so it shows the order that the map keeps and not just which
// keys it holds.
std::vector<int> ValuesInOrder(const IntMap& map)
{
    std::vector<int> values;
    for (const IntMap::Node* node = map.FirstValue(); node; node = node->Next())
        values.push_back(node->Value());
    return values;
}

// Stores each key as its own value, so the value lists in the tests can be read as key lists.
IntMap MakeMap(std::initializer_list<int> keys)
{
    IntMap map;
    for (int key : keys)
        map.AddLast(key, key);
    return map;
}

TEST(LinkedListDictionaryTest, KeepsValuesInInsertionOrderAcrossRemovalsAndReplacements)
{
    IntMap map = MakeMap({4, 1, 3, 2});
    map.Remove(1);
    // Removing a key that is not there is allowed and changes nothing.
    map.Remove(42);
    EXPECT_EQ(ValuesInOrder(map), (std::vector<int>{4, 3, 2}));

    // Set on a present key changes the value where it stands, so 30 stays second. On a new key it
    // appends, as with 9.
    map.Set(3, 30);
    map.Set(9, 9);
    EXPECT_EQ(ValuesInOrder(map), (std::vector<int>{4, 30, 2, 9}));
    EXPECT_EQ(map.Count(), 4);

    // A removed key added again goes to the end.
    map.Remove(4);
    map.AddLast(4, 40);
    EXPECT_EQ(ValuesInOrder(map), (std::vector<int>{30, 2, 9, 40}));

    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.FirstValue(), nullptr);
    // A cleared map can be filled again, and its order starts afresh.
    map.AddLast(7, 7);
    EXPECT_EQ(ValuesInOrder(map), (std::vector<int>{7}));
}

TEST(LinkedListDictionaryTest, MissingKeysGiveTheEmptyValueAndAddNothing)
{
    LinkedListDictionary<int, std::shared_ptr<std::string>> map;
    map.AddLast(1, std::make_shared<std::string>("one"));
    EXPECT_EQ(map.Get(2), nullptr);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_FALSE(map.Contains(2));
    // The old content shows that a failed lookup overwrites the output with the empty value and
    // does not leave it as it was.
    auto value = std::make_shared<std::string>("stale");
    EXPECT_FALSE(map.TryGetValue(2, value));
    EXPECT_EQ(value, nullptr);
    EXPECT_TRUE(map.TryGetValue(1, value));
    EXPECT_EQ(*value, "one");
    EXPECT_EQ(*map.Get(1), "one");
}

TEST(LinkedListDictionaryTest, AddLastOfAPresentKeyFailsWithoutAddingToTheOrder)
{
    IntMap map = MakeMap({1, 2});
    // The repeated key has to be rejected before anything is linked; otherwise the order would
    // hold a node that the count does not know of.
    EXPECT_THROW(map.AddLast(1, 100), ArgumentException);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(ValuesInOrder(map), (std::vector<int>{1, 2}));
    EXPECT_EQ(map.Get(1), 1);

    LinkedListDictionary<int*, int> byPointer;
    // A null pointer is not accepted as a key, and the failed call leaves no node behind.
    EXPECT_THROW(byPointer.AddLast(nullptr, 1), ArgumentException);
    EXPECT_EQ(byPointer.FirstValue(), nullptr);
}

// The visit moves on from the current node, so removing that node, alone or by clearing, ends the
// visit. Other changes show up only if they lie ahead: removing 3 while at 2 gives 1, 2, 4, and an
// appended 9 is still reached.
TEST(LinkedListDictionaryTest, VisitorsThatChangeTheMapSeeWhatTheWalkOrderSays)
{
    struct Case {
        const char* name;
        int at;
        std::function<void(IntMap&)> change;
        std::vector<int> visited;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"removing the visited value ends the visit", 2, [](IntMap& m) { m.Remove(2); }, {1, 2}, {1, 3, 4}},
        {"appended values are seen", 1, [](IntMap& m) { m.AddLast(9, 9); }, {1, 2, 3, 4, 9}, {1, 2, 3, 4, 9}},
        {"a removed later value is skipped", 2, [](IntMap& m) { m.Remove(3); }, {1, 2, 4}, {1, 2, 4}},
        {"a removed earlier value changes nothing", 3, [](IntMap& m) { m.Remove(1); }, {1, 2, 3, 4}, {2, 3, 4}},
        {"clearing ends the visit", 2, [](IntMap& m) { m.Clear(); }, {1, 2}, {}},
        {"removing and re-adding the visited key ends the visit",
         2,
         [](IntMap& m) {
             // The key is back in the map before the visit moves on, but at the end of the order.
             // The visit must still stop after 1, 2 and not go on from the new place of 2.
             m.Remove(2);
             m.AddLast(2, 2);
             m.AddLast(5, 5);
         },
         {1, 2},
         {1, 3, 4, 2, 5}},
        {"replacing the visited value goes on", 2, [](IntMap& m) { m.Set(2, 20); }, {1, 2, 3, 4}, {1, 20, 3, 4}},
    };
    for (const Case& c : cases) {
        IntMap map = MakeMap({1, 2, 3, 4});
        std::vector<int> visited;
        map.VisitValues([&](int value) {
            visited.push_back(value);
            // The values start as 1 to 4 in order, so value n is normally the nth one visited. The
            // size check keeps the change from running again if the same value turns up later.
            if (value == c.at && visited.size() == static_cast<std::size_t>(c.at))
                c.change(map);
        });
        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_EQ(ValuesInOrder(map), c.after) << c.name;
    }
}

TEST(LinkedListDictionaryTest, AValueRemovedDuringAVisitLivesUntilTheVisitEnds)
{
    LinkedListDictionary<int, std::shared_ptr<std::string>> map;
    std::weak_ptr<std::string> watched;
    {
        // The inner block ends the life of the local pointer, so that the map is the only owner
        // and the weak pointer shows when it lets go.
        auto text = std::make_shared<std::string>("npc");
        watched = text;
        map.AddLast(1, text);
        map.AddLast(2, std::make_shared<std::string>("other"));
    }
    std::string seenAfterRemoval;
    map.VisitValues([&](const std::shared_ptr<std::string>& value) {
        if (*value != "npc")
            return;
        // The visitor holds only a reference and no pointer of its own, so reading the text after
        // this removal relies on the map keeping the value alive.
        map.Remove(1);
        // A nested visit must not release it either.
        map.VisitValues([](const std::shared_ptr<std::string>&) {});
        seenAfterRemoval = *value;
    });
    EXPECT_EQ(seenAfterRemoval, "npc");
    // The outer visit has ended, so the removed value must be gone by now.
    EXPECT_TRUE(watched.expired());

    // Outside a visit a removal releases the value at once.
    auto kept = std::make_shared<std::string>("later");
    watched = kept;
    // Moving the pointer in leaves the map as sole owner; a copy kept here would hold the value
    // alive past the removal.
    map.AddLast(3, std::move(kept));
    map.Remove(3);
    EXPECT_TRUE(watched.expired());
}

TEST(LinkedListDictionaryTest, AFailingVisitorEndsTheVisitAndLeavesTheMapSound)
{
    LinkedListDictionary<int, std::shared_ptr<int>> map;
    std::weak_ptr<int> watched;
    {
        auto first = std::make_shared<int>(1);
        watched = first;
        map.AddLast(1, first);
    }
    map.AddLast(2, std::make_shared<int>(2));
    EXPECT_THROW(map.VisitValues([&](const std::shared_ptr<int>& value) {
        // Each value equals its key, so the visitor removes the node it is on and then throws. The
        // second value is never visited and stays in the map.
        map.Remove(*value);
        throw std::runtime_error("visitor failed");
    }),
                 std::runtime_error);
    // The put-off release must happen when an exception ends the visit as well, or the removed
    // value would linger.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(map.Count(), 1);

    // If the map still took itself to be inside the failed visit, this removal would be put off
    // and the value would not expire.
    auto next = std::make_shared<int>(3);
    watched = next;
    map.AddLast(3, std::move(next));
    map.Remove(3);
    EXPECT_TRUE(watched.expired());
}

// VisitValues takes the project's delegate type as well as a lambda.
TEST(LinkedListDictionaryTest, VisitsWithADelegate)
{
    IntMap map = MakeMap({5, 6});
    int sum = 0;
    map.VisitValues(MyAction<int>([&sum](int value) { sum += value; }));
    EXPECT_EQ(sum, 11);
}

TEST(LinkedListDictionaryTest, WalkingNodesSurvivesRemovalOfTheCurrentNode)
{
    IntMap map = MakeMap({1, 2, 3});
    std::vector<int> walked;
    // Here the loop asks the current node for its successor after the body has removed it, unlike
    // the second loop below.
    for (IntMap::Node* node = map.FirstValue(); node; node = node->Next()) {
        walked.push_back(node->Value());
        if (node->Value() == 2) {
            map.Remove(2);
            // The node's memory is reused by this addition; it is not freed.
            map.AddLast(8, 8);
        }
    }
    // The reused node now holds 8 at the end of the order, so its successor is null and the walk
    // stops without reaching 3 or 8.
    EXPECT_EQ(walked, (std::vector<int>{1, 2}));
    EXPECT_EQ(ValuesInOrder(map), (std::vector<int>{1, 3, 8}));

    // The usual way: take the next node before removing.
    for (IntMap::Node* node = map.FirstValue(); node;) {
        // Read before the removal, the successor stays valid because only the current node is
        // taken out. The loop thus reaches each node and empties the map.
        IntMap::Node* next = node->Next();
        map.Remove(node->Value());
        node = next;
    }
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.FirstValue(), nullptr);
}

TEST(LinkedListDictionaryTest, TextKeysAreFoundByViews)
{
    LinkedListDictionary<std::string, int> map;
    map.AddLast("Res/Npc/1", 1);
    const std::string path = "Res/Npc/1";
    // A view can be used for lookup and removal in a map whose keys are strings.
    EXPECT_TRUE(map.Contains(std::string_view(path)));
    EXPECT_EQ(map.Get("Res/Npc/1"), 1);
    map.Remove(std::string_view(path));
    EXPECT_EQ(map.Count(), 0);
}

TEST(LinkedListDictionaryTest, AMovedMapKeepsItsNodes)
{
    IntMap source = MakeMap({1, 2, 3});
    const IntMap::Node* first = source.FirstValue();
    IntMap target(std::move(source));
    // The same node address shows that the move takes over the nodes and does not copy them, so
    // node pointers held from before stay usable through the new map.
    EXPECT_EQ(target.FirstValue(), first);
    EXPECT_EQ(ValuesInOrder(target), (std::vector<int>{1, 2, 3}));
    // The source is left empty but working: it accepts new entries, and they do not appear in the
    // target's order.
    EXPECT_EQ(source.Count(), 0);
    EXPECT_EQ(source.FirstValue(), nullptr);
    source.AddLast(4, 4);
    EXPECT_EQ(ValuesInOrder(source), (std::vector<int>{4}));
}

}  // namespace
