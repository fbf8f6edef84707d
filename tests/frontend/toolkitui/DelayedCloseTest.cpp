// Hiding a delay-close window: its close tweens play and the manager hides
// it after the close wait; without the tween component it hides at once; a
// second hide during the tweens schedules a second hide that finds it
// hidden.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/TweenScale.h"
#include "ToolkitFixture.h"
#include "frontend/hallui/OpenAndCloseUi.h"

namespace FrontendTests {
namespace {

// Hides windows through the window manager and advances frames to find out when each one really
// goes. SetUp fills the window table, the tests load windows by the names in its rows, and
// CloseTween reaches the tween that has to run during the wait. A frame stands for 0.016 s, so the
// frame counts place the checks before and after the end of the wait.
class DelayedCloseTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // Tabs separate the columns, so a lost tab shifts the flags behind it. PlainCloser shares
        // a true with Closer that B lacks, but uses B's plain template.
        UseRows("1\tCloser\tUI/Fixture/ExclusionFixtureWindow\t\t\t\t\ttrue\t\ttrue\t0\t\t3\n"
                "2\tB\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t\t3\n"
                "3\tPlainCloser\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\ttrue\t0\t\t3\n");
    }

    // Looks at the window object itself and returns its first tween of group 9, or null if there
    // is none.
    Ui::TweenScale* CloseTween(Engine::GameObject& window)
    {
        for (Ui::TweenScale* tween : window.GetComponents<Ui::TweenScale>())
            if (tween->TweenGroup() == 9)
                return tween;
        return nullptr;
    }
};

TEST_F(DelayedCloseTest, TheCloseTweensPlayAndTheWindowHidesAfterTheWait)
{
    Windows().LoadWindowByName("B", nullptr);
    Engine::GameObject* window = Windows().LoadDeactiveWindow("Closer", nullptr);
    ASSERT_NE(window, nullptr);
    Windows().ShowWindowByName("Closer");
    RunFrames(1);
    EXPECT_FALSE(Windows().IsWindowVisible("B"));

    Windows().HideWindowByName("Closer");
    Ui::TweenScale* close = CloseTween(*window);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->Enabled()) << "the close tween plays";
    EXPECT_TRUE(Windows().IsWindowVisible("Closer")) << "visible until the wait is over";
    RunFrames(10);  // 0.16 s
    EXPECT_TRUE(Windows().IsWindowVisible("Closer"));
    // A second hide during the tweens plays them again and schedules a second hide.
    Windows().HideWindowByName("Closer");
    RunFrames(20);  // 0.48 s in all
    EXPECT_FALSE(Windows().IsWindowVisible("Closer"));
    EXPECT_TRUE(Windows().IsWindowVisible("B")) << "its group is shown again";
    // The second hide was asked for 0.16 s after the first, which was over by 0.48 s, so running
    // on to 0.80 s covers the second one too.
    RunFrames(20);
    EXPECT_FALSE(Windows().IsWindowVisible("Closer"));
    EXPECT_EQ(Windows().VisibleNames(), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(Windows().ExclusionStack().empty());
}

TEST_F(DelayedCloseTest, WithoutCloseTweensTheWindowHidesAtOnce)
{
    Windows().LoadWindowByName("PlainCloser", nullptr);
    Windows().HideWindowByName("PlainCloser");
    // No frame runs after the hide, so the window must have gone inside the call.
    EXPECT_FALSE(Windows().IsWindowVisible("PlainCloser"));
}

TEST_F(DelayedCloseTest, EnablingTheComponentAgainCancelsThePendingHide)
{
    Engine::GameObject* window = Windows().LoadWindowByName("Closer", nullptr);
    ASSERT_NE(window, nullptr);
    RunFrames(1);
    auto* tweens = window->GetComponent<OpenAndCloseUi>();
    ASSERT_NE(tweens, nullptr);
    EXPECT_EQ(tweens->OpenTweenCount(), 1u);
    EXPECT_EQ(tweens->CloseTweenCount(), 1u);
    EXPECT_EQ(tweens->RevertTweenCount(), 0u) << "a tween of group 3 is in no list";
    Windows().HideWindowByName("Closer");
    EXPECT_TRUE(tweens->IsHidePending());
    tweens->SetEnabled(false);
    tweens->SetEnabled(true);
    EXPECT_FALSE(tweens->IsHidePending());
    // 40 frames are 0.64 s, longer than the 0.48 s by which the first test finds the window
    // hidden, so a hide that was still pending would show.
    RunFrames(40);
    EXPECT_TRUE(Windows().IsWindowVisible("Closer"));
}

}
}
