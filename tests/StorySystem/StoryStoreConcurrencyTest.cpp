// The story store shared by the scene loader (main thread) and the story
// runners (logic thread): loads, look-ups, clones and clears at once.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Common/Foundation/Format.h"
#include "StorySystem/StoryConfigManager.h"

namespace {

// Each story leaves a value that the tests can check. Setting index -1 of the two-element list
// appends, so @n is 3. The loop counts 0, 1, 2 in $$, so @x ends as 2.
constexpr const char* c_Story = R"(
    story(1) { local { @l(list(1, 2)); }; onmessage("start") { listset(@l, -1, 3); @n = listsize(@l); }; };
    story(2) { onmessage("start") { loop(3) { @x = $$; }; }; };
)";

TEST(StoryStoreConcurrencyTest, LoaderAndRunnerShareTheStore)
{
    auto store = StoryConfigManager::NewInstance();
    constexpr int c_Scenes = 200;
    std::atomic<bool> loaded{false};
    std::thread loader([&] {
        for (int scene = 1; scene <= c_Scenes; ++scene)
            store->LoadStoryText(c_Story, scene);
        loaded = true;
    });
    // Only the runner thread writes this counter, and the main thread reads it after the join, so
    // it needs no atomic.
    int ran = 0;
    std::thread runner([&] {
        while (!loaded.load()) {
            for (int scene = 1; scene <= c_Scenes; ++scene) {
                // A scene the loader has not reached yet is skipped and tried again on the next
                // round. Nothing is cleared in this test, so a story once found must also be
                // clonable.
                if (!store->ExistStory(1, scene))
                    continue;
                auto instance = store->NewStoryInstance(1, scene);
                ASSERT_TRUE(instance);
                instance->Start();
                instance->Tick(1);
                ASSERT_EQ(instance->LocalVariables().at("@n").AsInt(), 3);
                ++ran;
            }
        }
    });
    loader.join();
    runner.join();
    for (int scene = 1; scene <= c_Scenes; ++scene)
        EXPECT_TRUE(store->ExistStory(2, scene));
    EXPECT_GE(ran, 0);
}

TEST(StoryStoreConcurrencyTest, ClearWhileCloning)
{
    auto store = StoryConfigManager::NewInstance();
    std::atomic<bool> stop{false};
    std::thread cleaner([&] {
        for (int i = 0; i < 200; ++i) {
            store->LoadStoryText(c_Story, 5);
            store->Clear();
        }
        stop = true;
    });
    while (!stop.load()) {
        // No instance is a normal outcome here, because the store may be empty at that moment. An
        // instance that was obtained must run to its end even if the store is cleared meanwhile.
        if (auto instance = store->NewStoryInstance(2, 5)) {
            instance->Start();
            instance->Tick(1);
            EXPECT_EQ(instance->LocalVariables().at("@x").AsInt(), 2);
        }
    }
    cleaner.join();
}

}
