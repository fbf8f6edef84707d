// A scene's map data arrives on the main thread, inside the scene loader,
// while the logic thread ticks the world that polls the scene every tick for
// whether its level is in.  What both threads touch is shared safely: under
// TSan an unguarded write from the main thread fails the run.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

class SceneDataConcurrencyTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        GfxSystem::SetLogicInvoker(&m_LogicQueue);
        for (int sceneId : {c_City, c_Stage}) {
            std::istringstream units("Id\tPos\n1\t1,0,1\n");
            m_Maps[sceneId] =
                SceneConfigProvider::Instance().LoadSceneConfig(sceneId, nullptr, &units, nullptr, nullptr);
        }
    }
    void TearDown() override
    {
        GfxSystem::SetLogicInvoker(nullptr);
        WorldFixture::TearDown();
    }

    ClientAsyncActionProcessor m_LogicQueue;
    std::map<int, const MapDataProvider*> m_Maps;
};

TEST_F(SceneDataConcurrencyTest, TheMapDataReachesTheSceneOnTheLogicThreadWhileItTicks)
{
    constexpr int kChanges = 40;
    const int scenes[2] = {c_City, c_Stage};
    std::atomic<int> requested{0};
    std::atomic<bool> failed{false};
    std::vector<int> entered;
    std::vector<const MapDataProvider*> mapData;

    // The logic thread changes scene, then ticks the world (which asks the
    // scene every tick whether its level is in) and runs what is posted to
    // it, until the scene is entered; and again.
    std::thread logic([&] {
        for (int i = 0; i < kChanges && !failed; ++i) {
            const int sceneId = scenes[i % 2];
            if (!World().Scenes().ChangeScene(sceneId, true)) {
                ADD_FAILURE() << "change " << i << " to scene " << sceneId << " was refused";
                failed = true;
                break;
            }
            requested.store(i + 1, std::memory_order_release);
            // Bounded by time, not by ticks: on a loaded machine the main
            // thread may wait long for its turn while this one ticks on.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            SceneResource* scene = World().Scenes().GetCurScene();
            while (scene->IsWaitRoomServerConnect()) {
                m_LogicQueue.HandleActions(16);
                AdvanceMs(40);
                World().Tick();
                scene = World().Scenes().GetCurScene();
                if (std::chrono::steady_clock::now() > giveUp) {
                    ADD_FAILURE() << "change " << i << " to scene " << sceneId << " was never entered";
                    failed = true;
                    break;
                }
                std::this_thread::yield();
            }
            entered.push_back(scene->ResId());
            mapData.push_back(scene->StaticData());
        }
        requested.store(kChanges + 1, std::memory_order_release);
    });

    // The main thread is the scene loader: it hands each requested scene its
    // map data as soon as the change is made, clears its handlers and posts
    // the level's completion, while the logic thread goes on ticking.
    for (int delivered = 0; delivered < kChanges && !failed;) {
        GfxSystem::Tick();
        const int seen = requested.load(std::memory_order_acquire);
        if (seen <= delivered) {
            std::this_thread::yield();
            continue;
        }
        if (seen > kChanges)
            break;
        SceneLoader::LoadEndedCallback(m_Maps[scenes[delivered % 2]]);
        SceneLoader::LoadEndedCallback = {};
        m_LogicQueue.QueueAction(MyAction<>([this] { World().Scenes().GetCurScene()->OnLoadFinish(); }));
        ++delivered;
    }
    logic.join();
    GfxSystem::Tick();

    ASSERT_FALSE(failed);
    std::vector<int> expected;
    std::vector<const MapDataProvider*> expectedData;
    for (int i = 0; i < kChanges; ++i) {
        expected.push_back(scenes[i % 2]);
        expectedData.push_back(m_Maps[scenes[i % 2]]);
    }
    // Each scene was entered with its own map data.
    EXPECT_EQ(entered, expected);
    EXPECT_EQ(mapData, expectedData);
}

}  // namespace
