// The hall's small widgets, scroll buttons and drag item on their sample
// template ("UI/Common/HallSmallWidgets"): every path their code looks up is
// in it; the component walk, FindIndex and the rectangle query; the circle
// bar's light; and the flows a finger drives: page turning by the arrows of
// a centred list, two clicks on a switch, a press on a scroll button, and
// dragging the item onto a drop slot.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIDragDropItem.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/hallui/CloseTargetOnClick.h"
#include "frontend/hallui/ComponentExtensions.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/PageTurning.h"
#include "frontend/hallui/UICircleExpBar.h"
#include "frontend/hallui/UIDragDropItemForQOR.h"
#include "frontend/hallui/UIScrollButton.h"
#include "frontend/hallui/UISwitchButtonClick.h"
#include "frontend/toolkitui/QORUtils.h"

namespace FrontendTests {
namespace {

// Loads the widgets' sample template anew for each test and works it in two ways: by calling
// components directly, or by a UiDriver plan of presses, moves and waits that RunPlan plays out.
// Steps added with Then run inside the plan and fail it by returning a text; an empty string lets
// it go on. The driver takes full paths built by PathTo, while At and On take paths relative to
// the loaded template.
constexpr const char* c_Root = "UIRoot/Normal/HallSmallWidgets(Clone)/";

class HallSmallWidgetsTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        m_Widgets = LoadTemplate("UI/Common/HallSmallWidgets");
        ASSERT_NE(m_Widgets, nullptr);
        // Lets the new components run a little before a test looks at them; the page test, for
        // one, expects "Page0" to be centred from the start.
        RunFrames(2);
    }

    static std::string PathTo(const char* path) { return std::string(c_Root) + path; }
    Engine::GameObject& At(const char* path)
    {
        Engine::Transform* node = m_Widgets->GetTransform().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node->GetGameObject();
    }
    template <class T>
    T& On(const char* path)
    {
        // The first expectation that fails names the path, which tells the place in the template
        // that is missing its component.
        T* component = At(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // Gives "none" while no page is centred, so that a comparison prints something readable.
    std::string Centred()
    {
        Engine::GameObject* page = On<Ui::UICenterOnChild>("Pages/PageView/Grid").CenteredObject();
        return page ? page->Name() : "none";
    }

    // The drag test destroys and reloads this template for each of its cases, so references taken
    // through At or On hold only until then.
    Engine::GameObject* m_Widgets = nullptr;
};

// ---- the template ----

TEST_F(HallSmallWidgetsTest, EveryPathTheWidgetsLookUpIsInTheTemplate)
{
    for (const char* arrow : {"Pages/Left", "Pages/Right"}) {
        SCOPED_TRACE(arrow);
        auto& turning = On<PageTurning>(arrow);
        EXPECT_NE(turning.scrollView.Resolve(turning), nullptr);
        EXPECT_NE(turning.grid.Resolve(turning), nullptr);
        EXPECT_NE(turning.centerOnChild.Resolve(turning), nullptr);
        // A tap finds its target by the collider, so an arrow without one could not be pressed.
        EXPECT_NE(At(arrow).GetComponent<Engine::Collider>(), nullptr);
    }
    EXPECT_EQ(On<PageTurning>("Pages/Left").type, TurnType::Left);
    EXPECT_EQ(On<PageTurning>("Pages/Right").type, TurnType::Right);

    auto& toggle = On<UISwitchButtonClick>("Switch");
    EXPECT_NE(toggle.button01.Resolve(toggle), nullptr);
    EXPECT_NE(toggle.button02.Resolve(toggle), nullptr);
    EXPECT_EQ(At("Switch").GetTransform().ChildCount(), 2);
    // Two widgets on each side: the click swaps their depths in pairs, which needs lists of equal
    // length.
    EXPECT_EQ(toggle.Widgets01().size(), 2u);
    EXPECT_EQ(toggle.Widgets02().size(), 2u);

    auto& close = On<CloseTargetOnClick>("PopupClose");
    EXPECT_NE(close.Target.Resolve(close), nullptr);

    auto& bar = On<UICircleExpBar>("ExpBar");
    EXPECT_NE(bar.expBar.Resolve(bar), nullptr);
    EXPECT_NE(bar.expLight.Resolve(bar), nullptr);

    auto& scroll = On<UIScrollButton>("ScrollStrip");
    EXPECT_NE(scroll.grid.Resolve(scroll), nullptr);
    EXPECT_NE(scroll.btnLeft.Resolve(scroll), nullptr);
    EXPECT_NE(scroll.btnRight.Resolve(scroll), nullptr);
    EXPECT_NE(At("ScrollStrip").GetComponent<Ui::UIScrollView>(), nullptr);

    EXPECT_NE(At("DragItem").GetComponent<UIDragDropItemForQOR>(), nullptr);
    EXPECT_NE(At("DropSlot").GetComponent<Engine::Collider>(), nullptr);
}

// ---- utilities ----

TEST_F(HallSmallWidgetsTest, TheComponentWalkGoesDepthFirstParentsBeforeChildren)
{
    // Top { Match, Plain { Deep(match) }, Last(match) }, Top itself a match.
    auto make = [](const char* name, Engine::GameObject* parent, bool label) {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        if (parent)
            object->GetTransform().SetParent(&parent->GetTransform(), false);
        if (label)
            object->AddComponent<Ui::UILabel>();
        return object;
    };
    Engine::GameObject* top = make("Top", nullptr, false);
    make("Match", top, true);
    Engine::GameObject* plain = make("Plain", top, false);
    // Switched off on purpose: the walk must find components on inactive objects too.
    make("Deep", plain, true)->SetActive(false);
    make("Last", top, true);
    auto names = [](const std::vector<Ui::UILabel*>& found) {
        std::vector<std::string> out;
        for (const Ui::UILabel* label : found)
            out.push_back(label->GetGameObject().Name());
        return out;
    };
    EXPECT_EQ(names(QORUtils::GetComponentsInAllChildren<Ui::UILabel>(top->GetTransform())),
              (std::vector<std::string>{"Match", "Deep", "Last"}));
    // The starting object counts as well, and it comes before its children.
    top->AddComponent<Ui::UILabel>();
    EXPECT_EQ(names(QORUtils::GetComponentsInAllChildren<Ui::UILabel>(top->GetTransform())),
              (std::vector<std::string>{"Top", "Match", "Deep", "Last"}));

    const std::vector<int> none;
    const std::vector<int> list{3, 5, 5};
    auto isFive = [](int value) { return value == 5; };
    // Nothing to search gives -1, the same answer as a list without a match.
    EXPECT_EQ(Extensions::FindIndex(none, isFive), -1);
    // Both index 1 and index 2 hold a 5; the first one wins.
    EXPECT_EQ(Extensions::FindIndex(list, isFive), 1);
    EXPECT_EQ(Extensions::FindIndex(list, [](int value) { return value > 5; }), -1);

    Engine::GameObject* rect = Engine::CreateGameObject("Rect");
    auto* rectTransform = rect->AddComponent<Ui::RectTransform>();
    auto* onRect = rect->AddComponent<Ui::UILabel>();
    // Asked of a label, the query gives the rectangle that sits on the same object.
    EXPECT_EQ(ComponentExtensions::rectTransform(onRect), rectTransform);
    EXPECT_EQ(ComponentExtensions::rectTransform(&plain->GetTransform()), nullptr) << "a plain transform";
    EXPECT_EQ(ComponentExtensions::rectTransform(nullptr), nullptr);
}

TEST_F(HallSmallWidgetsTest, TheCircleBarsLightRunsClockwiseFromTheTop)
{
    struct Case {
        float Fill;
        float X, Y;
    };
    // Width 104: a radius of 50.
    const Case cases[] = {{0.25f, 50.0f, 0.0f}, {0.0f, 0.0f, 50.0f}, {0.5f, 0.0f, -50.0f}, {0.75f, -50.0f, 0.0f}};
    // The light's place is x = r·sin(2π·fill), y = r·cos(2π·fill). A fill of 0.25 is a quarter
    // turn to the right, (50, 0); 0.5 is the bottom, (0, -50). The sines and cosines are not exact
    // in floats, hence the small tolerance below.
    auto& bar = On<UICircleExpBar>("ExpBar");
    auto& sprite = On<Ui::UISprite>("ExpBar/Bar");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fill);
        sprite.SetFillAmount(c.Fill);
        // The bar moves its light in its frame update, so the new fill shows only after a frame.
        RunFrames(1);
        EXPECT_FLOAT_EQ(bar.r, 50.0f);
        const Engine::Vector3 light = At("ExpBar/Light").GetTransform().LocalPosition();
        EXPECT_NEAR(light.x, c.X, 1e-4f);
        EXPECT_NEAR(light.y, c.Y, 1e-4f);
        EXPECT_EQ(light.z, 0.0f);
    }
}

TEST_F(HallSmallWidgetsTest, APageTurningWithNothingCentredTakesTheFirstPage)
{
    // A strip of three pages whose centring has not run yet.
    Engine::GameObject* arrow = Engine::CreateGameObject("Arrow");
    Engine::GameObject* pages = Engine::CreateGameObject("Pages");
    for (const char* name : {"A", "B", "C"})
        Engine::CreateGameObject(name)->GetTransform().SetParent(&pages->GetTransform(), false);
    auto* turning = arrow->AddComponent<PageTurning>();
    // Only the grid is given: no scroll view and no centring component, so FindNext has no centred
    // page to start from.
    turning->grid.Set(&pages->GetTransform());
    struct Case {
        TurnType Type;
        const char* Next;
    };
    // With nothing centred the search starts from page A: there is nothing to its left, and B is
    // to its right. A type outside the enum finds no page.
    const Case cases[] = {{TurnType::Left, "none"}, {TurnType::Right, "B"}, {static_cast<TurnType>(7), "none"}};
    for (const Case& c : cases) {
        turning->type = c.Type;
        Engine::Transform* next = turning->FindNext();
        EXPECT_EQ(next ? next->GetGameObject().Name() : std::string("none"), c.Next);
    }
}

// ---- flows ----

TEST_F(HallSmallWidgetsTest, TheArrowsTurnACentredListOnePageAtATimeAndStopAtTheEnds)
{
    ASSERT_EQ(Centred(), "Page0");
    struct Step {
        const char* Arrow;
        const char* Centred;
    };
    // Each step goes on from the page the last one reached. The first and the fifth press against
    // an end and must leave the page as it is.
    const Step steps[] = {{"Pages/Left", "Page0"},  {"Pages/Right", "Page1"}, {"Pages/Right", "Page2"},
                          {"Pages/Right", "Page3"}, {"Pages/Right", "Page3"}, {"Pages/Left", "Page2"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.Arrow) + " to " + step.Centred);
        UiDriver driver;
        driver.Click(PathTo(step.Arrow));
        // Gives the spring time to come to rest before the position is measured.
        driver.Frames(60);
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_EQ(Centred(), step.Centred);
        // The spring has brought that page to the middle of the strip's region.
        const std::string page = std::string("Pages/PageView/Grid/") + step.Centred;
        // Compared in world space, because the page and the strip hang under different parents.
        EXPECT_NEAR(At(page.c_str()).GetTransform().Position().x, At("Pages").GetTransform().Position().x, 2.0f);
    }
}

TEST_F(HallSmallWidgetsTest, TwoClicksOnTheSwitchSwapTheDepthsAndBringThemBack)
{
    auto& toggle = On<UISwitchButtonClick>("Switch");
    auto depths = [&] {
        std::vector<int> out;
        for (const auto* list : {&toggle.Widgets01(), &toggle.Widgets02()})
            for (const auto& widget : *list)
                out.push_back(widget.Get() ? widget.Get()->Depth() : -1);
        return out;
    };
    const std::vector<int> first = depths();
    // The first two depths belong to the first button and the last two to the second. A swap in
    // pairs exchanges 4 with 2 and 6 with 3, which gives 2, 3, 4, 6.
    ASSERT_EQ(first, (std::vector<int>{4, 6, 2, 3}));
    auto& onTween = On<Ui::UITweener>("Switch/OnState");
    auto& knobTween = On<Ui::UITweener>("Switch/OnState/Knob");

    UiDriver driver;
    driver.Click(PathTo("Switch"));
    driver.Then([&] {
        if (depths() != std::vector<int>{2, 3, 4, 6})
            return std::string("the first click did not swap the depths pair by pair");
        // Both the state's own tween and the one on the knob below it must be playing, so the
        // click has to reach tweens further down too.
        if (!toggle.toggle || onTween.Direction() != Ui::TweenDirection::Forward || !onTween.Enabled() ||
            !knobTween.Enabled())
            return std::string("the first click did not play the tweens forward and flip the switch");
        return std::string();
    });
    // Lets the forward tweens run on before the second click turns them round.
    driver.Frames(20);
    driver.Click(PathTo("Switch"));
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(depths(), first);
    EXPECT_FALSE(toggle.toggle);
    // The same tweens are played backwards, so the switch returns the way it came.
    EXPECT_EQ(onTween.Direction(), Ui::TweenDirection::Reverse);
    EXPECT_EQ(knobTween.Direction(), Ui::TweenDirection::Reverse);
}

TEST_F(HallSmallWidgetsTest, AClickOnTheCloseWidgetSwitchesItsTargetOff)
{
    UiDriver driver;
    driver.Click(PathTo("PopupClose"));
    driver.Then([&] { return At("Popup").ActiveSelf() ? std::string("the popup is still shown") : std::string(); });
    // A second click on an inactive target changes nothing.
    driver.Click(PathTo("PopupClose"));
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_FALSE(At("Popup").ActiveSelf());
}

TEST_F(HallSmallWidgetsTest, APressOnAScrollButtonMovesTheViewByWholeStepsWithTheButtonsOff)
{
    auto& scroll = On<UIScrollButton>("ScrollStrip");
    auto& left = On<Ui::UIButton>("ScrollLeft");
    auto& right = On<Ui::UIButton>("ScrollRight");
    Engine::Transform& strip = At("ScrollStrip").GetTransform();
    // Every later position is measured from here, so the test does not depend on where the
    // template puts the strip.
    const float start = strip.LocalPosition().x;
    int finished = 0;
    scroll.OnTranslateFinishedHandler = [&] { ++finished; };
    std::vector<float> seen;  // the strip's x each frame while the move runs

    UiDriver driver;
    driver.Click(PathTo("ScrollRight"));
    for (int i = 0; i < 40; ++i)
        driver.Then([&] {
            // Frames before the move starts or after it ends are left out; only those in which it
            // runs are sampled.
            if (scroll.IsTranslate()) {
                seen.push_back(strip.LocalPosition().x);
                // Both buttons must be off, not just the pressed one, so that no second move can
                // begin during the first.
                if (left.IsEnabled() || right.IsEnabled())
                    return std::string("a button is enabled while the move runs");
            }
            return std::string();
        });
    ASSERT_TRUE(RunPlan(driver));
    // Without samples the check for whole steps would pass without having looked at anything.
    ASSERT_FALSE(seen.empty());
    // Steps of 8 until their sum would pass 2 × 68: seventeen of them.
    EXPECT_NEAR(strip.LocalPosition().x - start, -136.0f, 1e-3f);
    for (float x : seen) {
        // A view moved by 24 units gives 24 / 8 = 3, a whole number; a position between two steps
        // leaves a fraction and fails.
        const float steps = (start - x) / 8.0f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "the view moves by whole steps";
    }
    EXPECT_FALSE(scroll.IsTranslate());
    EXPECT_TRUE(left.IsEnabled());
    EXPECT_TRUE(right.IsEnabled());
    // The distance covered is back at zero, so the next press can go the full way again.
    EXPECT_EQ(scroll.TotleOffset(), 0.0f);
    EXPECT_EQ(finished, 1);

    // The way back, with the finish callback cleared: it ran once only.
    UiDriver back;
    back.Click(PathTo("ScrollLeft"));
    back.Frames(40);
    ASSERT_TRUE(RunPlan(back));
    EXPECT_NEAR(strip.LocalPosition().x - start, 0.0f, 1e-3f);
    EXPECT_EQ(finished, 1);
}

TEST_F(HallSmallWidgetsTest, AFinishCallbackThatThrowsStillGivesTheButtonsBack)
{
    auto& scroll = On<UIScrollButton>("ScrollStrip");
    // Thrown at the very end of the move, where the widget still has to leave its moving state and
    // switch the buttons on.
    scroll.OnTranslateFinishedHandler = [] { throw std::runtime_error("finish broke"); };
    UiDriver driver;
    driver.Click(PathTo("ScrollRight"));
    driver.Frames(40);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_FALSE(scroll.IsTranslate());
    EXPECT_TRUE(On<Ui::UIButton>("ScrollRight").IsEnabled());
    // The exception ends in the log, once, and does not break the running plan.
    EXPECT_EQ(LogLinesWith("finish broke").size(), 1u);
}

// A press-and-hold drag of the item onto the drop slot: refused when it
// moves too early, or along the wrong axis; otherwise the item (or its
// copy) is dropped there.
TEST_F(HallSmallWidgetsTest, TheItemIsDraggedOntoTheSlotAndReportsWhereItWasDropped)
{
    using R = Ui::UIDragDropItem::Restriction;
    struct Case {
        const char* Name;
        R Restriction;
        bool Clone;
        double Hold;    // seconds pressed before the finger moves
        bool Straight;  // straight to the slot; else 10 across and 20 down first
        int Released;   // onRealse calls
        bool ItemLeft;  // the item itself is still there afterwards
    };
    // Press-and-hold starts a drag after 1.05 s but not after 0.5 s. The crooked start moves 10
    // across and 20 down, so it is mainly vertical: the horizontal item refuses it and the
    // vertical one accepts.
    const Case cases[] = {
        {"held 1 s", R::PressAndHold, false, 1.05, true, 1, false},
        {"held 0.5 s", R::PressAndHold, false, 0.5, true, 0, true},
        {"horizontal, moved down first", R::Horizontal, false, 0.0, false, 0, true},
        {"vertical, moved down first", R::Vertical, false, 0.0, false, 1, false},
        {"a copy is dragged", R::None, true, 0.0, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A dropped item is no longer at its path, so each case needs a whole template of its own.
        if (m_Widgets)
            Engine::DestroyNow(m_Widgets);
        m_Widgets = LoadTemplate("UI/Common/HallSmallWidgets");
        RunFrames(2);
        auto& item = On<UIDragDropItemForQOR>("DragItem");
        item.SetRestriction(c.Restriction);
        item.SetCloneOnDrag(c.Clone);
        // Keeps the reported object itself, so the test can check that it is the slot and not
        // merely that something was reported.
        std::vector<Engine::GameObject*> released;
        item.onRealse = [&](Engine::GameObject* surface) { released.push_back(surface); };
        Engine::GameObject* slot = &At("DropSlot");

        UiDriver driver;
        driver.Press(PathTo("DragItem"));
        if (c.Hold > 0.0)
            driver.Wait(c.Hold);
        // This short move decides the direction of the drag, so it has to come before the move to
        // the slot.
        if (!c.Straight)
            driver.MoveBy(Engine::Vector2(10.0f, -20.0f), 1);
        driver.MoveTo(PathTo("DropSlot"), 6);
        driver.Release();
        driver.Frames(2);
        ASSERT_TRUE(RunPlan(driver));
        // Stops here on a wrong count, so that front() below is never asked of an empty list.
        ASSERT_EQ(released.size(), static_cast<std::size_t>(c.Released));
        if (c.Released == 1) {
            EXPECT_EQ(released.front(), slot) << "the hovered object at the release";
        }
        // Looked up by its path again, because the item may have been destroyed and the reference
        // to it must not be used any more.
        EXPECT_EQ(UiDriver::Find(PathTo("DragItem")) != nullptr, c.ItemLeft);
        EXPECT_EQ(UiDriver::Find(PathTo("DragItem(Clone)")), nullptr) << "no drag copy outlives its release";
    }
}

}
}

namespace FrontendTests {
namespace {

TEST_F(HallSmallWidgetsTest, ASecondDragStartOnADraggedItemChangesNothing)
{
    auto& item = On<UIDragDropItemForQOR>("DragItem");
    // Without a restriction the drag begins with the movement, so no hold is needed in the plan.
    item.SetRestriction(Ui::UIDragDropItem::Restriction::None);
    int released = 0;
    item.onRealse = [&](Engine::GameObject*) { ++released; };
    // Noted before the press, so the check inside the plan covers the real drag start as well as
    // the repeated one.
    Engine::Transform* parent = item.GetTransform().Parent();
    UiDriver driver;
    driver.Press(PathTo("DragItem"));
    driver.MoveBy(Engine::Vector2(40.0f, 0.0f), 2);
    driver.Then([&] {
        if (!item.IsDragging())
            return std::string("the drag did not start");
        const Engine::Vector3 before = item.GetTransform().LocalPosition();
        // Called by hand while the drag is under way, as if the start had been reported twice.
        item.OnDragStart();
        if (item.GetTransform().LocalPosition() != before || item.GetTransform().Parent() != parent ||
            !item.IsDragging())
            return std::string("a second drag start moved the item");
        return std::string();
    });
    driver.MoveTo(PathTo("DropSlot"), 4);
    driver.Release();
    driver.Frames(1);
    ASSERT_TRUE(RunPlan(driver));
    // The repeated start must not lead to a second report when the item is let go.
    EXPECT_EQ(released, 1);
}

}
}

namespace FrontendTests {
namespace {

// Under a root of the game's scale (640 layout units over 2 world units) the
// default step of 0.1 world units is 32 local units: four steps, 128 units,
// since a fifth would pass 136.
TEST_F(HallSmallWidgetsTest, WithTheDefaultsAPressMovesFourStepsOf32Units)
{
    m_Widgets->GetTransform().SetLocalScale(Engine::Vector3(1.0f / 320.0f, 1.0f / 320.0f, 1.0f / 320.0f));
    auto& scroll = On<UIScrollButton>("ScrollStrip");
    // The template sets a step of its own, so the default is taken from a newly made component.
    scroll.m_TransOffsetX = UIScrollButton().m_TransOffsetX;
    EXPECT_FLOAT_EQ(scroll.m_TransOffsetX, 0.1f);
    // Two cells of 68 give the limit of 136: four steps of 32 make 128, and a fifth would make
    // 160.
    EXPECT_EQ(scroll.TransCell, 2);
    EXPECT_FLOAT_EQ(scroll.TransOffset, 68.0f);
    EXPECT_FLOAT_EQ(scroll.m_TransDelta, 0.001f);
    Engine::Transform& strip = At("ScrollStrip").GetTransform();
    const float start = strip.LocalPosition().x;
    // Calls the button's handler directly, so this test needs no driver and steps the frames
    // itself.
    scroll.OnClickRight();
    int frames = 0;
    // The limit of 100 frames makes a move that never ends fail at the check below instead of
    // hanging the test.
    while (scroll.IsTranslate() && frames < 100) {
        EXPECT_FALSE(On<Ui::UIButton>("ScrollRight").IsEnabled());
        RunFrames(1);
        ++frames;
    }
    EXPECT_FALSE(scroll.IsTranslate());
    EXPECT_NEAR(strip.LocalPosition().x - start, -128.0f, 1e-2f);
    EXPECT_TRUE(On<Ui::UIButton>("ScrollRight").IsEnabled());
}

}
}
