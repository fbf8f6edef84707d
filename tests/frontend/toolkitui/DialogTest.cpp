// The toolkit dialog's queue and the yes/no prompt: requests answered in
// order, the joystick hidden while a dialog is up, a request with only the
// middle button, an answer queued onto the logic thread, a prompt answered
// with no callback, and the dialog in the client's toolkit camera's view,
// answered by a tap.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UILabel.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/YesOrNot.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Posts requests through Dialog's static calls, presses its buttons from code and reads the labels
// and active flags of the loaded window. Answers come back through callbacks made by Note, which
// write to m_Answers, so one vector tells who was answered, by which button and in what order. The
// row gives the window the name that Window() looks up and that the tap test's path is built on.
// The queue is reached without a dialog instance, so a test that leaves a request unanswered has
// to clear it.
constexpr const char* c_DialogRow = "1\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n";

// The logic thread's queue: keeps the queued calls to run them later.
class HeldLogicQueue final : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;
    // Stores the delegate with its arguments and runs nothing; the shared pointer keeps the
    // delegate alive until RunAll.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        m_Held.emplace_back(std::move(action), std::move(args));
    }
    // Plain actions run at once; just the calls with a delegate and arguments are held back.
    void QueueAction(MyAction<> action) override { action(); }
    void RunAll()
    {
        // The held calls move to a local vector first, so an action that queues another call adds
        // to a fresh list and does not disturb the loop. The clear gives the moved-from vector a
        // known, empty state.
        auto held = std::move(m_Held);
        m_Held.clear();
        for (auto& [action, args] : held)
            action->DynamicInvoke(args);
    }
    std::size_t Count() const { return m_Held.size(); }

private:
    std::vector<std::pair<std::shared_ptr<const IDelegate>, ObjectArray>> m_Held;
};

class DialogTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        UseRows(c_DialogRow);
    }

    // Looks the window up again on each call, because answers and DestroyNow can take it away
    // between two checks.
    Engine::GameObject* Window() { return Windows().GetWindowGoByName("Dialog"); }
    // A path that is not in the window reads as "(none)", so a wrong path fails the comparison
    // with a readable value. The window itself must be loaded.
    std::string Text(const char* path)
    {
        Engine::Transform* node = Window()->GetTransform().Find(path);
        return node ? node->GetGameObject().GetComponent<Ui::UILabel>()->Text() : "(none)";
    }
    // Reads the node's own flag, not that of its parents. The path must exist, since the result of
    // the search is used directly.
    bool Active(const char* path) { return Window()->GetTransform().Find(path)->GetGameObject().ActiveSelf(); }

    // Builds a callback that appends the name and the button's index: "b" answered by the second
    // button gives "b1". The name is captured by value because the callback outlives this call; it
    // also holds the fixture, so it must run before the test ends.
    MyAction<std::int32_t> Note(const std::string& who)
    {
        return MyAction<std::int32_t>(
            [this, who](std::int32_t index) { m_Answers.push_back(who + std::to_string(index)); });
    }
    std::vector<std::string> m_Answers;
};

TEST_F(DialogTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    // The check returns the problems it found, so an empty list is a pass and a failure prints
    // what was wrong.
    EXPECT_EQ(CheckWindowTemplate<Dialog>("UI/Common/Dialog"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<YesOrNot>("UI/ConfirmDlg/ConfirmDlg"), std::vector<std::string>{});
}

TEST_F(DialogTest, ThreeRequestsAreAnsweredInOrderAndTheLastHidesTheWindow)
{
    // The three captions belong to buttons 0, 1 and 2, and an empty std::any hides its button. The
    // first request therefore shows button 0 alone, the second adds "No" on button 1 and the third
    // adds "Later" on button 2.
    Dialog::ManageDialog("first", "OK", std::any(), std::any(), Note("a"), false);
    Dialog::ManageDialog("second", "OK", std::any(std::string("No")), std::any(), Note("b"), false);
    Dialog::ManageDialog("third", "OK", std::any(), std::any(std::string("Later")), Note("c"), false);
    ASSERT_NE(Window(), nullptr);
    // The request on screen counts too: "first" is showing and two more wait behind it.
    EXPECT_EQ(Dialog::QueuedCount(), 3u);
    EXPECT_EQ(Text("Sprite/Label"), "first");
    EXPECT_FALSE(Active("Sprite/Button1"));
    Dialog::Button0();
    EXPECT_EQ(Text("Sprite/Label"), "second");
    EXPECT_TRUE(Active("Sprite/Button1"));
    EXPECT_EQ(Text("Sprite/Button1/Label"), "No");
    Dialog::Button1();
    EXPECT_EQ(Text("Sprite/Label"), "third");
    EXPECT_FALSE(Active("Sprite/Button1"));
    EXPECT_TRUE(Active("Sprite/Button2"));
    Dialog::Button2();
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"a0", "b1", "c2"}));
    EXPECT_FALSE(Windows().IsWindowVisible("Dialog")) << "the dynamic window goes with the last answer";
    EXPECT_EQ(Dialog::QueuedCount(), 0u);
}

// The on-screen joystick is hidden while any dialog is up, queued ones
// included, and comes back with the last answer or when the window goes.
TEST_F(DialogTest, TheJoystickHidesWhileADialogIsUpAndComesBackWhenItGoes)
{
    // Nothing has touched the switch yet, which is a different state from having been turned on or
    // off.
    EXPECT_EQ(Switches().JoyStickActive, std::nullopt);
    Dialog::ManageDialog("first", "OK", std::any(), std::any(), Note("a"), false);
    Dialog::ManageDialog("second", "OK", std::any(), std::any(), Note("b"), false);
    EXPECT_EQ(Switches().JoyStickActive, std::optional<bool>(false));
    Dialog::Button0();
    EXPECT_EQ(Switches().JoyStickActive, std::optional<bool>(false)) << "the next request is up";
    Dialog::Button0();
    EXPECT_EQ(Switches().JoyStickActive, std::optional<bool>(true));

    Dialog::ManageDialog("third", "OK", std::any(), std::any(), Note("c"), false);
    EXPECT_EQ(Switches().JoyStickActive, std::optional<bool>(false));
    Engine::DestroyNow(Window());
    EXPECT_EQ(Switches().JoyStickActive, std::optional<bool>(true)) << "a window destroyed while up";
    // "third" was never answered, as its window was destroyed, so the queue is emptied by hand.
    Dialog::ClearQueue();
}

TEST_F(DialogTest, OnlyTheMiddleCaptionShowsOnlyTheMiddleButton)
{
    // The first caption is a plain string and not a std::any, so here it is the empty text that
    // hides button 0.
    Dialog::ManageDialog("middle", "", std::any(std::string("Go")), std::any(), Note("m"), false);
    EXPECT_FALSE(Active("Sprite/Button0"));
    EXPECT_TRUE(Active("Sprite/Button1"));
    EXPECT_FALSE(Active("Sprite/Button2"));
    Dialog::Button1();
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"m1"}));
}

TEST_F(DialogTest, AnAnswerForTheLogicThreadIsQueuedThereAndTheWindowMovesOnAtOnce)
{
    HeldLogicQueue logic;
    // The invoker now points at a local object, so it has to be replaced before this test returns.
    GfxSystem::SetLogicInvoker(&logic);
    // The last argument, true, sends the answer to the logic invoker instead of calling it on the
    // spot.
    Dialog::ManageDialog("logic", "OK", std::any(), std::any(), Note("l"), true);
    Dialog::ManageDialog("next", "OK", std::any(), std::any(), Note("n"), false);
    Dialog::Button0();
    EXPECT_TRUE(m_Answers.empty()) << "not run on the main thread";
    EXPECT_EQ(logic.Count(), 1u);
    EXPECT_EQ(Text("Sprite/Label"), "next") << "the next request shows at once";
    logic.RunAll();
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"l0"}));
    // Puts the fixture's recorder back before the local queue dies. The test uses EXPECT alone, so
    // a failed check does not skip this line.
    GfxSystem::SetLogicInvoker(&Recorder());
}

TEST_F(DialogTest, WithoutADialogWindowTheRequestIsLoggedAndDropped)
{
    // An empty table leaves no row named "Dialog", so no window can be loaded for the request.
    UseRows("");
    Dialog::ManageDialog("lost", "OK", std::any(), std::any(), Note("x"), false);
    EXPECT_EQ(Dialog::QueuedCount(), 0u) << "a request nobody can answer does not block the next";
    EXPECT_EQ(LogLinesWith("no window \"Dialog\"").size(), 1u);
}

// As in the client, the window root and its camera stand far above the
// scene's origin, the camera behind the windows' plane: the dialog comes up at
// the centre of its view in front of the windows, every answer pressed on the
// 1136 x 640 screen, and a tap answers it.
TEST_F(DialogTest, TheDialogComesUpInTheToolkitCamerasViewAndATapAnswersIt)
{
    SetUpDriverCamera(*UICameraObject());
    Engine::Screen::SetResolution(1136, 640, true);
    UIRoot()->GetTransform().SetLocalPosition({0.0f, 100000.0f, 0.0f});
    UICameraObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, -5000.0f});
    // The camera stands 5000 units behind the windows' plane, so the far plane must lie beyond
    // that for them to be drawn; 10000 leaves room.
    UICameraObject()->GetComponent<Engine::Camera>()->SetFarClipPlane(10000.0f);
    Dialog::ManageDialog("Your level is too low.", "OK", std::any(std::string("Later")), std::any(), Note("d"), false);
    RunFrames(1);
    ASSERT_NE(Window(), nullptr);
    for (const char* button : {"Sprite/Button0", "Sprite/Button1"}) {
        SCOPED_TRACE(button);
        // The point is optional, so it is asserted before it is read.
        const std::optional<Engine::Vector2> at =
            UiDriver::ScreenPoint(Window()->GetTransform().Find(button)->GetGameObject());
        ASSERT_TRUE(at.has_value());
        EXPECT_TRUE(UiDriver::OnTheScreen(*at)) << "pressed at (" << at->x << ", " << at->y << ")";
    }
    UiDriver driver;
    driver.Click("UIRoot/Dialog(Clone)/Sprite/Button1");
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_EQ(m_Answers, (std::vector<std::string>{"d1"}));
    EXPECT_FALSE(Windows().IsWindowVisible("Dialog"));
}

TEST_F(DialogTest, AYesOrNoPromptWithoutACallbackGoesAtOnce)
{
    std::vector<bool> answers;
    YesOrNot* prompt =
        YesOrNot::Show(UIRoot(), "Retry?", "Retry", MyAction<bool>([&](bool yes) { answers.push_back(yes); }));
    ASSERT_NE(prompt, nullptr);
    RunFrames(1);
    EXPECT_EQ(prompt->m_Message.Resolve(*prompt)->Text(), "Retry?");
    EXPECT_EQ(prompt->m_YesCaption.Resolve(*prompt)->Text(), "Retry");
    // Taken before the answer, since the prompt destroys its object and the raw pointer must not
    // be used afterwards. The reference turns null by itself.
    Engine::ObjectRef<Engine::GameObject> object(&prompt->GetGameObject());
    prompt->Not();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // The prompt goes in two stages: inactive within the call, destroyed once a frame has run.
    EXPECT_FALSE(object->ActiveSelf());
    RunFrames(1);
    EXPECT_EQ(object.Get(), nullptr);

    // An empty action is passed, so Yes must close the prompt without trying to call it.
    YesOrNot* silent = YesOrNot::Show(UIRoot(), "No callback", "OK", {});
    ASSERT_NE(silent, nullptr);
    Engine::ObjectRef<Engine::GameObject> silentObject(&silent->GetGameObject());
    silent->Yes();
    RunFrames(1);
    EXPECT_EQ(silentObject.Get(), nullptr);
}

}
}
