// The driver and the script of user actions against a fixture window: only
// injected input reaches the widgets, and the notifications, the window's
// handlers and the events it publishes come in the order a finger gives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "../Support/WindowFixture.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/UiDriver.h"
#include "frontend/windows/UiScript.h"
#include "frontend/windows/WindowBase.h"

namespace FrontendTests {
namespace {

// One log shared by the notes component, the fixture window's handlers and the test bodies, so
// that what different sources say lands in a single sequence and their relative order can be
// compared. It is a function static and outlives a test, hence the clearing in SetUp and before a
// case. The reference is live: a test that keeps it sees later notes too.
std::vector<std::string>& Notes()
{
    static std::vector<std::string> s_Notes;
    return s_Notes;
}

// Notes each pointer notification of its object, and how long a press lasted.
class DriverNotes : public Engine::Component {
public:
    // Pairs each notification's name with the member that takes it. The strings here are the same
    // ones the members write into the log, so an expected list such as "Ok.OnPress(true)" can be
    // read against this table.
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("OnClick", &DriverNotes::OnClick);
        methods.Add("OnPress", &DriverNotes::OnPress);
        methods.Add("OnDragStart", &DriverNotes::OnDragStart);
        methods.Add("OnDrag", &DriverNotes::OnDrag);
        methods.Add("OnDragEnd", &DriverNotes::OnDragEnd);
        methods.Add("OnDrop", &DriverNotes::OnDrop);
    }
    void OnClick() { Note("OnClick"); }
    void OnPress(bool pressed)
    {
        // The length of a press is game time, taken as the difference between the two calls. Only
        // a release writes m_HeldFor, and it overwrites the last one, so a reader sees the most
        // recent finished press and not a sum.
        if (pressed)
            m_PressedAt = Engine::Time::GameTimeAsDouble();
        else
            m_HeldFor = Engine::Time::GameTimeAsDouble() - m_PressedAt;
        Note(pressed ? "OnPress(true)" : "OnPress(false)");
    }
    void OnDragStart() { Note("OnDragStart"); }
    void OnDrag(Engine::Vector2 delta)
    {
        // The deltas are summed for every call, while the log takes only the first of a run of
        // drags. A drag over 5 frames and one over 3 therefore both read as one "Knob.OnDrag", and
        // the expected lists do not depend on the frame count. A note from elsewhere in between
        // would start a new entry.
        m_Dragged = m_Dragged + delta;
        if (Notes().empty() || Notes().back() != Name() + ".OnDrag")
            Note("OnDrag");
    }
    void OnDragEnd() { Note("OnDragEnd"); }
    // What was dropped may be null, which is logged as "OnDrop(null)" instead of being
    // dereferenced.
    void OnDrop(Engine::GameObject* dropped) { Note("OnDrop(" + (dropped ? dropped->Name() : "null") + ")"); }

    // Game time in seconds at the last press; 0.0 until there has been one.
    double m_PressedAt = 0.0;
    double m_HeldFor = 0.0;
    // The sum over all drags since the component was made. Nothing resets it between the cases of
    // a test.
    Engine::Vector2 m_Dragged;

private:
    // Puts the object's name before the notification, so one log can tell "Knob.OnPress(false)"
    // from "Ok.OnPress(false)".
    void Note(const std::string& what) { Notes().push_back(Name() + "." + what); }
};

// A toolkit window: its button asks for the items, its input's submit hides
// the window named as typed.
class DriverFixtureWindow : public WindowBase {
public:
    DriverFixtureWindow()
        : WindowBase(WindowFamily::Toolkit)
    { }

    // The table is a constexpr static because the span only points at it: a local array would be
    // gone once the function returned. Each row ties a child's name to the reference member that
    // OnInit later resolves, and every row here is required.
    std::span<const WidgetPath> WidgetPaths() const override
    {
        static constexpr WidgetPath s_Widgets[] = {
            Widget<&DriverFixtureWindow::m_Title>("Title", WidgetNeed::Required),
            Widget<&DriverFixtureWindow::m_Ok>("Ok", WidgetNeed::Required),
            Widget<&DriverFixtureWindow::m_Name>("Name", WidgetNeed::Required),
        };
        return s_Widgets;
    }

    Ui::WidgetRef<Ui::UILabel> m_Title;
    Ui::WidgetRef<Ui::UIButton> m_Ok;
    Ui::WidgetRef<Ui::UIInput> m_Name;

protected:
    // Hooks the two handlers once the widgets can be resolved. Each writes its note before it
    // publishes, so "window: ok" or "window: submit ..." stands in the log ahead of whatever the
    // event sets off.
    void OnInit() override
    {
        if (Ui::UIButton* ok = m_Ok.Resolve(*this))
            ok->onClick.Add([] {
                Notes().push_back("window: ok");
                LogicSystem::PublishLogicEvent(LogicTopics::GeRequestItems);
            });
        // The handler captures the window and resolves the input again when it runs, so it reads
        // the value as it stands at the submit and not as it was at init. The value is copied
        // before it is noted and published, so both carry the same text.
        if (Ui::UIInput* name = m_Name.Resolve(*this))
            name->onSubmit.Add([this] {
                const std::string value = m_Name.Resolve(*this)->Value();
                Notes().push_back("window: submit " + value);
                LogicSystem::EventChannelForGfx().Publish(GfxTopics::HideUi, value);
            });
    }
};

// A copy takes the template's name and "(Clone)".
constexpr const char* c_Window = "UIRoot/Normal/DriverFixtureWindow(Clone)";

// Builds the full path of a child of the fixture window: At("Ok") gives
// "UIRoot/Normal/DriverFixtureWindow(Clone)/Ok". It is a free function so that the plans in the
// case tables, lambdas without captures, can call it.
std::string At(const char* child) { return std::string(c_Window) + "/" + child; }

// Loads a fresh fixture window for each test. A plan needs both halves of the loop: the driver
// queues a frame of input, then RunFrames lets the widgets see it. RunPlan does so until the plan
// ends and is false when a step failed; the tests that need to look in between write the loop out.
class UiDriverTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the camera and the window loader used below are its
        // own. The notes are emptied here because they survive from the test before.
        WindowFixture::SetUp();
        Notes().clear();
        // Both component types are registered by name before the window is loaded. The tests never
        // add a DriverNotes themselves, yet NotesOf finds them on the widgets: they come with the
        // loaded template.
        Engine::ComponentRegistry::Register<DriverNotes>("DriverNotes");
        Engine::ComponentRegistry::Register<DriverFixtureWindow>("DriverFixtureWindow");
        SetUpDriverCamera(*UICameraObject());
        m_Window = LoadWindow<DriverFixtureWindow>("UI/Fixture/DriverFixtureWindow");
        // One frame lets the window settle after the load. The recorder is cleared after that
        // frame and not before it, so events from the opening are not counted among those of a
        // gesture.
        RunFrames(1);
        Recorder().Clear();
    }

    // Null when the path finds nothing, when the object is inactive (Find skips those) or when it
    // carries no notes. The tests use the result without a check, so they may ask only for active
    // widgets that have the component.
    DriverNotes* NotesOf(const char* child) const
    {
        Engine::GameObject* object = UiDriver::Find(At(child));
        return object ? object->GetComponent<DriverNotes>() : nullptr;
    }

    DriverFixtureWindow* m_Window = nullptr;
};

// Runs each gesture on the same window and compares three whole lists: the notes, the logic events
// and the gfx events. Whole lists catch an extra notification as well as a missing one.
TEST_F(UiDriverTest, GesturesReachTheWidgetsAndTheWindowInOrder)
{
    ASSERT_NE(m_Window, nullptr);
    // The plan is a plain function pointer, which a lambda converts to only if it captures
    // nothing. All it needs is passed in as the driver.
    struct Case {
        const char* Name;
        void (*Plan)(UiDriver&);
        std::vector<std::string> Notes;
        std::vector<std::string> Logic;
        std::vector<std::string> Gfx;
    };
    // The order inside a case matters. A click reads press, release, the window's handler, then
    // the object's own OnClick. A drag ends with OnDragEnd, then the drop on the target, then the
    // release, and no OnClick follows even when the finger comes up on the knob itself.
    const Case cases[] = {
        {"click",
         [](UiDriver& d) { d.Click(At("Ok")); },
         {"Ok.OnPress(true)", "Ok.OnPress(false)", "window: ok", "Ok.OnClick"},
         {"ui#ge_request_items"},
         {}},
        {"type and submit",
         [](UiDriver& d) { d.Type(At("Name"), "Ann\n"); },
         {"window: submit Ann"},
         {},
         {"ui#hide_ui"}},
        {"drag to a widget",
         [](UiDriver& d) { d.Drag(At("Knob"), At("Slot"), 5); },
         {"Knob.OnPress(true)", "Knob.OnDragStart", "Knob.OnDrag", "Knob.OnDragEnd", "Slot.OnDrop(Knob)",
          "Knob.OnPress(false)"},
         {},
         {}},
        {"drag by a delta stays on the widget: no drop",
         [](UiDriver& d) {
             // The delta is in screen pixels, here 60 upwards over 3 frames. The finger comes up
             // away from the slot, so the list holds no OnDrop.
             d.DragBy(At("Knob"), {0.0f, 60.0f}, 3);
         },
         {"Knob.OnPress(true)", "Knob.OnDragStart", "Knob.OnDrag", "Knob.OnDragEnd", "Knob.OnPress(false)"},
         {},
         {}},
        {"hold then release clicks once",
         [](UiDriver& d) { d.Hold(At("Ok"), 0.5); },
         {"Ok.OnPress(true)", "Ok.OnPress(false)", "window: ok", "Ok.OnClick"},
         {"ui#ge_request_items"},
         {}},
        {"press and release by hand",
         [](UiDriver& d) {
             // The same press and release as a click, but given as separate steps with 3 frames
             // between. The expected lists equal those of the click, so the time the finger rests
             // makes no difference to what is sent.
             d.Press(At("Ok"));
             d.Frames(3);
             d.Release();
         },
         {"Ok.OnPress(true)", "Ok.OnPress(false)", "window: ok", "Ok.OnClick"},
         {"ui#ge_request_items"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both logs are emptied for each case, but the window is not reloaded, so widget state
        // adds up over the table: the name typed in the second case is still there after the last.
        Notes().clear();
        Recorder().Clear();
        UiDriver driver;
        c.Plan(driver);
        ASSERT_TRUE(RunPlan(driver));
        // One frame past the end of the plan, so that a notification arriving late is in the lists
        // when they are compared and not left for the next case.
        RunFrames(1);
        EXPECT_EQ(Notes(), c.Notes);
        EXPECT_EQ(Recorder().Keys(EventChannelKind::Logic), c.Logic);
        EXPECT_EQ(Recorder().Keys(EventChannelKind::Gfx), c.Gfx);
    }
    // What the gestures left behind: the typed name, the submit's argument,
    // a hold as long as asked, the drag by its delta.
    EXPECT_EQ(m_Window->m_Name.Resolve(*m_Window)->Value(), "Ann");
    // Each release overwrites the held time, so this is the last press on the button, the one made
    // by hand with 3 frames between: at least 3 * 0.016 = 0.048 s, less a little for rounding.
    EXPECT_GE(NotesOf("Ok")->m_HeldFor, 3 * 0.016 - 1e-6);
    // The sum covers both drags of the knob, to the slot and by 60 pixels. It comes to 60 because
    // the drag to the slot adds next to nothing in y; a slot moved up or down in the template
    // would break this check.
    EXPECT_NEAR(NotesOf("Knob")->m_Dragged.y, 60.0f, 0.5f);
}

// The object found by its full path is the reference, and the other spellings must give that same
// object, compared by pointer.
TEST_F(UiDriverTest, APathNamesAnObjectFromTheTopOrFromItsWindow)
{
    Engine::GameObject* ok = UiDriver::Find(At("Ok"));
    ASSERT_NE(ok, nullptr);
    struct Case {
        const char* Path;
        bool Found;
    };
    // Without a leading slash a path may start at any object, such as the window. With one it is
    // tied to the top, so "/Ok" finds nothing although an "Ok" exists further down. A path whose
    // last part is missing gives null and not the nearest parent.
    const Case cases[] = {
        {"DriverFixtureWindow(Clone)/Ok", true},  // from the window on
        {"/UIRoot/Normal/DriverFixtureWindow(Clone)/Ok", true},
        {"DriverFixtureWindow(Clone)/Nothing", false},
        {"NoSuchWindow/Ok", false},
        {"/Ok", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        Engine::GameObject* found = UiDriver::Find(c.Path);
        EXPECT_EQ(found, c.Found ? ok : nullptr);
    }
    // An inactive object is not found by either way.
    ok->SetActive(false);
    EXPECT_EQ(UiDriver::Find("DriverFixtureWindow(Clone)/Ok"), nullptr);
    ok->SetActive(true);
}

// The hold may overshoot, since a release falls on a frame, but by less than two frames. With 16
// ms frames 0.5 s is 31.25 frames, so the first frame at or past it is the 32nd, at 0.512 s,
// inside the limit of 0.532 s.
TEST_F(UiDriverTest, AHoldLastsTheGameTimeAsked)
{
    UiDriver driver;
    driver.Hold(At("Ok"), 0.5);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_GE(NotesOf("Ok")->m_HeldFor, 0.5 - 1e-6);
    EXPECT_LT(NotesOf("Ok")->m_HeldFor, 0.5 + 2 * 0.016);
}

// A wait is on game time: as long as asked whatever the frames' lengths
// (one longer than the clock takes is cut) and the time scale.
TEST_F(UiDriverTest, AWaitLastsTheGameTimeAskedWhateverTheFramesAndTheTimeScale)
{
    struct Case {
        const char* Name;
        float Dt;
        float Scale;
    };
    // At 33 s of game time the short frames need about 2063 frames, the slowed game 4125 (0.008 s
    // each) and the hurried one about 1032 (0.032 s each). All stay well under the loop's limit of
    // 20000.
    const Case cases[] = {
        {"short frames", 0.016f, 1.0f},
        {"frames longer than the clock takes", 0.5f, 1.0f},
        {"a slowed game", 0.016f, 0.5f},
        {"a hurried game", 0.016f, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Time::SetTimeScale(c.Scale);
        UiDriver driver;
        // Stays at -1 until the step after the wait has run, so a plan that never gets there is
        // told apart from one that ended at time 0.
        double endedAt = -1.0;
        driver.Wait(33.0);
        // Steps run in order, so this one marks the moment the wait lets go. The empty string it
        // returns means the step went well; any other text would end the plan as its error.
        driver.Then([&] {
            endedAt = Engine::Time::GameTimeAsDouble();
            return std::string();
        });
        // Queuing the steps takes no game time; the clock is read before the first frame is run,
        // so the difference below covers the whole wait.
        const double startedAt = Engine::Time::GameTimeAsDouble();
        for (int frame = 0; frame < 20000 && !driver.Idle(); ++frame) {
            driver.QueueFrame();
            RunFrames(1, c.Dt);
        }
        // The scale is global to the clock. It goes back to 1 before the next check because a
        // failing ASSERT leaves the test at once and would otherwise hand the scale on to later
        // tests.
        Engine::Time::SetTimeScale(1.0f);
        ASSERT_GE(endedAt, 0.0);
        // What one frame adds to game time: its length, cut at the clock's maximum, then scaled.
        // The wait must never end early and may run over by two such frames at most, so the margin
        // grows with longer or faster frames.
        const double frameTime = double(std::min(c.Dt, Engine::Time::MaximumDeltaTime())) * c.Scale;
        EXPECT_GE(endedAt - startedAt, 33.0 - 1e-9);
        EXPECT_LE(endedAt - startedAt, 33.0 + 2 * frameTime + 1e-9);
    }
}

// For each failure two things are checked: the error names the cause, and nothing was touched. The
// drag to a missing path shows that both ends are looked up before the finger goes down, as the
// knob hears no press.
TEST_F(UiDriverTest, AStepThatCannotActEndsThePlanNamingThePath)
{
    struct Case {
        const char* Name;
        void (*Plan)(UiDriver&);
        const char* Error;
    };
    const Case cases[] = {
        {"missing path", [](UiDriver& d) { d.Click(At("Nothing")); }, "no active object at"},
        {"drag to a missing path", [](UiDriver& d) { d.Drag(At("Knob"), At("Nothing")); }, "Nothing"},
        {"release without a press", [](UiDriver& d) { d.Release(); }, "release without a press"},
        {"a failing step", [](UiDriver& d) { d.Then([] { return std::string("checked and wrong"); }); },
         "checked and wrong"},
    };
    // Every plan gets a good click behind its bad step. Had the driver gone on after the failure,
    // that click would show up as notes on the button and as a logic event.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Notes().clear();
        Recorder().Clear();
        UiDriver driver;
        c.Plan(driver);
        driver.Click(At("Ok"));  // dropped with the failure
        EXPECT_FALSE(RunPlan(driver));
        EXPECT_NE(driver.Error().find(c.Error), std::string::npos) << driver.Error();
        // Two more frames without the driver, so that input already queued by a failed plan would
        // still have time to reach a widget before the logs are found empty.
        RunFrames(2);
        EXPECT_TRUE(Notes().empty());
        EXPECT_TRUE(Recorder().Keys(EventChannelKind::Logic).empty());
    }
}

// No finger reaches beyond the screen: a widget whose point lies there is
// neither pressed nor a drag's end, and the plan names where it lies.
TEST_F(UiDriverTest, AWidgetOffTheScreenIsNeitherPressedNorDraggedOnto)
{
    // The button is moved sideways only, to x = 1200, past the right edge of the 1136 pixel wide
    // screen. It stays active, so the path is still found and the refusal comes from the position
    // alone.
    Engine::Transform& ok = UiDriver::Find(At("Ok"))->GetTransform();
    const Engine::Vector3 home = ok.LocalPosition();
    ok.SetLocalPosition({1200.0f, home.y, home.z});
    struct Case {
        const char* Name;
        void (*Plan)(UiDriver&);
    };
    const Case cases[] = {
        {"a click", [](UiDriver& d) { d.Click(At("Ok")); }},
        {"a press", [](UiDriver& d) { d.Press(At("Ok")); }},
        {"a drag onto it", [](UiDriver& d) { d.Drag(At("Knob"), At("Ok")); }},
    };
    // No notes at all are allowed, also for the drag, which starts on a knob that is on the
    // screen: the end point is checked before the knob is pressed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Notes().clear();
        UiDriver driver;
        c.Plan(driver);
        EXPECT_FALSE(RunPlan(driver));
        EXPECT_NE(driver.Error().find("Ok\" is pressed at ("), std::string::npos) << driver.Error();
        EXPECT_NE(driver.Error().find("outside the 1136 x 640 screen"), std::string::npos) << driver.Error();
        RunFrames(2);
        EXPECT_TRUE(Notes().empty());
    }
    // Back in its old place the same button takes a click from a new driver. This shows that the
    // refusals above came from where it was and left neither the widget nor the input stuck.
    ok.SetLocalPosition(home);
    UiDriver driver;
    driver.Click(At("Ok"));
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_FALSE(Notes().empty()) << "on the screen again, it takes the click";
}

// Runs one script through most of its actions and lets it fail near its end, to check the line
// number, the count of finished lines and that nothing runs after the failure.
TEST_F(UiDriverTest, AScriptRunsItsLinesOnTheDriverAndNamesTheLineThatFails)
{
    UiScript script;
    std::string error;
    // In the "type" line the doubled backslash puts the two characters \n into the script, which
    // are typed as Enter and submit the input; the plain newline after them ends the script line.
    // A text may hold blanks: "Ann Lee" is one argument.
    ASSERT_TRUE(script.Parse(std::string("# a user's flow\n") + "click " + At("Ok") + "\n" + "type " + At("Name") +
                                 " Ann Lee\\n\n" + "expect " + At("Name") + " Ann Lee\n" + "wait 0.1\n" + "drag " +
                                 At("Knob") + " " + At("Slot") + " 3\n" + "frames 2\n" + "expect " + At("Title") +
                                 " Driver fixture\n" + "see " + At("Title") + "\n" + "gone " + At("Title") +
                                 "/Nothing\n" + "expect " + At("Name") + " Bob\n" + "click " + At("Ok") + "\n",
                             error))
        << error;
    // The run takes the script over by move, so the script is not to be used after this. The loop
    // ends on success, on failure or after 200 frames, so a script that hangs fails the check
    // below instead of blocking the test.
    UiScriptRun run(std::move(script));
    for (int frame = 0; frame < 200 && !run.Finished() && !run.Failed(); ++frame) {
        run.QueueFrame();
        RunFrames(1);
    }
    ASSERT_TRUE(run.Failed());
    EXPECT_EQ(run.Error(),
              "line 11 (expect " + At("Name") + " Bob): \"" + At("Name") + "\" shows \"Ann Lee\", not \"Bob\"");
    EXPECT_EQ(run.LinesDone(), 9u);
    // The last click never ran: one request from the first click only.
    EXPECT_EQ(Recorder().Keys(EventChannelKind::Logic), (std::vector<std::string>{"ui#ge_request_items"}));
    // The one gfx event is the submit from the "type" line. It carries "Ann Lee", so the fixture
    // window is still open and is listed below.
    EXPECT_EQ(Recorder().Keys(EventChannelKind::Gfx), (std::vector<std::string>{"ui#hide_ui"}));
    EXPECT_EQ(Notes().back(), "Knob.OnPress(false)");

    // The listing gives a window its path and, in brackets, its type, then one line for each text,
    // indented by two blanks: the child's name and what it shows. The input appears with its typed
    // value.
    const std::string shown = DescribeOpenWindows();
    EXPECT_NE(shown.find("Window " + std::string(c_Window) + " (DriverFixtureWindow)\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  Title: Driver fixture\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("  Name: Ann Lee\n"), std::string::npos) << shown;
}

// A hall window: its object is not its widgets' root, its container is.
class ListedHallWindow : public WindowBase {
public:
    // Carries no widgets or handlers; it only gives the listing a window of the hall family whose
    // type can be registered and attached to a container.
    ListedHallWindow()
        : WindowBase(WindowFamily::Hall)
    { }
};

// The open windows a run prints: a hall window's container (under the hall's
// root, which carries no window of its own) and an object the window manager
// made for a row whose template gave it no window or panel are both listed
// with their texts while they are shown, and not once hidden.
TEST_F(UiDriverTest, TheOpenWindowsListHoldsHallContainersAndTheManagersWindowsOfAnyMake)
{
    Engine::ComponentRegistry::Register<ListedHallWindow>("ListedHallWindow");
    // Makes an object beneath a parent and returns it, so calls can be nested to build a chain
    // such as ListedUIRoot/Normal/BagWindow in one line.
    const auto child = [](Engine::GameObject& parent, const char* name) {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->GetTransform().SetParent(&parent.GetTransform(), false);
        return object;
    };
    Engine::GameObject* hallRoot = Engine::CreateGameObject("ListedUIRoot");
    Engine::GameObject* container = child(*child(*hallRoot, "Normal"), "BagWindow");
    child(*container, "Title")->AddComponent<Ui::UILabel>()->SetText("Bag");
    // The controller is an object of its own, outside the container's tree. AttachContainer joins
    // the two, and the listing then shows the container's path with the controller's window name.
    Engine::GameObject* controller = Engine::CreateGameObject("ListedHall");
    auto* hall = controller->AddComponent<ListedHallWindow>();
    ASSERT_TRUE(hall->AttachContainer(*container));
    Engine::GameObject* popUp = Engine::CreateGameObject("ListedRewards");
    child(*popUp, "count")->AddComponent<Ui::UILabel>()->SetText("3");
    // This object has no window component, so it can be listed only because it was remembered
    // here. Its line accordingly has no type in brackets.
    RememberWindowObject(*popUp);

    std::string shown = DescribeOpenWindows();
    EXPECT_NE(shown.find("Window ListedUIRoot/Normal/BagWindow (" + hall->WindowName() + ")\n  Title: Bag\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Window ListedRewards\n  count: 3\n"), std::string::npos) << shown;

    // The container is hidden, not the controller that carries the window component. The window
    // must vanish from the list all the same, so what counts is whether the container is shown.
    container->SetActive(false);
    popUp->SetActive(false);
    shown = DescribeOpenWindows();
    EXPECT_EQ(shown.find("BagWindow"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("ListedRewards"), std::string::npos) << shown;
    // These objects stand at the top of the scene and not beneath the fixture window, so they are
    // taken away by hand.
    Engine::DestroyNow(popUp);
    Engine::DestroyNow(controller);
    Engine::DestroyNow(hallRoot);
}

// A wait for what arrives at its own pace: the plan goes on the frame the
// condition holds, or fails once its time is out.
TEST_F(UiDriverTest, UntilGoesOnWhenItsConditionHoldsAndFailsWhenItsTimeIsOut)
{
    {
        // The condition counts its own calls and holds on the third. An exact count of 3 shows
        // that it is asked again after each refusal and no more once it has held.
        int checks = 0;
        UiDriver driver;
        driver.Until([&checks] { return ++checks == 3; }, 1.0, "never came");
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_EQ(checks, 3);
    }
    {
        int checks = 0;
        UiDriver driver;
        // Never true, but it still counts. With a check at the start and one each 0.016 s, the
        // seventh comes at 0.096 s, inside the limit, and the eighth is the one that ends the
        // wait.
        driver.Until([&checks] { return ++checks < 0; }, 0.1, "never came");
        driver.Click(At("Ok"));  // dropped with the failure
        EXPECT_FALSE(RunPlan(driver));
        EXPECT_EQ(driver.Error(), "never came");
        // 16 ms frames: the eighth check (0.112 s in) is the first past 0.1 s.
        EXPECT_EQ(checks, 8);
        EXPECT_TRUE(Recorder().Keys(EventChannelKind::Logic).empty());
    }
    // In a script: the title is there at once; it never goes.
    UiScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("until see " + At("Title") + " 1\nuntil gone " + At("Title") + " 0.05\n", error)) << error;
    UiScriptRun run(std::move(script));
    for (int frame = 0; frame < 100 && !run.Finished() && !run.Failed(); ++frame) {
        run.QueueFrame();
        RunFrames(1);
    }
    ASSERT_TRUE(run.Failed());
    EXPECT_EQ(run.Error(), "line 2 (until gone " + At("Title") + " 0.05): an active object still at \"" + At("Title") +
                               "\" after 0.05 s");
    EXPECT_EQ(run.LinesDone(), 1u);
}

// A finger put down stays down through "move" and "until": the knob hears
// one press, the moves and one release; "until" ends as soon as its object
// shows and fails naming it when it does not; "where" and "note" report
// through the run's sink.
TEST_F(UiDriverTest, AHeldFingerMovesAndWaitsForAnObjectThenLifts)
{
    UiScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("press " + At("Knob") + "\nmove by 30 0 3\nuntil " + At("Title") + " 1\nwhere " +
                                 At("Title") + "\nnote held\nmove " + At("Slot") + " 2\nrelease\nuntil " +
                                 At("Nothing") + " 0.2\nnote never\n",
                             error))
        << error;
    // The sink writes into this vector by reference. It is declared before the run, so it outlives
    // it, and the sink is set before the first frame so that no report is missed.
    std::vector<std::string> reports;
    UiScriptRun run(std::move(script));
    run.SetReport([&reports](const std::string& text) { reports.push_back(text); });
    int frames = 0;
    for (; frames < 200 && !run.Finished() && !run.Failed(); ++frames) {
        run.QueueFrame();
        RunFrames(1);
    }
    ASSERT_TRUE(run.Failed());
    EXPECT_EQ(run.Error(),
              "line 8 (until " + At("Nothing") + " 0.2): no active object at \"" + At("Nothing") + "\" after 0.2 s");
    EXPECT_EQ(run.LinesDone(), 7u);
    // One report from "where" and one from "note held". A third would mean that "note never" ran
    // after the failed line. Only the fixed parts of the "where" text are compared, not its
    // numbers.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].starts_with("where " + At("Title") + ": (")) << reports[0];
    EXPECT_NE(reports[0].find(") facing "), std::string::npos) << reports[0];
    EXPECT_EQ(reports[1], "note held");
    // The knob was pressed once, dragged over the slot and let go there.
    const std::vector<std::string>& notes = Notes();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "Knob.OnPress(true)"), 1) << ::testing::PrintToString(notes);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "Knob.OnPress(false)"), 1) << ::testing::PrintToString(notes);
    // The drop shows that the second move carried the held finger to the slot before the release:
    // a finger put down anew there would have given the knob no drop.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "Slot.OnDrop(Knob)"), 1) << ::testing::PrintToString(notes);
    // About 0.2 s of 16 ms frames waited for the missing object.
    EXPECT_GE(frames, 12 + 7);
}

TEST_F(UiDriverTest, AnExpectOnASpriteWithoutATextReadsItsSpriteName)
{
    // A star earned or not shows in its sprite; a text, where there is one,
    // is still what counts.
    Engine::GameObject* knob = UiDriver::Find(At("Knob"));
    ASSERT_NE(knob, nullptr);
    // The knob has a sprite and no text, so "expect" falls back to the sprite's name. The title's
    // line shows the other side of the rule: its text is what is compared.
    knob->GetComponent<Ui::UISprite>()->SetSpriteName("star-on");
    struct Case {
        std::string Line;
        std::string Error;
    };
    const Case cases[] = {
        {"expect " + At("Knob") + " star-on", ""},
        {"expect " + At("Knob") + " star-off",
         "line 1 (expect " + At("Knob") + " star-off): \"" + At("Knob") + "\" shows \"star-on\", not \"star-off\""},
        {"expect " + At("Title") + " Driver fixture", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        UiScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(c.Line + "\n", error)) << error;
        UiScriptRun run(std::move(script));
        for (int frame = 0; frame < 20 && !run.Finished() && !run.Failed(); ++frame) {
            run.QueueFrame();
            RunFrames(1);
        }
        EXPECT_EQ(run.Error(), c.Error);
        // A run cut off by the frame limit also has an empty error. Checking Finished as well
        // keeps a script that hangs from passing as one that succeeded.
        EXPECT_EQ(run.Finished(), c.Error.empty());
    }
}

TEST_F(UiDriverTest, AFillReadsABarsValueOrASpritesFillAndAnExpectComparesItWithinItsTolerance)
{
    // The knob's sprite filled to 0.25; the title carries a progress bar at 0.6.
    Engine::GameObject* knob = UiDriver::Find(At("Knob"));
    Engine::GameObject* title = UiDriver::Find(At("Title"));
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(title, nullptr);
    // Two sources for a fill: the knob has only its sprite's amount, while the title is given a
    // bar beside its label. The same "fill" line must read both.
    knob->GetComponent<Ui::UISprite>()->SetFillAmount(0.25f);
    title->AddComponent<Ui::UIProgressBar>()->SetValue(0.6f);
    struct Case {
        std::string Line;
        std::string Error;
        std::string Report;
    };
    const std::string knobPath = At("Knob");
    // Without a tolerance the line allows 0.005: 0.254 is 0.004 away from 0.25 and passes, 0.26 is
    // 0.01 away and fails. With one of 0.1, asking for 0.3 passes (0.05 away) and 0.5 fails (0.25
    // away). The message prints both fills with three decimals but the tolerance in short form.
    const Case cases[] = {
        {"fill " + knobPath, "", "fill " + knobPath + ": 0.250"},
        {"fill " + At("Title"), "", "fill " + At("Title") + ": 0.600"},
        {"expect fill " + knobPath + " 0.25", "", ""},
        {"expect fill " + knobPath + " 0.254", "", ""},
        {"expect fill " + knobPath + " 0.26",
         "line 1 (expect fill " + knobPath + " 0.26): \"" + knobPath +
             "\" is filled to 0.250, not 0.260 (within 0.005)",
         ""},
        {"expect fill " + knobPath + " 0.3 0.1", "", ""},
        {"expect fill " + knobPath + " 0.5 0.1",
         "line 1 (expect fill " + knobPath + " 0.5 0.1): \"" + knobPath +
             "\" is filled to 0.250, not 0.500 (within 0.1)",
         ""},
        {"expect fill " + At("Title") + " 0.6", "", ""},
        {"fill " + At("Nothing"), "line 1 (fill " + At("Nothing") + "): no active object at \"" + At("Nothing") + "\"",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        UiScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(c.Line + "\n", error)) << error;
        UiScriptRun run(std::move(script));
        std::vector<std::string> reports;
        run.SetReport([&reports](const std::string& text) { reports.push_back(text); });
        for (int frame = 0; frame < 20 && !run.Finished() && !run.Failed(); ++frame) {
            run.QueueFrame();
            RunFrames(1);
        }
        EXPECT_EQ(run.Error(), c.Error);
        // Only a plain "fill" that succeeds reports, and exactly once. An "expect fill" says
        // nothing through the sink when it holds, and a failed line speaks through the error
        // alone.
        EXPECT_EQ(reports, c.Report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Report});
    }
    // An object that is no bar is a failure, not a fill of 0.
    UiScript script;
    std::string error;
    // The object has neither bar nor sprite. The script asks for 0 on purpose: were a missing bar
    // read as 0, this line would pass.
    Engine::GameObject* plain = Engine::CreateGameObject("Plain");
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(script.Parse("expect fill Plain 0\n", error)) << error;
    UiScriptRun run(std::move(script));
    for (int frame = 0; frame < 20 && !run.Finished() && !run.Failed(); ++frame) {
        run.QueueFrame();
        RunFrames(1);
    }
    EXPECT_EQ(run.Error(), "line 1 (expect fill Plain 0): \"Plain\" is no bar");
}

// UI-layer elements are pressed at their rectangle's centre through their
// canvas: an overlay (scaled) or one seen through a camera.
TEST_F(UiDriverTest, AClickReachesAUiLayerButtonThroughItsCanvas)
{
    // The UI layer's buttons get their clicks through the event system, so one has to exist before
    // the first press.
    Ui::EventSystem::EnsureExists();
    Engine::GameObject* eye = Engine::CreateGameObject("CanvasCamera");
    eye->GetTransform().SetPosition({30.0f, -20.0f, -10.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(50.0f);
    struct Case {
        const char* Name;
        bool ThroughCamera;
        float Scale;
    };
    // The three cases build the same tree and differ in how a rectangle becomes a screen point:
    // straight, scaled by 2, or projected through the camera onto a plane 5 units away.
    const Case cases[] = {{"overlay", false, 1.0f}, {"scaled overlay", false, 2.0f}, {"camera", true, 1.0f}};
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has a root name of its own, Hall1 to Hall3, so the path clicked below can only
        // mean the tree built in this round.
        const std::string name = "Hall" + std::to_string(++serial);
        Engine::GameObject* root = Engine::CreateGameObject(name);
        auto* canvas = root->AddComponent<Ui::Canvas>();
        canvas->SetSortingOrder(10);
        canvas->SetScaleFactor(c.Scale);
        if (c.ThroughCamera) {
            canvas->SetRenderMode(Ui::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
            canvas->SetPlaneDistance(5.0f);
        }
        Engine::GameObject* panel = Engine::CreateGameObject("Panel");
        panel->GetTransform().SetParent(&root->GetTransform(), false);
        auto* panelRect = panel->AddComponent<Ui::RectTransform>();
        panelRect->SetAnchoredPosition({-150.0f, 80.0f});
        panelRect->SetSizeDelta({300.0f, 200.0f});
        Engine::GameObject* start = Engine::CreateGameObject("Start");
        start->GetTransform().SetParent(&panel->GetTransform(), false);
        auto* rect = start->AddComponent<Ui::RectTransform>();
        // The pivot is the top left corner and not the middle. For a size of 80 x 40 the centre
        // lies 40 to the right of it and 20 below, so a press at the pivot would land on the
        // corner. The panel's own offset comes on top, as the button sits beneath it.
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition({40.0f, -30.0f});
        rect->SetSizeDelta({80.0f, 40.0f});
        start->AddComponent<Ui::Image>();
        // The listener holds a reference to this list. The root is destroyed and a frame run
        // before the round ends, so the button is gone before the list is.
        std::vector<std::string> clicks;
        start->AddComponent<Ui::Button>()->OnClick().AddListener([&clicks] { clicks.push_back("Start"); });
        // A frame is run before the point is asked for, so the new canvas and its rectangles have
        // been through one update.
        RunFrames(1);

        const std::optional<Engine::Vector2> point = UiDriver::ScreenPoint(*start);
        ASSERT_TRUE(point.has_value());
        // The point is checked on its own before the click, with the canvas's own event camera. If
        // this holds and the click still fails, the fault lies in the press and not in the point.
        EXPECT_TRUE(Ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, *point, canvas->EventCamera()))
            << point->x << "," << point->y;
        UiDriver driver;
        driver.Click(name + "/Panel/Start");
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_EQ(clicks, (std::vector<std::string>{"Start"}));
        Engine::Destroy(root);
        RunFrames(1);
    }
}

// A character of the scene (a collider outside the toolkit) is pressed where
// the scene's main camera shows it, the camera the scene's taps are cast
// from; a toolkit widget keeps the toolkit camera's point.
TEST_F(UiDriverTest, ASceneCharacterIsPressedWhereTheMainCameraShowsIt)
{
    // The camera stands 20 above the ground and is turned 90 degrees about x, so it looks straight
    // down. The character at (3, 0, 4) is in front of it, off the middle of the view.
    Engine::GameObject* eye = Engine::CreateGameObject("SceneCamera");
    // The tag makes this the scene's main camera. The toolkit's camera exists beside it, so the
    // test can tell which of the two a point was taken from.
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
    eye->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = eye->AddComponent<Engine::Camera>();
    // The scene's layer of monsters and NPCs, as the scene components name it.
    if (Engine::LayerMask::NameToLayer("Monster") < 0)
        Engine::LayerMask::DefineLayer(9, "Monster");
    Engine::GameObject* npc = Engine::CreateGameObject("Storekeeper");
    npc->SetLayer(Engine::LayerMask::NameToLayer("Monster"));
    npc->GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
    auto* body = npc->AddComponent<Engine::BoxCollider>();
    body->SetSize({1.0f, 2.0f, 1.0f});
    RunFrames(1);

    const std::optional<Engine::Vector2> point = UiDriver::ScreenPoint(*npc);
    ASSERT_TRUE(point.has_value());
    // The expected point is the centre of the collider's world bounds, not the object's origin,
    // seen through the scene camera. The comparison allows for rounding only.
    const Engine::Vector3 expected = camera->WorldToScreenPoint(body->WorldBounds().Center);
    EXPECT_NEAR(point->x, expected.x, 1e-3);
    EXPECT_NEAR(point->y, expected.y, 1e-3);

    // Behind the camera it is seen by none.
    npc->GetTransform().SetPosition({3.0f, 40.0f, 4.0f});
    EXPECT_FALSE(UiDriver::ScreenPoint(*npc).has_value());

    // A toolkit widget of the window is no scene character: the toolkit
    // camera shows it.
    Engine::GameObject* ok = UiDriver::Find(At("Ok"));
    ASSERT_NE(ok, nullptr);
    const std::optional<Engine::Vector2> widget = UiDriver::ScreenPoint(*ok);
    ASSERT_TRUE(widget.has_value());
    // The same rule, centre of the collider's bounds, but through the toolkit camera. It is
    // checked while the main camera still exists, so having one does not change where a widget is
    // pressed.
    const Engine::Vector3 toolkit = UICameraObject()->GetComponent<Engine::Camera>()->WorldToScreenPoint(
        ok->GetComponent<Engine::Collider>()->WorldBounds().Center);
    EXPECT_NEAR(widget->x, toolkit.x, 1e-3);
    EXPECT_NEAR(widget->y, toolkit.y, 1e-3);
    Engine::Destroy(npc);
    Engine::Destroy(eye);
    RunFrames(1);
}

// An "until" holds the script until its object shows, and fails once its
// time is out without it.
TEST_F(UiDriverTest, AnUntilHoldsTheScriptUntilItsObjectShowsAndFailsWhenItsTimeRunsOut)
{
    Engine::GameObject* title = UiDriver::Find(At("Title"));
    ASSERT_NE(title, nullptr);
    // The first line waits for an object that exists but is inactive, which counts as not there.
    // It is switched on from the loop at frame 10.
    title->SetActive(false);
    UiScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("until " + At("Title") + " 5\nuntil " + At("Title") + "/Nothing 0.25\n", error)) << error;
    UiScriptRun run(std::move(script));
    const double start = Engine::Time::UnscaledTime();
    double shownAt = -1.0;
    for (int frame = 0; frame < 400 && !run.Finished() && !run.Failed(); ++frame) {
        // Switched on before this round's input is queued. Until then, for frames 0 to 9, no line
        // may count as done, which shows that the script stands still while it waits.
        if (frame == 10) {
            title->SetActive(true);
            shownAt = Engine::Time::UnscaledTime();
        }
        if (frame < 10) {
            EXPECT_EQ(run.LinesDone(), 0u) << "frame " << frame;
        }
        run.QueueFrame();
        RunFrames(1);
    }
    ASSERT_TRUE(run.Failed());
    EXPECT_EQ(run.Error(), "line 2 (until " + At("Title") + "/Nothing 0.25): no active object at \"" + At("Title") +
                               "/Nothing\" after 0.25 s");
    EXPECT_EQ(run.LinesDone(), 1u);
    // The second wait cannot begin before the title is shown, so at least its 0.25 s must lie
    // between then and the failure. A clock shared by both lines would have cut it short.
    EXPECT_GE(Engine::Time::UnscaledTime() - shownAt, 0.25);
    // The title came on well within the first line's 5 s (about 0.16 s in), so that line ended
    // because its object showed and not because its time was up.
    EXPECT_LT(shownAt - start, 5.0);
}

// An error has one form: the line number, what the action takes, then the line itself in quotes.
// The texts are compared whole, so rewording a message in the parser means changing it here.
TEST(UiScriptParse, ABadLineIsOneErrorNamingIt)
{
    struct Case {
        const char* Text;
        const char* Error;
    };
    const Case cases[] = {
        {"click", "line 1: click takes one path: \"click\""},
        {"frames 2\nclick A B", "line 2: click takes one path: \"click A B\""},
        {"\n# note\nwait soon", "line 3: wait takes a number of seconds from 0 to 3600: \"wait soon\""},
        {"wait -1", "line 1: wait takes a number of seconds from 0 to 3600: \"wait -1\""},
        {"hold A", "line 1: hold takes a path and a number of seconds from 0 to 3600: \"hold A\""},
        {"drag A B 0", "line 1: drag takes a frame count from 1 to 216000: \"drag A B 0\""},
        {"drag A by 3", "line 1: drag PATH by takes DX DY and an optional frame count: \"drag A by 3\""},
        {"drag A by x 3", "line 1: drag by takes a delta in pixels: \"drag A by x 3\""},
        {"frames -2", "line 1: frames takes a whole number of frames from 0 to 216000: \"frames -2\""},
        {"type A", "line 1: type takes a path and a text: \"type A\""},
        {"release now", "line 1: release takes nothing: \"release now\""},
        {"tap A", "line 1: unknown action \"tap\": \"tap A\""},
        {"see", "line 1: see takes one path: \"see\""},
        {"gone A B", "line 1: gone takes one path: \"gone A B\""},
        {"until A B 3",
         "line 1: until takes see or gone, a path and a number of seconds from 0 to 3600: \"until A B 3\""},
        {"until see A",
         "line 1: until takes see or gone, a path and a number of seconds from 0 to 3600: \"until see A\""},
        {"until gone A -1",
         "line 1: until takes see or gone, a path and a number of seconds from 0 to 3600: \"until gone A -1\""},
        {"move", "line 1: move takes a path and an optional frame count: \"move\""},
        {"move A 0", "line 1: move takes a frame count from 1 to 216000: \"move A 0\""},
        {"move by 3", "line 1: move by takes DX DY and an optional frame count: \"move by 3\""},
        {"move by 3 y", "line 1: move by takes a delta in pixels: \"move by 3 y\""},
        {"until A", "line 1: until takes see or gone, a path and a number of seconds from 0 to 3600: \"until A\""},
        {"until A -2",
         "line 1: until takes see or gone, a path and a number of seconds from 0 to 3600: \"until A -2\""},
        {"key", "line 1: key takes one key name: \"key\""},
        {"key F99", "line 1: key takes one key name: \"key F99\""},
        {"key Q E", "line 1: key takes one key name: \"key Q E\""},
        {"press at 3", "line 1: press at takes a screen point X Y in pixels: \"press at 3\""},
        {"press at x 3", "line 1: press at takes a screen point X Y in pixels: \"press at x 3\""},
        {"where", "line 1: where takes one path: \"where\""},
        {"note", "line 1: note takes a text: \"note\""},
        {"fill", "line 1: fill takes one path: \"fill\""},
        {"fill A B", "line 1: fill takes one path: \"fill A B\""},
        {"expect fill A",
         "line 1: expect fill takes a path, a fill from 0 to 1 and an optional tolerance: \"expect fill A\""},
        {"expect fill A 0.5 0.1 2",
         "line 1: expect fill takes a path, a fill from 0 to 1 and an optional tolerance: \"expect fill A 0.5 0.1 "
         "2\""},
        {"expect fill A half", "line 1: expect fill takes a fill from 0 to 1: \"expect fill A half\""},
        {"expect fill A 1.5", "line 1: expect fill takes a fill from 0 to 1: \"expect fill A 1.5\""},
        {"expect fill A -0.5", "line 1: expect fill takes a fill from 0 to 1: \"expect fill A -0.5\""},
        {"expect fill A 0.5 -1", "line 1: expect fill takes a tolerance of 0 or more: \"expect fill A 0.5 -1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        UiScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.Text, error));
        EXPECT_EQ(error, c.Error);
        // A failed parse leaves no lines behind, not even the good ones before the bad: in "frames
        // 2\nclick A B" the first line is sound and is dropped as well.
        EXPECT_TRUE(script.Lines().empty());
    }
    UiScript good;
    std::string error;
    // Six actions: the blank line and the indented comment give none, and the carriage return does
    // not become part of the path. "expect A " with nothing after the blank is allowed, as is a
    // count of 0 for "frames", while "drag" and "move" need at least 1.
    EXPECT_TRUE(good.Parse("click A\r\n\n  # c\nopen UI/X\nexpect A \nframes 0\nkey F8\npress at 300 40.5\n", error))
        << error;
    EXPECT_EQ(good.Lines().size(), 6u);
    // Parsed into the same object as before. The count below is 7 and not 13, so a parse replaces
    // the lines that were there.
    EXPECT_TRUE(good.Parse("press A\nmove by -3 4.5 2\nmove B\nuntil C 0.5\nwhere player\nnote a b\nrelease\n", error))
        << error;
    EXPECT_EQ(good.Lines().size(), 7u);
}

// What a script may ask is bounded (a count or a time far past any flow
// is a slip, not a plan), and a bad line is shown once, printable and cut:
// a NUL inside it does not end the message, a long line is not echoed whole.
TEST(UiScriptParse, CountsAndTimesAreBoundedAndABadLineIsShownOncePrintableAndCut)
{
    // One mebibyte, 1048576 bytes, the length the cut messages below report.
    const std::string megabyte(std::size_t(1) << 20, 'x');
    struct Case {
        const char* Name;
        std::string Text;
        std::string Error;  // empty: the line parses
    };
    // A shown line is cut at 160 printed characters and then gives its full length in bytes.
    // "click " takes 6 of them, which leaves 154 for the path; its length is 6 + 1048576 + 2 =
    // 1048584. A line of a single unknown word is shown once, without the action being named
    // before it.
    const std::vector<Case> cases = {
        {"the most frames", "frames 216000", ""},
        {"frames past the bound", "frames 2147483647",
         "line 1: frames takes a whole number of frames from 0 to 216000: \"frames 2147483647\""},
        {"one frame too many", "frames 216001",
         "line 1: frames takes a whole number of frames from 0 to 216000: \"frames 216001\""},
        {"a drag over too many frames", "drag A B 2147483647",
         "line 1: drag takes a frame count from 1 to 216000: \"drag A B 2147483647\""},
        {"a drag by over too many frames", "drag A by 1 1 2147483647",
         "line 1: drag takes a frame count from 1 to 216000: \"drag A by 1 1 2147483647\""},
        {"a move over too many frames", "move A 216001",
         "line 1: move takes a frame count from 1 to 216000: \"move A 216001\""},
        {"a move by over too many frames", "move by 1 1 216001",
         "line 1: move takes a frame count from 1 to 216000: \"move by 1 1 216001\""},
        {"the longest wait", "wait 3600", ""},
        {"an endless wait", "wait 1e308", "line 1: wait takes a number of seconds from 0 to 3600: \"wait 1e308\""},
        {"a hold past the bound", "hold A 3600.5",
         "line 1: hold takes a path and a number of seconds from 0 to 3600: \"hold A 3600.5\""},
        {"an until past the bound", "until gone A 1e308",
         "line 1: until takes see or gone, a path and a number of seconds from 0 to 3600: \"until gone A 1e308\""},
        {"a NUL byte", std::string("tap A\0B", 7), "line 1: unknown action \"tap\": \"tap A\\x00B\""},
        {"control bytes", "wait \x01\x7f",
         "line 1: wait takes a number of seconds from 0 to 3600: \"wait \\x01\\x7F\""},
        {"a megabyte word", megabyte, "line 1: unknown action: \"" + std::string(160, 'x') + "... (1048576 bytes)\""},
        {"a megabyte path", "click " + megabyte + " B",
         "line 1: click takes one path: \"click " + std::string(154, 'x') + "... (1048584 bytes)\""},
        {"a word of control bytes, cut by its escapes' length", "w" + std::string(200, '\0'),
         "line 1: unknown action: \"w" +
             [] {
                 // Each NUL is printed as four characters. After the "w" 39 of them make 1 + 156 =
                 // 157; a fortieth would reach 161, past the limit, so the cut falls before it and
                 // never inside an escape. The two-byte character in the next case is kept whole
                 // in the same way: 159 are used and it would end at 161.
                 std::string escaped;
                 for (int i = 0; i < 39; ++i)
                     escaped += "\\x00";
                 return escaped;
             }() +
             "... (201 bytes)\""},
        {"a cut inside a character", "click " + std::string(153, 'x') + "\xC3\xA9 B",
         "line 1: click takes one path: \"click " + std::string(153, 'x') + "... (163 bytes)\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UiScript script;
        std::string error;
        // Success and an empty error must go together. On a good line the error string is left
        // empty, so callers can go by either.
        EXPECT_EQ(script.Parse(c.Text, error), c.Error.empty());
        EXPECT_EQ(error, c.Error);
    }
}

// A file that is no script is refused with its reason, read no further than
// a script may be long.
TEST(UiScriptLoad, AFileThatCannotBeAScriptIsRefusedWithItsReason)
{
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files. Ids come round again, so a leftover folder of that name is removed first.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ui-script-load-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of its statement, so the file is complete on
    // disk before its path is returned. Binary mode keeps the length exactly as given.
    auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    };
    // One byte past the limit. The content is a single comment, which would parse, so only the
    // length can be the reason for the refusal.
    const std::string tooLong = write("long.txt", std::string(UiScript::c_MaxBytes + 1, '#'));
    const std::string longLine = write("line.txt", "wait 1\n" + std::string(std::size_t(1) << 20, 'y') + "\n");
    // "frames 2\n# " is 11 bytes, so the filler of c_MaxBytes - 11 brings the file to the limit
    // exactly. Such a file still loads.
    const std::string good = write("good.txt", "frames 2\n# " + std::string(UiScript::c_MaxBytes - 11, '#'));
    struct Case {
        std::string Path;
        std::string Error;  // empty: it loads
    };
    // /dev/zero has no end, so the case returns only if the loader stops reading once it is past
    // the limit. An error inside the text puts the file's path before the line number, while one
    // about the file itself has no line.
    const std::vector<Case> cases = {
        {folder.string(), "\"" + folder.string() + "\" is a folder, not a script"},
        {"/dev/zero", "the script \"/dev/zero\" is longer than 4194304 bytes"},
        {tooLong, "the script \"" + tooLong + "\" is longer than 4194304 bytes"},
        {(folder / "none.txt").string(),
         "cannot read the script \"" + (folder / "none.txt").string() + "\": No such file or directory"},
        {longLine, longLine + " line 2: unknown action: \"" + std::string(160, 'y') + "... (1048576 bytes)\""},
        {good, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        UiScript script;
        std::string error;
        EXPECT_EQ(script.Load(c.Path, error), c.Error.empty());
        EXPECT_EQ(error, c.Error);
    }
    std::filesystem::remove_all(folder);
}

// A pause or a move over many frames is one step, not one a frame; typing
// needs an input to type into.
TEST_F(UiDriverTest, ALongPauseOrMoveHoldsOneStepAndTypingOntoNoInputFails)
{
    {
        UiDriver driver;
        // With one step for each frame this count would have to be stored as some two thousand
        // million steps. Three frames later the plan is still busy, and Clear drops the rest.
        driver.Frames(std::numeric_limits<int>::max());
        for (int frame = 0; frame < 3; ++frame) {
            driver.QueueFrame();
            RunFrames(1);
        }
        EXPECT_FALSE(driver.Idle());
        driver.Clear();
    }
    {
        Notes().clear();
        UiDriver driver;
        driver.Drag(At("Knob"), At("Slot"), std::numeric_limits<int>::max());
        for (int frame = 0; frame < 3; ++frame) {
            driver.QueueFrame();
            RunFrames(1);
        }
        EXPECT_FALSE(driver.Idle());
        EXPECT_FALSE(driver.Failed());
        // The press has gone out although the drag will not end within the test, so the step is
        // under way and not still being prepared.
        EXPECT_EQ(Notes().front(), "Knob.OnPress(true)");
        // The drag's finger, lifted by hand where it is (a hair from the start).
        driver.Clear();
        const std::optional<Engine::Vector2> knob = UiDriver::ScreenPoint(*UiDriver::Find(At("Knob")));
        ASSERT_TRUE(knob.has_value());
        Engine::Input::QueueTouch(UiDriver::c_Finger, Engine::TouchPhase::Ended, *knob);
        Engine::Input::EndQueuedFrame();
        RunFrames(2);
    }
    {
        Notes().clear();
        Recorder().Clear();
        UiDriver driver;
        // The button is found and is active but takes no text. The plan fails before any press, so
        // the button hears nothing and no event is published.
        driver.Type(At("Ok"), "Ann\n");
        EXPECT_FALSE(RunPlan(driver));
        EXPECT_EQ(driver.Error(), "\"" + At("Ok") + "\" is no input");
        RunFrames(2);
        EXPECT_TRUE(Notes().empty());
        EXPECT_TRUE(Recorder().Keys(EventChannelKind::Logic).empty());
    }
    // The run's error shows a line and the driver's error printable.
    UiScript script;
    std::string error;
    // A control byte in a path is no parse error, since any word can be a path. It is escaped only
    // where the run's message shows it, both in the quoted line and in the driver's own text.
    ASSERT_TRUE(script.Parse("click " + At("Ok") + "/A\x01", error)) << error;
    UiScriptRun run(std::move(script));
    for (int frame = 0; frame < 10 && !run.Failed(); ++frame) {
        run.QueueFrame();
        RunFrames(1);
    }
    EXPECT_EQ(run.Error(), "line 1 (click " + At("Ok") + "/A\\x01): no active object at \"" + At("Ok") + "/A\\x01\"");
}

// "holds" and "lacks" look for a part by name anywhere beneath an object (a
// model's bones hold blanks in their names, which a path cannot): an inactive
// part counts as none, and a failing line names the path and the part.
TEST_F(UiDriverTest, HoldsAndLacksFindAnActivePartBeneathAnObject)
{
    Engine::GameObject* knob = UiDriver::Find(At("Knob"));
    ASSERT_NE(knob, nullptr);
    // A part two levels down, beneath a name with a blank.
    Engine::GameObject* bone = Engine::CreateGameObject("Bip01 R Hand");
    bone->GetTransform().SetParent(&knob->GetTransform(), false);
    Engine::GameObject* piece = Engine::CreateGameObject("Blade(Clone)");
    piece->GetTransform().SetParent(&bone->GetTransform(), false);
    Engine::GameObject* spare = Engine::CreateGameObject("Spare(Clone)");
    spare->GetTransform().SetParent(&bone->GetTransform(), false);
    spare->SetActive(false);
    struct Case {
        std::string Line;
        std::string Error;
    };
    // "line 1 (LINE): WHY".
    auto failure = [](const std::string& line, const std::string& why) { return "line 1 (" + line + "): " + why; };
    const std::string holdsBone = "holds " + At("Knob") + " Bip01";
    const std::string holdsSpare = "holds " + At("Knob") + " Spare(Clone)";
    const std::string lacksBlade = "lacks " + At("Knob") + " Blade(Clone)";
    const std::string holdsNowhere = "holds " + At("Nothing") + " Blade(Clone)";
    // A name has to match whole: "Bip01" does not find "Bip01 R Hand". The search covers every
    // level, so the window holds the blade that sits beneath its knob. A missing object fails with
    // the path's own error and not as "holds no".
    const Case cases[] = {
        {"holds " + std::string(c_Window) + " Blade(Clone)", ""},
        {holdsBone, failure(holdsBone, "\"" + At("Knob") + "\" holds no active \"Bip01\"")},
        {"lacks " + At("Knob") + " Spare(Clone)", ""},
        {holdsSpare, failure(holdsSpare, "\"" + At("Knob") + "\" holds no active \"Spare(Clone)\"")},
        {lacksBlade, failure(lacksBlade, "\"" + At("Knob") + "\" still holds an active \"Blade(Clone)\"")},
        {"lacks " + At("Title") + " Blade(Clone)", ""},
        {holdsNowhere, failure(holdsNowhere, "no active object at \"" + At("Nothing") + "\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        UiScript script;
        std::string error;
        ASSERT_TRUE(script.Parse(c.Line, error)) << error;
        UiScriptRun run(std::move(script));
        for (int frames = 0; frames < 20 && !run.Finished() && !run.Failed(); ++frames) {
            run.QueueFrame();
            RunFrames(1);
        }
        EXPECT_EQ(run.Failed() ? run.Error() : std::string(), c.Error);
    }
    // Both words have five letters, so substr(0, 5) gives the action's name for the message. The
    // second line is refused because a name may not have blanks.
    for (const char* bad : {"holds A", "lacks A b c"}) {
        UiScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(bad, error));
        EXPECT_EQ(error, std::string("line 1: ") + std::string(bad).substr(0, 5) + " takes a path and a name: \"" +
                             bad + "\"");
    }
}

}
}

namespace FrontendTests {
namespace {

// Copies of a pool share their path: the one at rest is parked far off the
// screen with its last text, a faded one is on the screen but unseen, and
// "showing" reads the one a player sees where "expect" reads the first.
class UiDriverShowingTest : public UiDriverTest {
protected:
    void SetUp() override
    {
        // The base set-up loads the window that holds the knob, from which the copies take their
        // parent, place and layer.
        UiDriverTest::SetUp();
        Engine::GameObject* knob = UiDriver::Find(At("Knob"));
        ASSERT_NE(knob, nullptr);
        // The order counts: a path that fits several objects gives the first, so the parked copy
        // must be made before the other two. "expect" then reads "-76" while the copy a player
        // sees says "-12".
        m_Parked = Copy(*knob, "-76", {-1000.0f, -1000.0f, -1000.0f}, 1.0f);
        m_Shown = Copy(*knob, "-12", knob->GetTransform().LocalPosition(), 1.0f);
        m_Faded = Copy(*knob, "-30", knob->GetTransform().LocalPosition(), 0.0f);
    }

    // A copy under the window, beside the knob, whose label shows `text`.
    Ui::UILabel* Copy(Engine::GameObject& knob, const char* text, const Engine::Vector3& at, float alpha)
    {
        // All copies have the same name and parent and so the same path. The place is local to
        // that parent, so one taken from the knob puts the copy exactly where the knob is. The
        // text and the alpha are set on the label beneath, which is what is returned.
        Engine::GameObject* number = Engine::CreateGameObject("Number(Clone)");
        number->GetTransform().SetParent(knob.GetTransform().Parent(), false);
        number->GetTransform().SetLocalPosition(at);
        number->SetLayer(knob.Layer());
        Engine::GameObject* label = Engine::CreateGameObject("Label");
        label->GetTransform().SetParent(&number->GetTransform(), false);
        label->SetLayer(knob.Layer());
        auto* widget = label->AddComponent<Ui::UILabel>();
        widget->SetText(text);
        widget->SetAlpha(alpha);
        return widget;
    }

    // The script's error once it has run (empty when it finished).
    std::string Run(const std::string& text, int frames = 400, const std::function<void(int)>& each = {})
    {
        UiScript script;
        std::string error;
        if (!script.Parse(text, error))
            return "parse: " + error;
        UiScriptRun run(std::move(script));
        for (int frame = 0; frame < frames && !run.Finished() && !run.Failed(); ++frame) {
            if (each)
                each(frame);
            run.QueueFrame();
            RunFrames(1);
        }
        return run.Failed() ? run.Error() : run.Finished() ? std::string() : std::string("not finished");
    }

    // Labels, not the objects that were placed: to move a copy a test goes through the label's
    // parent. They belong to the window's tree and are only pointed to here.
    Ui::UILabel* m_Parked = nullptr;
    Ui::UILabel* m_Shown = nullptr;
    Ui::UILabel* m_Faded = nullptr;
};

TEST_F(UiDriverShowingTest, ShowingReadsTheCopyOnTheScreenAmongThoseThatShareThePath)
{
    const std::string path = At("Number(Clone)/Label");
    struct Case {
        std::string Line;
        std::string Error;
    };
    const auto failure = [](const std::string& line, const std::string& why) {
        return "line 1 (" + line + "): " + why;
    };
    // "showing" passes over the parked copy and the faded one, which lies in the same place as the
    // one shown. Asked for the text of either, it fails with what is on the screen, "-12". When no
    // copy can be seen the message says so and names no text.
    const Case cases[] = {
        // The path's first copy is the parked one.
        {"expect " + path + " -76", ""},
        {"showing " + path + " -12", ""},
        {"showing " + path + " -76",
         failure("showing " + path + " -76", "\"" + path + "\" shows \"-12\" on the screen, not \"-76\"")},
        {"showing " + path + " -30",
         failure("showing " + path + " -30", "\"" + path + "\" shows \"-12\" on the screen, not \"-30\"")},
        {"showing " + At("Nothing") + " -12",
         failure("showing " + At("Nothing") + " -12", "no text on the screen at \"" + At("Nothing") + "\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(Run(c.Line + "\n"), c.Error);
    }
    // Parked, the shown copy is gone from the screen too.
    m_Shown->GetTransform().Parent()->SetLocalPosition({-1000.0f, -1000.0f, -1000.0f});
    EXPECT_EQ(Run("showing " + path + " -12\n"),
              failure("showing " + path + " -12", "no text on the screen at \"" + path + "\""));
}

TEST_F(UiDriverShowingTest, UntilShowingWaitsForTheTextOnTheScreenAndFailsWhenItsTimeRunsOut)
{
    const std::string path = At("Number(Clone)/Label");
    // The faded copy comes back with a new text some frames on, as a pool
    // hands a number out again.
    const auto comeBack = [this](int frame) {
        if (frame == 10) {
            m_Faded->SetText("-5");
            m_Faded->SetAlpha(1.0f);
        }
    };
    // 400 frames of 16 ms are 6.4 s, more than the 5 s allowed, so a wait that failed would show
    // its own error and not "not finished".
    EXPECT_EQ(Run("until showing " + path + " -5 5\n", 400, comeBack), "");
    // The text exists all the time, but on the parked copy. Only what is on the screen ends the
    // wait, so it runs out of time.
    EXPECT_EQ(Run("until showing " + path + " -76 0.25\n"), "line 1 (until showing " + path +
                                                                " -76 0.25): no text \"-76\" on the screen at \"" +
                                                                path + "\" after 0.25 s");
}

TEST(UiScriptParse, ShowingTakesAPathAndATextAndItsUntilASeconds)
{
    struct Case {
        const char* Text;
        const char* Error;
    };
    // In the "until" form the last word is always the seconds and what lies between it and the
    // path is the text, so "A 3" has a path and a number but no text left.
    const Case cases[] = {
        {"showing", "line 1: showing takes a path and a text: \"showing\""},
        {"showing A", "line 1: showing takes a path and a text: \"showing A\""},
        {"until showing A 3",
         "line 1: until showing takes a path, a text and a number of seconds from 0 to 3600: \"until showing A 3\""},
        {"until showing A b -1",
         "line 1: until showing takes a path, a text and a number of seconds from 0 to 3600: \"until showing A b "
         "-1\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        UiScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.Text, error));
        EXPECT_EQ(error, c.Error);
    }
    UiScript good;
    std::string error;
    // A text may start with a minus, hold several words and have two blanks in a row; in the last
    // line "2" is the seconds and not part of the text.
    EXPECT_TRUE(good.Parse("showing A -76\nshowing A two words\nuntil showing A two  words 2\n", error)) << error;
    EXPECT_EQ(good.Lines().size(), 3u);
}

}
}
