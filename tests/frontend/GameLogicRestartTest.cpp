// The restart towards login: the hall's routing and the toolkit root both
// ask on "ge_return_login"; the root object runs one restart a frame.

#include <gtest/gtest.h>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/GameLogic.h"
#include "hallui/HallFixture.h"

namespace FrontendTests {
namespace {

class GameLogicRestartTest : public HallFixture { };

TEST_F(GameLogicRestartTest, EveryAskOfAFrameMakesOneRestart)
{
    GameLogic& root = GameLogic::CreateRoot();
    // Only the restart is under test, not the start of the logic.
    root.SetEnabled(false);
    auto restarts = [this] { return Recorder().Of(LogicTopics::GeChangeScene).size(); };

    // The hall's routing, the toolkit root (by name, as it asks) and a
    // second publication, all in one frame.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeReturnLogin);
    EXPECT_TRUE(root.GetGameObject().SendMessage("RestartLocgic"));
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeReturnLogin);
    EXPECT_EQ(restarts(), 1u);

    RunFrames(1);
    root.RestartLocgic();
    root.RestartLocgic();
    EXPECT_EQ(restarts(), 2u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeScene).back()->Arg<std::int32_t>(0), 0);
}

TEST_F(GameLogicRestartTest, AReturnToLoginWithoutTheRootObjectIsAnErrorLine)
{
    ClearLog();
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeReturnLogin);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeChangeScene).empty());
    EXPECT_EQ(LogLinesWith("no root object GfxGameRoot").size(), 1u);
}

}
}
