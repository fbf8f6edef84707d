/*
 * Runs two writer threads and three reader threads against one lock, 20000 rounds each, and checks
 * what they leave behind. The two long fields are not atomic and rely on the lock alone, while the
 * tallies are atomic because readers update them during the same shared hold. The totals are read
 * only after all threads are joined.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Common/Foundation/ClientSimpleRwLock.h"

namespace {

// Writers hold the lock alone, readers together: a pair of plain fields that
// writers change together is never seen torn by a reader, and no write is lost.
TEST(ClientSimpleRwLockConcurrency, WritersExcludeEveryoneReadersShare)
{
    ClientSimpleRwLock lock;
    long first = 0;
    long second = 0;
    std::atomic<int> readersInside{0};
    std::atomic<int> maxReadersInside{0};
    std::atomic<int> torn{0};
    constexpr int kWriters = 2;
    constexpr int kReaders = 3;
    constexpr int kRounds = 20000;
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                ClientWriteLockScope scope(lock);
                ++first;
                ++second;
            }
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                ClientReadLockScope scope(lock);
                const int inside = readersInside.fetch_add(1) + 1;
                int seen = maxReadersInside.load();
                // A failed exchange reloads seen, so the loop ends once the recorded maximum is at
                // least inside.
                while (inside > seen && !maxReadersInside.compare_exchange_weak(seen, inside)) { }
                if (first != second)
                    torn.fetch_add(1);
                readersInside.fetch_sub(1);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(first, long(kWriters) * kRounds);
    EXPECT_EQ(second, long(kWriters) * kRounds);
    // Only an upper bound, since the scheduler may never let two readers overlap.
    EXPECT_LE(maxReadersInside.load(), kReaders);
}

}
