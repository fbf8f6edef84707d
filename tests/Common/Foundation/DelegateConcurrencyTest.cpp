#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Common/Foundation/Delegate.h"

namespace {

// Calling changes nothing a caller sees, so several threads may call one
// delegate at once, whether it keeps its one callable in place or holds a
// list; every call reaches every callable.
TEST(DelegateConcurrency, ThreadsCallOneDelegateAtOnce)
{
    for (const int callables : {1, 3}) {
        SCOPED_TRACE(callables);
        std::atomic<int> calls{0};
        MyAction<int> event;
        for (int i = 0; i < callables; ++i)
            event += MyAction<int>([&calls](int n) { calls.fetch_add(n, std::memory_order_relaxed); });
        const MyAction<int>& shared = event;
        constexpr int kThreads = 4;
        constexpr int kCalls = 5000;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&shared] {
                for (int i = 0; i < kCalls; ++i)
                    shared(1);
            });
        }
        for (std::thread& t : threads)
            t.join();
        EXPECT_EQ(calls.load(), kThreads * kCalls * callables);
        EXPECT_EQ(event.Count(), std::size_t(callables));
    }
}

}  // namespace
