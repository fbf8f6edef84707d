// The virtual joystick: the stick's axes for drags inside and beyond its
// radius, a release and a switch-off; the named touch pads' events and
// axes; a control installed from a template under its fixed name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Ui/Joystick/JoystickStick.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/Button.h"
#include "UiLayerTestSupport.h"

namespace UiLayerTests {
namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;

// Feeds touches to a joystick control built from this JSON and reads back the named input axes,
// the pad's events and the thumb's place. The set-up installs the template and lets one idle frame
// pass before each test. A stick reports the finger's offset from its centre for as long as it is
// held; a pad reports only the movement of the current frame, scaled by its sensitivity. Touches
// queued ahead of a TouchFrame go with it, which is how two fingers act together.
constexpr const char* c_Control = R"({"name": "controlUI", "components": [
    {"type": "Canvas", "fields": {"sortingOrder": 1}}, {"type": "VirtualJoystick"}],
  "children": [
    {"name": "MoveStick", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [-250, -150], "sizeDelta": [200, 200]}},
        {"type": "Image"}, {"type": "JoystickStick", "fields": {"radius": 100, "thumb": "Thumb"}}],
     "children": [{"name": "Thumb", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}, {"type": "Image", "fields": {"raycastTarget": false}}]}]},
    {"name": "CameraPad", "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [200, 0], "sizeDelta": [400, 600]}},
        {"type": "Image"}, {"type": "TouchPad", "fields": {"padName": "camCtrl", "sensitivity": 0.5}}]}]})";

class VirtualJoystickTest : public UiLayerTest {
protected:
    void SetUp() override
    {
        UiLayerTest::SetUp();
        auto control = Template("controlUI", c_Control);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // m_Control without checking it for null.
        ASSERT_NE(control, nullptr);
        m_Control = Ui::VirtualJoystick::Install(*control);
        ASSERT_NE(m_Control, nullptr);
        IdleFrame();
    }
    static Vector2 Axes(const char* x, const char* y) { return {Input::GetAxis(x), Input::GetAxis(y)}; }

    // Points to the control installed by SetUp and does not own it. It must not be used once a
    // test has destroyed that control or installed another in its place.
    Ui::VirtualJoystick* m_Control = nullptr;
};

// The stick's centre is at the screen point (150, 150), its radius 100.
TEST_F(VirtualJoystickTest, StickAxesInsideAndBeyondItsRadiusAndAtTheRelease)
{
    struct Case {
        const char* Name;
        Vector2 To;
        Vector2 Axes;
    };
    // Axes are the offset from the centre over the radius: 30 pixels down gives -0.3. Beyond the
    // rim the length is cut to 1 and the direction kept: (450, 550) is (300, 400) away, 500 long,
    // so the axes are (0.6, 0.8).
    const Case cases[] = {
        {"half way right", {200, 150}, {0.5f, 0}}, {"a little down", {150, 120}, {0, -0.3f}},
        {"to the rim", {150, 250}, {0, 1}},        {"beyond, at full length", {450, 550}, {0.6f, 0.8f}},
        {"back left", {50, 150}, {-1, 0}},
    };
    // The template's offset (-250, -150) lands on (150, 150), which puts the middle of the canvas
    // at the screen point (400, 300). The finger stays down through all the cases, so each value
    // is measured from the stick's centre and not from the last position.
    TouchFrame(TouchPhase::Began, {150, 150}, 3);
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vector2(0, 0));
    for (const Case& c : cases) {
        TouchFrame(TouchPhase::Moved, c.To, 3);
        const Vector2 axes = Axes("Horizontal", "Vertical");
        EXPECT_NEAR(axes.x, c.Axes.x, 1e-5f) << c.Name;
        EXPECT_NEAR(axes.y, c.Axes.y, 1e-5f) << c.Name;
        const Ui::JoystickStick* stick = m_Control->Sticks().front();
        EXPECT_EQ(stick->Value(), axes) << c.Name;
    }
    auto* thumb = m_Control->GetTransform().Find("MoveStick/Thumb")->GetGameObject().GetComponent<Ui::RectTransform>();
    // The last case left the finger on the left rim, so the thumb stands one radius, 100 units,
    // from its rest place.
    EXPECT_NEAR(thumb->AnchoredPosition().x, -100, 1e-3f);
    TouchFrame(TouchPhase::Ended, {50, 150}, 3);
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vector2(0, 0));
    EXPECT_EQ(thumb->AnchoredPosition(), Vector2(0, 0));

    // A finger that lands beside the stick moves nothing.
    TouchFrame(TouchPhase::Began, {10, 500}, 4);
    // The 50 pixel move would show as 0.5 if the stick had taken this finger.
    TouchFrame(TouchPhase::Moved, {60, 500}, 4);
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vector2(0, 0));
    TouchFrame(TouchPhase::Ended, {60, 500}, 4);
}

TEST_F(VirtualJoystickTest, SwitchingOffZeroesTheAxesAtOnceAndKeepsThemZero)
{
    int ups = 0;
    Ui::VirtualJoystick::FindTouchPad("camCtrl")->OnTouchUp().SetListener([&ups] { ++ups; });
    TouchFrame(TouchPhase::Began, {150, 150}, 1);
    // Queued before the TouchFrame below so that both fingers are handled in the same frame. The
    // point (600, 300) is the middle of the pad, 200 units right of the canvas centre.
    Input::QueueTouch(2, TouchPhase::Began, {600, 300});
    TouchFrame(TouchPhase::Moved, {200, 200}, 1);
    Input::QueueTouch(2, TouchPhase::Moved, {620, 300});
    TouchFrame(TouchPhase::Moved, {210, 200}, 1);
    EXPECT_NE(Axes("Horizontal", "Vertical"), Vector2(0, 0));
    // The pad finger moved 20 pixels in this frame, and the sensitivity of 0.5 makes that 10. Pad
    // axes are not limited to 1 as the stick's are.
    EXPECT_NEAR(Input::GetAxis("Horizontal1"), 10, 1e-4f);

    // In the same frame, before any further update.
    Ui::VirtualJoystick::SetOn(false);
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vector2(0, 0));
    EXPECT_EQ(Axes("Horizontal1", "Vertical1"), Vector2(0, 0));
    EXPECT_EQ(ups, 1) << "the held pad hears its touch end";

    // Fingers still moving, and new ones, are ignored while off.
    Input::QueueTouch(2, TouchPhase::Moved, {700, 300});
    // Finger 1 has been down since before the switch-off, while finger 5 lands during it; neither
    // may move an axis.
    TouchFrame(TouchPhase::Moved, {250, 150}, 1);
    TouchFrame(TouchPhase::Began, {150, 150}, 5);
    TouchFrame(TouchPhase::Moved, {200, 150}, 5);
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vector2(0, 0));
    EXPECT_EQ(Axes("Horizontal1", "Vertical1"), Vector2(0, 0));

    // Back on, a new press steers again.
    Ui::VirtualJoystick::SetOn(true);
    // Fingers 1, 2 and 5 are lifted first, so the value read below can come only from finger 6: 50
    // pixels up over a radius of 100 is 0.5.
    Input::QueueTouch(1, TouchPhase::Ended, {250, 150});
    Input::QueueTouch(2, TouchPhase::Ended, {700, 300});
    TouchFrame(TouchPhase::Ended, {200, 150}, 5);
    TouchFrame(TouchPhase::Began, {150, 150}, 6);
    TouchFrame(TouchPhase::Moved, {150, 200}, 6);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.5f, 1e-5f);
    // Destroying the control zeroes them too.
    Engine::DestroyNow(&m_Control->GetGameObject());
    // Read with no frame in between, so the destruction itself must clear the axes. Axes asks
    // Input by name and does not need the control.
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vector2(0, 0));
}

TEST_F(VirtualJoystickTest, ADragOnANamedTouchPadStartsWithItsPointAndEndsAtTheRelease)
{
    Ui::TouchPad* pad = Ui::VirtualJoystick::FindTouchPad("camCtrl");
    ASSERT_NE(pad, nullptr);
    // A name that no pad carries gives null, so callers have to check the result.
    EXPECT_EQ(Ui::VirtualJoystick::FindTouchPad("fireCtrl"), nullptr);
    std::vector<std::string> heard;
    pad->OnTouchStart().AddListener([&heard](Vector2) { heard.push_back("replaced"); });
    // The weapon panel replaces whatever was bound before.
    pad->OnTouchStart().SetListener([&heard](Vector2 at) {
        heard.push_back("start " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    });
    pad->OnTouchUp().SetListener([&heard] { heard.push_back("up"); });

    struct Step {
        TouchPhase Phase;
        Vector2 At;
        Vector2 Axes;
    };
    // Each row is the change since the row before, times 0.5: (600, 300) to (620, 310) gives (10,
    // 5), and on to (610, 290) gives (-5, -10).
    const Step steps[] = {
        {TouchPhase::Began, {600, 300}, {0, 0}},      {TouchPhase::Moved, {620, 310}, {10, 5}},
        {TouchPhase::Stationary, {620, 310}, {0, 0}}, {TouchPhase::Moved, {610, 290}, {-5, -10}},
        {TouchPhase::Ended, {610, 290}, {0, 0}},
    };
    for (const Step& step : steps) {
        // A resting finger is played as a frame without a touch event. The axes must fall back to
        // zero there and not keep the last movement.
        if (step.Phase == TouchPhase::Stationary)
            IdleFrame();
        else
            TouchFrame(step.Phase, step.At, 7);
        EXPECT_NEAR(Input::GetAxis("Horizontal1"), step.Axes.x, 1e-4f) << step.At.x;
        EXPECT_NEAR(Input::GetAxis("Vertical1"), step.Axes.y, 1e-4f) << step.At.x;
    }
    // The exact list also shows that the first listener was dropped, and that moves and the
    // resting frame raise neither event.
    EXPECT_EQ(heard, (std::vector<std::string>{"start 600,300", "up"}));
    // The stick and the pad take two fingers at once.
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vector2(0, 0));
}

TEST_F(VirtualJoystickTest, InstallReplacesTheCanvasUnderTheFixedName)
{
    EXPECT_EQ(m_Control->Name(), Ui::VirtualJoystick::CanvasName);
    auto control = Template("controlUI", c_Control);
    Ui::VirtualJoystick* again = Ui::VirtualJoystick::Install(*control);
    ASSERT_NE(again, nullptr);
    IdleFrame();
    // Current would return the new control even with the old canvas still there, so the canvases
    // under the fixed name are counted as well.
    int named = 0;
    for (const Ui::Canvas* canvas : Ui::Canvas::AllCanvases())
        named += canvas->Name() == Ui::VirtualJoystick::CanvasName ? 1 : 0;
    EXPECT_EQ(named, 1);
    EXPECT_EQ(Ui::VirtualJoystick::Current(), again);

    // A window above the joystick takes the finger; the stick does not move.
    std::vector<int> clicks;
    // Sorting order 10 puts the window above the control, whose canvas has order 1 in the
    // template.
    Ui::Canvas* window = MakeCanvas("ConfirmWindow", 10);
    // The panel has the same offset as the stick, so the press at (150, 150) falls on both, and
    // the order of the canvases decides who gets it.
    MakeImage(window->GetTransform(), "panel", {-250, -150}, {100, 100})
        ->GetGameObject()
        .AddComponent<Ui::Button>()
        ->OnClick()
        .AddListener([&clicks] { clicks.push_back(1); });
    TouchFrame(TouchPhase::Began, {150, 150});
    TouchFrame(TouchPhase::Moved, {200, 150});
    // Without the window the same move would give 0.5, as in the first case of the stick test.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    TouchFrame(TouchPhase::Ended, {200, 150});

    // A template without a control is refused with an error.
    auto empty = Template("empty", R"({"name": "nothing", "components": [{"type": "Canvas"}]})");
    // The template has a Canvas but no VirtualJoystick component; Install returns null and reports
    // the reason on the console.
    EXPECT_EQ(Ui::VirtualJoystick::Install(*empty), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "holds no control"));
}

}
}
