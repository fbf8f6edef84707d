// The toolkit camera's dispatch: the order of notifications for taps,
// drags past the threshold, drops, cancels and mouse hover; the context a
// handler reads; the hit source the UI layers can share; and a scripted
// flow on a window template driven only by injected touches and typing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/PointerHits.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIToggle.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::TouchPhase;
using Strings = std::vector<std::string>;

// Injects touches, mouse moves and typing into the engine's input queue, runs frames and compares
// the exact list of notifications that the toolkit camera sent. The fixture puts two widgets, A
// and B, into one window; Run turns each step of a gesture into one frame, and TakeNotes hands
// over what was noted since the last call and empties it. The selection and the hit source are
// static state of the camera and outlast a gesture, so they are reset where a later expectation
// depends on them. The final test builds a window from a JSON template and plays a longer flow on
// it.
struct Step {
    // Each kind takes one frame. TapInOneFrame exists apart from Began and Ended because two
    // separate steps could not put the press and the release into the same frame.
    enum Kind { Began, Moved, Ended, Canceled, TapInOneFrame, MouseMove, MouseDown, MouseUp } What;
    float X;
    float Y;
};

class UiDispatchTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The base fixture has to be set up first, since the panel hangs under the root it makes.
        // A and B are 100 pixels wide with a gap from x 450 to 550, so a point such as (500, 320)
        // hits neither.
        Ui::UIPanel* window = MakePanel("Window", 0);
        // Screen x 350 to 450 and 550 to 650, y 270 to 370.
        MakeSprite("A", window->GetGameObject(), 1, 0, 0);
        MakeSprite("B", window->GetGameObject(), 1, 200, 0);
    }
    // Queues the events of one step, closes them as the input of a single frame and runs that
    // frame. The touches use finger 0, so the steps of one gesture continue the same touch.
    void Run(const Step& step)
    {
        switch (step.What) {
        case Step::Began:
            Engine::Input::QueueTouch(0, TouchPhase::Began, {step.X, step.Y});
            break;
        case Step::Moved:
            Engine::Input::QueueTouch(0, TouchPhase::Moved, {step.X, step.Y});
            break;
        case Step::Ended:
            Engine::Input::QueueTouch(0, TouchPhase::Ended, {step.X, step.Y});
            break;
        case Step::Canceled:
            Engine::Input::QueueTouch(0, TouchPhase::Canceled, {step.X, step.Y});
            break;
        case Step::TapInOneFrame:
            Engine::Input::QueueTouch(0, TouchPhase::Began, {step.X, step.Y});
            Engine::Input::QueueTouch(0, TouchPhase::Ended, {step.X, step.Y});
            break;
        case Step::MouseMove:
            Engine::Input::QueueMouseMove({step.X, step.Y});
            break;
        case Step::MouseDown:
            // The button events carry no position, so the mouse is moved to the point first,
            // within the same frame.
            Engine::Input::QueueMouseMove({step.X, step.Y});
            Engine::Input::QueueMouseButtonDown(0);
            break;
        case Step::MouseUp:
            Engine::Input::QueueMouseMove({step.X, step.Y});
            Engine::Input::QueueMouseButtonUp(0);
            break;
        }
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    }
};

// Plays each gesture on the same two widgets and compares the notes as a whole list, so an extra,
// missing or swapped notification fails just as a wrong one does.
TEST_F(UiDispatchTest, NotificationsComeInTheOrderOfTheGesture)
{
    struct Case {
        const char* Name;
        std::vector<Step> Steps;
        Strings Notes;
    };
    // The move to (406, 324) is about 7.2 pixels long and stays a tap, while 20 pixels start a
    // drag. A release can start the drag by itself: ending at y 520 gives the start, a drag of
    // (0,200) and the end in one step. A drop is noted between the drag's end and the release of
    // the press, and a drag released on its own widget gives none.
    const std::vector<Case> cases = {
        {"a tap clicks",
         {{Step::Began, 400, 320}, {Step::Ended, 400, 320}},
         {"A.OnSelect(true)", "A.OnPress(true)", "A.OnPress(false)", "A.OnClick()"}},
        {"a move within the threshold still clicks",
         {{Step::Began, 400, 320}, {Step::Moved, 406, 324}, {Step::Ended, 406, 324}},
         {"A.OnSelect(true)", "A.OnPress(true)", "A.OnPress(false)", "A.OnClick()"}},
        // The first drag step carries the 3 pixels moved under the threshold
        // too, so the drags add up to the finger's whole way.
        {"a drag past the threshold does not click",
         {{Step::Began, 400, 320},
          {Step::Moved, 403, 320},
          {Step::Moved, 420, 320},
          {Step::Moved, 430, 325},
          {Step::Ended, 430, 325}},
         {"A.OnSelect(true)", "A.OnPress(true)", "A.OnDragStart()", "A.OnDrag(20,0)", "A.OnDrag(10,5)", "A.OnDragEnd()",
          "A.OnPress(false)"}},
        {"a drag onto another widget drops on it",
         {{Step::Began, 400, 320}, {Step::Moved, 500, 320}, {Step::Moved, 600, 320}, {Step::Ended, 600, 320}},
         {"A.OnSelect(true)", "A.OnPress(true)", "A.OnDragStart()", "A.OnDrag(100,0)", "A.OnDrag(100,0)",
          "A.OnDragEnd()", "B.OnDrop(A)", "A.OnPress(false)"}},
        {"a release off the widget does not click",
         {{Step::Began, 400, 320}, {Step::Ended, 400, 320 + 200}},
         {"A.OnSelect(true)", "A.OnPress(true)", "A.OnDragStart()", "A.OnDrag(0,200)", "A.OnDragEnd()",
          "A.OnPress(false)"}},
        {"a tap within one frame clicks",
         {{Step::TapInOneFrame, 600, 320}},
         {"B.OnSelect(true)", "B.OnPress(true)", "B.OnPress(false)", "B.OnClick()"}},
        {"a cancelled touch neither clicks nor drops",
         {{Step::Began, 400, 320}, {Step::Canceled, 400, 320}},
         {"A.OnSelect(true)", "A.OnPress(true)", "A.OnPress(false)"}},
        {"a press on nothing notifies nothing",
         {{Step::Began, 20, 20}, {Step::Moved, 400, 320}, {Step::Ended, 400, 320}},
         {}},
        {"the mouse hovers, then clicks",
         {{Step::MouseMove, 400, 320},
          {Step::MouseMove, 600, 320},
          {Step::MouseDown, 600, 320},
          {Step::MouseUp, 600, 320},
          {Step::MouseMove, 20, 20}},
         {"A.OnHover(true)", "A.OnHover(false)", "B.OnHover(true)", "B.OnSelect(true)", "B.OnPress(true)",
          "B.OnPress(false)", "B.OnClick()", "B.OnHover(false)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing the selection must come before TakeNotes. A widget that is already selected
        // gets no second OnSelect(true), which every pressing case here expects, and the note of
        // the deselection itself would otherwise land in the next case's list.
        Ui::UICamera::SetSelectedObject(nullptr);
        TakeNotes();
        for (const Step& step : c.Steps)
            Run(step);
        EXPECT_EQ(TakeNotes(), c.Notes);
        // Whatever the gesture, a cancelled touch included, nothing may stay behind: a leftover
        // touch or drag would change the outcome of the next case.
        EXPECT_TRUE(Ui::UICamera::ActiveTouches().empty());
        EXPECT_FALSE(Ui::UICamera::IsDragging());
    }
}

// Checks what the camera's static accessors return inside a handler, and that they fall back to no
// touch and the mouse's id once the dispatch is over.
TEST_F(UiDispatchTest, AHandlerReadsThePointerAndTheGesture)
{
    Engine::GameObject& a = m_Root->GetTransform().Find("Window/A")->GetGameObject();
    Strings seen;
    auto* listener = Ui::UIEventListener::Get(a);
    listener->onPress.Add([&](Engine::GameObject* object, bool pressed) {
        const Ui::UITouch* touch = Ui::UICamera::CurrentTouch();
        // The current touch is null when the press comes from SimulatePress, which has no pointer
        // behind it, so a handler has to test it before reading Pressed.
        if (!touch) {
            seen.push_back(object->Name() + (pressed ? " down" : " up") + " with no pointer");
            return;
        }
        seen.push_back(object->Name() + (pressed ? " down" : " up") + " touch " +
                       std::to_string(Ui::UICamera::CurrentTouchID()) + " ended " +
                       (Ui::UICamera::PressEnded() ? "yes" : "no") + " pressed " + touch->Pressed->Name());
    });
    listener->onDrag.Add([&](Engine::GameObject*, Engine::Vector2) {
        // The total runs from the press, here 430 - 400 = 30, and the drag state is already set
        // when the first drag notification arrives.
        seen.push_back("drag total " + std::to_string(static_cast<int>(Ui::UICamera::CurrentTouch()->TotalDelta.x)) +
                       " dragging " + (Ui::UICamera::IsDragging() ? "yes" : "no"));
    });
    // Finger 3 instead of 0 shows that the handler gets the id of the real touch and not an index
    // or a default.
    Engine::Input::QueueTouch(3, TouchPhase::Began, {400, 320});
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(0.016f);
    Engine::Input::QueueTouch(3, TouchPhase::Moved, {430, 320});
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(0.016f);
    Engine::Input::QueueTouch(3, TouchPhase::Ended, {430, 320});
    Engine::Input::EndQueuedFrame();
    Engine::RunFrame(0.016f);
    EXPECT_EQ(seen, (Strings{"A down touch 3 ended no pressed A", "drag total 30 dragging yes",
                             "A up touch 3 ended yes pressed A"}));
    // Handlers are the place to read the current touch; a pointer kept from there would outlive
    // the state it describes.
    EXPECT_EQ(Ui::UICamera::CurrentTouch(), nullptr);
    EXPECT_EQ(Ui::UICamera::CurrentTouchID(), Ui::UICamera::c_MouseId);

    // A synthetic click and press reach the object as a pointer's would.
    TakeNotes();
    // The return value tells whether the object was notified: null and an inactive object both
    // give false and add no note, which leaves just the click and the press in the list.
    EXPECT_TRUE(Ui::UICamera::SimulateClick(&a));
    EXPECT_TRUE(Ui::UICamera::SimulatePress(&a, true));
    EXPECT_FALSE(Ui::UICamera::SimulateClick(nullptr));
    a.SetActive(false);
    EXPECT_FALSE(Ui::UICamera::SimulateClick(&a));
    EXPECT_EQ(TakeNotes(), (Strings{"A.OnClick()", "A.OnPress(true)"}));
    EXPECT_EQ(seen.back(), "A down with no pointer");
}

// The camera reads Dragged and Pressed from the touch again after each handler, so writing to them
// redirects the rest of the gesture.
TEST_F(UiDispatchTest, AHandlerMayHandTheGestureToAnotherObject)
{
    // As a drag-and-drop item does with its copy: from the drag start on,
    // the drag and its end go to the copy.
    Engine::GameObject& a = m_Root->GetTransform().Find("Window/A")->GetGameObject();
    Engine::GameObject& b = m_Root->GetTransform().Find("Window/B")->GetGameObject();
    // The swap happens inside OnDragStart, before the first OnDrag of the same step is sent. That
    // is why B already receives the full (30,0) and A gets no drag at all.
    Ui::UIEventListener::Get(a)->onDragStart.Add([&b](Engine::GameObject*) {
        Ui::UICamera::CurrentTouch()->Dragged = &b;
        Ui::UICamera::CurrentTouch()->Pressed = &b;
    });
    Run({Step::Began, 400, 320});
    Run({Step::Moved, 430, 320});
    Run({Step::Moved, 440, 320});
    Run({Step::Ended, 440, 320});
    // The release at x 440 is still over A, whose right edge is at 450. As B is now the dragged
    // object, A is a proper target and gets OnDrop(B), while the release of the press goes to B.
    EXPECT_EQ(TakeNotes(), (Strings{"A.OnSelect(true)", "A.OnPress(true)", "A.OnDragStart()", "B.OnDrag(30,0)",
                                    "B.OnDrag(10,0)", "B.OnDragEnd()", "A.OnDrop(B)", "B.OnPress(false)"}));
}

// Replaces the camera's lookup with a function that hides A, to prove that presses and releases
// are resolved through that function.
TEST_F(UiDispatchTest, DispatchTakesItsHitsThroughTheHitSource)
{
    Engine::GameObject* b = &m_Root->GetTransform().Find("Window/B")->GetGameObject();
    std::vector<Engine::Vector2> asked;
    // An arbiter that finds something on top of A sends the press nowhere.
    Ui::UICamera::SetHitSource([&](const Engine::Vector2& point) -> std::optional<Ui::UIHit> {
        asked.push_back(point);
        // HitTest is the camera's own lookup and does not go back through the hit source; if it
        // did, this call would recurse without end.
        std::optional<Ui::UIHit> own = Ui::UICamera::HitTest(point);
        if (own && own->Object->Name() == "A")
            return std::nullopt;
        return own;
    });
    Tap(400, 320);
    Tap(600, 320);
    EXPECT_EQ(TakeNotes(), (Strings{"B.OnSelect(true)", "B.OnPress(true)", "B.OnPress(false)", "B.OnClick()"}));
    // Two taps ask four times, so the source is consulted twice a tap, also for the tap on A that
    // found nothing.
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(Ui::UICamera::SelectedObject(), b);
    // The source captures a local vector by reference and is held by static state, so it must be
    // removed before the test returns. Null brings back the camera's own lookup, as the next tap
    // on A shows.
    Ui::UICamera::SetHitSource(nullptr);
    Tap(400, 320);
    EXPECT_EQ(TakeNotes(),
              (Strings{"B.OnSelect(false)", "A.OnSelect(true)", "A.OnPress(true)", "A.OnPress(false)", "A.OnClick()"}));
}

// One pointer, one receiver: a canvas of the engine's UI layer over a
// widget takes the press; where no canvas covers it, the widget gets it.
TEST_F(UiDispatchTest, AWidgetUnderACanvasOfTheUiLayerGetsNoPress)
{
    // The canvas is made after the widgets and lies outside the toolkit's root, so the two UI
    // layers share nothing but the pointer.
    Engine::GameObject* canvas = Engine::CreateGameObject("Canvas");
    canvas->AddComponent<Ui::Canvas>();
    Engine::GameObject* cover = Engine::CreateGameObject("Cover");
    cover->GetTransform().SetParent(&canvas->GetTransform(), false);
    auto* rect = cover->AddComponent<Ui::RectTransform>();
    // The 100 by 100 image sits over A at the middle of the screen and leaves B free, so one tap
    // checks the covered case and the other the open one.
    rect->SetSizeDelta({100.0f, 100.0f});
    cover->AddComponent<Ui::Image>();

    EXPECT_TRUE(Ui::PointerHits::IsPointerOverUi(Engine::Vector2(400.0f, 320.0f)));
    Tap(400, 320);
    Tap(600, 320);
    EXPECT_EQ(TakeNotes(), (Strings{"B.OnSelect(true)", "B.OnPress(true)", "B.OnPress(false)", "B.OnClick()"}));
    EXPECT_TRUE(Ui::PointerHits::IsPointerOverUi(Engine::Vector2(600.0f, 320.0f))) << "the toolkit's own widget";

    // Destroyed at once and not at the end of a frame, so the very next tap must reach A again. B
    // was still selected from before and is deselected first.
    Engine::DestroyNow(canvas);
    Tap(400, 320);
    EXPECT_EQ(TakeNotes(),
              (Strings{"B.OnSelect(false)", "A.OnSelect(true)", "A.OnPress(true)", "A.OnPress(false)", "A.OnClick()"}));
}

// The touch outlives its target: after the object is gone, the remaining steps have to run without
// reaching it, and the finger's release must still clear the touch.
TEST_F(UiDispatchTest, AnObjectDestroyedMidGestureGetsNothingMore)
{
    Engine::GameObject* a = &m_Root->GetTransform().Find("Window/A")->GetGameObject();
    Run({Step::Began, 400, 320});
    Run({Step::Moved, 440, 320});
    Engine::DestroyNow(a);
    // The finger ends at x 460, past A's edge at 450 and short of B's at 550, so no other widget
    // can add a note either.
    Run({Step::Moved, 460, 320});
    Run({Step::Ended, 460, 320});
    EXPECT_EQ(TakeNotes(), (Strings{"A.OnSelect(true)", "A.OnPress(true)", "A.OnDragStart()", "A.OnDrag(40,0)"}));
    EXPECT_TRUE(Ui::UICamera::ActiveTouches().empty());
}

// A window as a template: an OK button, two tabs of one group and a name
// input, wired as a window would wire them.
constexpr const char* c_WindowTemplate = R"({"name": "Window",
  "components": [{"type": "UIPanel", "fields": {"depth": 1}}],
  "children": [
    {"name": "Ok", "position": [-200, 100, 0], "components": [
      {"type": "UISprite", "fields": {"width": 120, "height": 60, "depth": 2, "autoResizeBoxCollider": true}},
      {"type": "BoxCollider"}, {"type": "UIButton", "fields": {"pressedScale": [1.1, 1.1, 1]}},
      {"type": "NoteTaker"}]},
    {"name": "Tabs", "children": [
      {"name": "Left", "position": [0, 100, 0], "components": [
        {"type": "UISprite", "fields": {"width": 100, "height": 60, "autoResizeBoxCollider": true}},
        {"type": "BoxCollider"}, {"type": "UIToggle", "fields": {"group": 3, "value": true}}, {"type": "NoteTaker"}]},
      {"name": "Right", "position": [150, 100, 0], "components": [
        {"type": "UISprite", "fields": {"width": 100, "height": 60, "autoResizeBoxCollider": true}},
        {"type": "BoxCollider"}, {"type": "UIToggle", "fields": {"group": 3}}, {"type": "NoteTaker"}]}]},
    {"name": "Name", "position": [0, -100, 0], "components": [
      {"type": "UISprite", "fields": {"width": 300, "height": 50, "autoResizeBoxCollider": true}},
      {"type": "BoxCollider"},
      {"type": "UIInput", "fields": {"label": "Label", "characterLimit": 8, "defaultText": "Nickname"}},
      {"type": "NoteTaker"}],
     "children": [{"name": "Label", "components": [{"type": "UILabel", "fields": {"fontSize": 24}}]}]}]})";

// The taps have to miss A and B from the fixture, which are still in the scene: these cover y 270
// to 370, and the flow touches y 420 and y 220. NoteTaker is listed after the button and the
// toggles, and the expected notes have the window's callbacks ahead of OnClick.
TEST_F(UiDispatchTest, AWindowTemplateFollowsInjectedTouchesAndTyping)
{
    std::filesystem::path resources = m_Temp / "Resources";
    std::filesystem::create_directories(resources);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it. Load takes the name without the extension.
    std::ofstream(resources / "FlowWindow.prefab") << c_WindowTemplate;
    Engine::Resources::SetRoot(resources.string());
    auto source = Engine::Resources::Load<Engine::ObjectTemplate>("FlowWindow");
    ASSERT_NE(source, nullptr);
    Engine::GameObject* window = Ui::UITools::AddChild(*m_Root, *source);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
    // The path has to exist below the window, as the result is dereferenced directly. Searching
    // from the window also avoids the fixture's own object named Window.
    auto find = [window](const char* path) { return &window->GetTransform().Find(path)->GetGameObject(); };
    auto* ok = find("Ok")->GetComponent<Ui::UIButton>();
    auto* input = find("Name")->GetComponent<Ui::UIInput>();
    auto* label = find("Name/Label")->GetComponent<Ui::UILabel>();
    ok->onClick.Add([] { Notes().push_back("window: ok " + Ui::UICamera::CurrentObject()->Name()); });
    for (const char* tab : {"Tabs/Left", "Tabs/Right"}) {
        // Both tabs share one callback without captures; Current tells it which toggle is
        // reporting.
        find(tab)->GetComponent<Ui::UIToggle>()->onChange.Add([] {
            Ui::UIToggle* toggle = Ui::UIToggle::Current();
            Notes().push_back("window: tab " + toggle->Name() + (toggle->Value() ? " on" : " off"));
        });
    }
    input->onChange.Add([] { Notes().push_back("window: name is " + Ui::UIInput::Current()->Value()); });
    input->onSubmit.Add([] { Notes().push_back("window: submit " + Ui::UIInput::Current()->Value()); });
    // The notes are not emptied after this frame, so it must produce none, although the left tab
    // starts switched on. The empty input shows its default text.
    RunFrames(1);
    EXPECT_EQ(label->Text(), "Nickname");

    // Root-local (x, y) is the screen point (x + 400, y + 320).
    Tap(550, 420);  // the right tab
    Tap(400, 220);  // the name input
    // The bracketed text is stored as typed and not taken as markup, and its 6 characters fit the
    // limit of 8.
    Type("Rex[b]");
    Type("\b\b\b\bx\n");  // one change for the whole frame's typing, then the submit
    // A drag on OK past the threshold, released on it: no click.
    Touch(0, TouchPhase::Began, 200, 420);
    // 15 pixels are enough for a drag, and x 215 is still on the button, which reaches from 140 to
    // 260.
    Touch(0, TouchPhase::Moved, 215, 420);
    Touch(0, TouchPhase::Ended, 215, 420);
    Tap(200, 420);
    // The button holds the selection by now, so these characters must not reach the input.
    Type("ignored");

    // Left goes off before Right comes on, so the group does not have two tabs on when a callback
    // runs. Four backspaces cut Rex[b] to Re and the x makes it Rex again. The second press on Ok
    // has no OnSelect(true), since the drag had already selected it.
    EXPECT_EQ(TakeNotes(),
              (Strings{
                  "Right.OnSelect(true)", "Right.OnPress(true)", "Right.OnPress(false)",  "window: tab Left off",
                  "window: tab Right on", "Right.OnClick()",     "Right.OnSelect(false)", "Name.OnSelect(true)",
                  "Name.OnPress(true)",   "Name.OnPress(false)", "Name.OnClick()",        "window: name is Rex[b]",
                  "window: name is Rex",  "window: submit Rex",  "Name.OnSelect(false)",  "Ok.OnSelect(true)",
                  "Ok.OnPress(true)",     "Ok.OnDragStart()",    "Ok.OnDrag(15,0)",       "Ok.OnDragEnd()",
                  "Ok.OnPress(false)",    "Ok.OnPress(true)",    "Ok.OnPress(false)",     "window: ok Ok",
                  "Ok.OnClick()",
              }));
    EXPECT_EQ(input->Value(), "Rex");
    EXPECT_EQ(label->PrintedText(), "Rex");
    // The value 12 is the width per character at the label's font size of 24.
    EXPECT_FLOAT_EQ(label->PrintedWidth(), 3 * 12.0f);
    EXPECT_TRUE(find("Tabs/Right")->GetComponent<Ui::UIToggle>()->Value());
    EXPECT_FALSE(find("Tabs/Left")->GetComponent<Ui::UIToggle>()->Value());
    // The press scales the button to 1.1, and the release has to bring it back to its original
    // size.
    EXPECT_FLOAT_EQ(find("Ok")->GetTransform().LocalScale().x, 1.0f);
}

}
}
