// The open and close tweens of a window: sorted by group once, the open
// tweens played when enabled, the close ones by the close; a tween of
// another group plays on neither.
#include <gtest/gtest.h>

#include "../Support/WindowFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenScale.h"
#include "frontend/hallui/OpenAndCloseUi.h"

namespace FrontendTests {
namespace {

class OpenAndCloseUiTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        RegisterOpenAndCloseUi();
    }
};

TEST_F(OpenAndCloseUiTest, OpeningAndClosingPlayTheirOwnGroupsOnly)
{
    Engine::GameObject* window = LoadTemplate("UI/Fixture/ExclusionFixtureWindow");
    ASSERT_NE(window, nullptr);
    RunFrames(1);
    Ui::TweenScale* open = nullptr;
    Ui::TweenScale* close = nullptr;
    for (Ui::TweenScale* tween : window->GetComponents<Ui::TweenScale>())
        (tween->TweenGroup() == 8 ? open : close) = tween;
    auto* other = window->GetComponent<Ui::TweenAlpha>();
    ASSERT_TRUE(open && close && other);
    EXPECT_TRUE(open->Enabled()) << "the open tween plays when the component is enabled";
    EXPECT_FALSE(close->Enabled());
    EXPECT_FALSE(other->Enabled());
    RunFrames(20);
    auto* tweens = window->GetComponent<OpenAndCloseUi>();
    tweens->PlayClose();
    EXPECT_TRUE(close->Enabled());
    EXPECT_FALSE(other->Enabled()) << "group 3 is neither open nor close";
    EXPECT_FALSE(tweens->IsHidePending()) << "PlayClose alone schedules no hide";
}

}
}
