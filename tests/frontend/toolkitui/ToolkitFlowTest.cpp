// Scripted flows through injected input: three toolkit dialogs published as
// "ge_show_dialog", routed by the hall's dialog router and answered by clicks, and an exclusion window opened by
// "show_ui" and closed by a click on its close button, which plays its
// close tweens and shows its group again after the wait.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "ToolkitFixture.h"
#include "frontend/hallui/DialogRouter.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

class ToolkitFlowTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The dialog stands at depth -1000 in front of the windows: the
        // camera stands behind it (an orthographic view, so the screen
        // points do not change).
        UICameraObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, -1500.0f});
        UICameraObject()->GetComponent<Engine::Camera>()->SetFarClipPlane(4000.0f);
    }
};

TEST_F(ToolkitFlowTest, ThreeDialogsPublishedAreAnsweredByClicksInOrder)
{
    UseRows("1\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    // Through the one router of "ge_show_dialog", as a publication goes.
    auto& channel = LogicSystem::EventChannelForGfx();
    ScopedReceipts router;
    DialogRouter::Instance().Subscribe(router);
    std::vector<std::string> answers;
    auto note = [&](const char* who) {
        return MyAction<std::int32_t>(
            [&answers, who](std::int32_t index) { answers.push_back(who + std::to_string(index)); });
    };
    channel.Publish(GfxTopics::GeShowDialog, "Leave the team?", "Leave", std::any(std::string("Stay")), std::any(),
                    note("team"), false);
    channel.Publish(GfxTopics::GeShowDialog, "Buy stamina?", "", std::any(std::string("Buy")), std::any(), note("buy"),
                    false);
    channel.Publish(GfxTopics::GeShowDialog, "Quit the stage?", "Quit", std::any(std::string("Back")),
                    std::any(std::string("Help")), note("quit"), false);
    RunFrames(1);
    EXPECT_EQ(Dialog::QueuedCount(), 3u);

    const std::string window = "UIRoot/Dialog(Clone)/Sprite/";
    auto message = [&] {
        Engine::GameObject* label = UiDriver::Find(window + "Label");
        return label ? label->GetComponent<Ui::UILabel>()->Text() : std::string("(gone)");
    };
    std::vector<std::string> seen;
    UiDriver driver;
    driver.Then([&] {
        seen.push_back(message());
        return std::string();
    });
    driver.Click(window + "Button1");
    driver.Then([&] {
        seen.push_back(message());
        return std::string();
    });
    driver.Click(window + "Button1");
    driver.Then([&] {
        seen.push_back(message());
        return std::string();
    });
    driver.Click(window + "Button2");
    driver.Frames(2);
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_EQ(seen, (std::vector<std::string>{"Leave the team?", "Buy stamina?", "Quit the stage?"}));
    EXPECT_EQ(answers, (std::vector<std::string>{"team1", "buy1", "quit2"}));
    EXPECT_FALSE(Windows().IsWindowVisible("Dialog"));
    EXPECT_EQ(UiDriver::Find("UIRoot/Dialog(Clone)"), nullptr);
}

TEST_F(ToolkitFlowTest, AnExclusionWindowClosedByItsButtonPlaysItsCloseTweensAndShowsItsGroupAgain)
{
    UseRows("1\tCloser\tUI/Fixture/ExclusionFixtureWindow\t\t\t\t\ttrue\t\ttrue\t0\t1\t3\n"
            "2\tB\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t1\t1\t3\n"
            "3\tE\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t1\t1\t5\n");
    Windows().LoadAllWindows(UISceneType::MainCityScene, UICameraObject()->GetComponent<Engine::Camera>());
    EXPECT_EQ(Windows().VisibleNames(), (std::vector<std::string>{"B", "E"}));
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ShowUi, "Closer");
    RunFrames(1);
    EXPECT_EQ(Windows().VisibleNames(), (std::vector<std::string>{"E", "Closer"}));

    Engine::GameObject* closer = Windows().GetWindowGoByName("Closer");
    ASSERT_NE(closer, nullptr);
    // Placed through the camera at the screen's centre, in the camera's own
    // plane; this camera stands back from the root, so the window is brought
    // to the root's plane.
    closer->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    Ui::TweenScale* closeTween = nullptr;
    for (Ui::TweenScale* tween : closer->GetComponents<Ui::TweenScale>())
        if (tween->TweenGroup() == 9)
            closeTween = tween;
    ASSERT_NE(closeTween, nullptr);
    // Its close button hides it by name, as a window's close widget does.
    closer->GetTransform().Find("Close")->GetGameObject().GetComponent<Ui::UIButton>()->onClick.Add(
        [] { UIManager::Instance().HideWindowByName("Closer"); });

    std::vector<std::string> during;
    UiDriver driver;
    driver.Click("UIRoot/ExclusionFixtureWindow(Clone)/Close");
    driver.Then([&] {
        if (!closeTween->Enabled() && closeTween->TweenFactor() <= 0.0f)
            return std::string("the close tween did not start");
        during = Windows().VisibleNames();
        return std::string();
    });
    driver.Wait(0.4);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(during, (std::vector<std::string>{"E", "Closer"})) << "up while its close tweens play";
    EXPECT_FLOAT_EQ(closeTween->TweenFactor(), 1.0f);
    EXPECT_EQ(Windows().VisibleNames(), (std::vector<std::string>{"E", "B"}));
    EXPECT_FALSE(closer->ActiveSelf());
    EXPECT_TRUE(Windows().ExclusionStack().empty());
}

}
}
