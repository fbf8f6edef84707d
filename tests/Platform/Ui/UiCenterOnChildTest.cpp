// Centring a paged scroll view on a child: the nearest page after a drag,
// a flick over and under the next-page threshold, the ends of the strip,
// centring on a given child, the finished callback, and a component with no
// scroll view above it.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Ui/SpringPanel.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "Platform/Ui/UIDragScrollView.h"
#include "Platform/Ui/UIScrollView.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::TouchPhase;

// The member pointers are null until MakeStrip has run, and each call replaces them with a new
// strip. Going one page on moves the panel 300 to the left, so page n is centred at x -300n.
class UiCenterOnChildTest : public UiTest {
protected:
    // A horizontal strip 300 by 200 around the root's centre with five
    // pages 300 apart, the first in the middle.
    void MakeStrip()
    {
        m_Panel = MakePanel("Strip", 1);
        m_Panel->SetClipping(Ui::UIPanel::Clipping::SoftClip);
        m_Panel->SetBaseClipRegion(Engine::Vector4(0.0f, 0.0f, 300.0f, 200.0f));
        m_View = m_Panel->GetGameObject().AddComponent<Ui::UIScrollView>();
        m_View->SetMovement(Ui::UIScrollView::Movement::Horizontal);
        Engine::GameObject* pages = Ui::UITools::AddChild(m_Panel->GetGameObject(), "Pages");
        for (int i = 0; i < 5; ++i) {
            Ui::UISprite* page =
                MakeSprite("Page" + std::to_string(i), *pages, 2, 300.0f * static_cast<float>(i), 0.0f, 280, 180);
            // Each page passes drags on to the scroll view, so a swipe from the screen centre
            // works whichever page is there.
            page->GetGameObject().AddComponent<Ui::UIDragScrollView>();
        }
        m_Center = pages->AddComponent<Ui::UICenterOnChild>();
        m_Center->SetNextPageThreshold(-30.0f);  // kept as 30
        m_Center->OnFinished().Add([this] { ++m_Finished; });
        // The component centres when it first runs, so this frame puts Page0 in the middle before
        // a test begins.
        RunFrames(1, 0.016f);
    }
    // Splits the distance into equal moves, one per frame: -40 over 4 frames goes through 390,
    // 380, 370 and 360, then lets go at 360.
    void Swipe(float dx, int frames)
    {
        float step = dx / static_cast<float>(frames);
        Touch(0, TouchPhase::Began, 400.0f, 320.0f);
        for (int i = 1; i <= frames; ++i)
            Touch(0, TouchPhase::Moved, 400.0f + step * static_cast<float>(i), 320.0f);
        Touch(0, TouchPhase::Ended, 400.0f + dx, 320.0f);
    }
    std::string Centered() const
    {
        Engine::GameObject* page = m_Center->CenteredObject();
        return page ? page->Name() : "none";
    }
    float X() const { return m_Panel->GetTransform().LocalPosition().x; }

    Ui::UIPanel* m_Panel = nullptr;
    Ui::UIScrollView* m_View = nullptr;
    Ui::UICenterOnChild* m_Center = nullptr;
    int m_Finished = 0;
};

// The nearest page is tried first: -200 is past half of 300, so Page1 wins, and -480 is 1.6 pages,
// so Page2. If that is still the starting page, a swipe beyond the threshold of 30 goes one
// further: -40 does, -20 doesn't. At either end there is no further page, so the strip returns.
TEST_F(UiCenterOnChildTest, ADragSettlesOnTheNearestPageOrFlicksOneFurther)
{
    struct Case {
        const char* Name;
        int StartPage;  // centred before the swipe
        float Dx;       // screen pixels, over the frames
        int Frames;
        const char* Expected;
    };
    const Case cases[] = {
        {"slow drag nearer the next page", 0, -200.0f, 20, "Page1"},
        {"slow drag over a page and a half", 0, -480.0f, 30, "Page2"},
        {"flick left over the threshold", 0, -40.0f, 4, "Page1"},
        {"flick left under the threshold", 0, -20.0f, 2, "Page0"},
        {"flick right over the threshold", 2, 40.0f, 4, "Page1"},
        {"flick right on the first page", 0, 40.0f, 4, "Page0"},
        {"flick left on the last page", 4, -40.0f, 4, "Page4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeStrip();
        EXPECT_EQ(Centered(), "Page0");  // centred when it first runs
        m_Center->CenterOn(m_Panel->GetTransform().Find("Pages/Page" + std::to_string(c.StartPage)));
        // About 2.4 seconds of frames, enough for the spring to come to rest within the tolerance
        // of 0.2.
        RunFrames(150, 0.016f);
        ASSERT_NEAR(X(), -300.0f * static_cast<float>(c.StartPage), 0.2f);
        // Centring on the start page may already have raised the callback, so counting starts
        // again and covers the swipe alone.
        m_Finished = 0;
        Swipe(c.Dx, c.Frames);
        RunFrames(150, 0.016f);
        EXPECT_EQ(Centered(), c.Expected);
        // Takes the digit after "Page", so the expected names must keep one digit in that place.
        int page = c.Expected[4] - '0';
        EXPECT_NEAR(X(), -300.0f * static_cast<float>(page), 0.2f);
        // The clip offset cancels the panel's movement; otherwise the visible window would slide
        // away with the pages.
        EXPECT_NEAR(m_Panel->ClipOffset().x, -X(), 1e-3f);
        EXPECT_EQ(m_Finished, 1);
        // Removed at once, so the old strip can't catch the next row's touches. The members hold
        // stale pointers until MakeStrip sets them again.
        Engine::DestroyNow(&m_Panel->GetGameObject());
    }
}

TEST_F(UiCenterOnChildTest, WithoutAScrollViewItWarnsOnceAndStaysOff)
{
    // The check at the end compares the whole list of warnings, so earlier ones must be gone. Two
    // frames and a direct Recenter must still add just one.
    Engine::Console::Clear();
    Engine::GameObject* loose = Ui::UITools::AddChild(*m_Root, "Loose");
    Ui::UITools::AddChild(*loose, "Page");
    auto* center = loose->AddComponent<Ui::UICenterOnChild>();
    RunFrames(2, 0.016f);
    center->Recenter();
    EXPECT_EQ(center->CenteredObject(), nullptr);
    EXPECT_FALSE(center->Enabled());
    EXPECT_EQ(Engine::Console::Texts(Engine::ConsoleLevel::Warning),
              std::vector<std::string>{"UICenterOnChild requires UIScrollView on a parent object in order to work"});
}

}
}
