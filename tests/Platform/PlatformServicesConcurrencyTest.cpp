// The engine services that other threads may use while the main thread runs
// frames: the console, profiler sections (each thread its own nesting) and
// stored preferences.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Console;
using Engine::Preferences;
using Engine::Profiler;

class PlatformServicesConcurrencyTest : public EngineTest {
protected:
    void TearDown() override
    {
        // The test raises this limit to 100000, so it is set back here before later tests in the
        // same process run.
        Console::SetMaxKeptLines(10000);
        EngineTest::TearDown();
    }
};

class FrameLogger : public Engine::Component {
public:
    void OnUpdate() override { Console::Log("frame"); }
};

TEST_F(PlatformServicesConcurrencyTest, ServicesStayConsistentUnderConcurrentUse)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 300;
    constexpr int kFrames = 100;
    // The run logs 4 * 300 + 100 = 1300 lines. The limit must stay above that total, or the exact
    // line count at the end fails.
    Console::SetMaxKeptLines(100000);
    Engine::CreateGameObject("Logger")->AddComponent<FrameLogger>();
    Preferences::SetInt("shared", 0);

    // Workers spin on this flag until all threads exist, so their rounds overlap the frames
    // instead of finishing early.
    std::atomic<bool> go{false};
    std::atomic<int> framesSeen{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            // Each worker writes only its own key, which is why reading back exactly i is a valid
            // check while the others write too.
            std::string key = "worker" + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                Engine::ProfilerSection outer("Worker");
                {
                    Engine::ProfilerSection inner("Worker.Step");
                    Console::Log(key);
                }
                Preferences::SetInt(key, i);
                EXPECT_EQ(Preferences::GetInt(key), i);
                EXPECT_TRUE(Preferences::HasKey("shared"));
                framesSeen.store(std::max(framesSeen.load(), Engine::Time::FrameCountRelaxed()));
                // Runs in rounds 0, 50 and so on up to 250. The worker has already logged by then,
                // so at least one line exists.
                if (i % 50 == 0) {
                    EXPECT_GE(Console::Lines().size(), 1u);
                }
            }
            EXPECT_EQ(Profiler::OpenDepth(), 0);
        });
    }
    go.store(true);
    for (int frame = 0; frame < kFrames; ++frame)
        Engine::RunFrame(0.01f);
    // Joining comes before the totals are read, and before the locals captured by reference go
    // away.
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(Console::Lines().size(), static_cast<std::size_t>(kThreads * kRounds + kFrames));
    EXPECT_EQ(Console::ErrorCount(), 0u);
    EXPECT_EQ(Profiler::Find("Worker")->Count, static_cast<std::uint64_t>(kThreads * kRounds));
    // Worker is depth 1 and Worker.Step depth 2 on each thread. Nesting shared between threads
    // could push this above 2.
    EXPECT_EQ(Profiler::Find("Worker.Step")->MaxDepth, 2);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(Preferences::GetInt("worker" + std::to_string(t)), kRounds - 1);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("worker0"), kRounds - 1);
    EXPECT_LE(framesSeen.load(), kFrames);
}

}
}
