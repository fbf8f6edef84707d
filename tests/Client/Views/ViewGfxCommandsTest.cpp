#include <gtest/gtest.h>

#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "GfxLogicBridge/GfxSystem.h"

namespace {

int Waiting() { return GfxSystem::Instance().GfxInvoker().CurActionNum(); }

// Without an installed recorder the views' commands are posted to the bridge's
// queue of graphic actions, one action each, for its main-thread step.
TEST(ViewGfxCommandsTest, TheDefaultCommandsArePostedToTheBridgeOneActionEach)
{
    GfxSystem::Instance().GfxInvoker().HandleActions(1 << 20);
    ViewGfxCommands& commands = ViewGfxCommands::Current();
    const int before = Waiting();
    commands.SetShader(900001, "QOR/NormalMonster");
    commands.CrossFadeAnimation(900001, "Stand", 0.3f);
    commands.MoveChildToNode(900001, "Sword", "HandR");
    commands.StopGfxImpact(900001, 5);
    EntityManager::Instance().CreateNpcBornEffectView(0, 0, 0, "Effect/Born", 1);
    EXPECT_EQ(Waiting() - before, 5);
    // Run on the main-thread side, against ids that name no scene object, they do nothing.
    GfxSystem::Instance().GfxInvoker().HandleActions(1 << 20);
    EXPECT_EQ(Waiting(), 0);
}

}  // namespace
