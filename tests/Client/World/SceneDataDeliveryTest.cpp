// The map data the scene loader hands over on the main thread reaches the
// scene on the logic thread: it waits in the logic thread's queue, ahead of
// the level's completion, and a change made since drops it.
#include <gtest/gtest.h>

#include <sstream>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "WorldFixture.h"

using namespace WorldTests;

namespace {

class SceneDataDeliveryTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        GfxSystem::SetLogicInvoker(&m_LogicQueue);
    }
    void TearDown() override
    {
        GfxSystem::SetLogicInvoker(nullptr);
        WorldFixture::TearDown();
    }
    const MapDataProvider* Map(int sceneId)
    {
        std::istringstream units("Id\tPos\n1\t1,0,1\n");
        return SceneConfigProvider::Instance().LoadSceneConfig(sceneId, nullptr, &units, nullptr, nullptr);
    }

    ClientAsyncActionProcessor m_LogicQueue;
};

TEST_F(SceneDataDeliveryTest, TheMapDataWaitsForTheLogicThreadAheadOfTheLevelsCompletion)
{
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    SceneResource* scene = World().Scenes().GetCurScene();
    const MapDataProvider* map = Map(c_Stage);
    SceneLoader::LoadEndedCallback(map);
    SceneLoader::LoadEndedCallback = {};
    // Nothing of the logic side is touched on the loader's thread.
    EXPECT_EQ(scene->StaticData(), nullptr);
    m_LogicQueue.QueueAction(MyAction<>([scene] { scene->OnLoadFinish(); }));

    m_LogicQueue.HandleActions(16);
    EXPECT_EQ(scene->StaticData(), map);
    EXPECT_FALSE(scene->IsWaitSceneLoad());
    AdvanceMs(40);
    World().Tick();
    EXPECT_FALSE(scene->IsWaitRoomServerConnect());
}

TEST_F(SceneDataDeliveryTest, TheMapDataOfAnEarlierChangeIsDropped)
{
    ASSERT_TRUE(World().Scenes().ChangeScene(c_Stage, true));
    const MapDataProvider* map = Map(c_Stage);
    SceneLoader::LoadEndedCallback(map);
    SceneLoader::LoadEndedCallback = {};
    // The world is taken back to no scene, then sent to another one before
    // the stage's data is handled.
    World().Scenes().DropScene();
    ASSERT_TRUE(World().Scenes().ChangeScene(c_City, true));
    m_LogicQueue.HandleActions(16);
    EXPECT_EQ(World().Scenes().GetCurScene()->ResId(), c_City);
    EXPECT_EQ(World().Scenes().GetCurScene()->StaticData(), nullptr);
}

}  // namespace
