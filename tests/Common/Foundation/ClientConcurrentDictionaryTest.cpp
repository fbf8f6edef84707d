/*
 * Checks the concurrent dictionary from a single thread, so every expected result is exact. The
 * first test covers the bit helpers behind its split ordering: entries are enumerated by
 * bit-reversed hash, and a bucket's parent index is its own without the highest bit. The others
 * drive the map through its public calls, covering add, update, lookup, removal, null keys,
 * growth, equal hashes, removal during enumeration and the release of values. Each test builds its
 * own map, but removed entries pass through the shared hazard pointer reclamation, which the last
 * test runs explicitly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/Foundation/ClientConcurrentDictionary.h"
#include "Common/Foundation/ClientException.h"

namespace {

TEST(ClientConcurrentDictionary, SplitOrderHelpers)
{
    EXPECT_EQ(detail::ReverseBits32(0u), 0u);
    EXPECT_EQ(detail::ReverseBits32(1u), 0x80000000u);
    EXPECT_EQ(detail::ReverseBits32(0x12345678u), 0x1E6A2C48u);
    EXPECT_EQ(detail::ReverseBits32(0xFFFFFFFFu), 0xFFFFFFFFu);
    // Zero has no highest set bit, so its entry is 255, which cannot be mistaken for a bit
    // position in a byte (0 to 7).
    EXPECT_EQ(detail::kSplitOrderLogTable[0], 255);
    EXPECT_EQ(detail::kSplitOrderLogTable[1], 0);
    EXPECT_EQ(detail::kSplitOrderLogTable[255], 7);
    EXPECT_EQ(detail::kSplitOrderReverseTable[0x01], 0x80);
    // The parent bucket is the index without its highest bit.
    const std::pair<std::uint32_t, std::uint32_t> parents[] = {
        {0, 0}, {1, 0},   {2, 0},      {3, 1},           {6, 2},
        {7, 3}, {512, 0}, {1023, 511}, {0x80000001u, 1}, {0x00FF0000u, 0x007F0000u},
    };
    // For example 6 is binary 110 and loses its top bit to give 10, which is 2; 1023 loses 512 and
    // gives 511. Index 0 has no bit to clear and stays 0.
    for (auto [index, parent] : parents)
        EXPECT_EQ(detail::ClearHighestBit(index), parent) << index;
}

TEST(ClientConcurrentDictionary, AddOrUpdateAddsFirstValueThenStoresSecond)
{
    ClientConcurrentDictionary<int, std::string> map;
    map.AddOrUpdate(7, "added", "updated");
    EXPECT_EQ(map[7], "added");
    // The key is present now, so the second argument is ignored and the third is stored; the count
    // stays 1.
    map.AddOrUpdate(7, "added again", "second update");
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map[7], "second update");
    auto keys = map.Keys();
    EXPECT_EQ(keys, std::vector<int>{7});
}

TEST(ClientConcurrentDictionary, AddGetRemoveAndContains)
{
    ClientConcurrentDictionary<std::string, int> map;
    EXPECT_TRUE(map.TryAdd("a", 1));
    EXPECT_FALSE(map.TryAdd("a", 2));
    EXPECT_TRUE(map.TryAdd("b", 2));
    EXPECT_EQ(map.Count(), 2);
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    // A nonzero start value shows that a failed lookup overwrites the output with a default value
    // instead of leaving it alone.
    value = 5;
    EXPECT_FALSE(map.TryGetValue("zz", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(map.ContainsKey("b"));
    EXPECT_TRUE(map.TryRemove("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(map.TryRemove("b", value));
    EXPECT_FALSE(map.ContainsKey("b"));
    EXPECT_EQ(map.Count(), 1);
    map.Set("c", 3);
    map.Set("c", 4);
    EXPECT_EQ(map["c"], 4);
    // Reading an absent key through the index operator throws; unlike std::map, it does not insert
    // a default entry.
    EXPECT_THROW(map["missing"], KeyNotFoundException);
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_TRUE(map.Keys().empty());
    // The list still works after it was emptied.
    EXPECT_TRUE(map.TryAdd("a", 9));
    EXPECT_EQ(map["a"], 9);
}

TEST(ClientConcurrentDictionary, NullKeysFail)
{
    ClientConcurrentDictionary<const int*, int> map;
    int value = 0;
    EXPECT_THROW(map.TryAdd(nullptr, 1), ArgumentException);
    EXPECT_THROW(map.AddOrUpdate(nullptr, 1, 2), ArgumentException);
    EXPECT_THROW(map.TryGetValue(nullptr, value), ArgumentException);
    EXPECT_THROW(map.TryRemove(nullptr), ArgumentException);
    EXPECT_TRUE(map.TryAdd(&value, 1));
    // Here nullptr converts to an empty shared_ptr, so the null check has to cover smart pointer
    // keys as well as raw ones.
    ClientConcurrentDictionary<std::shared_ptr<int>, int> shared;
    EXPECT_THROW(shared.TryAdd(nullptr, 1), ArgumentException);
}

// Many entries make the logical bucket count double past the first bucket
// array of 512 slots; every entry must stay findable and be enumerated once,
// in split order.
TEST(ClientConcurrentDictionary, GrowsPastTheFirstBucketArray)
{
    ClientConcurrentDictionary<int, int> map;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(map.TryAdd(i, i * 3));
    EXPECT_EQ(map.Count(), n);
    for (int i = 0; i < n; ++i) {
        // Stored values are i * 3 and never negative, so a leftover -1 cannot pass for a found
        // value.
        int value = -1;
        ASSERT_TRUE(map.TryGetValue(i, value)) << i;
        ASSERT_EQ(value, i * 3);
    }
    std::vector<int> seen;
    std::uint32_t lastReversed = 0;
    for (const auto& [key, value] : map) {
        EXPECT_EQ(value, key * 3);
        // Where the hash of an int is the int itself, keys 0, 2 and 1 reverse to 0, 0x40000000 and
        // 0x80000000, so they are enumerated in that order.
        const std::uint32_t reversed = detail::ReverseBits32(static_cast<std::uint32_t>(std::hash<int>{}(key)));
        EXPECT_GE(reversed, lastReversed);
        lastReversed = reversed;
        seen.push_back(key);
    }
    // Enumeration follows split order, not key order, so the keys are sorted before being compared
    // with 0 to n - 1.
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(seen.size(), std::size_t(n));
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(seen[std::size_t(i)], i);
    for (int i = 0; i < n; i += 2)
        ASSERT_TRUE(map.TryRemove(i));
    EXPECT_EQ(map.Count(), n / 2);
    EXPECT_FALSE(map.ContainsKey(0));
    EXPECT_TRUE(map.ContainsKey(1));
}

// Keys whose 32-bit hashes are equal share one split-order key; they are told
// apart by key equality, found, removed and enumerated each exactly once.
struct CollidingHash {
    // The length is the hash: "ab", "cd", "ef" and "gh" all give 2, while "x" gives 1.
    std::size_t operator()(const std::string& key) const { return key.size(); }
};

TEST(ClientConcurrentDictionary, CollidingHashesAreToldApartByKey)
{
    ClientConcurrentDictionary<std::string, int, CollidingHash> map;
    const std::vector<std::string> keys = {"ab", "cd", "ef", "gh", "x"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(map.TryAdd(keys[i], int(i)));
    // The refused add must leave the stored value alone: the loop below still expects 1 for "cd",
    // not 99.
    EXPECT_FALSE(map.TryAdd("cd", 99));
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(map[keys[i]], int(i));
    // A multiset keeps repeats, so a key yielded twice would make the comparison fail; a plain set
    // would hide it.
    std::multiset<std::string> seen;
    for (const auto& entry : map)
        seen.insert(entry.first);
    EXPECT_EQ(seen, std::multiset<std::string>(keys.begin(), keys.end()));
    EXPECT_TRUE(map.TryRemove("cd"));
    EXPECT_FALSE(map.ContainsKey("cd"));
    EXPECT_TRUE(map.ContainsKey("ef"));
    EXPECT_EQ(map.Keys().size(), 4u);
}

// An iterator that is kept while entries around it are removed goes on from
// where it stood, without repeating or skipping entries that stay.
TEST(ClientConcurrentDictionary, EnumerationSurvivesRemovalOfTheCurrentEntry)
{
    ClientConcurrentDictionary<int, int> map;
    for (int i = 0; i < 100; ++i)
        map.TryAdd(i, i);
    std::set<int> seen;
    for (auto it = map.begin(); it != map.end(); ++it) {
        EXPECT_TRUE(seen.insert(it->first).second) << it->first;
        // Removes the very entry the iterator stands on, so the following increment has to find
        // its way on from an entry no longer in the map.
        map.TryRemove(it->first);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_TRUE(map.begin() == map.end());
}

TEST(ClientConcurrentDictionary, ValuesAreReleasedWhenRemovedOrWithTheMap)
{
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    std::weak_ptr<int> watchFirst = first;
    std::weak_ptr<int> watchSecond = second;
    {
        ClientConcurrentDictionary<int, std::shared_ptr<int>> map;
        map.TryAdd(1, first);
        map.TryAdd(2, second);
        // Once the local owners let go, the map holds the only references, so an expired weak_ptr
        // means that the map released the value.
        first.reset();
        second.reset();
        // Key 2 exists, so the null third argument replaces its value; the old one is expected to
        // be gone at once, without a reclaim.
        map.AddOrUpdate(2, nullptr, nullptr);
        EXPECT_TRUE(watchSecond.expired());
        map.TryRemove(1);
        // A removed entry may be kept until no hazard pointer protects it, so reclamation runs
        // before the value is expected to be gone.
        ClientHazardPointers::Reclaim();
        EXPECT_TRUE(watchFirst.expired());
        map.TryAdd(3, std::make_shared<int>(3));
    }
}

}
