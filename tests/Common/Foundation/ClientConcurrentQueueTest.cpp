#include <gtest/gtest.h>

#include <memory>
#include <string>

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
