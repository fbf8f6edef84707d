#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Common/Foundation/WordFilter.h"

namespace {

// The filter is meant for one thread at a time; used from several anyway it
// must give each caller a correct answer and never corrupt its state.
TEST(WordFilterConcurrency, ChecksStayCorrectWhileOtherThreadsCheckAndReload)
{
    WordFilter filter;
    filter.LoadFromText("bad\nworse");
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> checkers;
    for (int i = 0; i < 4; ++i) {
        checkers.emplace_back([&, i] {
            const std::string dirty = "xx b-a-d " + std::to_string(i);
            const std::string clean = "good name " + std::to_string(i);
            while (!stop.load()) {
                if (!filter.Check(dirty))
                    wrong.fetch_add(1);
                if (filter.Check(clean))
                    wrong.fetch_add(1);
            }
        });
    }
    for (int i = 0; i < 300; ++i)
        filter.LoadFromText(i % 2 == 0 ? "bad" : "worse\nbad\nevil");
    stop.store(true);
    for (std::thread& t : checkers)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

}
