#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"

namespace {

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

}
