#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Common/Foundation/ClientConcurrentQueue.h"
#include "Common/Foundation/ClientHazardPointers.h"
#include "Common/Foundation/Delegate.h"

namespace {

TEST(ClientConcurrentQueue, TakesItemsInEnqueueOrderAndCounts)
{
    ClientConcurrentQueue<int> queue;
    EXPECT_EQ(queue.Count(), 0);
    for (int i = 1; i <= 5; ++i)
        queue.Enqueue(i);
    EXPECT_EQ(queue.Count(), 5);
    for (int i = 1; i <= 5; ++i) {
        int item = 0;
        ASSERT_TRUE(queue.TryDequeue(item));
        EXPECT_EQ(item, i);
        EXPECT_EQ(queue.Count(), 5 - i);
    }
}

TEST(ClientConcurrentQueue, EmptyQueueGivesFalseAndTheEmptyValue)
{
    ClientConcurrentQueue<std::string> queue;
    std::string item = "stale";
    EXPECT_FALSE(queue.TryDequeue(item));
    EXPECT_EQ(item, "");
    queue.Enqueue("a");
    ASSERT_TRUE(queue.TryDequeue(item));
    item = "stale";
    EXPECT_FALSE(queue.TryDequeue(item));
    EXPECT_EQ(item, "");
}

TEST(ClientConcurrentQueue, ClearEmptiesAndTheNextItemIsTheNextTaken)
{
    ClientConcurrentQueue<int> queue;
    for (int i = 0; i < 10; ++i)
        queue.Enqueue(i);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    int item = -1;
    EXPECT_FALSE(queue.TryDequeue(item));
    queue.Enqueue(42);
    ASSERT_TRUE(queue.TryDequeue(item));
    EXPECT_EQ(item, 42);
}

// An item whose end posts another item into its queue, while posts are left.
struct Refill;
using RefillQueue = ClientConcurrentQueue<std::unique_ptr<Refill>>;
struct Refill {
    RefillQueue& m_Queue;
    int& m_PostsLeft;
    Refill(RefillQueue& queue, int& postsLeft)
        : m_Queue(queue)
        , m_PostsLeft(postsLeft)
    { }
    ~Refill()
    {
        if (m_PostsLeft > 0) {
            --m_PostsLeft;
            m_Queue.Enqueue(std::make_unique<Refill>(m_Queue, m_PostsLeft));
        }
    }
};

// A clear takes what the queue held when it began and returns, though every
// item it takes posts another as it goes: a clear that chased those posts
// would not return while they kept coming.
TEST(ClientConcurrentQueue, ClearTakesWhatItFoundThoughTheTakenItemsPostMore)
{
    int postsLeft = 1000;
    {
        RefillQueue queue;
        for (int i = 0; i < 3; ++i)
            queue.Enqueue(std::make_unique<Refill>(queue, postsLeft));
        queue.Clear();
        EXPECT_EQ(postsLeft, 997);
        EXPECT_EQ(queue.Count(), 3);
        postsLeft = 0;  // the queue's end frees the rest without posting
    }
}

// A taken item is moved out and its node no longer holds it: the queue must
// not keep objects (and what they own) alive after they are taken.
TEST(ClientConcurrentQueue, TakenValuesAreReleasedByTheQueue)
{
    ClientConcurrentQueue<std::shared_ptr<int>> queue;
    auto value = std::make_shared<int>(7);
    std::weak_ptr<int> watch = value;
    queue.Enqueue(std::move(value));
    std::shared_ptr<int> taken;
    ASSERT_TRUE(queue.TryDequeue(taken));
    EXPECT_EQ(*taken, 7);
    taken.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(ClientConcurrentQueue, DestroyingAQueueFreesItsItems)
{
    auto value = std::make_shared<int>(1);
    std::weak_ptr<int> watch = value;
    {
        ClientConcurrentQueue<std::shared_ptr<int>> queue;
        queue.Enqueue(std::move(value));
        queue.Enqueue(nullptr);
    }
    EXPECT_TRUE(watch.expired());
}

// Against a plain deque, one operation at a time: growing block after block
// while the oldest items still wait in the first, running dry at a block's
// end and going on in the next must all keep the order and the count.
TEST(ClientConcurrentQueue, MatchesADequeAcrossBlocks)
{
    struct Case {
        const char* name;
        int enqueuePercent;
        int operations;
    };
    const Case cases[] = {
        {"mostly posting: grows block after block", 90, 20000},
        {"balanced: passes many block ends", 50, 200000},
        {"mostly taking: often empty", 30, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientConcurrentQueue<std::int64_t> queue;
        std::deque<std::int64_t> model;
        std::mt19937 random(12345);
        std::int64_t next = 0;
        int mismatches = 0;
        for (int op = 0; op < c.operations && mismatches < 5; ++op) {
            if (int(random() % 100) < c.enqueuePercent) {
                queue.Enqueue(next);
                model.push_back(next++);
            } else {
                std::int64_t item = -1;
                const bool took = queue.TryDequeue(item);
                const bool expected = !model.empty();
                if (took != expected || (took && item != model.front()) || (!took && item != 0)) {
                    ADD_FAILURE() << "operation " << op << ": took " << took << " item " << item;
                    ++mismatches;
                }
                if (expected)
                    model.pop_front();
            }
            if (queue.Count() != std::int32_t(model.size())) {
                ADD_FAILURE() << "operation " << op << ": count " << queue.Count() << ", expected " << model.size();
                ++mismatches;
            }
        }
        std::int64_t item = -1;
        while (!model.empty()) {
            ASSERT_TRUE(queue.TryDequeue(item));
            ASSERT_EQ(item, model.front());
            model.pop_front();
        }
        EXPECT_FALSE(queue.TryDequeue(item));
        EXPECT_EQ(queue.Count(), 0);
    }
}

// The only taker may look at the oldest item without taking it: null when
// nothing is published, the same item until it is taken, then the next one,
// across a block's end too.
TEST(ClientConcurrentQueue, OnlyTakerPeeksAtTheOldestItem)
{
    ClientConcurrentQueue<int, ClientQueueTakers::One> queue;
    EXPECT_EQ(queue.PeekOldest(), nullptr);
    for (int i = 0; i < 600; ++i)
        queue.Enqueue(i);
    int item = -1;
    int seen = 0;
    for (int i = 0; i < 600; ++i) {
        const int* oldest = queue.PeekOldest();
        // At a block's end the next item is in the next block, which is not peeked at.
        if (oldest) {
            ++seen;
            EXPECT_EQ(*oldest, i);
            EXPECT_EQ(queue.PeekOldest(), oldest);
        }
        ASSERT_TRUE(queue.TryDequeue(item));
        EXPECT_EQ(item, i);
    }
    EXPECT_GE(seen, 590);
    EXPECT_EQ(queue.PeekOldest(), nullptr);
    EXPECT_FALSE(queue.TryDequeue(item));
}

// Items left in several blocks, some taken first, all go with the queue.
TEST(ClientConcurrentQueue, DestroyingAQueueFreesItemsInEveryBlock)
{
    std::vector<std::weak_ptr<int>> watches;
    {
        ClientConcurrentQueue<std::shared_ptr<int>> queue;
        for (int i = 0; i < 1000; ++i) {
            auto value = std::make_shared<int>(i);
            watches.push_back(value);
            queue.Enqueue(std::move(value));
        }
        std::shared_ptr<int> taken;
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(queue.TryDequeue(taken));
        EXPECT_EQ(*taken, 39);
        taken.reset();
        EXPECT_EQ(queue.Count(), 960);
    }
    int alive = 0;
    for (auto& watch : watches)
        alive += watch.expired() ? 0 : 1;
    EXPECT_EQ(alive, 0);
}

TEST(ClientConcurrentQueue, HoldsDelegates)
{
    ClientConcurrentQueue<MyAction<>> queue;
    int calls = 0;
    queue.Enqueue(MyAction<>([&calls] { ++calls; }));
    queue.Enqueue(MyAction<>());
    MyAction<> action;
    ASSERT_TRUE(queue.TryDequeue(action));
    action();
    ASSERT_TRUE(queue.TryDequeue(action));
    EXPECT_TRUE(action.IsEmpty());
    EXPECT_EQ(calls, 1);
}

TEST(ClientHazardPointers, RetiredNodesAreFreedOnceUnprotected)
{
    static int s_Freed = 0;
    s_Freed = 0;
    int a = 0;
    int b = 0;
    {
        ClientHazardPointers::Guard guard;
        guard.Set(0, &a);
        guard.Retire(&a, [](void*) { ++s_Freed; });
        guard.Retire(&b, [](void*) { ++s_Freed; });
        ClientHazardPointers::Reclaim();
        // b is free to go; a is still published by this guard.
        EXPECT_EQ(s_Freed, 1);
    }
    ClientHazardPointers::Reclaim();
    EXPECT_EQ(s_Freed, 2);
}

}
