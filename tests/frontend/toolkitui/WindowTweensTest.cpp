// Window tweens: the shared open and close sets of "TopTempUI" copied onto
// a window, the clip tween of a panel, and a tween replayed at an interval.
#include <gtest/gtest.h>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenColor.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIPanelScaleTween.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/LoadTweens.h"
#include "frontend/toolkitui/TweenController.h"

namespace FrontendTests {
namespace {

class WindowTweensTest : public ToolkitFixture {
protected:
    // A window object with LoadTweens of the type, made after the source.
    Engine::GameObject* WindowWith(LoadType type)
    {
        Engine::GameObject* window = Engine::CreateGameObject("Window");
        // The object stays inactive until loadType is set, so the type is already in place when
        // the window is activated. Setting it after the activation would be too late for the
        // tests, which read the result straight after this call.
        window->SetActive(false);
        window->AddComponent<LoadTweens>()->loadType = type;
        window->SetActive(true);
        return window;
    }
};

// The source window has to be loaded before WindowWith is called, since the copies are looked for
// right after the activation with no frame run in between. It is loaded hidden and serves only as
// the place to copy from.
TEST_F(WindowTweensTest, TheSharedSetsAreCopiedWithTheirStateAndAMissingSetCopiesNothing)
{
    UseRows("1\tTopTempUI\tUI/Fixture/TopTempUIPartial\t\t\t\t\t\t\t\t0\t\t\n");
    ASSERT_NE(Windows().LoadDeactiveWindow("TopTempUI", nullptr), nullptr);

    Engine::GameObject* big = WindowWith(LoadType::PanelBig);
    EXPECT_EQ(big->GetComponent<LoadTweens>()->CopiedCount(), 0) << "the source lacks PanelBig";
    EXPECT_EQ(big->GetComponent<Ui::UITweener>(), nullptr);

    Engine::GameObject* small = WindowWith(LoadType::PanelSmall);
    // The two are the scale and the alpha tween, each checked below.
    EXPECT_EQ(small->GetComponent<LoadTweens>()->CopiedCount(), 2) << "the colour tween is not copied";
    auto* scale = small->GetComponent<Ui::TweenScale>();
    auto* alpha = small->GetComponent<Ui::TweenAlpha>();
    ASSERT_TRUE(scale && alpha);
    EXPECT_EQ(small->GetComponent<Ui::TweenColor>(), nullptr);
    // One source tween is disabled and the other enabled, so the pair shows that a copy takes over
    // the state and is neither always started nor always stopped.
    EXPECT_FALSE(scale->Enabled()) << "a disabled source is copied disabled";
    EXPECT_EQ(scale->From(), Engine::Vector3(0.8f, 0.8f, 1.0f));
    EXPECT_EQ(scale->TweenGroup(), 8);
    EXPECT_FLOAT_EQ(scale->Duration(), 0.2f);
    EXPECT_TRUE(scale->UpdateTable()) << "a scale tween keeps its table flag";
    EXPECT_TRUE(alpha->Enabled());
    EXPECT_EQ(alpha->Style(), Ui::TweenStyle::Loop);
    EXPECT_FLOAT_EQ(alpha->To(), 1.0f);
}

TEST_F(WindowTweensTest, WithoutTopTempUINothingIsCopied)
{
    // With no rows there is no "TopTempUI" to copy from. That counts as a normal case: the window
    // stays without tweens and no error is logged.
    UseRows("");
    Engine::GameObject* window = WindowWith(LoadType::PanelSmall);
    EXPECT_EQ(window->GetComponent<Ui::UITweener>(), nullptr);
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(WindowTweensTest, TheClipTweenMixesTheRegionsAndADurationOfZeroEndsAtOnce)
{
    Engine::GameObject* panelObject = Engine::CreateGameObject("Panel");
    panelObject->AddComponent<Ui::UIPanel>();
    auto* tween = panelObject->AddComponent<Ui::UIPanelScaleTween>();
    tween->SetFrom(Engine::Vector4(0, 0, 100, 100));
    tween->SetTo(Engine::Vector4(0, 0, 200, 300));
    tween->Sample(0.25f, false);
    // Each component is mixed on its own: 100 + 0.25 * (200 - 100) = 125 and 100 + 0.25 * (300 -
    // 100) = 150. Sample is called directly, so no frame has to run.
    EXPECT_EQ(tween->CurrentValue(), Engine::Vector4(0, 0, 125, 150));

    Ui::UIPanelScaleTween* begun = Ui::UIPanelScaleTween::Begin(*panelObject, 0.0f, Engine::Vector4(1, 2, 30, 40));
    // No frame has run since Begin, so a duration of zero must set the end value and switch the
    // tween off inside the call itself.
    EXPECT_EQ(begun->CurrentValue(), Engine::Vector4(1, 2, 30, 40));
    EXPECT_FALSE(begun->Enabled());
}

TEST_F(WindowTweensTest, AReplayIntervalOfZeroRestartsEveryFrame)
{
    Engine::GameObject* mark = Engine::CreateGameObject("Mark");
    mark->SetActive(false);
    auto* alpha = mark->AddComponent<Ui::TweenAlpha>();
    alpha->SetFrom(0.0f);
    alpha->SetTo(1.0f);
    alpha->SetDuration(1.0f);
    mark->AddComponent<TweenController>()->interval = 0.0f;
    mark->SetActive(true);
    // The tween lasts one second, so without a restart its factor would climb from frame to frame.
    // Staying under 0.02 in all five frames shows that it starts again each time.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1);
        EXPECT_LT(alpha->TweenFactor(), 0.02f) << "frame " << frame;
    }
    // The interval is changed on the running controller, without activating the object again, and
    // the tween must now get past the point where the restarts held it.
    mark->GetComponent<TweenController>()->interval = 0.5f;
    RunFrames(10);
    EXPECT_GT(alpha->TweenFactor(), 0.1f);
}

}
}
