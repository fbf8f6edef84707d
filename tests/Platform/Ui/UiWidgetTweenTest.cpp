// The widget tweens: each writes its own target on a widget or panel, a
// bare object keeps the value on the tween, sizes show whole units, and a
// begin of zero duration shows the end at once.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenColor.h"
#include "Platform/Ui/TweenSize.h"
#include "Platform/Ui/UIPanelScaleTween.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector4;

// Runs the alpha, colour, width, height and clip region tweens in fixed frame steps and reads the
// values back from the widget, the panel or the tween itself. The first test puts four kinds
// through one table of make and read functions. The others cover alpha without a widget, sizes
// from awkward numbers, and the panel's base clip region. Time moves on through RunFrames, so the
// values expected midway are plain fractions of a one second run.
class UiWidgetTweenTest : public UiTest { };

TEST_F(UiWidgetTweenTest, EachKindWritesItsTargetAlongTheRun)
{
    struct Case {
        std::string Name;
        // Makes the tween on the object, from and to, over one second.
        std::function<void(GameObject&)> Make;
        std::function<float(GameObject&)> Read;
        float AtQuarter;
        float AtEnd;
    };
    // The run is linear: after a quarter, alpha is 1 - 0.25 = 0.75 and height 40 + 200 * 0.25 =
    // 90. Width reaches 100.75 and must show 101, where cutting off the fraction would give 100.
    const Case cases[] = {
        {"alpha of a widget",
         [](GameObject& o) {
             auto* t = o.AddComponent<Ui::TweenAlpha>();
             t->SetFrom(1.0f);
             t->SetTo(0.0f);
         },
         [](GameObject& o) { return o.GetComponent<Ui::UIWidget>()->Alpha(); }, 0.75f, 0.0f},
        {"colour of a widget",
         [](GameObject& o) {
             auto* t = o.AddComponent<Ui::TweenColor>();
             t->SetFrom(Color(0.0f, 0.0f, 0.0f, 1.0f));
             t->SetTo(Color(1.0f, 0.0f, 0.0f, 0.5f));
         },
         [](GameObject& o) {
             Color c = o.GetComponent<Ui::UIWidget>()->GetColor();
             // The weight of ten keeps an error in red from being hidden by an equal and opposite
             // one in alpha.
             return c.r + 10.0f * c.a;  // red and alpha together
         },
         0.25f + 10.0f * 0.875f, 1.0f + 5.0f},
        {"width of a widget, rounded",
         [](GameObject& o) {
             auto* t = o.AddComponent<Ui::TweenWidth>();
             t->SetFrom(100.0f);
             t->SetTo(103.0f);
         },
         [](GameObject& o) { return static_cast<float>(o.GetComponent<Ui::UIWidget>()->Width()); }, 101.0f, 103.0f},
        {"height of a widget",
         [](GameObject& o) {
             auto* t = o.AddComponent<Ui::TweenHeight>();
             t->SetFrom(40.0f);
             t->SetTo(240.0f);
         },
         [](GameObject& o) { return static_cast<float>(o.GetComponent<Ui::UIWidget>()->Height()); }, 90.0f, 240.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Ui::UISprite* sprite = MakeSprite("Target", *m_Root, 1, 0.0f, 0.0f, 100, 100, false);
        GameObject& object = sprite->GetGameObject();
        // No duration is set by the make functions, so the one second run is the tween's default.
        c.Make(object);
        RunFrames(1, 0.25f);
        EXPECT_NEAR(c.Read(object), c.AtQuarter, 1e-4f);
        // This brings the total to 1.25 seconds, past the end, so a value that overshot its target
        // would show here.
        RunFrames(4, 0.25f);
        EXPECT_NEAR(c.Read(object), c.AtEnd, 1e-4f);
        Engine::DestroyNow(&object);
    }
}

TEST_F(UiWidgetTweenTest, AlphaFallsBackToThePanelAndABareObjectKeepsTheValue)
{
    Ui::UIPanel* panel = MakePanel("Faded", 1);
    // Begin is given a duration and a target only; the start is the panel's present alpha, checked
    // below as 1.
    Ui::TweenAlpha* onPanel = Ui::TweenAlpha::Begin(panel->GetGameObject(), 1.0f, 0.0f);
    ASSERT_NE(onPanel, nullptr);
    EXPECT_FLOAT_EQ(onPanel->From(), 1.0f);
    RunFrames(1, 0.5f);
    EXPECT_NEAR(panel->Alpha(), 0.5f, 1e-4f);

    GameObject* bare = Engine::CreateGameObject("Bare");
    // With neither widget nor panel to read, the run starts from 1: half way to 0.2 is 0.6.
    Ui::TweenAlpha* detached = Ui::TweenAlpha::Begin(*bare, 1.0f, 0.2f);
    RunFrames(1, 0.5f);
    EXPECT_NEAR(detached->CurrentValue(), 0.6f, 1e-4f);
    RunFrames(2, 0.5f);
    EXPECT_NEAR(detached->CurrentValue(), 0.2f, 1e-4f);
    EXPECT_FALSE(detached->Enabled());
}

TEST_F(UiWidgetTweenTest, SizesStayWholeAndInRangeForAnyValue)
{
    Ui::UISprite* sprite = MakeSprite("Sized", *m_Root, 1, 0.0f, 0.0f, 100, 100, false);
    auto* width = sprite->GetGameObject().AddComponent<Ui::TweenWidth>();
    // Fractions round to the nearest unit, negative and non-finite values give 0, and huge ones
    // stop at 1000000000. A plain cast of the last three to int would be undefined in C++.
    const float values[] = {10.4f, 10.6f, -5.0f, NAN, INFINITY, 3.0e12f};
    const int shown[] = {10, 11, 0, 0, 0, 1000000000};
    for (int i = 0; i < 6; ++i) {
        // No frame runs before the check, so the widget must take the size within this call.
        width->SetCurrentValue(values[i]);
        EXPECT_EQ(sprite->Width(), shown[i]) << "value " << values[i];
    }
}

TEST_F(UiWidgetTweenTest, ThePanelClipTweenMovesTheBaseRegion)
{
    Ui::UIPanel* panel = MakePanel("Window", 1);
    panel->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion(Vector4(0.0f, 0.0f, 100.0f, 100.0f));
    Ui::UIPanelScaleTween* tween =
        Ui::UIPanelScaleTween::Begin(panel->GetGameObject(), 1.0f, Vector4(0.0f, 0.0f, 200.0f, 300.0f));
    ASSERT_NE(tween, nullptr);
    RunFrames(1, 0.25f);
    Vector4 region = panel->BaseClipRegion();
    // A quarter of the way from 100 by 100 to 200 by 300 is 125 by 150.
    EXPECT_NEAR(region.z, 125.0f, 1e-3f);
    EXPECT_NEAR(region.w, 150.0f, 1e-3f);

    // A begin of zero duration shows the end at once and stays off.
    Ui::UIPanelScaleTween::Begin(panel->GetGameObject(), 0.0f, Vector4(5.0f, 6.0f, 7.0f, 8.0f));
    region = panel->BaseClipRegion();
    EXPECT_FLOAT_EQ(region.x, 5.0f);
    EXPECT_FLOAT_EQ(region.w, 8.0f);
    // This is the pointer from the first Begin, whose run was only a quarter done. Were it still
    // on, the frames below would pull the region away from the values just set.
    EXPECT_FALSE(tween->Enabled());
    RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(panel->BaseClipRegion().z, 7.0f);
}

}
}
