// The logic's hash map against std::unordered_map: look-ups that hit and
// miss and building by insertion, with int keys (object ids) and text keys
// (table rows keyed by name), at 100, 10,000 and 1,000,000 entries.  Each
// own row prints its ratio to std::unordered_map (vs_unordered_map: own time
// over the standard map's), measured in the same run in alternating batches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Common/Foundation/MyDictionary.h"
#include "bench/Support/TimeRatio.h"

namespace {

// Queries are walked cyclically through a power-of-two sized array.
constexpr std::size_t kQueryCount = 1 << 16;

// Present holds distinct keys in the order they were drawn, which is also the insertion order of
// the maps. The two query lists must each hold exactly kQueryCount entries, because the look-up
// loops wrap their index at that length.
struct KeySet {
    std::vector<int> Present;
    // Drawn from Present with repeats, so a key may be asked for more than once.
    std::vector<int> HitQueries;
    // Disjoint from Present, though a missing key may occur here twice.
    std::vector<int> MissQueries;
};

struct TextKeySet {
    std::vector<std::string> Present;
    std::vector<std::string> HitQueries;
    std::vector<std::string> MissQueries;
};

// Builds the set for a size on the first call and hands out the cached one afterwards. The
// returned reference stays valid when other sizes are added later, because std::map never moves
// its elements. The size must be above zero, since the hit queries are drawn modulo the number of
// present keys.
const KeySet& IntKeys(int size)
{
    static std::map<int, KeySet> cache;
    auto [it, made] = cache.try_emplace(size);
    if (!made)
        return it->second;
    KeySet& set = it->second;
    // Seeding with the size gives the same keys on each run.
    std::mt19937 random(static_cast<unsigned>(size));
    std::unordered_set<int> used;
    while (static_cast<int>(set.Present.size()) < size) {
        // Clearing the top bit of the 32-bit draw keeps the key non-negative as an int.
        const int key = static_cast<int>(random() & 0x7fffffff);
        // A repeated draw is dropped and the loop draws again, so Present ends with exactly size
        // distinct keys.
        if (used.insert(key).second)
            set.Present.push_back(key);
    }
    while (set.MissQueries.size() < kQueryCount) {
        const int key = static_cast<int>(random() & 0x7fffffff);
        if (!used.count(key))
            set.MissQueries.push_back(key);
    }
    // With 100 entries each key is queried about 655 times (65,536 / 100); with 1,000,000 entries
    // at most 65,536 of them are touched.
    for (std::size_t i = 0; i < kQueryCount; ++i)
        set.HitQueries.push_back(set.Present[random() % set.Present.size()]);
    return set;
}

// Joins one of four prefixes to a number below 100,000,000 without leading zeros: a prefix draw of
// 5 picks index 1 and a number draw of 100000042 leaves 42, giving "Npc/Monster_42".
std::string TextKey(std::mt19937& random)
{
    static const char* const kPrefixes[] = {"Skill_", "Npc/Monster_", "Effect/Hit/", "UI_Window_"};
    return std::string(kPrefixes[random() % 4]) + std::to_string(random() % 100000000u);
}

// The text counterpart of IntKeys, with the same caching, lasting references and need for a size
// above zero.
const TextKeySet& TextKeys(int size)
{
    static std::map<int, TextKeySet> cache;
    auto [it, made] = cache.try_emplace(size);
    if (!made)
        return it->second;
    TextKeySet& set = it->second;
    std::mt19937 random(static_cast<unsigned>(size) + 1);
    std::unordered_set<std::string> used;
    while (static_cast<int>(set.Present.size()) < size) {
        std::string key = TextKey(random);
        // The insert copies the key into used, so moving it into Present afterwards leaves the
        // duplicate check intact.
        if (used.insert(key).second)
            set.Present.push_back(std::move(key));
    }
    while (set.MissQueries.size() < kQueryCount) {
        std::string key = TextKey(random);
        if (!used.count(key))
            set.MissQueries.push_back(std::move(key));
    }
    for (std::size_t i = 0; i < kQueryCount; ++i)
        set.HitQueries.push_back(set.Present[random() % set.Present.size()]);
    return set;
}

// Fills a map with each key's index in the list as its value. Nothing is reserved beforehand, so
// the cost of growing counts in the insertion rows.
template <class Map, class Key>
Map Build(const std::vector<Key>& keys)
{
    Map map;
    int value = 0;
    for (const Key& key : keys) {
        // Chosen at compile time: a map that offers Add(key, value) is filled through it, others
        // through emplace.
        if constexpr (requires { map.Add(key, value); })
            map.Add(key, value);
        else
            map.emplace(key, value);
        ++value;
    }
    return map;
}

// Every query once, against each map.
template <class Key>
void QueryAllOwn(const MyDictionary<Key, int>& map, const std::vector<Key>& queries)
{
    for (const Key& key : queries) {
        int value = 0;
        const bool found = map.TryGetValue(key, value);
        // Keeps the compiler from dropping a look-up whose result is otherwise unused.
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(value);
    }
}
template <class Key>
void QueryAllStd(const std::unordered_map<Key, int>& map, const std::vector<Key>& queries)
{
    for (const Key& key : queries) {
        const auto it = map.find(key);
        const bool found = it != map.end();
        // A miss yields 0 without touching the iterator, as end() must not be dereferenced.
        int value = found ? it->second : 0;
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(value);
    }
}

// Times one look-up per iteration, then works out the ratio after the timed loop, so that building
// the reference map and the batches stay out of the row's own time.
template <class Key>
void LookUpOwn(benchmark::State& state, const std::vector<Key>& present, const std::vector<Key>& queries)
{
    const auto map = Build<MyDictionary<Key, int>>(present);
    std::size_t i = 0;
    for (auto _ : state) {
        int value = 0;
        // The mask wraps the index because kQueryCount is a power of two: step 65,536 reads query
        // 0 again.
        const bool found = map.TryGetValue(queries[i++ & (kQueryCount - 1)], value);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
    const auto reference = Build<std::unordered_map<Key, int>>(present);
    // One batch on either side is a full pass over the 65,536 queries, against maps filled from
    // the same keys.
    state.counters["vs_unordered_map"] =
        TimeRatio::Median([&] { QueryAllOwn(map, queries); }, [&] { QueryAllStd(reference, queries); });
}

template <class Key>
void LookUpStd(benchmark::State& state, const std::vector<Key>& present, const std::vector<Key>& queries)
{
    const auto map = Build<std::unordered_map<Key, int>>(present);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto it = map.find(queries[i++ & (kQueryCount - 1)]);
        const bool found = it != map.end();
        int value = found ? it->second : 0;
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}

// Destroying the map on return is part of the measured work, for both kinds of map.
template <class Map, class Key>
void BuildOnce(const std::vector<Key>& keys)
{
    Map map = Build<Map>(keys);
    benchmark::DoNotOptimize(map);
}

template <class Map, class Key>
void Insert(benchmark::State& state, const std::vector<Key>& keys)
{
    for (auto _ : state)
        BuildOnce<Map>(keys);
    // Counts inserted keys, not maps: 50 iterations over 100 keys report 5,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}

template <class Key>
void InsertOwn(benchmark::State& state, const std::vector<Key>& keys)
{
    Insert<MyDictionary<Key, int>>(state, keys);
    state.counters["vs_unordered_map"] = TimeRatio::Median([&] { BuildOnce<MyDictionary<Key, int>>(keys); },
                                                           [&] { BuildOnce<std::unordered_map<Key, int>>(keys); }, 5);
}

// A brief run measures the million-entry rows on 10,000 entries.
int Size(const benchmark::State& state) { return static_cast<int>(BenchSupport::BriefSize(state.range(0), 10000)); }

void BM_MyDictionary_IntHit(benchmark::State& state)
{
    // Whichever IntKeys call runs first makes the set and the other finds it cached. Both finish
    // before LookUpOwn starts, so making keys is never timed.
    LookUpOwn(state, IntKeys(Size(state)).Present, IntKeys(Size(state)).HitQueries);
}
void BM_UnorderedMap_IntHit(benchmark::State& state)
{
    LookUpStd(state, IntKeys(Size(state)).Present, IntKeys(Size(state)).HitQueries);
}
void BM_MyDictionary_IntMiss(benchmark::State& state)
{
    LookUpOwn(state, IntKeys(Size(state)).Present, IntKeys(Size(state)).MissQueries);
}
void BM_UnorderedMap_IntMiss(benchmark::State& state)
{
    LookUpStd(state, IntKeys(Size(state)).Present, IntKeys(Size(state)).MissQueries);
}
void BM_MyDictionary_IntInsert(benchmark::State& state) { InsertOwn(state, IntKeys(Size(state)).Present); }
void BM_UnorderedMap_IntInsert(benchmark::State& state)
{
    Insert<std::unordered_map<int, int>>(state, IntKeys(Size(state)).Present);
}

void BM_MyDictionary_TextHit(benchmark::State& state)
{
    LookUpOwn(state, TextKeys(Size(state)).Present, TextKeys(Size(state)).HitQueries);
}
void BM_UnorderedMap_TextHit(benchmark::State& state)
{
    LookUpStd(state, TextKeys(Size(state)).Present, TextKeys(Size(state)).HitQueries);
}
void BM_MyDictionary_TextMiss(benchmark::State& state)
{
    LookUpOwn(state, TextKeys(Size(state)).Present, TextKeys(Size(state)).MissQueries);
}
void BM_UnorderedMap_TextMiss(benchmark::State& state)
{
    LookUpStd(state, TextKeys(Size(state)).Present, TextKeys(Size(state)).MissQueries);
}
void BM_MyDictionary_TextInsert(benchmark::State& state) { InsertOwn(state, TextKeys(Size(state)).Present); }
void BM_UnorderedMap_TextInsert(benchmark::State& state)
{
    Insert<std::unordered_map<std::string, int>>(state, TextKeys(Size(state)).Present);
}

// Has no leading arrow because each use supplies it. Each Arg registers a separate run, whose
// value Size reads through state.range(0).
#define CLIENT_SIZES Arg(100)->Arg(10000)->Arg(1000000)
BENCHMARK(BM_MyDictionary_IntHit)->CLIENT_SIZES;
BENCHMARK(BM_UnorderedMap_IntHit)->CLIENT_SIZES;
BENCHMARK(BM_MyDictionary_IntMiss)->CLIENT_SIZES;
BENCHMARK(BM_UnorderedMap_IntMiss)->CLIENT_SIZES;
BENCHMARK(BM_MyDictionary_IntInsert)->CLIENT_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnorderedMap_IntInsert)->CLIENT_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MyDictionary_TextHit)->CLIENT_SIZES;
BENCHMARK(BM_UnorderedMap_TextHit)->CLIENT_SIZES;
BENCHMARK(BM_MyDictionary_TextMiss)->CLIENT_SIZES;
BENCHMARK(BM_UnorderedMap_TextMiss)->CLIENT_SIZES;
BENCHMARK(BM_MyDictionary_TextInsert)->CLIENT_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnorderedMap_TextInsert)->CLIENT_SIZES->Unit(benchmark::kMicrosecond);

}  // namespace
