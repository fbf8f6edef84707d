/*
 * Drives a worker thread through its whole life: start hook, then cycles of one tick followed by
 * up to a hundred queued actions, then the quit hook. Tests set the hooks and queue actions, start
 * the thread, poll atomic counters until the worker has got far enough, and call Stop before they
 * read plain data the worker wrote. Failures in hooks and actions are observed through the
 * captured log, where the prefix tells which part of the loop caught them. The last tests replace
 * free running with explicit steps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/MyClientThread.h"
#include "Common/Support/LogCapture.h"

namespace {

using namespace std::chrono_literals;

// Waits, with a generous limit for slow sanitizer runs, until done() holds.
template <class Done>
bool WaitFor(Done done, std::chrono::milliseconds limit = 20s)
{
    // The steady clock keeps a change of the system time from shortening or stretching the limit.
    // The condition is tested before the clock, so it is tried at least once even with a zero
    // limit. False means the time ran out, which callers turn into a test failure with
    // ASSERT_TRUE.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// The exception's own text follows the colon directly and is ended by a newline, as in
// "exception:start failed\n". The first prefix marks an error that ended the loop or came from the
// quit hook, the second a tick that failed while the loop went on.
const char* const kLoopLine = "[Error]:ClientThread.Loop throw exception:";
const char* const kTickLine = "[Error]:ClientThread.Tick throw exception:";

TEST(MyClientThreadConcurrency, ActionsPostedBeforeStartRunHundredPerCycle)
{
    // The tick runs before the actions of its cycle, so the first batch already sees cycle 1. 250
    // actions at 100 per cycle give batches of 100, 100 and 50. An action that never ran would
    // leave its -1 in the map and fail the comparison.
    MyClientThread thread;
    std::atomic<int> cycle{0};
    std::atomic<int> ran{0};
    std::vector<int> cycleOfAction(250, -1);  // written by the worker, read after Stop
    thread.OnTickEvent = MyClientThreadEventDelegate([&cycle] { cycle.fetch_add(1); });
    for (int i = 0; i < 250; ++i) {
        thread.QueueAction(MyAction<>([&, i] {
            cycleOfAction[std::size_t(i)] = cycle.load();
            ran.fetch_add(1);
        }));
    }
    EXPECT_EQ(thread.CurActionNum(), 250);
    thread.Start();
    ASSERT_TRUE(WaitFor([&] { return ran.load() == 250; }));
    thread.Stop();
    std::map<int, int> perCycle;
    for (int c : cycleOfAction)
        ++perCycle[c];
    EXPECT_EQ(perCycle, (std::map<int, int>{{1, 100}, {2, 100}, {3, 50}}));
}

TEST(MyClientThreadConcurrency, ThreadWhoseStartHookThrowsNeverTicks)
{
    // An exception from the start hook leaves the loop altogether: no tick, no queued action and
    // no quit hook follows, and just one error line is written.
    LogCapture log;
    MyClientThread thread;
    std::atomic<int> ticks{0};
    std::atomic<int> quits{0};
    std::atomic<int> actions{0};
    thread.OnStartEvent = MyClientThreadEventDelegate([] { throw InvalidOperationException("start failed"); });
    thread.OnTickEvent = MyClientThreadEventDelegate([&ticks] { ticks.fetch_add(1); });
    thread.OnQuitEvent = MyClientThreadEventDelegate([&quits] { quits.fetch_add(1); });
    thread.QueueAction(MyAction<>([&actions] { actions.fetch_add(1); }));
    thread.Start();
    ASSERT_TRUE(WaitFor([&] { return log.CountContaining(kLoopLine) > 0; }));
    // Long enough for several cycles, had the loop gone on.
    std::this_thread::sleep_for(60ms);
    thread.Stop();
    EXPECT_EQ(ticks.load(), 0);
    EXPECT_EQ(quits.load(), 0);
    EXPECT_EQ(actions.load(), 0);
    auto errors = log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // What follows the newline is left open.
    EXPECT_EQ(errors[0].rfind(std::string(kLoopLine) + "start failed\n", 0), 0u) << errors[0];
}

// A tick that fails on every cycle logs one line per cycle and skips that
// cycle's actions; Stop still ends the thread, after the quit hook, and the
// actions still queued then are not run.
TEST(MyClientThreadConcurrency, TickThatAlwaysThrowsStillStops)
{
    LogCapture log;
    MyClientThread thread;
    std::atomic<int> ticks{0};
    std::atomic<int> actions{0};
    std::atomic<bool> quit{false};
    thread.OnTickEvent = MyClientThreadEventDelegate([&ticks] {
        ticks.fetch_add(1);
        throw InvalidOperationException("tick failed");
    });
    thread.OnQuitEvent = MyClientThreadEventDelegate([&quit] { quit.store(true); });
    for (int i = 0; i < 5; ++i)
        thread.QueueAction(MyAction<>([&actions] { actions.fetch_add(1); }));
    thread.Start();
    ASSERT_TRUE(WaitFor([&] { return ticks.load() >= 3; }));
    // The worker may fail a few more ticks between the wait and the end of Stop, so the counts
    // below are read only after Stop and are compared with each other, not with 3.
    thread.Stop();
    EXPECT_TRUE(quit.load());
    EXPECT_EQ(actions.load(), 0);
    EXPECT_EQ(thread.CurActionNum(), 5);
    EXPECT_EQ(log.CountContaining(std::string(kTickLine) + "tick failed\n"), std::size_t(ticks.load()));
    EXPECT_EQ(log.CountContaining(kLoopLine), 0u);
}

TEST(MyClientThreadConcurrency, QuitHookFailureIsLoggedOnce)
{
    // A quit hook that throws is logged with the loop's prefix, not the tick's, and Stop still
    // returns. The total of one line also shows that the ticks before it logged nothing.
    LogCapture log;
    MyClientThread thread;
    std::atomic<int> ticks{0};
    thread.OnTickEvent = MyClientThreadEventDelegate([&ticks] { ticks.fetch_add(1); });
    thread.OnQuitEvent = MyClientThreadEventDelegate([] { throw InvalidOperationException("quit failed"); });
    thread.Start();
    ASSERT_TRUE(WaitFor([&] { return ticks.load() > 0; }));
    thread.Stop();
    EXPECT_EQ(log.CountContaining(std::string(kLoopLine) + "quit failed\n"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A failing action is logged by the queue and does not count as a failed tick.
TEST(MyClientThreadConcurrency, FailingActionIsLoggedByTheQueueNotTheLoop)
{
    LogCapture log;
    MyClientThread thread;
    std::atomic<int> after{0};
    // The failing action is queued first, so the second one can run only if the queue carries on
    // after the failure.
    thread.QueueAction(MyAction<>([] { throw InvalidOperationException("action failed"); }));
    thread.QueueAction(MyAction<>([&after] { after.fetch_add(1); }));
    thread.Start();
    ASSERT_TRUE(WaitFor([&] { return after.load() == 1; }));
    thread.Stop();
    EXPECT_EQ(log.CountContaining("ClientConcurrentActionProcessor.HandleActions throw exception:action failed\n"), 1u);
    EXPECT_EQ(log.CountContaining(kTickLine), 0u);
}

// Counts the calls of each virtual hook, so a test can tell whether the virtual hook or an event
// set from outside was run.
class CountingThread : public MyClientThread {
public:
    // The worker calls the overrides and touches the counters below, so it has to end before this
    // part of the object is destroyed. Stopping in the base destructor would be too late.
    ~CountingThread() override { Stop(); }
    std::atomic<int> m_Starts{0};
    std::atomic<int> m_Ticks{0};
    std::atomic<int> m_Quits{0};

protected:
    void OnStart() override { m_Starts.fetch_add(1); }
    void OnTick() override { m_Ticks.fetch_add(1); }
    void OnQuit() override { m_Quits.fetch_add(1); }
};

TEST(MyClientThreadConcurrency, HooksSetFromOutsideReplaceTheVirtualOnes)
{
    {
        CountingThread thread;
        thread.Start();
        ASSERT_TRUE(WaitFor([&] { return thread.m_Ticks.load() >= 2; }));
        thread.Stop();
        EXPECT_EQ(thread.m_Starts.load(), 1);
        EXPECT_EQ(thread.m_Quits.load(), 1);
    }
    {
        // Each hook is replaced on its own: tick and quit go to the events, while start, which has
        // no event, still reaches the override.
        CountingThread thread;
        std::atomic<int> eventTicks{0};
        std::atomic<int> eventQuits{0};
        thread.OnTickEvent = MyClientThreadEventDelegate([&eventTicks] { eventTicks.fetch_add(1); });
        thread.OnQuitEvent = MyClientThreadEventDelegate([&eventQuits] { eventQuits.fetch_add(1); });
        thread.Start();
        ASSERT_TRUE(WaitFor([&] { return eventTicks.load() >= 2; }));
        thread.Stop();
        EXPECT_EQ(thread.m_Starts.load(), 1);  // no start event: the virtual one ran
        EXPECT_EQ(thread.m_Ticks.load(), 0);
        EXPECT_EQ(thread.m_Quits.load(), 0);
        EXPECT_EQ(eventQuits.load(), 1);
    }
}

// Other threads post while the worker runs: each poster's calls run in the
// order posted, all of them once, through either kind of post.
TEST(MyClientThreadConcurrency, CallsFromManyThreadsRunInEachPostersOrder)
{
    MyClientThread thread;
    constexpr int kPosters = 4;
    constexpr int kPerPoster = 500;
    // Sized before the worker starts, so the outer vector never reallocates while the worker
    // appends to the inner ones.
    std::vector<std::vector<int>> seen(kPosters);  // written by the worker only
    std::atomic<int> ran{0};
    auto record = std::make_shared<const MyAction<int, int>>([&](int poster, int sequence) {
        seen[std::size_t(poster)].push_back(sequence);
        ran.fetch_add(1);
    });
    thread.Start();
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        // The poster's number is captured by value because the loop variable changes while the
        // threads run.
        posters.emplace_back([&, p] {
            for (int s = 0; s < kPerPoster; ++s) {
                // Even numbers go through the shared delegate with boxed arguments, odd ones
                // through a closure. Both kinds must keep one common order: if they were queued
                // apart, 0, 2, 4 could run ahead of 1.
                if (s % 2 == 0)
                    thread.QueueActionWithDelegation(record, MakeArgs(p, s));
                else
                    thread.QueueAction(MyAction<>([&, p, s] { (*record)(p, s); }));
            }
        });
    }
    for (auto& t : posters)
        t.join();
    // 4 * 500 = 2000 calls. The posters are joined first, so nothing more is queued while this
    // waits.
    ASSERT_TRUE(WaitFor([&] { return ran.load() == kPosters * kPerPoster; }));
    thread.Stop();
    for (int p = 0; p < kPosters; ++p) {
        // The size is checked first, which also catches lost or repeated calls and keeps the index
        // below in range.
        ASSERT_EQ(seen[std::size_t(p)].size(), std::size_t(kPerPoster));
        for (int s = 0; s < kPerPoster; ++s)
            ASSERT_EQ(seen[std::size_t(p)][std::size_t(s)], s) << "poster " << p;
    }
}

TEST(MyClientThreadConcurrency, StopBeforeStartAndTwiceIsHarmless)
{
    // A Stop without a running thread returns at once and doesn't prevent a later Start.
    MyClientThread thread;
    thread.Stop();
    std::atomic<int> ticks{0};
    thread.OnTickEvent = MyClientThreadEventDelegate([&ticks] { ticks.fetch_add(1); });
    thread.Start();
    thread.Start();  // ignored while it runs
    ASSERT_TRUE(WaitFor([&] { return ticks.load() > 0; }));
    thread.Stop();
    thread.Stop();
}

TEST(MyClientThreadConcurrency, SteppedThreadRunsOneCycleAndItsActionsPerStep)
{
    MyClientThread thread;
    // Set before Start, so that the loop can't run a free cycle first.
    thread.SetStepped(true);
    std::atomic<int> ticks{0};
    std::atomic<int> actions{0};
    thread.OnTickEvent = MyAction<>([&] { ticks.fetch_add(1); });
    for (int i = 0; i < 150; ++i)
        thread.QueueAction(MyAction<>([&] { actions.fetch_add(1); }));
    thread.Start();
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(ticks.load(), 0) << "no cycle runs before a step";

    // Step returns only after the cycle and its actions are done, which is why the counters are
    // checked without waiting. 150 actions are split into 100 for the first step and 50 for the
    // second.
    thread.Step();
    EXPECT_EQ(ticks.load(), 1);
    EXPECT_EQ(actions.load(), 100);
    thread.Step();
    EXPECT_EQ(ticks.load(), 2);
    EXPECT_EQ(actions.load(), 150);

    thread.Stop();
    thread.Step();  // returns at once once the loop has ended
    EXPECT_EQ(ticks.load(), 2);
}

TEST(MyClientThreadConcurrency, StepLetsGoWhenTheLoopEndsUnderIt)
{
    // The loop may end before Step is called or while it waits, and Step has to return in both
    // cases. The test has no value to check: a Step that never returns is the failure.
    MyClientThread thread;
    thread.SetStepped(true);
    thread.OnStartEvent = MyAction<>([] { throw ClientException("no start"); });
    thread.Start();
    thread.Step();  // the loop ended in its start hook: this must not wait forever
    thread.Stop();
    SUCCEED();
}

}
