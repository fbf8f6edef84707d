// The window manager on a table of its own: placement, the exclusion steps
// (the stack records who pushed, so a window that hid nothing restores
// nothing), the joystick and hide-all switches, the subscriptions of
// Init(root) and the look-up by name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/WindowTemplateProblems.h"

namespace FrontendTests {
namespace {

// Apart from the missing-template test, the rows used here point at this one plain template, so
// what the tests see comes from the row's flags and group and not from the window's content.
constexpr const char* c_Plain = "UI/Fixture/PlainToolkitWindow";

// Builds one table line of thirteen tab-separated cells. The exclusion, dynamic and delay-close
// flags are the eighth to tenth cells and the group is the last, so a tab more or less shifts a
// flag into the wrong column.
std::string Row(int id, const std::string& name, const std::string& flags, int group, const char* path = c_Plain)
{
    // flags: "x" exclusion, "d" dynamic, "c" delay close.
    auto has = [&](char c) { return flags.find(c) != std::string::npos ? "true" : ""; };
    // An unset flag becomes an empty cell, not the word "false". Row(2, "B", "", 3) therefore ends
    // in three empty flag cells, then 0, an empty cell and 3.
    return std::to_string(id) + "\t" + name + "\t" + path + "\t\t\t\t\t" + has('x') + "\t" + has('d') + "\t" +
           has('c') + "\t0\t\t" + std::to_string(group) + "\n";
}

// Each test starts from the same thirteen rows. Tests that need other rows replace the whole table
// with UseRows or UseTable.
class UIManagerTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // Group 3 holds A, B, D, C and ExDyn, while E and F each have a group of their own, so an
        // exclusion in group 3 must not touch them. "A" appears twice, with ids 1 and 13 and
        // different flags, for the test on which row a name finds.
        UseRows(Row(1, "A", "x", 3) + Row(2, "B", "", 3) + Row(3, "D", "", 3) + Row(4, "E", "", 5) +
                Row(5, "C", "x", 3) + Row(6, "F", "x", 7) + Row(7, "Dyn", "d", 0) + Row(8, "ExDyn", "xd", 3) +
                Row(9, "SceneListenUI", "", 2) + Row(10, "G", "", 2) + Row(11, "VictoryPanel", "", 0) +
                Row(12, "SkillBar", "", 0) + Row(13, "A", "d", 9));
    }

    // B, D and E up; A, C and F made hidden.
    void LoadGroups()
    {
        // The load order fixes the starting lists, B D E visible and A C F hidden, and the
        // exclusion cases compare lists in order. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        for (const char* name : {"B", "D", "E"})
            ASSERT_NE(Windows().LoadWindowByName(name, nullptr), nullptr) << name;
        for (const char* name : {"A", "C", "F"})
            ASSERT_NE(Windows().LoadDeactiveWindow(name, nullptr), nullptr) << name;
    }
};

using Names = std::vector<std::string>;
using Stack = std::vector<UIManager::ExclusionPush>;

// A code of zero or more is a distance from its edge: Left 40 gives x = 40 and Right 100 gives 700
// - 100 = 600. The vertical axis grows upwards, so Bottom 50 gives y = 50 and Top 30 gives 800 -
// 30 = 770. With -1 on both sides the point is the middle, 350 and 400. A -2 on Left or Top wins
// over the opposite side: Right 5 still leaves x at 300, and Bottom 9 leaves y at 700.
TEST_F(UIManagerTest, PlacementCodesOnBothAxes)
{
    struct Case {
        int Left, Right, Top, Bottom;
        float X, Y;
    };
    // A screen of 700 by 800.
    for (const Case c : {Case{-1, -1, -1, -1, 350.0f, 400.0f}, Case{-2, -1, -2, -1, 300.0f, 700.0f},
                         Case{-1, 100, -1, 50, 600.0f, 50.0f}, Case{40, -1, 30, -1, 40.0f, 770.0f},
                         Case{-2, 5, -1, -1, 300.0f, 400.0f}, Case{-1, -1, -2, 9, 350.0f, 700.0f}}) {
        const Engine::Vector3 point = UIManager::CalculateUiPos(c.Left, c.Right, c.Top, c.Bottom, 700.0f, 800.0f);
        EXPECT_FLOAT_EQ(point.x, c.X) << c.Left << " " << c.Right;
        EXPECT_FLOAT_EQ(point.y, c.Y) << c.Top << " " << c.Bottom;
        EXPECT_FLOAT_EQ(point.z, 0.0f);
    }
}

// Each case runs its steps from the state LoadGroups leaves, then compares the visible list, the
// hidden list and the stack in exact order. A window that changes state leaves one list and joins
// the end of the other, so showing A turns B D E into E A and A C F into C F B D.
TEST_F(UIManagerTest, ExclusionStepsKeepTheSetsAndTheStackOfWhoPushed)
{
    enum class Op { Show, Hide, HideDelay };
    struct Step {
        Op Do;
        const char* Name;
    };
    struct Case {
        const char* What;
        std::vector<Step> Steps;
        Names Visible;
        Names Hidden;
        Stack Pushes;
    };
    // In the two-push case, A hides B and D, then C hides only A, since B and D are already down.
    // Hiding C brings back A alone, and hiding A brings back B and D, which leaves F C A hidden.
    // In the ExDyn case the first hide brings A back and destroys ExDyn; the delayed hide that
    // follows finds no ExDyn push and must not take A's entry instead.
    const std::vector<Case> cases = {
        {"an exclusion window hides its group and leaves the others",
         {{Op::Show, "A"}},
         {"E", "A"},
         {"C", "F", "B", "D"},
         {{"A", {"B", "D"}}}},
        {"hiding it shows the group again", {{Op::Show, "A"}, {Op::Hide, "A"}}, {"E", "B", "D"}, {"C", "F", "A"}, {}},
        {"two pushes hidden in reverse order restore each group in turn",
         {{Op::Show, "A"}, {Op::Show, "C"}, {Op::Hide, "C"}, {Op::Hide, "A"}},
         {"E", "B", "D"},
         {"F", "C", "A"},
         {}},
        {"a window that hid nothing restores nothing another still hides",
         {{Op::Show, "A"}, {Op::Show, "F"}, {Op::Hide, "F"}},
         {"E", "A"},
         {"C", "B", "D", "F"},
         {{"A", {"B", "D"}}}},
        {"a dynamic exclusion window already destroyed pops nothing",
         {{Op::Show, "A"}, {Op::Show, "ExDyn"}, {Op::Hide, "ExDyn"}, {Op::HideDelay, "ExDyn"}},
         {"E", "A"},
         {"C", "F", "B", "D"},
         {{"A", {"B", "D"}}}},
        {"a name without a row changes nothing",
         {{Op::Show, "Nope"}, {Op::Hide, "Nope"}},
         {"B", "D", "E"},
         {"A", "C", "F"},
         {}},
    };
    for (const Case& c : cases) {
        // Cases share one manager, and the first ends with A's push still on the stack. Unloading
        // has to drop windows and stack alike, or the second case would not end with an empty one.
        Windows().UnLoadAllWindow();
        LoadGroups();
        for (const Step& step : c.Steps) {
            if (step.Do == Op::Show)
                Windows().ShowWindowByName(step.Name);
            else if (step.Do == Op::Hide)
                Windows().HideWindowByName(step.Name);
            else
                Windows().HideWindowByNameDelay(step.Name);
        }
        EXPECT_EQ(Windows().VisibleNames(), c.Visible) << c.What;
        EXPECT_EQ(Windows().HiddenNames(), c.Hidden) << c.What;
        EXPECT_EQ(Windows().ExclusionStack(), c.Pushes) << c.What;
        // The lists are only the manager's record, so the objects are asked as well: a window
        // listed as visible must be active and one listed as hidden must be inactive.
        for (const std::string& name : c.Visible)
            EXPECT_TRUE(Windows().GetWindowGoByName(name)->ActiveSelf()) << c.What << ": " << name;
        for (const std::string& name : c.Hidden)
            EXPECT_FALSE(Windows().GetWindowGoByName(name)->ActiveSelf()) << c.What << ": " << name;
    }
}

// The joystick switch is an optional bool. Comparing it with false also fails while it is empty,
// so these checks demand that a switch was really sent.
TEST_F(UIManagerTest, TheJoystickComesBackOnlyWhenNoExclusionWindowIsLeft)
{
    QORUiRoot::SetInputMode(InputType::Joystick);
    LoadGroups();
    Windows().ShowWindowByName("A");
    EXPECT_EQ(Switches().JoyStick, false);
    Windows().ShowWindowByName("C");
    // Showing C hid A, and hiding C brings A back. A's own push stays, so one exclusion window is
    // still in force and the joystick must stay off.
    Windows().HideWindowByName("C");
    EXPECT_EQ(Switches().JoyStick, false) << "A's push is still on the stack";
    Windows().HideWindowByName("A");
    EXPECT_EQ(Switches().JoyStick, true);

    QORUiRoot::SetInputMode(InputType::Touch);
    // The joystick part left true in the switch. It is emptied after the mode change, so a value
    // found later can only come from showing or hiding A.
    Switches().JoyStick.reset();
    Windows().ShowWindowByName("A");
    Windows().HideWindowByName("A");
    EXPECT_FALSE(Switches().JoyStick.has_value()) << "touch mode leaves the joystick alone";
}

// The panel is loaded visible and ShowJoystick(true) is called in both modes. The request ends as
// false in joystick mode and as true in touch mode, which is what the comparison with Touch
// yields.
TEST_F(UIManagerTest, ShowJoystickStaysOffUnderTheVictoryPanelInJoystickModeOnly)
{
    Windows().LoadWindowByName("VictoryPanel", nullptr);
    for (InputType mode : {InputType::Joystick, InputType::Touch}) {
        QORUiRoot::SetInputMode(mode);
        Windows().ShowJoystick(true);
        EXPECT_EQ(Switches().JoyStick, mode == InputType::Touch);
    }
}

TEST_F(UIManagerTest, ShowUiIgnoresTheSkillBarInTouchModeAndInitReplacesItsSubscriptions)
{
    // The skill bar is loaded hidden first, so the ShowUi topic has an existing window to show and
    // the visibility checks start from false.
    Windows().LoadDeactiveWindow("SkillBar", nullptr);
    Windows().Init(UIRoot());
    // Init runs twice on purpose. Were the first subscriptions kept, each count would be 2 and
    // every topic would be handled twice; a doubled toggle would undo itself.
    Windows().Init(UIRoot());
    auto& channel = LogicSystem::EventChannelForGfx();
    EXPECT_EQ(channel.SubscriberCount(GfxTopics::ShowUi), 1);
    EXPECT_EQ(channel.SubscriberCount(GfxTopics::HideUi), 1);
    EXPECT_EQ(channel.SubscriberCount(GfxTopics::GeToggleAllUi), 1);

    // No mode has been set in this test yet, so this step counts on the fixture starting in touch
    // mode. The same topic is sent again after the switch to joystick mode and then has to work.
    channel.Publish(GfxTopics::ShowUi, "SkillBar");
    EXPECT_FALSE(Windows().IsWindowVisible("SkillBar"));
    QORUiRoot::SetInputMode(InputType::Joystick);
    channel.Publish(GfxTopics::ShowUi, "SkillBar");
    EXPECT_TRUE(Windows().IsWindowVisible("SkillBar"));
    channel.Publish(GfxTopics::HideUi, "SkillBar");
    EXPECT_FALSE(Windows().IsWindowVisible("SkillBar"));
}

// SceneListenUI and G share group 2, yet only G is hidden: SceneListenUI is exempt by name and E
// belongs to another group. The test does not call Init, so it relies on the subscriptions being
// in place after SetUp.
TEST_F(UIManagerTest, ToggleAllUiTwiceHidesAndShowsTheHideAllGroup)
{
    Windows().LoadWindowByName("SceneListenUI", nullptr);
    Windows().LoadWindowByName("G", nullptr);
    Windows().LoadWindowByName("E", nullptr);
    auto& channel = LogicSystem::EventChannelForGfx();
    channel.Publish(GfxTopics::GeToggleAllUi);
    EXPECT_EQ(Windows().VisibleNames(), (Names{"SceneListenUI", "E"}));
    EXPECT_FALSE(Windows().IsUIVisible());
    EXPECT_EQ(Switches().Touch, false);
    channel.Publish(GfxTopics::GeToggleAllUi);
    // G comes back at the end of the list, since showing appends, so the order differs from the
    // load order.
    EXPECT_EQ(Windows().VisibleNames(), (Names{"SceneListenUI", "E", "G"}));
    EXPECT_TRUE(Windows().IsUIVisible());
    EXPECT_EQ(Switches().Touch, true);
    // Hiding everything does not go through the exclusion stack, so it leaves no push that a later
    // hide could restore.
    EXPECT_TRUE(Windows().ExclusionStack().empty());
}

// Showing or loading a name that is already loaded reuses its copy. A dynamic window is dropped
// from the manager on hiding, where the others stay loaded and hidden.
TEST_F(UIManagerTest, DynamicWindowsAndCopiesOfOneName)
{
    Windows().ShowWindowByName("Dyn");
    Windows().ShowWindowByName("Dyn");
    EXPECT_EQ(Windows().LoadedNames(), (Names{"Dyn"}));
    Windows().HideWindowByName("Dyn");
    EXPECT_TRUE(Windows().LoadedNames().empty()) << "a dynamic window goes when hidden";

    Engine::GameObject* e = Windows().LoadWindowByName("E", nullptr);
    EXPECT_EQ(Windows().LoadWindowByName("E", nullptr), e);
    EXPECT_EQ(Windows().LoadWindowByName("E", nullptr), e);
    EXPECT_EQ(Windows().LoadedNames(), (Names{"E"})) << "one copy per name";
    // The look-up trims spaces and tabs around the name, so a padded name finds the same object.
    EXPECT_EQ(Windows().GetWindowGoByName("  E \t"), e);
    EXPECT_EQ(Windows().LoadWindowByName("Nope", nullptr), nullptr);
}

// No frame runs between the hide and the second show, so the old copy and the new one exist at the
// same time under one name.
TEST_F(UIManagerTest, ADynamicWindowHiddenAndShownInOneFrameLeavesOneLiveCopy)
{
    Windows().ShowWindowByName("Dyn");
    Engine::GameObject* first = Windows().GetWindowGoByName("Dyn");
    ASSERT_NE(first, nullptr);
    Windows().HideWindowByName("Dyn");
    Windows().ShowWindowByName("Dyn");
    Engine::GameObject* second = Windows().GetWindowGoByName("Dyn");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The pointer can still be read here because the old copy is destroyed later and not inside
    // HideWindowByName.
    EXPECT_FALSE(first->ActiveSelf()) << "the copy on its way out is switched off at once";
    EXPECT_TRUE(second->ActiveSelf());
    // The frame lets the pending destruction finish. When the old copy goes, it must not take the
    // new copy's entry with it, which the look-up after the frame proves.
    Engine::RunFrame(0.02f);
    EXPECT_EQ(Windows().LoadedNames(), (Names{"Dyn"}));
    EXPECT_EQ(Windows().GetWindowGoByName("Dyn"), second);
    EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(UIManagerTest, AWindowWhoseObjectWentIsMadeAgainWhenShown)
{
    // Hidden, then visible: each destroyed by its own object's owner.
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible ? "visible" : "hidden");
        Engine::GameObject* b =
            visible ? Windows().LoadWindowByName("B", nullptr) : Windows().LoadDeactiveWindow("B", nullptr);
        ASSERT_NE(b, nullptr);
        // The object is destroyed without telling the manager, which still has B on record.
        // Showing B must notice that the object is gone, make a new one and leave B listed once,
        // whichever list held it before.
        Engine::DestroyNow(b);
        Windows().ShowWindowByName("B");
        Engine::GameObject* again = Windows().GetWindowGoByName("B");
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->ActiveSelf());
        EXPECT_EQ(Windows().LoadedNames(), (Names{"B"}));
        EXPECT_EQ(Windows().VisibleNames(), (Names{"B"}));
        // Empties the manager so that the second pass does not find the copy made in the first.
        Windows().UnLoadAllWindow();
    }
}

TEST_F(UIManagerTest, TheFirstRowOfANameWinsAndUnloadingDropsEverything)
{
    const UiConfig* row = Windows().GetUiConfigByName("A");
    ASSERT_NE(row, nullptr);
    // The second row named A has id 13, so an id of 1 shows that a later duplicate does not
    // replace the first.
    EXPECT_EQ(row->m_Id, 1);
    EXPECT_EQ(Windows().GetPathByName("A"), std::optional<std::string>(c_Plain));
    EXPECT_EQ(Windows().GetPathByName("Nope"), std::nullopt);

    LoadGroups();
    Engine::GameObject* e = Windows().TryGetWindowGameObject("E");
    // Dyn is not among the windows LoadGroups made, so this call has to create it, and it does so
    // without showing it.
    Engine::GameObject* dyn = Windows().TryGetWindowGameObject("Dyn");
    ASSERT_NE(dyn, nullptr);
    EXPECT_FALSE(dyn->ActiveSelf());
    // Forgets the topics sent so far, so the single unsubscribe counted below belongs to the
    // unload.
    Recorder().Clear();
    Windows().UnLoadAllWindow();
    EXPECT_EQ(Recorder().Of(GfxTopics::GeUiUnsubscribe).size(), 1u);
    EXPECT_TRUE(Windows().LoadedNames().empty());
    EXPECT_TRUE(Windows().VisibleNames().empty());
    EXPECT_EQ(Windows().GetWindowGoByName("E"), nullptr);
    (void)e;
}

TEST_F(UIManagerTest, TheRowsOutliveTheTableTheyWereTakenFrom)
{
    {
        UiConfigProvider passing;
        std::istringstream stream(std::string(c_UiConfigHeader) + Row(1, "Z", "x", 4));
        passing.Load(&stream);
        // The provider dies at the end of this block, before the row is read. The manager must
        // hold rows of its own, or the pointer looked up afterwards would dangle.
        Windows().UseTable(passing);
    }
    const UiConfig* row = Windows().GetUiConfigByName("Z");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_IsExclusion);
    EXPECT_EQ(row->m_Group, 4);
    // The new table replaces the thirteen rows of SetUp and is not added to them.
    EXPECT_EQ(Windows().RowCount(), 1u);
}

// A row whose template is missing is bad data the run was given: an error
// line and a recorded problem, once however often a scene asks for it; a name
// without a row is the caller's slip, not the table's.
TEST_F(UIManagerTest, ARowWhoseTemplateIsMissingIsAnErrorAndARecordedProblemOnce)
{
    // The list of problems is shared by the whole program, so it is emptied before the test and
    // again at its end to keep Lost out of other tests.
    WindowTemplateProblems::Clear();
    ClearLog();
    UseRows("1\tLost\tUI/Fixture/NoSuchWindow\t\t\t\t\t\t\t\t1\t1\t3\n"
            "2\tB\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t1\t1\t3\n");
    const std::string text = "the window Lost (row 1) has no template at UI/Fixture/NoSuchWindow";
    // Lost is asked for three times, by two scene loads and once by name, and must be reported
    // once. Its failure does not stop the load, as B from the next row is up.
    Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
    EXPECT_EQ(Windows().VisibleNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Windows().LoadWindowByName("Lost", nullptr), nullptr);
    Windows().LoadAllWindows(UISceneType::MainCityScene, nullptr);
    EXPECT_EQ(Windows().LoadWindowByName("Nope", nullptr), nullptr);
    EXPECT_EQ(WindowTemplateProblems::All(), (std::vector<std::string>{text}));
    EXPECT_EQ(LogLinesWith(text).size(), 1u);
    // Counts all error lines and not only those about Lost, so it also shows that asking for Nope
    // logged none. It is an ASSERT because the next line indexes the first entry.
    ASSERT_EQ(LogLines(Log_Type::LT_Error).size(), 1u);
    EXPECT_NE(LogLines(Log_Type::LT_Error)[0].find("UIManager: " + text), std::string::npos);
    WindowTemplateProblems::Clear();
}

// Type 0 drops the fraction in text and data alike, 12.7 giving "+12" and 12. Type 1 is a
// percentage, 0.25 giving "+25%". Type 2 rounds the text down, so -3.2 reads "-4" where cutting
// off the fraction would give "-3", while the data stays -3.2. Zero gets no sign, and an unknown
// type gets a fixed text with its value unchanged.
TEST_F(UIManagerTest, ItemPropertyTexts)
{
    struct Case {
        float Value;
        int Type;
        const char* Text;
        float Data;
    };
    for (const Case c : {Case{12.7f, 0, "+12", 12.0f}, Case{0.25f, 1, "+25%", 0.25f}, Case{-3.2f, 2, "-4", -3.2f},
                         Case{0.0f, 0, "0", 0.0f}, Case{1.5f, 7, "No This Item Type!", 1.5f}}) {
        EXPECT_EQ(UIManager::GetItemProtetyStr(c.Value, c.Type), c.Text) << c.Value;
        EXPECT_FLOAT_EQ(UIManager::GetItemPropertyData(c.Value, c.Type), c.Data) << c.Value;
    }
}

}
}
