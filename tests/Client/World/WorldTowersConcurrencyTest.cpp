// The power towers' state is the logic thread's while the main thread makes
// and puts away their objects from the actions the world queues (under TSan
// a write of that state from the main thread fails the run).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "GfxLogicBridge/GfxSystem.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

class WorldTowersConcurrencyTest : public WorldFixture { };

TEST_F(WorldTowersConcurrencyTest, TheTowerCountIsTheLogicThreadsWhileTheMainThreadRunsTheTowersActions)
{
    AddTowerLogic("1 2 3 4 5 6");
    constexpr int kScenes = 200;
    std::atomic<bool> done{false};
    std::vector<int> counts;
    // The logic thread leaves a scene with towers and enters the next, again and again.
    std::thread logic([&] {
        for (int i = 0; i < kScenes; ++i) {
            World().Mechas().ClearAllTowers();
            World().Mechas().CreateTowers();
            counts.push_back(World().Mechas().TowerCount());
        }
        done.store(true, std::memory_order_release);
    });
    while (!done.load(std::memory_order_acquire))
        GfxSystem::Tick();
    logic.join();
    GfxSystem::Tick();
    EXPECT_EQ(counts, std::vector<int>(kScenes, 3));
    EXPECT_EQ(World().Mechas().TowerCount(), 3);
}

}  // namespace
