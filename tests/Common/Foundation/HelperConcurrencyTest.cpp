/*
 * Four threads each record the address of their random generator and sixteen numbers drawn through
 * it. After the join, the main thread compares the threads pair by pair and expects both to
 * differ.
 */
#include <gtest/gtest.h>

#include <barrier>
#include <thread>
#include <vector>

#include "Common/Foundation/Helper.h"

namespace {

TEST(HelperRandomConcurrency, EachThreadHasItsOwnGeneratorAndSequence)
{
    constexpr int c_Threads = 4;
    // Both vectors get their full size before the threads start, so each thread writes only to its
    // own element and no lock is needed.
    std::vector<const Helper::Random*> generators(c_Threads);
    std::vector<std::vector<int>> sequences(c_Threads);
    // All threads make their generator at about the same moment, which is
    // when a clock-only seed would repeat.
    std::barrier start(c_Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < c_Threads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            generators[i] = &Helper::Random::Instance();
            for (int n = 0; n < 16; ++n)
                sequences[i].push_back(Helper::Random::Next(1000000));
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < c_Threads; ++i) {
        for (int j = i + 1; j < c_Threads; ++j) {
            EXPECT_NE(generators[i], generators[j]);
            EXPECT_NE(sequences[i], sequences[j]);
        }
    }
}

}
