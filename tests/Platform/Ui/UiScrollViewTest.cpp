// Scroll views driven by injected touches: a list of 50 cells dragged
// through its cells, momentum after the release, the spring back at each
// bound with the drag-finished callback once, the movement rules, reset,
// move relative, drag off, a scroll bar that shows the place and drags
// the list, and the spring panel on its own.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Ui/SpringPanel.h"
#include "Platform/Ui/UIDragScrollView.h"
#include "Platform/Ui/UIScrollBar.h"
#include "Platform/Ui/UIScrollView.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::TouchPhase;
using Engine::Vector3;

class UiScrollViewTest : public UiTest {
protected:
    // A vertical list, 300 by 400 around the root's centre, of 50 cells
    // 300 by 40 stacked down from its top edge; each cell forwards its
    // drags to the view.
    void MakeList(Ui::UIScrollView::Movement movement = Ui::UIScrollView::Movement::Vertical)
    {
        m_Panel = MakePanel("List", 1);
        m_Panel->SetClipping(Ui::UIPanel::Clipping::SoftClip);
        m_Panel->SetBaseClipRegion(Engine::Vector4(0.0f, 0.0f, 300.0f, 400.0f));
        m_View = m_Panel->GetGameObject().AddComponent<Ui::UIScrollView>();
        m_View->SetMovement(movement);
        m_View->OnDragFinished().Add([this] { ++m_Finished; });
        for (int i = 0; i < 50; ++i) {
            Ui::UISprite* cell = MakeSprite("Cell" + std::to_string(i), m_Panel->GetGameObject(), 2, 0.0f,
                                            180.0f - 40.0f * static_cast<float>(i), 300, 40);
            cell->GetGameObject().AddComponent<Ui::UIDragScrollView>();
        }
        RunFrames(1, 0.016f);
    }
    // A press at the screen point, `frames` moves of `step` each, then
    // (unless held) the release.
    void Drag(float x, float y, Engine::Vector2 step, int frames, bool release = true)
    {
        Touch(0, TouchPhase::Began, x, y);
        for (int i = 1; i <= frames; ++i)
            Touch(0, TouchPhase::Moved, x + step.x * static_cast<float>(i), y + step.y * static_cast<float>(i));
        if (release)
            Touch(0, TouchPhase::Ended, x + step.x * static_cast<float>(frames),
                  y + step.y * static_cast<float>(frames));
    }
    float Y() const { return m_Panel->GetTransform().LocalPosition().y; }
    float X() const { return m_Panel->GetTransform().LocalPosition().x; }
    void Settle(int frames = 200) { RunFrames(frames, 0.016f); }

    Ui::UIPanel* m_Panel = nullptr;
    Ui::UIScrollView* m_View = nullptr;
    int m_Finished = 0;
};

TEST_F(UiScrollViewTest, ADragOnTheCellsScrollsTheListAndTheWindowStaysPut)
{
    MakeList();
    // 100 pixels up in 5 moves of 20, slowly enough to leave little
    // momentum: the contents follow, the clip region stays where it was.
    Drag(400.0f, 330.0f, {0.0f, 20.0f}, 5, false);
    float moved = Y();
    EXPECT_GT(moved, 60.0f);
    EXPECT_LE(moved, 100.0f + 1e-3f);
    EXPECT_NEAR(m_Panel->ClipOffset().y, -moved, 1e-3f);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);  // a vertical list ignores the sideways part
    EXPECT_TRUE(m_View->IsDragging());
    EXPECT_EQ(m_Finished, 0);
    Touch(0, TouchPhase::Ended, 400.0f, 430.0f);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FALSE(m_View->IsPressed());
}

TEST_F(UiScrollViewTest, MomentumCarriesOnAndEachBoundSpringsBack)
{
    struct Case {
        const char* Name;
        float StepY;  // screen pixels per frame
        int Frames;
        float RestY;  // where the list comes to rest
    };
    // The contents span 2000 units in a 400 high region: they rest
    // between 0 (top on the top edge) and 1600 (bottom on the bottom edge).
    const Case cases[] = {
        {"pulled down past the start", -30.0f, 6, 0.0f},
        {"flung up past the end", 60.0f, 40, 1600.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeList();
        m_Finished = 0;
        Drag(400.0f, 320.0f, {0.0f, c.StepY}, c.Frames);
        EXPECT_EQ(m_Finished, 1);
        Settle();
        EXPECT_NEAR(Y(), c.RestY, 0.5f);
        EXPECT_NEAR(m_Panel->ClipOffset().y, -Y(), 1e-3f);
        EXPECT_EQ(m_Finished, 1);  // once per release, not again when the spring ends
        Engine::DestroyNow(&m_Panel->GetGameObject());
    }

    // A fling in the middle goes on after the release and slows down.
    MakeList();
    Drag(400.0f, 320.0f, {0.0f, 30.0f}, 8);
    float released = Y();
    EXPECT_GT(m_View->CurrentMomentum().y, 0.0f);
    RunFrames(5, 0.016f);
    float later = Y();
    EXPECT_GT(later, released + 1.0f);
    Settle();
    EXPECT_EQ(m_View->CurrentMomentum().SqrMagnitude(), 0.0f);
    EXPECT_GT(Y(), later);
    EXPECT_LT(Y(), 1600.0f);
}

TEST_F(UiScrollViewTest, MovementRulesKeepTheDragToTheirAxes)
{
    using Movement = Ui::UIScrollView::Movement;
    struct Case {
        Movement Rule;
        Engine::Vector2 Custom;
        bool Horizontal, Vertical;
    };
    const Case cases[] = {
        {Movement::Horizontal, {1.0f, 0.0f}, true, false},
        {Movement::Vertical, {1.0f, 0.0f}, false, true},
        {Movement::Unrestricted, {1.0f, 0.0f}, true, true},
        {Movement::Custom, {0.0f, 0.5f}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Rule));
        MakeList(c.Rule);
        m_View->SetCustomMovement(c.Custom);
        m_View->SetRestrictWithinPanel(false);
        m_View->SetMomentumAmount(0.0f);
        EXPECT_EQ(m_View->CanMoveHorizontally(), c.Horizontal);
        EXPECT_EQ(m_View->CanMoveVertically(), c.Vertical);
        Drag(400.0f, 320.0f, {-20.0f, 20.0f}, 5);
        EXPECT_EQ(X() != 0.0f, c.Horizontal);
        EXPECT_EQ(Y() != 0.0f, c.Vertical);
        if (c.Rule == Movement::Custom) {
            // The whole 100 pixels (the first move passed the drag
            // threshold), at half the rate.
            EXPECT_NEAR(Y(), 0.5f * 100.0f, 1e-2f);
        }
        Engine::DestroyNow(&m_Panel->GetGameObject());
    }
}

TEST_F(UiScrollViewTest, ResetMoveRelativeAndDragOff)
{
    MakeList();
    m_View->MoveRelative(Vector3(0.0f, 250.0f, 0.0f));
    EXPECT_NEAR(Y(), 250.0f, 1e-4f);
    EXPECT_NEAR(m_Panel->ClipOffset().y, -250.0f, 1e-4f);
    EXPECT_FALSE(m_View->RestrictWithinBounds(true));  // inside the bounds
    m_View->ResetPosition();
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
    EXPECT_NEAR(m_Panel->ClipOffset().y, 0.0f, 1e-4f);

    // Past the end, restricted at once.
    m_View->MoveRelative(Vector3(0.0f, 5000.0f, 0.0f));
    EXPECT_TRUE(m_View->RestrictWithinBounds(true));
    EXPECT_NEAR(Y(), 1600.0f, 1e-2f);
    m_View->ResetPosition();

    // Drag off: a drag does nothing; back on, it scrolls again.
    m_View->SetDragEnabled(false);
    Drag(400.0f, 320.0f, {0.0f, 20.0f}, 5);
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
    EXPECT_EQ(m_Finished, 0);
    m_View->SetDragEnabled(true);

    // A press released by the code mid-drag ends it with its callback;
    // the rest of that gesture moves nothing.
    Drag(400.0f, 320.0f, {0.0f, 20.0f}, 5, false);
    float held = Y();
    m_View->ReleasePress();
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FALSE(m_View->IsPressed());
    m_View->SetCurrentMomentum(Vector3());
    Touch(0, TouchPhase::Moved, 400.0f, 500.0f);
    EXPECT_NEAR(Y(), held, 1e-4f);
    Touch(0, TouchPhase::Ended, 400.0f, 500.0f);
    EXPECT_EQ(m_Finished, 1);
}

TEST_F(UiScrollViewTest, AScrollBarShowsThePlaceAndItsDragScrollsTheListWithTheCallbackOnce)
{
    MakeList();
    // A bar 20 by 400 beside the list (root x 250, top edge at root y 200),
    // its handle drawn top to bottom on a track as long as the bar.
    Ui::UISprite* back = MakeSprite("Bar", *m_Root, 3, 250.0f, 0.0f, 20, 400);
    auto* bar = back->GetGameObject().AddComponent<Ui::UIScrollBar>();
    Ui::UISprite* handle = MakeSprite("Handle", back->GetGameObject(), 4, 250.0f, 0.0f, 20, 400, false);
    bar->SetFillDirection(Ui::UIProgressBar::FillDirection::TopToBottom);
    bar->SetForegroundWidget(handle);
    m_View->SetVerticalScrollBar(bar);
    ASSERT_EQ(m_View->VerticalScrollBar(), bar);
    // 400 of 2000 units show: a handle a fifth long, at the top.
    EXPECT_FLOAT_EQ(bar->BarSize(), 0.2f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

    // The list moved by code moves the handle.
    m_View->MoveRelative(Vector3(0.0f, 800.0f, 0.0f));
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    m_View->ResetPosition();
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

    // A tap on the handle moves nothing and finishes no drag.
    Tap(650.0f, 480.0f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_EQ(m_Finished, 0);

    // The handle, grabbed at its centre (root y 160), dragged 200 pixels
    // down: its centre at 0.6 of the bar from the top, the value (0.6 -
    // 0.1) / 0.8, the contents that far through their 1600 units of range.
    struct Step {
        float ScreenY;
        float Value;
    };
    const Step steps[] = {{480.0f, 0.0f}, {430.0f, 0.15625f}, {380.0f, 0.3125f}, {280.0f, 0.625f}};
    Touch(0, TouchPhase::Began, 650.0f, steps[0].ScreenY);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.ScreenY);
        if (step.ScreenY != steps[0].ScreenY)
            Touch(0, TouchPhase::Moved, 650.0f, step.ScreenY);
        EXPECT_NEAR(bar->Value(), step.Value, 1e-4f);
        EXPECT_NEAR(Y(), step.Value * 1600.0f, 1e-2f);
        EXPECT_NEAR(m_Panel->ClipOffset().y, -Y(), 1e-2f);
        EXPECT_EQ(m_Finished, 0);
    }
    Touch(0, TouchPhase::Ended, 650.0f, 280.0f);
    EXPECT_EQ(m_Finished, 1);
    EXPECT_FALSE(bar->IsPressed());
    Settle();
    EXPECT_NEAR(Y(), 1000.0f, 1e-2f);  // no momentum, no spring: it stays
    EXPECT_EQ(m_Finished, 1);

    // A press beside the handle brings its centre there (the bottom end).
    Touch(0, TouchPhase::Began, 650.0f, 125.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_NEAR(Y(), 1600.0f, 1e-2f);
    Touch(0, TouchPhase::Ended, 650.0f, 125.0f);
    EXPECT_EQ(m_Finished, 2);

    // Unlinked, the bar no longer drives the list.
    m_View->SetVerticalScrollBar(nullptr);
    bar->SetValue(0.0f);
    EXPECT_NEAR(Y(), 1600.0f, 1e-2f);
    EXPECT_EQ(bar->onChange.Count(), 0u);
}

TEST_F(UiScrollViewTest, AHorizontalBarDrivesAHorizontalListFromItsLeftEnd)
{
    // A row of 10 cells 200 wide in a region 400 wide: 1600 units of range.
    m_Panel = MakePanel("Row", 1);
    m_Panel->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    m_Panel->SetBaseClipRegion(Engine::Vector4(0.0f, 0.0f, 400.0f, 300.0f));
    m_View = m_Panel->GetGameObject().AddComponent<Ui::UIScrollView>();
    m_View->SetMovement(Ui::UIScrollView::Movement::Horizontal);
    m_View->OnDragFinished().Add([this] { ++m_Finished; });
    for (int i = 0; i < 10; ++i)
        MakeSprite("Cell" + std::to_string(i), m_Panel->GetGameObject(), 2, -100.0f + 200.0f * static_cast<float>(i),
                   0.0f, 200, 300);
    // The bar below the row, 400 by 20, filled left to right.
    Ui::UISprite* back = MakeSprite("Bar", *m_Root, 3, 0.0f, -250.0f, 400, 20);
    auto* bar = back->GetGameObject().AddComponent<Ui::UIScrollBar>();
    Ui::UISprite* handle = MakeSprite("Handle", back->GetGameObject(), 4, 0.0f, -250.0f, 400, 20, false);
    bar->SetForegroundWidget(handle);
    m_View->SetHorizontalScrollBar(bar);
    RunFrames(1, 0.016f);
    EXPECT_FLOAT_EQ(bar->BarSize(), 0.2f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);

    // The handle's centre (root x -160) dragged 200 pixels right: 0.6 along,
    // the value 0.625, the contents 1000 units to the left.
    Touch(0, TouchPhase::Began, 240.0f, 70.0f);
    Touch(0, TouchPhase::Moved, 340.0f, 70.0f);
    Touch(0, TouchPhase::Moved, 440.0f, 70.0f);
    EXPECT_NEAR(bar->Value(), 0.625f, 1e-4f);
    EXPECT_NEAR(X(), -1000.0f, 1e-2f);
    EXPECT_NEAR(Y(), 0.0f, 1e-4f);
    EXPECT_EQ(m_Finished, 0);
    Touch(0, TouchPhase::Ended, 440.0f, 70.0f);
    EXPECT_EQ(m_Finished, 1);

    // The row moved back by code takes the handle back with it.
    m_View->MoveRelative(Vector3(600.0f, 0.0f, 0.0f));
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-4f);
}

TEST_F(UiScrollViewTest, ASpringPanelSlidesTheContentsAndFinishesOnce)
{
    Ui::UIPanel* panel = MakePanel("Pager", 1);
    panel->SetClipping(Ui::UIPanel::Clipping::SoftClip);
    int finished = 0;
    Ui::SpringPanel* spring = Ui::SpringPanel::Begin(panel->GetGameObject(), Vector3(-900.0f, 0.0f, 0.0f), 8.0f);
    ASSERT_NE(spring, nullptr);
    spring->OnFinished().Add([&finished] { ++finished; });
    Engine::Time::SetTimeScale(0.0f);  // on the real-time clock it moves on
    RunFrames(10, 0.05f);
    float x = panel->GetTransform().LocalPosition().x;
    EXPECT_LT(x, -500.0f);
    EXPECT_GT(x, -900.0f);
    EXPECT_NEAR(panel->ClipOffset().x, -x, 1e-3f);
    RunFrames(100, 0.05f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().x, -900.0f);
    EXPECT_FLOAT_EQ(panel->ClipOffset().x, 900.0f);
    EXPECT_FALSE(spring->Enabled());
    EXPECT_EQ(finished, 1);
}

}
}
