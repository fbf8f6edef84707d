// The battle control window: its template, the target it takes from the
// mecha updater each frame (placing, bars, distance, the change-target
// animation), the trailing bar and the hit pulse over time, the move
// control at Show, and the routing's hit topic.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../Support/TemplateCheck.h"
#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/Interfaces/IMechaWindows.h"
#include "frontend/hallui/ControlerWindow.h"

namespace FrontendTests {
namespace {

// The mecha updater as the window sees it: the target a test sets.
class FakeMechaWindows : public NullMechaWindows {
public:
    // Read afresh at each CurrentTarget call, so a value a test assigns here reaches the window
    // the next time it asks.
    BattleTargetInfo Target;
    BattleTargetInfo CurrentTarget() const override { return Target; }
};

// Puts a fake mecha updater behind the window, so a test decides what target the next frame sees.
// The usual order is Show, which gives the window its container, then Aim, then RunFrames, and
// only then a look at the widgets through At and the helpers built on it.
class ControlerWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // The placing test's numbers depend on this size: its x offsets are fractions of 1280 and
        // its y offsets fractions of 640.
        Engine::Screen::SetResolution(1280, 640, false);
        // The environment gets the address of a fixture member, which is why TearDown unwires it
        // while the member still lives.
        Environment::Instance().MechaWindows.Wire(&m_Mecha);
    }
    void TearDown() override
    {
        // The flag sits in a singleton, so the true set by the move control test would otherwise
        // carry over into the next test.
        WorldSystem::Instance().Mechas().gameStarted = false;
        Environment::Instance().UnwireAll();
        HallFixture::TearDown();
    }

    ControlerWindow& Window() { return Controller().getUI<ControlerWindow>(); }
    // Paths are relative to the window's container, so the window must have been shown and its
    // container not destroyed since.
    Engine::GameObject& At(const char* path)
    {
        Engine::Transform* node = Window().TransUIContainer()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node->GetGameObject();
    }
    float Fill(const char* path) { return At(path).GetComponent<Ui::Image>()->FillAmount(); }
    std::string Distance() { return At("aim_rec/dis_txt").GetComponent<Ui::Text>()->GetText(); }
    // Tests call Stop on this before a step, so that IsPlaying afterwards proves the step itself
    // started the animation.
    Engine::Animation& Anim() { return *At("aim_rec").GetComponent<Engine::Animation>(); }
    // The target the updater reports from the next frame on.
    void Aim(std::int32_t actor, Engine::Vector3 pos, float blood) { m_Mecha.Target = {actor, pos, blood, 0.0f}; }

    FakeMechaWindows m_Mecha;
};

TEST_F(ControlerWindowTest, TheTemplateHoldsEveryPathTheWindowBinds)
{
    // Compared with an empty list rather than counted, so a failure prints the entries themselves.
    EXPECT_EQ(CheckWindowTemplate<ControlerWindow>("Window/ControlerWindow"), std::vector<std::string>{});
    Window().Show();
    EXPECT_EQ(Window().MissingRequiredCount(), 0);
    ASSERT_NE(Anim().Clip(), nullptr) << "the change-target animation has its default clip";
}

// Position x and y are fractions of the screen measured from its lower left, and the marks are
// placed relative to the centre: x 0.75 gives (0.75 - 0.5) × 1280 = 320, y 0.25 gives (0.25 - 0.5)
// × 640 = -160. The distance is ten times z with the fraction cut off: 5.09 gives 50.9 and so
// "50m", -1.25 gives -12.5 and so "-12m".
TEST_F(ControlerWindowTest, ATargetIsPlacedWithItsHealthAndDistance)
{
    // NaN compares false with everything, so a plain range check can let it through; the cases
    // demand a zero fill and "0m" for it.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* Name;
        Engine::Vector3 Pos;
        float Blood;
        float X, Y;  // the aim frame; the cross has x 0 and the same y
        float Fill;
        const char* Text;
    };
    // 1280 by 640: the frame's x is scaled by 640 × 2.
    const Case cases[] = {
        {"the centre", {0.5f, 0.5f, 12.34f}, 0.8f, 0.0f, 0.0f, 0.8f, "123m"},
        {"right and low", {0.75f, 0.25f, 5.09f}, 1.0f, 320.0f, -160.0f, 1.0f, "50m"},
        {"behind: truncated towards zero", {0.0f, 1.0f, -1.25f}, 0.0f, -640.0f, 320.0f, 0.0f, "-12m"},
        {"health out of range, no distance", {0.5f, 0.5f, nan}, 1.5f, 0.0f, 0.0f, 1.0f, "0m"},
        {"health not a number", {0.5f, 0.5f, 1e30f}, nan, 0.0f, 0.0f, 0.0f, "0m"},
    };
    Window().Show();
    // One open window and one actor serve all cases, so each case must overwrite what the one
    // before it left on the widgets.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Aim(7, c.Pos, c.Blood);
        RunFrames(1);
        ASSERT_TRUE(At("aim_rec").ActiveSelf());
        ASSERT_TRUE(At("aim_cross").ActiveSelf());
        const Engine::Vector3 frame = At("aim_rec").GetTransform().LocalPosition();
        const Engine::Vector3 cross = At("aim_cross").GetTransform().LocalPosition();
        EXPECT_NEAR(frame.x, c.X, 1e-3f);
        EXPECT_NEAR(frame.y, c.Y, 1e-3f);
        EXPECT_EQ(frame.z, 0.0f);
        EXPECT_EQ(cross.x, 0.0f);
        EXPECT_NEAR(cross.y, c.Y, 1e-3f);
        EXPECT_FLOAT_EQ(Fill("aim_rec/blood"), c.Fill);
        EXPECT_EQ(Distance(), c.Text);
    }
}

// Steps of 0.125 s are exact in binary, so the elapsed times add up without rounding. From 0.8 to
// 0.5 in 0.3 s the bar loses 0.125 per step: 0.675, then 0.55; the third step is past 0.3 s and
// must stop at 0.5 instead of overshooting.
TEST_F(ControlerWindowTest, TheTrailingBarFollowsTheHealthOverThreeTenthsOfASecond)
{
    Window().Show();
    Aim(7, {0.5f, 0.5f, 1.0f}, 0.8f);
    RunFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(Fill("aim_rec/blood"), 0.8f);
    EXPECT_FLOAT_EQ(Fill("aim_rec/bloodEffect"), 0.8f) << "a new target's trailing bar is set at once";
    EXPECT_TRUE(Anim().IsPlaying()) << "a new target plays the change-target animation";
    EXPECT_EQ(Window().LastActor(), 7);

    // The actor stays 7, so this counts as lost health and not as a new target, whose trailing bar
    // would jump.
    Aim(7, {0.5f, 0.5f, 1.0f}, 0.5f);
    const float trail[] = {0.675f, 0.55f, 0.5f};  // at 0.125, 0.25 and 0.375 s
    for (float expected : trail) {
        RunFrames(1, 0.125f);
        EXPECT_FLOAT_EQ(Fill("aim_rec/blood"), 0.5f) << "the health bar moves at once";
        EXPECT_NEAR(Fill("aim_rec/bloodEffect"), expected, 1e-5f);
    }
    EXPECT_FALSE(Window().IsBloodMoving());

    // Another target takes its own health at once, trailing included.
    Aim(9, {0.5f, 0.5f, 1.0f}, 0.3f);
    RunFrames(1, 0.125f);
    // Trailing from 0.5 would still stand near 0.417 after this one step, so 0.3 shows that the
    // bar was set, not moved.
    EXPECT_FLOAT_EQ(Fill("aim_rec/bloodEffect"), 0.3f);
    EXPECT_EQ(Window().LastActor(), 9);
}

TEST_F(ControlerWindowTest, LosingTheTargetHidesBothMarksAndPlaysTheAnimationOnce)
{
    Window().Show();
    Aim(7, {0.5f, 0.5f, 1.0f}, 0.8f);
    RunFrames(1);
    // Ends the animation that gaining the target started; otherwise the check after the loss would
    // pass on the old run.
    Anim().Stop();
    Aim(ControlerWindow::c_NoActor, {}, 0.0f);
    RunFrames(1);
    EXPECT_FALSE(At("aim_rec").ActiveSelf());
    EXPECT_FALSE(At("aim_cross").ActiveSelf());
    EXPECT_TRUE(Anim().IsPlaying()) << "the change from a target to none plays it";
    Anim().Stop();
    RunFrames(1);
    EXPECT_FALSE(Anim().IsPlaying()) << "a second frame without a target does not play it again";
    EXPECT_EQ(Window().LastActor(), ControlerWindow::c_NoActor);
}

// The scale grows by 0.325 in each 0.05 s step: 0.5, 0.825, 1.15. A pulse restarted by the second
// hit would read 0.825 again at the last of these.
TEST_F(ControlerWindowTest, TwoHitsWithinTheBlinkGiveOnePulse)
{
    Window().Show();
    Engine::GameObject& pulse = At("aim_rec/hitEffect");
    auto scale = [&] { return pulse.GetTransform().LocalScale().x; };
    Window().OnHitTarget();
    EXPECT_TRUE(pulse.ActiveSelf());
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    RunFrames(1, 0.05f);
    EXPECT_NEAR(scale(), 0.825f, 1e-4f);
    Window().OnHitTarget();
    RunFrames(1, 0.05f);
    EXPECT_NEAR(scale(), 1.15f, 1e-4f) << "the second hit did not restart the pulse";
    // Brings the total to 0.25 s, clearly past the end at 0.2 s, so rounding in the sum of the
    // steps cannot matter.
    RunFrames(3, 0.05f);
    EXPECT_FALSE(pulse.ActiveSelf()) << "the pulse ends 0.2 s after the first hit";
    EXPECT_FALSE(Window().IsHitting());

    // The routing's hit topic pulses it again.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeOnHintTarget);
    // No frame runs after the publication: the channel delivers within the call.
    EXPECT_TRUE(Window().IsHitting());
    EXPECT_TRUE(pulse.ActiveSelf());
}

TEST_F(ControlerWindowTest, ShowShowsTheMoveControlOnlyWhileAGameRuns)
{
    WorldSystem::Instance().Mechas().gameStarted = false;
    Window().Show();
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_FALSE(At("moveCtrl").ActiveSelf());
    WorldSystem::Instance().Mechas().gameStarted = true;
    // Shown again without a Close between, so Show has to look at the flag on every call, not just
    // on opening.
    Window().Show();
    EXPECT_TRUE(At("moveCtrl").ActiveSelf());
    // The game still runs here; the call hides the control regardless of the flag.
    Window().HidenMoveCtr();
    EXPECT_FALSE(At("moveCtrl").ActiveSelf());
}

TEST_F(ControlerWindowTest, ClosingEndsThePulseAndForgetsTheTarget)
{
    Window().Show();
    Aim(7, {0.5f, 0.5f, 1.0f}, 0.8f);
    RunFrames(1);
    Window().OnHitTarget();
    ASSERT_TRUE(Window().Close());
    EXPECT_FALSE(Window().IsHitting());
    EXPECT_FALSE(At("aim_rec/hitEffect").ActiveSelf());
    EXPECT_EQ(Window().LastActor(), ControlerWindow::c_NoActor);
    // Reopened on the same target: it is new to the window again.
    Window().Show();
    // Stopped after Show, so only the coming frame can start it. The fake still reports actor 7,
    // which counts as a change because Close reset the last actor.
    Anim().Stop();
    RunFrames(1);
    EXPECT_TRUE(Anim().IsPlaying());
}

}
}

namespace FrontendTests {
namespace {

// After its container is destroyed the window reaches none of its old
// widgets: the routing's calls and the updater's targets are ignored.
TEST_F(ControlerWindowTest, WithoutAContainerTheWindowTouchesNoWidget)
{
    Window().Show();
    Aim(7, {0.5f, 0.5f, 1.0f}, 0.8f);
    RunFrames(1);
    Window().DestroyUIContainer();
    // The fake still reports actor 7 during this frame, so the per-frame update has to cope
    // without widgets too.
    RunFrames(1);
    Window().OnHitTarget();
    Window().HidenMoveCtr();
    Window().HidenTarget();
    // Handed in directly with another actor; the last actor must stay at none, or the window would
    // take a target it cannot show.
    Window().onTargetInfoUpdate(9, {0.5f, 0.5f, 1.0f}, 0.4f, 0.0f);
    EXPECT_FALSE(Window().IsHitting());
    EXPECT_EQ(Window().LastActor(), ControlerWindow::c_NoActor);
    // Shown again, it loads a new container and binds it.
    Window().Show();
    RunFrames(1);
    // The 7 comes from the fake, whose target was never changed; the 9 passed in above left no
    // trace.
    EXPECT_EQ(Window().LastActor(), 7);
    EXPECT_TRUE(At("aim_rec").ActiveSelf());
}

}
}
