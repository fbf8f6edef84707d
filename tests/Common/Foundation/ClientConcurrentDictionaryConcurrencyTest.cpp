#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "Common/Foundation/ClientConcurrentDictionary.h"
#include "Common/Foundation/ClientHazardPointers.h"

namespace {

// One thread adds entries (growing the map past its first bucket array),
// another removes the odd ones once they are in, and a third enumerates over
// and over.  Every enumeration finishes, yields no entry twice, shows each
// value with its key, and sees every even entry that was in before it began.
TEST(ClientConcurrentDictionaryConcurrency, EnumeratingWhileAnotherThreadAdds)
{
    ClientConcurrentDictionary<int, std::shared_ptr<int>> map;
    constexpr int kEntries = 12000;
    std::atomic<int> added{0};
    std::atomic<bool> done{false};
    std::atomic<int> enumerations{0};
    std::atomic<int> duplicates{0};
    std::atomic<int> wrongValues{0};
    std::atomic<int> missing{0};

    std::thread adder([&] {
        for (int i = 0; i < kEntries; ++i) {
            map.TryAdd(i, std::make_shared<int>(i * 2));
            added.store(i + 1);
        }
    });
    std::thread remover([&] {
        for (int i = 1; i < kEntries; i += 2) {
            while (added.load() <= i)
                std::this_thread::yield();
            map.TryRemove(i);
        }
    });
    std::thread enumerator([&] {
        do {
            const int before = added.load();
            std::set<int> seen;
            for (const auto& [key, value] : map) {
                if (!seen.insert(key).second)
                    duplicates.fetch_add(1);
                if (!value || *value != key * 2)
                    wrongValues.fetch_add(1);
            }
            for (int k = 0; k < before; k += 2)
                missing.fetch_add(seen.count(k) ? 0 : 1);
            enumerations.fetch_add(1);
        } while (!done.load());
    });

    adder.join();
    remover.join();
    done.store(true);
    enumerator.join();

    EXPECT_GT(enumerations.load(), 0);
    EXPECT_EQ(duplicates.load(), 0);
    EXPECT_EQ(wrongValues.load(), 0);
    EXPECT_EQ(missing.load(), 0);
    EXPECT_EQ(map.Count(), kEntries / 2);
    EXPECT_EQ(map.Keys().size(), std::size_t(kEntries / 2));
}

// Threads that add, update, read and remove the same keys at once: the count
// stays equal to the entries present, and every read value is one that was written.
TEST(ClientConcurrentDictionaryConcurrency, MixedOperationsOnSharedKeys)
{
    ClientConcurrentDictionary<int, int> map;
    constexpr int kThreads = 4;
    constexpr int kKeys = 64;
    constexpr int kRounds = 20000;
    std::atomic<int> badReads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            unsigned state = 12345u + unsigned(t);
            for (int i = 0; i < kRounds; ++i) {
                state = state * 1103515245u + 12345u;
                const int key = int((state >> 16) % kKeys);
                switch ((state >> 8) % 4) {
                case 0:
                    map.TryAdd(key, key * 10);
                    break;
                case 1:
                    map.AddOrUpdate(key, key * 10, key * 10 + 1);
                    break;
                case 2:
                    map.TryRemove(key);
                    break;
                default: {
                    int value = 0;
                    if (map.TryGetValue(key, value) && value != key * 10 && value != key * 10 + 1)
                        badReads.fetch_add(1);
                }
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(badReads.load(), 0);
    EXPECT_EQ(map.Count(), int(map.Keys().size()));
}

// Many threads adding distinct keys at once make buckets split and the bucket
// array grow while others store into it.
TEST(ClientConcurrentDictionaryConcurrency, ConcurrentGrowthKeepsEveryEntry)
{
    ClientConcurrentDictionary<int, int> map;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 5000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                map.TryAdd(i * kThreads + t, t);
        });
    }
    for (auto& t : threads)
        t.join();
    ASSERT_EQ(map.Count(), kThreads * kPerThread);
    int wrong = 0;
    for (int k = 0; k < kThreads * kPerThread; ++k) {
        int value = -1;
        wrong += map.TryGetValue(k, value) && value == k % kThreads ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);

    threads.clear();
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                map.TryRemove(i * kThreads + t);
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_TRUE(map.begin() == map.end());
    ClientHazardPointers::Reclaim();
    EXPECT_EQ(ClientHazardPointers::PendingCount(), 0u);
}

}
