#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/ClientConcurrentObjectPool.h"

namespace {

// The idle count of the processor's one pool, read from its report line.
int IdleRecords(ClientConcurrentActionProcessor& processor)
{
    std::vector<std::string> lines;
    processor.DebugPoolCount(MyAction<std::string>([&lines](std::string line) { lines.push_back(std::move(line)); }));
    if (lines.size() != 1)
        return -1;
    const std::string& line = lines[0];
    const auto end = line.rfind(" objects");
    const auto start = line.rfind(' ', end - 1) + 1;
    return std::stoi(line.substr(start, end - start));
}

// Posters and the owner at once, the owner also trimming and reporting the
// pools as the loops do: every call runs once, in each poster's order, and
// records travel back and forth between the threads without loss.
TEST(ClientConcurrentActionProcessorConcurrency, PostersAndOwnerAtOnce)
{
    ClientAsyncActionProcessor processor;
    constexpr int kPosters = 4;
    constexpr int kPerPoster = 5000;
    std::vector<std::vector<int>> seen(kPosters);  // owner thread only
    auto record = std::make_shared<const MyAction<int, int>>(
        [&seen](int poster, int sequence) { seen[std::size_t(poster)].push_back(sequence); });
    std::atomic<int> postersDone{0};
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&, p] {
            for (int s = 0; s < kPerPoster; ++s) {
                if (s % 3 == 0)
                    processor.QueueAction(MyAction<>([&seen, p, s] { seen[std::size_t(p)].push_back(s); }));
                else
                    processor.QueueActionWithDelegation(record, MakeArgs(p, s));
            }
            postersDone.fetch_add(1);
        });
    }
    int cycles = 0;
    std::vector<std::string> report;
    while (postersDone.load() < kPosters || processor.CurActionNum() > 0) {
        processor.HandleActions(100);
        if (++cycles % 50 == 0) {
            processor.DebugPoolCount(
                MyAction<std::string>([&report](std::string line) { report.push_back(std::move(line)); }));
            processor.ClearPool(64);
        }
        std::this_thread::yield();
    }
    for (auto& t : posters)
        t.join();
    processor.HandleActions(1 << 30);
    for (int p = 0; p < kPosters; ++p) {
        ASSERT_EQ(seen[std::size_t(p)].size(), std::size_t(kPerPoster)) << "poster " << p;
        for (int s = 0; s < kPerPoster; ++s)
            ASSERT_EQ(seen[std::size_t(p)][std::size_t(s)], s) << "poster " << p;
    }
    EXPECT_EQ(processor.CurActionNum(), 0);
}

// A call never runs more than its budget, also while posters keep posting
// of both kinds; what is left runs in later calls, none lost.
TEST(ClientConcurrentActionProcessorConcurrency, BudgetHoldsWhilePostersPost)
{
    ClientAsyncActionProcessor processor;
    constexpr int kPosters = 3;
    constexpr int kPerPoster = 4000;
    constexpr int kBudget = 7;
    int ran = 0;  // owner thread only
    auto count = std::make_shared<const MyAction<int>>([&ran](int) { ++ran; });
    std::atomic<int> postersDone{0};
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&, p] {
            for (int s = 0; s < kPerPoster; ++s) {
                if ((s + p) % 2 == 0)
                    processor.QueueAction(MyAction<>([&ran] { ++ran; }));
                else
                    processor.QueueActionWithDelegation(count, MakeArgs(s));
            }
            postersDone.fetch_add(1);
        });
    }
    int overBudget = 0;
    while (ran < kPosters * kPerPoster) {
        const int before = ran;
        processor.HandleActions(kBudget);
        if (ran - before > kBudget)
            ++overBudget;
        if (ran == before)
            std::this_thread::yield();
    }
    for (auto& t : posters)
        t.join();
    EXPECT_EQ(overBudget, 0);
    EXPECT_EQ(ran, kPosters * kPerPoster);
    EXPECT_EQ(processor.CurActionNum(), 0);
}

// Rounds in which every poster posts a burst and waits until the owner has
// run it: records go back to the pool and are taken again, so the pool
// holds the most records that were ever out at once, and no more than the
// posters can have out (it does not creep up round by round).  How many are
// out at once depends on how well the owner keeps up; the posters watch it:
// a post counted, whose call has not yet been counted, still holds its record.
TEST(ClientConcurrentActionProcessorConcurrency, PoolStaysWithinTheRecordsOutAtOnce)
{
    ClientAsyncActionProcessor processor;
    constexpr int kPosters = 4;
    constexpr int kBurst = 200;
    constexpr int kRounds = 30;
    std::atomic<int> ran{0};
    auto count = std::make_shared<const MyAction<int>>([&ran](int) { ran.fetch_add(1); });
    std::atomic<int> round{0};
    std::atomic<int> posted{0};
    std::atomic<int> posts{0};
    std::atomic<int> mostOut{0};
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&] {
            for (int r = 0; r < kRounds; ++r) {
                while (round.load() < r)
                    std::this_thread::yield();
                for (int s = 0; s < kBurst; ++s) {
                    processor.QueueActionWithDelegation(count, MakeArgs(s));
                    const int counted = posts.fetch_add(1) + 1;
                    const int out = counted - ran.load();
                    int most = mostOut.load();
                    while (out > most && !mostOut.compare_exchange_weak(most, out)) { }
                }
                posted.fetch_add(1);
            }
        });
    }
    int largest = 0;
    for (int r = 0; r < kRounds; ++r) {
        while (ran.load() < (r + 1) * kPosters * kBurst)
            processor.HandleActions(64);
        while (posted.load() < (r + 1) * kPosters)
            std::this_thread::yield();
        const int idle = IdleRecords(processor);
        largest = std::max(largest, idle);
        round.store(r + 1);
    }
    for (auto& t : posters)
        t.join();
    // A poster that finds the pool empty just while the owner hands a record
    // back makes one more; that is all the slack there is.
    EXPECT_GE(largest, mostOut.load());
    EXPECT_GE(largest, 1);
    EXPECT_LE(largest, kPosters * kBurst + kPosters);
    EXPECT_EQ(IdleRecords(processor), largest);
}

struct Lent : IClientConcurrentPoolAllocatedObject<Lent>, std::enable_shared_from_this<Lent> {
    void InitPool(std::weak_ptr<ClientConcurrentObjectPool<Lent>>) override { }
    std::shared_ptr<Lent> Downcast() override { return shared_from_this(); }
    std::atomic<bool> m_Out{false};
};

// Any thread allocates and recycles at once: an object is never handed to
// two holders at the same time, and every object made ends up idle.
TEST(ClientConcurrentActionProcessorConcurrency, PoolNeverLendsAnObjectTwice)
{
    auto pool = std::make_shared<ClientConcurrentObjectPool<Lent>>();
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::atomic<int> doubleLends{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::shared_ptr<Lent>> held;
            for (int i = 0; i < kRounds; ++i) {
                auto object = pool->Alloc();
                if (object->m_Out.exchange(true))
                    doubleLends.fetch_add(1);
                held.push_back(std::move(object));
                if (held.size() > std::size_t(1 + (i + t) % 5)) {
                    for (auto& h : held) {
                        h->m_Out.store(false);
                        pool->Recycle(h);
                    }
                    held.clear();
                }
            }
            for (auto& h : held) {
                h->m_Out.store(false);
                pool->Recycle(h);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(doubleLends.load(), 0);
    // Each thread holds at most six at a time; an Alloc that meets a Recycle
    // still under way may make one more, which then stays idle.
    EXPECT_LE(pool->Count(), kThreads * 6 * 2);
    EXPECT_GE(pool->Count(), 1);
}

// Threads allocate and recycle while one of them keeps emptying the pool:
// no object is lent twice, and once every thread is done the blocks hold
// exactly the idle objects, and none once the pool is emptied.
TEST(ClientConcurrentActionProcessorConcurrency, PoolBlocksHoldExactlyTheObjectsAlive)
{
    auto pool = std::make_shared<ClientConcurrentObjectPool<Lent>>();
    constexpr int kThreads = 4;
    constexpr int kRounds = 3000;
    std::atomic<int> doubleLends{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::shared_ptr<Lent>> held;
            for (int i = 0; i < kRounds; ++i) {
                const int burst = 1 + (i * 7 + t) % 40;
                for (int k = 0; k < burst; ++k) {
                    auto object = pool->Alloc();
                    if (object->m_Out.exchange(true))
                        doubleLends.fetch_add(1);
                    held.push_back(std::move(object));
                }
                for (auto& h : held) {
                    h->m_Out.store(false);
                    pool->Recycle(std::move(h));
                }
                held.clear();
                if (t == 0 && i % 50 == 0)
                    pool->Clear();
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(doubleLends.load(), 0);
    EXPECT_EQ(pool->LiveCount(), std::size_t(pool->Count()));
    pool->Clear();
    EXPECT_EQ(pool->LiveCount(), 0u);
    EXPECT_EQ(pool->BlockCount(), 0u);
}

// Each thread takes from its own part of the pool first; one whose part is
// empty takes what other threads gave back before it makes new objects.
TEST(ClientConcurrentActionProcessorConcurrency, PoolLendsWhatOtherThreadsGaveBack)
{
    auto pool = std::make_shared<ClientConcurrentObjectPool<Lent>>();
    std::vector<std::shared_ptr<Lent>> first;
    std::thread([&] {
        for (int i = 0; i < 40; ++i)
            first.push_back(pool->Alloc());
        for (auto& object : first)
            pool->Recycle(object);
    }).join();
    EXPECT_EQ(pool->Count(), 40);
    std::vector<std::shared_ptr<Lent>> second;
    std::thread([&] {
        for (int i = 0; i < 40; ++i)
            second.push_back(pool->Alloc());
    }).join();
    EXPECT_EQ(pool->Count(), 0);
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, second);
}

}
