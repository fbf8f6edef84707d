/*
 * Raises story messages through the static entry of AbstractSceneLogic and reads what arrives in
 * FakeWorld's call list. Init subscribes the view, the scene flags decide whether a message is
 * passed on, and Release unsubscribes it.
 */
#include "Client/Views/SceneLogicViewManager.h"
#include "Client/Views/ViewTestSupport.h"
#include "SceneLogic/AbstractSceneLogic.h"

using namespace ViewTests;

namespace {

class SceneLogicViewManagerTest : public ViewFixture {
protected:
    void TearDown() override
    {
        // The event is static and outlives the fixture, so the view lets go of it before the base
        // removes the world.
        m_Manager.Release();
        ViewFixture::TearDown();
    }
    SceneLogicViewManager m_Manager;
};

TEST_F(SceneLogicViewManagerTest, AStoryMessageOfASceneLogicReachesTheStoriesOnceInACorpsSceneAndNeverInPvp)
{
    m_Manager.Init();
    m_Manager.Init();
    EXPECT_EQ(m_Manager.ViewCount(), 1);
    m_World.Pvp = true;
    AbstractSceneLogic::SceneLogicSendStoryMessage(nullptr, "area_enter", MakeArgs(3, "gate"));
    EXPECT_TRUE(m_World.Calls.empty());
    m_World.Pvp = false;
    m_World.Corps = true;
    AbstractSceneLogic::SceneLogicSendStoryMessage(nullptr, "area_enter", MakeArgs(3, "gate"));
    // The 2 is the number of arguments, not a value.
    EXPECT_EQ(m_World.Calls, (std::vector<std::string>{"Story area_enter 2"}));
}

TEST_F(SceneLogicViewManagerTest, AReleasedViewHearsNothingMore)
{
    m_Manager.Init();
    m_Manager.Release();
    EXPECT_TRUE(AbstractSceneLogic::OnSceneLogicSendStoryMessage.IsEmpty());
    m_World.Pve = true;
    AbstractSceneLogic::SceneLogicSendStoryMessage(nullptr, "timeout", {});
    EXPECT_TRUE(m_World.Calls.empty());
}

}  // namespace
