#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "Common/Foundation/ClientConcurrentQueue.h"

namespace {

struct Item {
    std::int32_t Producer = -1;
    std::int32_t Sequence = -1;
    // Owned memory, so that a block freed too early or a value read while it
    // is moved shows up under the sanitizers.
    std::shared_ptr<std::int64_t> Payload;
};

struct StressCase {
    int producers;
    int consumers;
    int itemsPerProducer;
};

// Several producers and consumers at once: every item is taken exactly once,
// and each consumer sees each producer's items in the order they were made.
// With one consumer that is the producer's exact order.
template <ClientQueueTakers Takers>
void StressKeepsPerProducerOrder(const StressCase& c)
{
    {
        SCOPED_TRACE(testing::Message() << c.producers << " producers, " << c.consumers << " consumers");
        ClientConcurrentQueue<Item, Takers> queue;
        const int total = c.producers * c.itemsPerProducer;
        std::vector<std::atomic<int>> taken(static_cast<std::size_t>(total));
        std::atomic<int> takenCount{0};
        std::atomic<int> orderErrors{0};
        std::atomic<int> payloadErrors{0};
        std::atomic<bool> go{false};
        std::atomic<int> producersDone{0};
        std::atomic<int> countErrors{0};

        std::vector<std::thread> threads;
        for (int p = 0; p < c.producers; ++p) {
            threads.emplace_back([&, p] {
                while (!go.load())
                    std::this_thread::yield();
                for (int s = 0; s < c.itemsPerProducer; ++s)
                    queue.Enqueue(Item{p, s, std::make_shared<std::int64_t>(std::int64_t(p) * 1000000 + s)});
                producersDone.fetch_add(1);
            });
        }
        // The count is a momentary value, but never below zero or above what was posted.
        threads.emplace_back([&] {
            while (!go.load())
                std::this_thread::yield();
            while (producersDone.load() < c.producers || takenCount.load() < total) {
                const std::int32_t count = queue.Count();
                if (count < 0 || count > total)
                    countErrors.fetch_add(1);
                std::this_thread::yield();
            }
        });
        for (int k = 0; k < c.consumers; ++k) {
            threads.emplace_back([&] {
                std::vector<int> last(std::size_t(c.producers), -1);
                while (!go.load())
                    std::this_thread::yield();
                while (takenCount.load() < total) {
                    Item item;
                    if (!queue.TryDequeue(item)) {
                        std::this_thread::yield();
                        continue;
                    }
                    if (!item.Payload || *item.Payload != std::int64_t(item.Producer) * 1000000 + item.Sequence)
                        payloadErrors.fetch_add(1);
                    if (item.Sequence <= last[std::size_t(item.Producer)])
                        orderErrors.fetch_add(1);
                    last[std::size_t(item.Producer)] = item.Sequence;
                    taken[std::size_t(item.Producer * c.itemsPerProducer + item.Sequence)].fetch_add(1);
                    takenCount.fetch_add(1);
                }
            });
        }
        go.store(true);
        for (auto& t : threads)
            t.join();

        EXPECT_EQ(orderErrors.load(), 0);
        EXPECT_EQ(payloadErrors.load(), 0);
        EXPECT_EQ(countErrors.load(), 0);
        int wrong = 0;
        for (auto& n : taken)
            wrong += n.load() == 1 ? 0 : 1;
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(queue.Count(), 0);
        Item rest;
        EXPECT_FALSE(queue.TryDequeue(rest));
    }
}

TEST(ClientConcurrentQueueConcurrency, MultiProducerStressKeepsPerProducerOrder)
{
    for (const StressCase& c : {StressCase{4, 1, 20000}, StressCase{4, 3, 20000}, StressCase{1, 4, 40000}})
        StressKeepsPerProducerOrder<ClientQueueTakers::Any>(c);
    // A queue with one taker takes without a read-modify-write and without protecting its head.
    StressKeepsPerProducerOrder<ClientQueueTakers::One>({4, 1, 20000});
}

// Posts that follow one another across threads (each poster waits for the
// one before) are taken in exactly that order while a consumer takes at the
// same time: the order is one queue's, not one per poster.
template <ClientQueueTakers Takers>
void PostsInTurnAreTakenInTurn()
{
    constexpr int kProducers = 4;
    constexpr int kItems = 8000;
    ClientConcurrentQueue<int, Takers> queue;
    std::atomic<int> turn{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (;;) {
                const int item = turn.load(std::memory_order_acquire);
                if (item >= kItems)
                    return;
                if (item % kProducers != p) {
                    std::this_thread::yield();
                    continue;
                }
                queue.Enqueue(item);
                turn.store(item + 1, std::memory_order_release);
            }
        });
    }
    std::vector<int> taken;
    while (int(taken.size()) < kItems) {
        int item = -1;
        if (queue.TryDequeue(item))
            taken.push_back(item);
        else
            std::this_thread::yield();
    }
    for (auto& t : producers)
        t.join();
    int outOfOrder = 0;
    for (int i = 0; i < kItems; ++i)
        outOfOrder += taken[std::size_t(i)] == i ? 0 : 1;
    EXPECT_EQ(outOfOrder, 0);
}

TEST(ClientConcurrentQueueConcurrency, PostsInTurnAcrossThreadsAreTakenInThatOrder)
{
    {
        SCOPED_TRACE("any takers");
        PostsInTurnAreTakenInTurn<ClientQueueTakers::Any>();
    }
    {
        SCOPED_TRACE("one taker");
        PostsInTurnAreTakenInTurn<ClientQueueTakers::One>();
    }
}

// Holds the poster whose item it gates in the middle of its post (the first
// move of the item, which the queue makes into its slot) until released.
struct Gate {
    std::atomic<bool> m_Reached{false};
    std::atomic<bool> m_Released{false};
};

struct GatedItem {
    int m_Value = 0;
    Gate* m_Gate = nullptr;

    GatedItem() = default;
    GatedItem(int value, Gate* gate)
        : m_Value(value)
        , m_Gate(gate)
    { }
    GatedItem(GatedItem&& other) noexcept
        : m_Value(other.m_Value)
    {
        if (Gate* gate = std::exchange(other.m_Gate, nullptr)) {
            gate->m_Reached.store(true, std::memory_order_release);
            while (!gate->m_Released.load(std::memory_order_acquire))
                std::this_thread::yield();
        }
    }
    GatedItem& operator=(GatedItem&& other) noexcept
    {
        m_Value = other.m_Value;
        m_Gate = std::exchange(other.m_Gate, nullptr);
        return *this;
    }
    GatedItem(const GatedItem&) = delete;
    GatedItem& operator=(const GatedItem&) = delete;
    ~GatedItem() = default;
};

// A poster held between taking its position and filling it: while nothing
// was posted after it the queue is empty for now and says so at once; a post
// made after it is taken without waiting for it; its own item comes later,
// once, and nothing is lost.
template <ClientQueueTakers Takers>
void PosterHeldInItsPost()
{
    ClientConcurrentQueue<GatedItem, Takers> queue;
    Gate gate;
    std::thread held([&] { queue.Enqueue(GatedItem(1, &gate)); });
    while (!gate.m_Reached.load(std::memory_order_acquire))
        std::this_thread::yield();
    GatedItem item;
    EXPECT_FALSE(queue.TryDequeue(item));
    queue.Enqueue(GatedItem(2, nullptr));
    ASSERT_TRUE(queue.TryDequeue(item));
    EXPECT_EQ(item.m_Value, 2);
    gate.m_Released.store(true, std::memory_order_release);
    held.join();
    ASSERT_TRUE(queue.TryDequeue(item));
    EXPECT_EQ(item.m_Value, 1);
    EXPECT_FALSE(queue.TryDequeue(item));
}

TEST(ClientConcurrentQueueConcurrency, ATakerNeverWaitsForAPosterHeldInItsPost)
{
    {
        SCOPED_TRACE("any takers");
        PosterHeldInItsPost<ClientQueueTakers::Any>();
    }
    {
        SCOPED_TRACE("one taker");
        PosterHeldInItsPost<ClientQueueTakers::One>();
    }
}

// Two posters held in their posts one after the other, and a post made after
// both: that post has finished, so the queue is not empty and the very next
// take returns it; the held items come later, once each, when they are let
// go.  Also where the second held position is a block's last, whose later
// post is in the next block.
template <ClientQueueTakers Takers>
void TwoPostersHeldInTheirPosts(int takenBefore)
{
    ClientConcurrentQueue<GatedItem, Takers> queue;
    GatedItem item;
    for (int i = 0; i < takenBefore; ++i)
        queue.Enqueue(GatedItem(100 + i, nullptr));
    for (int i = 0; i < takenBefore; ++i)
        ASSERT_TRUE(queue.TryDequeue(item));
    Gate first;
    Gate second;
    std::thread heldFirst([&] { queue.Enqueue(GatedItem(1, &first)); });
    while (!first.m_Reached.load(std::memory_order_acquire))
        std::this_thread::yield();
    std::thread heldSecond([&] { queue.Enqueue(GatedItem(2, &second)); });
    while (!second.m_Reached.load(std::memory_order_acquire))
        std::this_thread::yield();
    queue.Enqueue(GatedItem(3, nullptr));
    const bool taken = queue.TryDequeue(item);
    EXPECT_TRUE(taken);
    EXPECT_EQ(item.m_Value, taken ? 3 : 0);
    first.m_Released.store(true, std::memory_order_release);
    second.m_Released.store(true, std::memory_order_release);
    heldFirst.join();
    heldSecond.join();
    std::vector<int> rest;
    while (queue.TryDequeue(item))
        rest.push_back(item.m_Value);
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, taken ? (std::vector<int>{1, 2}) : (std::vector<int>{1, 2, 3}));
}

TEST(ClientConcurrentQueueConcurrency, ATakerGetsPastTwoPostersHeldInTheirPosts)
{
    for (const int takenBefore : {0, 254}) {
        SCOPED_TRACE(takenBefore);
        {
            SCOPED_TRACE("any takers");
            TwoPostersHeldInTheirPosts<ClientQueueTakers::Any>(takenBefore);
        }
        {
            SCOPED_TRACE("one taker");
            TwoPostersHeldInTheirPosts<ClientQueueTakers::One>(takenBefore);
        }
    }
}

// Producers alone fill the queue far past its first block, so that several
// of them find a block full at once and race to link the next; then every
// item is there once, in each producer's order.
TEST(ClientConcurrentQueueConcurrency, ProducersRacingToGrowLoseNothing)
{
    constexpr int kProducers = 6;
    constexpr int kPerProducer = 30000;
    ClientConcurrentQueue<std::int64_t> queue;
    std::atomic<bool> go{false};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            while (!go.load())
                std::this_thread::yield();
            for (int s = 0; s < kPerProducer; ++s)
                queue.Enqueue(std::int64_t(p) * kPerProducer + s);
        });
    }
    go.store(true);
    for (auto& t : producers)
        t.join();
    EXPECT_EQ(queue.Count(), kProducers * kPerProducer);
    std::vector<int> next(kProducers, 0);
    int wrong = 0;
    std::int64_t item = -1;
    while (queue.TryDequeue(item)) {
        const auto p = std::size_t(item / kPerProducer);
        if (p >= next.size() || item % kPerProducer != next[p])
            ++wrong;
        else
            ++next[p];
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(next, std::vector<int>(kProducers, kPerProducer));
    EXPECT_EQ(queue.Count(), 0);
}

// Producers and consumers that alternate quickly on a nearly empty queue
// race on the sentinel the most: the consumer's read of a node that another
// consumer is taking is the case reclamation has to get right.
TEST(ClientConcurrentQueueConcurrency, NearlyEmptyQueueUnderContention)
{
    ClientConcurrentQueue<std::shared_ptr<int>> queue;
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    std::atomic<int> lost{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                queue.Enqueue(std::make_shared<int>(t));
                std::shared_ptr<int> item;
                // What this thread put in guarantees an item for it to take.
                if (!queue.TryDequeue(item) || !item)
                    lost.fetch_add(1);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(lost.load(), 0);
    EXPECT_EQ(queue.Count(), 0);
}

}
