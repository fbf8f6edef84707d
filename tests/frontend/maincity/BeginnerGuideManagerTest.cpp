// The window-guide trigger manager: which guide of a trigger shows (levels,
// done flags, local states, scenes), where its hand goes (paths, child
// index, the grid guides, inactive main-city targets), the requests a
// finishing sends and in which order, the next guide of a group, a guide
// that another trigger's replaced showing when that one ends, siblings,
// the dialog and the action flag, and guide 79's frozen time, which comes
// back on its click and when its window closes first.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GuideTestSupport.h"
#include "MainCityTestSupport.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenTransform.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/Interfaces/ISkillSetting.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hallui/UISwitchButtonClick.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/NewbieGuideEntry.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/toolkitui/UIGuideDlg.h"
#include "frontend/toolkitui/UIGuideHandScript.h"
#include "frontend/toolkitui/UIGuideScript.h"

namespace FrontendTests {
namespace {

// Drives the process-wide guide manager through a real window: guide rows go into a provider, a
// role is made with a level and flags, a trigger is fired on the fixture city, and the outcome is
// read from the hand's parent, the current guide id, the dialog's visibility and the recorded
// events. The manager, lobby client, scene id and time scale outlive a single test, so the fixture
// sets them back on both sides of it. Rows and role must be in place before a trigger. Table cases
// begin with a manager reset, and those that open windows end by unloading them and running a
// frame.
constexpr const char* c_GuideWindowRows = "1\tGuideDialog\tUI/Guide/GuideDialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                          "2\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n"
                                          "3\tMainCityUI\tUI/Fixture/GuideCityFixture\t\t\t\t\t\ttrue\t\t-1\t\t\n";

using T = UINewbieGuideTriggerType;

// The skill window's setting as the skill-drag guide asks it: one window
// carries the skill window's parts, with the given first slot.
class SlotSkillSetting final : public ISkillSetting {
public:
    std::optional<std::int32_t> CurrentPresetIndex() override { return 0; }
    std::int32_t GetIdleSkillSlot() override { return 0; }
    // Matches by object identity, so exactly one window carries the parts. While Window is null no
    // reference can match, which is how a test plays a window without them, even with Slot set.
    Engine::Transform* SecondContainerFirstChild(Engine::GameObject& window) override
    {
        return &window == Window ? Slot : nullptr;
    }
    // Both pointers are borrowed from the loaded city. They have to be set again after each City()
    // call, since unloading the windows ends the objects they point to.
    Engine::GameObject* Window = nullptr;
    Engine::Transform* Slot = nullptr;
};

// Shared ground for the guide tests: singletons in a known state, rows and city loaded on demand,
// and two lookups that reduce the hand and the dialog to something easy to compare.
class BeginnerGuideManagerTest : public ToolkitFixture {
protected:
    // The base runs first because the camera object used next comes from it. Component types are
    // registered before any window of the rows is loaded, so the fixture prefabs can be built with
    // them.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        RegisterMainCityComponents();
        UseRows(c_GuideWindowRows);
        Manager().Reset();
        UIDataCache::Instance().curSceneId = 0;
        Engine::Time::SetTimeScale(1.0f);
        // Code that reaches the guide manager through the environment gets the same singleton the
        // tests inspect.
        Environment::Instance().BeginnerGuide.Wire(&Manager());
    }
    // Undoes SetUp before the base teardown. The skill setting is unwired first because the tests
    // wire an object that lives in the test body.
    void TearDown() override
    {
        Environment::Instance().SkillSetting.Unwire();
        Manager().Reset();
        LobbyClient::Instance().Reset();
        UIDataCache::Instance().curSceneId = 0;
        // Guide 79 stops time. A test that ends early while it shows would otherwise hand a time
        // scale of 0 to the tests after it.
        Engine::Time::SetTimeScale(1.0f);
        ToolkitFixture::TearDown();
    }
    static UIBeginnerGuideManager& Manager() { return UIBeginnerGuideManager::Instance(); }
    // The provider is held by the fixture so the rows outlive this call. Loading again replaces
    // the provider and initialises the manager with the new one, so a table case can bring its own
    // rows.
    void Load(const std::vector<GuideRow>& rows)
    {
        m_Guides = std::make_unique<NewbieGuideProvider>();
        LoadGuideRows(*m_Guides, rows);
        Manager().InitNewbieGuideData(*m_Guides);
    }
    // The guided window, shown, with the guide dialog loaded and hidden.
    Engine::GameObject* City()
    {
        Engine::GameObject* dialog = Windows().LoadWindowByName("GuideDialog", nullptr);
        EXPECT_NE(dialog, nullptr);
        // The dialog starts hidden, so a later visible dialog can only come from the trigger under
        // test or from an explicit show.
        Windows().HideWindowByName("GuideDialog");
        Engine::GameObject* city = Windows().LoadWindowByName("MainCityUI", nullptr);
        EXPECT_NE(city, nullptr);
        // One frame lets the freshly loaded window settle before a trigger searches it.
        RunFrames(1);
        return city;
    }
    // The name of the object the current hand stands under, "" without a hand.
    static std::string HandParent()
    {
        Engine::GameObject* hand = Manager().CurrentGuideHand();
        // A hand without a parent also gives "", so an expected "" says that no hand stands on a
        // target, not strictly that no hand exists.
        Engine::Transform* parent = hand ? hand->GetTransform().Parent() : nullptr;
        return parent ? parent->GetGameObject().Name() : std::string();
    }
    // Walks from the window name to its dialog script to the collider the script refers to, and
    // gives null as soon as one step fails. Callers assert on the result before tapping it.
    Engine::GameObject* DialogBackground()
    {
        Engine::GameObject* dialog = Windows().TryGetWindowGameObject("GuideDialog");
        auto* dlg = dialog ? dialog->GetComponent<UIGuideDlg>() : nullptr;
        Engine::BoxCollider* clear = dlg ? dlg->transparentbg.Resolve(*dlg) : nullptr;
        return clear ? &clear->GetGameObject() : nullptr;
    }

    FreshDataTables m_Tables;
    std::unique_ptr<NewbieGuideProvider> m_Guides;
};

TEST_F(BeginnerGuideManagerTest, TheChoiceTakesTheFirstUnfinishedGuideInLevelAndScene)
{
    // Level and Done describe the role. Before makes a last change once rows and role exist.
    // Expected is the guide id, or -1 for none.
    struct Case {
        const char* Name;
        std::vector<GuideRow> Rows;
        int Level;
        std::vector<int> Done;
        std::function<void()> Before;
        int Expected;
    };
    // Rows that leave Trigger out are found under trigger 6, the one asked for below. The level
    // ends are inclusive: 5 and 10 pass for "5" to "10", 4 and 11 do not. With both ends empty the
    // range is not open: level 99999 gets no guide, 100000 does. For the scene, either being in
    // 3001 now or holding a grade for it is enough.
    const std::vector<Case> cases = {
        {"no rows for the trigger", {{.Id = 1, .Trigger = 7}}, 5, {}, {}, -1},
        {"level at the lower end", {{.Id = 1, .LevelMin = "5", .LevelMax = "10"}}, 5, {}, {}, 1},
        {"level at the upper end", {{.Id = 1, .LevelMin = "5", .LevelMax = "10"}}, 10, {}, {}, 1},
        {"level below", {{.Id = 1, .LevelMin = "5", .LevelMax = "10"}}, 4, {}, {}, -1},
        {"level above", {{.Id = 1, .LevelMin = "5", .LevelMax = "10"}}, 11, {}, {}, -1},
        {"empty lower end below 100000", {{.Id = 1, .LevelMin = "", .LevelMax = ""}}, 99999, {}, {}, -1},
        {"empty ends at 100000", {{.Id = 1, .LevelMin = "", .LevelMax = ""}}, 100000, {}, {}, 1},
        {"done on the lobby", {{.Id = 10}, {.Id = 11}}, 5, {10}, {}, 11},
        {"finished locally", {{.Id = 10}, {.Id = 11}}, 5, {}, [] { Manager().SetGuideState(10, 1); }, 11},
        {"ids in ascending order", {{.Id = 12}, {.Id = 11}}, 5, {}, {}, 11},
        {"scene not met", {{.Id = 1, .Scene = 3001}}, 5, {}, {}, -1},
        {"the current scene", {{.Id = 1, .Scene = 3001}}, 5, {}, [] { UIDataCache::Instance().curSceneId = 3001; }, 1},
        {"a graded scene",
         {{.Id = 1, .Scene = 3001}},
         5,
         {},
         [] { LobbyClient::Instance().CurrentRole()->Progress().m_SceneInfo[3001] = 2; },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        // The current-scene case leaves 3001 behind, which would let the graded-scene case pass
        // without its grade.
        UIDataCache::Instance().curSceneId = 0;
        Load(c.Rows);
        MakeGuideRole(c.Level, c.Done);
        // Runs after the role is made because the graded-scene case writes into the current role's
        // progress.
        if (c.Before)
            c.Before();
        EXPECT_EQ(Manager().ChooseGuide(6), c.Expected);
    }
    // The rows of the last case are still loaded, so the -1 comes from the role being gone and not
    // from an empty table.
    LobbyClient::Instance().Reset();
    EXPECT_EQ(Manager().ChooseGuide(6), -1) << "no role, no guide";
}

TEST_F(BeginnerGuideManagerTest, ANoRowTriggerLeavesTheDialogAndAnIneligibleOneHidesIt)
{
    // The only row belongs to the skill panel's trigger and wants level 50 to 60, while the role
    // has level 5. One trigger therefore has no row at all, the other has a row that is not
    // eligible.
    Load({{.Id = 1, .LevelMin = "50", .LevelMax = "60", .Path = "Entrance/Bag"}});
    MakeGuideRole(5);
    Engine::GameObject* city = City();
    // City() leaves the dialog hidden. Without showing it here the second check would pass
    // whatever the trigger did.
    Windows().ShowWindowByName("GuideDialog");
    Manager().TriggerNewbieGuide(T::T_SkillLevelUpPanel, city);
    EXPECT_TRUE(Windows().IsWindowVisible("GuideDialog")) << "a trigger without rows changes nothing";
    Manager().TriggerNewbieGuide(T::T_SkillPanel, city);
    EXPECT_FALSE(Windows().IsWindowVisible("GuideDialog")) << "no eligible guide: the dialog goes";
    EXPECT_EQ(Manager().CurrentGuideHand(), nullptr);
}

TEST_F(BeginnerGuideManagerTest, IdsFromOneHundredAreFinishedOnlyByTheRolesFlags)
{
    // The two ids sit on either side of the border: the local state counts for 99 but is ignored
    // for 100, which needs the flag on the role.
    Load({{.Id = 100}, {.Id = 99}});
    MakeGuideRole(5);
    Manager().SetGuideState(100, 1);
    Manager().SetGuideState(99, 1);
    EXPECT_FALSE(Manager().IsGuideFinished(100));
    EXPECT_TRUE(Manager().IsGuideFinished(99));
    EXPECT_FALSE(Manager().IsGuideFinished(-1));
    EXPECT_FALSE(Manager().IsGuideFinished(4000)) << "beyond the flag bytes";
    MakeGuideRole(5, {100});
    EXPECT_TRUE(Manager().IsGuideFinished(100));
    // Clears the local states, the only place where 99 was marked as finished, so it is open
    // again.
    Manager().ResetLocalTriggerData();
    EXPECT_FALSE(Manager().IsGuideFinished(99));
}

TEST_F(BeginnerGuideManagerTest, FinishingTheLastOfAGroupRecordsItThenTheEarlierUnfinishedOnes)
{
    // Finishing 12 walks back over its group. 10 is already finished locally and is skipped, so
    // the requests are for 12 and then 11, with the record request before the set request for
    // both.
    Load({{.Id = 10, .Group = 4}, {.Id = 11, .Group = 4}, {.Id = 12, .Group = 4}});
    MakeGuideRole(5);
    Manager().SetGuideState(10, 1);
    // Setting the state of 10 may itself leave events, so the log is emptied right before the call
    // whose requests are compared.
    Recorder().Clear();
    Manager().FinishNewbieGuide(12);
    std::vector<std::string> sent;
    for (const RecordedEvent& e : Recorder().Events()) {
        // The recorder holds events of other channels too; just the logic channel carries the
        // requests compared here.
        if (e.Channel != EventChannelKind::Logic)
            continue;
        // Joins name and arguments into one line, so order, argument count and values are checked
        // by a single comparison.
        std::string line = e.Name;
        for (std::size_t i = 0; i < e.Args.size(); ++i)
            line += " " + std::to_string(e.Arg<std::int32_t>(i));
        sent.push_back(line);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"ge_record_newbie_flag 12", "ge_set_newbie_flag 12 1",
                                              "ge_record_newbie_flag 11", "ge_set_newbie_flag 11 1"}));
}

TEST_F(BeginnerGuideManagerTest, AResetSetsTheGroupBackFromItsResetGuideOn)
{
    // Guide 32 resets to 31. In group 5 that covers 31, 32 and also 33, which lies after the guide
    // that asked for the reset; 30 lies before the reset guide and 34 is in group 6, so both stay
    // finished.
    Load({{.Id = 30, .Group = 5},
          {.Id = 31, .Group = 5},
          {.Id = 32, .Group = 5, .ResetTo = 31},
          {.Id = 33, .Group = 5},
          {.Id = 34, .Group = 6}});
    MakeGuideRole(5);
    // With every guide finished beforehand, an untouched one can be told from one that was set
    // back.
    for (int id : {30, 31, 32, 33, 34})
        Manager().SetGuideState(id, 1);
    Recorder().Clear();
    Manager().ResetNewbieGuide(32);
    std::vector<std::string> sent;
    for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeSetNewbieFlag))
        sent.push_back(std::to_string(e->Arg<std::int32_t>(0)) + " " + std::to_string(e->Arg<std::int32_t>(1)));
    // The reset sends a 0 for each guide it sets back, in ascending id order, and the local state
    // follows, as the checks below show.
    EXPECT_EQ(sent, (std::vector<std::string>{"31 0", "32 0", "33 0"}));
    EXPECT_TRUE(Manager().IsGuideFinished(30));
    EXPECT_FALSE(Manager().IsGuideFinished(31));
    EXPECT_FALSE(Manager().IsGuideFinished(33));
    EXPECT_TRUE(Manager().IsGuideFinished(34)) << "another group";
    // A guide without a row resets nothing.
    Recorder().Clear();
    Manager().ResetNewbieGuide(99);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeSetNewbieFlag).empty());
}

// A guide whose "ResetToGuideId" names a row waits until the guide that row
// names in turn is finished; the reset sets the group back from the row's
// own reset guide on.
TEST_F(BeginnerGuideManagerTest, TheResetRowHoldsAGuideBackAndTheResetSetsItsGroupBack)
{
    // ResetTo is the reset column of guide 1, the one being triggered. Done lists the flags on the
    // role.
    struct Case {
        const char* Name;
        int ResetTo;
        std::vector<int> Done;
        bool Shown;
    };
    // In the third case guide 1 names row 2, row 2 names guide 3, and 3 is unfinished, so no hand
    // appears. With 3 done it does. A 0, or an id without a row such as 9, holds nothing back.
    for (const Case& c : {Case{"no reset guide", 0, {}, true}, Case{"a missing reset row", 9, {}, true},
                          Case{"the reset row's guide unfinished", 2, {}, false},
                          Case{"the reset row's guide finished", 2, {3}, true}}) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        // Rows 2 and 3 belong to trigger 7, so the skill panel's trigger can pick guide 1 or
        // nothing. They matter just through the reset column.
        Load({{.Id = 1, .Group = 4, .Trigger = 6, .ResetTo = c.ResetTo, .Path = "Entrance/Bag"},
              {.Id = 2, .Group = 4, .Trigger = 7, .ResetTo = 3, .Path = "Entrance/Bag"},
              {.Id = 3, .Group = 4, .Trigger = 7, .Path = "Entrance/Bag"}});
        MakeGuideRole(5, c.Done);
        Engine::GameObject* city = City();
        Manager().TriggerNewbieGuide(T::T_SkillPanel, city);
        EXPECT_EQ(HandParent(), c.Shown ? "Bag" : "");
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }

    Manager().Reset();
    // This time the finished guide itself points forward: 1 resets to 2, so 2 and 3 are set back
    // while 1, which lies before its own reset guide, stays finished. Guide 5 is in another group.
    Load({{.Id = 1, .Group = 4, .ResetTo = 2}, {.Id = 2, .Group = 4}, {.Id = 3, .Group = 4}, {.Id = 5, .Group = 6}});
    MakeGuideRole(5);
    for (int id : {1, 2, 3, 5})
        Manager().SetGuideState(id, 1);
    Recorder().Clear();
    Manager().ResetNewbieGuide(1);
    std::vector<std::string> sent;
    // Takes each logic event and not just the flag requests, so an additional request of another
    // kind would make the comparison fail.
    for (const RecordedEvent& e : Recorder().Events())
        if (e.Channel == EventChannelKind::Logic)
            sent.push_back(e.Name + " " + std::to_string(e.Arg<std::int32_t>(0)) + " " +
                           std::to_string(e.Arg<std::int32_t>(1)));
    EXPECT_EQ(sent, (std::vector<std::string>{"ge_set_newbie_flag 2 0", "ge_set_newbie_flag 3 0"}));
    EXPECT_TRUE(Manager().IsGuideFinished(1));
    EXPECT_FALSE(Manager().IsGuideFinished(2));
    EXPECT_FALSE(Manager().IsGuideFinished(3));
    EXPECT_TRUE(Manager().IsGuideFinished(5));
}

// Guide 51 waits while the main city's switch button stands toggled; no
// other guide looks at it.
TEST_F(BeginnerGuideManagerTest, GuideFiftyOneWaitsWhileTheCitysSwitchIsToggled)
{
    // Button says whether the city has the switch at all, Toggle how it stands. Guide 52 with the
    // switch toggled shows that the wait is tied to id 51 and not to the switch alone.
    struct Case {
        int Id;
        bool Button, Toggle, Shown;
    };
    for (Case c : {Case{51, false, false, true}, Case{51, true, false, true}, Case{51, true, true, false},
                   Case{52, true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.Id) + (c.Button ? " button" : "") + (c.Toggle ? " toggled" : ""));
        Manager().Reset();
        Load({{.Id = c.Id, .Path = "Entrance/Bag"}});
        MakeGuideRole(5);
        Engine::GameObject* city = City();
        if (c.Button) {
            Engine::Transform* parent = &city->GetTransform();
            // Follows the node path under the city and creates just the nodes that are not there
            // yet, so it works whether or not the fixture brings a part of the path.
            for (const char* name : {"UIPanel_1", "UIAnchor-BottomRight", "Entrance-Button"}) {
                Engine::Transform* child = parent->Find(name);
                if (!child) {
                    Engine::GameObject* made = Engine::CreateGameObject(name);
                    made->GetTransform().SetParent(parent);
                    child = &made->GetTransform();
                }
                parent = child;
            }
            // Reuses a switch already on the button. A second component on the same object would
            // leave it open which of the two a lookup finds.
            auto* switcher = parent->GetGameObject().GetComponent<UISwitchButtonClick>();
            if (!switcher)
                switcher = parent->GetGameObject().AddComponent<UISwitchButtonClick>();
            ASSERT_NE(switcher, nullptr);
            // Has to be set before the trigger below, since the trigger is what decides whether
            // the guide shows.
            switcher->toggle = c.Toggle;
        }
        Manager().TriggerNewbieGuide(T::T_SkillPanel, city);
        EXPECT_EQ(HandParent(), c.Shown ? "Bag" : "");
        // The nodes added above are children of the city and go with it, so the next case starts
        // from a window without a switch.
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

TEST_F(BeginnerGuideManagerTest, AClickFinishesTheGuideAndShowsTheNextOfTheSameWindowOnly)
{
    // Expected is the current guide id after the tap. It is 20 in the second case because the
    // manager keeps the id of the guide that just ended when no other follows.
    struct Case {
        const char* Name;
        int NextTrigger;
        int Expected;
    };
    for (const Case& c : {Case{"next of the same window", 6, 21}, Case{"next of another trigger", 7, 20}}) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        // With the dialog: its transparent background takes the click.
        Load({{.Id = 20, .Group = 5, .Path = "Entrance/Bag", .NeedDialog = true},
              {.Id = 21, .Group = 5, .Trigger = c.NextTrigger, .Path = "Entrance/Skill", .NeedDialog = true}});
        MakeGuideRole(5);
        Engine::GameObject* city = City();
        Manager().TriggerNewbieGuide(T::T_SkillPanel, city);
        // Stops the case if the first guide did not show, since the tap below would then say
        // nothing about finishing it.
        ASSERT_EQ(Manager().CurrentGuideId(), 20);
        EXPECT_EQ(HandParent(), "Bag");
        Engine::GameObject* bg = DialogBackground();
        ASSERT_NE(bg, nullptr);
        EXPECT_TRUE(bg->ActiveSelf()) << "the transparent background takes the click";
        EXPECT_TRUE(Tap(*bg));
        EXPECT_TRUE(Manager().IsGuideFinished(20));
        EXPECT_EQ(Manager().CurrentGuideId(), c.Expected);
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

// Two triggers on the two parts of one window, shown together: the later
// trigger's guide takes the hand; once its group ends by taps, the earlier
// one's shows, unless its part was hidden or its guide ended meanwhile (a
// later guide of its trigger does not show in its place).
TEST_F(BeginnerGuideManagerTest, AGuideReplacedByAnotherTriggersShowsWhenThatOneEnds)
{
    // The traces: one guide 40 gives 30 after the first tap and none after the second. With 40 and
    // 41 the group is finished first, so the taps give 41, 30, none. If Entrance is hidden or 30
    // is finished before the first tap, that tap ends 40 and nothing comes back.
    struct Case {
        const char* Name;
        std::vector<int> ListGroup;  // the later trigger's guides
        std::function<void(Engine::GameObject& city)> Meanwhile;
        // The guide shown after each tap on the dialog's background, -1 for none.
        std::vector<int> Shown;
        const char* FirstHand;  // where the hand of the replaced guide stands
    };
    const std::vector<Case> cases = {
        {"the replaced guide follows", {40}, {}, {30, -1}, "Bag"},
        {"after the rest of the replacing group", {40, 41}, {}, {41, 30, -1}, "Bag"},
        {"its part hidden meanwhile",
         {40},
         [](Engine::GameObject& city) { city.GetTransform().Find("Entrance")->GetGameObject().SetActive(false); },
         {-1},
         ""},
        {"its guide ended meanwhile", {40}, [](Engine::GameObject&) { Manager().SetGuideState(30, 1); }, {-1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        // 30 and 31 share trigger 7 but sit in different groups, so ending 30 does not lead on to
        // 31.
        std::vector<GuideRow> rows = {{.Id = 30, .Group = 8, .Trigger = 7, .Path = "Bag", .AlwaysDialog = true},
                                      {.Id = 31, .Group = 9, .Trigger = 7, .Path = "Skill", .AlwaysDialog = true}};
        // Paths relative to the List object the second trigger is fired on, one for each possible
        // guide of group 10.
        const char* targets[] = {"A", "B"};
        for (std::size_t i = 0; i < c.ListGroup.size(); ++i)
            rows.push_back({.Id = c.ListGroup[i], .Group = 10, .Path = targets[i], .AlwaysDialog = true});
        Load(rows);
        MakeGuideRole(5);
        Engine::GameObject* city = City();
        Engine::GameObject& entrance = city->GetTransform().Find("Entrance")->GetGameObject();
        Engine::GameObject& list = city->GetTransform().Find("List")->GetGameObject();
        // The order of these two calls is the scenario: the first shows 30 on Entrance, the second
        // replaces it with the first guide of List.
        Manager().TriggerNewbieGuide(T::T_PartnerPanel, &entrance);
        Manager().TriggerNewbieGuide(T::T_SkillPanel, &list);
        ASSERT_EQ(Manager().CurrentGuideId(), c.ListGroup[0]);
        // Runs while the replacing guide shows, so the replaced guide's conditions must be checked
        // again when it is due to return, not just when it was set aside.
        if (c.Meanwhile)
            c.Meanwhile(*city);
        std::vector<int> shown;
        std::string firstHand;
        // Taps as often as there are expected entries, so a case must list -1 as its last entry to
        // stop after the final guide has ended.
        for (std::size_t tap = 0; tap < c.Shown.size(); ++tap) {
            Engine::GameObject* bg = DialogBackground();
            ASSERT_NE(bg, nullptr);
            EXPECT_TRUE(Tap(*bg));
            // Gives the manager a frame before the current guide is read.
            RunFrames(1);
            const int current = Manager().CurrentGuideId();
            // The current id stays on a guide after it has ended, so its finished state decides
            // whether it still shows or counts as none.
            shown.push_back(Manager().IsGuideFinished(current) ? -1 : current);
            // The hand's place is read just while 30 shows. If 30 does not return, the string
            // stays empty, which the last two cases expect.
            if (shown.back() == 30)
                firstHand = HandParent();
        }
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(firstHand, c.FirstHand);
        EXPECT_FALSE(Windows().IsWindowVisible("GuideDialog")) << "every guide ended";
        EXPECT_FALSE(Manager().IsGuideFinished(31)) << "a later guide of the replaced trigger waits for its window";
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

TEST_F(BeginnerGuideManagerTest, TheTargetIsFoundByPathChildIndexAndTheGridGuides)
{
    // FromRoot fires the trigger on the root window instead of the city; the path then has to
    // begin with the city's own object name.
    struct Case {
        const char* Name;
        GuideRow Row;
        int Trigger;
        bool FromRoot;
        const char* Expected;  // the hand's parent, "" for no guide
    };
    // The child index counts from 1: in List, 1 is A, 3 is C, and 4 lies past the end, so no guide
    // shows. Guides 8, 10, 16 and 17 use a fixed cell of the grid below their path instead, G2 for
    // 8 and G4 for the others, and show nothing when the grid is too short. An inactive target is
    // accepted just on the main city.
    const std::vector<Case> cases = {
        {"a plain path", {.Id = 1, .Path = "Entrance/Bag"}, 6, false, "Bag"},
        {"an inactive target of another window", {.Id = 1, .Path = "Entrance/Hidden"}, 6, false, ""},
        {"an inactive main-city target",
         {.Id = 1, .Trigger = 0, .Path = "MainCityUI(Clone)/Entrance/Hidden"},
         0,
         true,
         "Hidden"},
        {"a missing path", {.Id = 1, .Path = "Entrance/Nothing"}, 6, false, ""},
        {"child index 1", {.Id = 1, .ChildIndex = 1, .Path = "List"}, 6, false, "A"},
        {"child index 3", {.Id = 1, .ChildIndex = 3, .Path = "List"}, 6, false, "C"},
        {"child index beyond the children", {.Id = 1, .ChildIndex = 4, .Path = "List"}, 6, false, ""},
        {"child index without children", {.Id = 1, .ChildIndex = 1, .Path = "Empty"}, 6, false, ""},
        {"guide 8", {.Id = 8, .Path = "Skills"}, 6, false, "G2"},
        {"guide 10", {.Id = 10, .Path = "Skills"}, 6, false, "G4"},
        {"guide 16", {.Id = 16, .Path = "Skills"}, 6, false, "G4"},
        {"guide 17", {.Id = 17, .Path = "Skills"}, 6, false, "G4"},
        {"guide 10 with a short grid", {.Id = 10, .Path = "Short"}, 6, false, ""},
        {"guide 8 with a short grid", {.Id = 8, .Path = "Short"}, 6, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        // The console text is searched below, so messages of earlier cases must not be left in it.
        Engine::Console::Clear();
        // The Trigger column of the table overrides the one in the row, so the row and the trigger
        // fired below cannot disagree.
        GuideRow row = c.Row;
        row.Trigger = c.Trigger;
        Load({row});
        MakeGuideRole(5);
        Engine::GameObject* city = City();
        Manager().TriggerNewbieGuide(static_cast<T>(c.Trigger), c.FromRoot ? Windows().RootWindow() : city);
        EXPECT_EQ(HandParent(), c.Expected);
        // Ties the two results together: the id becomes current exactly when a hand is expected,
        // so a target that is not found must not leave the guide marked as current.
        EXPECT_EQ(Manager().CurrentGuideId() == row.Id, std::string(c.Expected) != "");
        // Selected by the case's name. Renaming that case would silently drop the check on the
        // console message.
        if (std::string(c.Name) == "a missing path") {
            EXPECT_TRUE(Engine::Console::Contains("Find Entrance/Nothing failed."));
        }
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

TEST_F(BeginnerGuideManagerTest, TheResetGuideAndTheCitysSwitchHoldAGuideBack)
{
    // None means that the button does not exist, which differs from Off, where it exists but is
    // not toggled.
    enum class Switch { None, Off, On };
    struct Case {
        const char* Name;
        std::vector<GuideRow> Rows;
        std::vector<int> Done;
        Switch CitySwitch;
        int Expected;  // the guide shown, -1 for none
    };
    // Rows of another trigger, named by the guides' reset column.
    const GuideRow resetRow{.Id = 21, .Trigger = 7, .ResetTo = 22};
    // A row that really has id 0 and waits for the unfinished guide 22. If a reset column of 0
    // were looked up like other ids, guide 20 would be held back by it; the case expects 20 to
    // show.
    const GuideRow zeroRow{.Id = 0, .Trigger = 7, .ResetTo = 22};
    const std::vector<Case> cases = {
        {"a reset row that does not exist", {{.Id = 20, .ResetTo = 21, .Path = "Entrance/Bag"}}, {}, Switch::None, 20},
        {"the reset row's guide unfinished",
         {{.Id = 20, .ResetTo = 21, .Path = "Entrance/Bag"}, resetRow},
         {},
         Switch::None,
         -1},
        {"the reset row's guide finished",
         {{.Id = 20, .ResetTo = 21, .Path = "Entrance/Bag"}, resetRow},
         {22},
         Switch::None,
         20},
        {"reset 0 is no reset", {{.Id = 20, .ResetTo = 0, .Path = "Entrance/Bag"}, zeroRow}, {}, Switch::None, 20},
        {"guide 51 without the switch", {{.Id = 51, .Path = "Entrance/Bag"}}, {}, Switch::None, 51},
        {"guide 51 with the switch off", {{.Id = 51, .Path = "Entrance/Bag"}}, {}, Switch::Off, 51},
        {"guide 51 with the switch on", {{.Id = 51, .Path = "Entrance/Bag"}}, {}, Switch::On, -1},
        {"another guide with the switch on", {{.Id = 52, .Path = "Entrance/Bag"}}, {}, Switch::On, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        Load(c.Rows);
        MakeGuideRole(5, c.Done);
        Engine::GameObject* city = City();
        ASSERT_NE(city, nullptr);
        if (c.CitySwitch != Switch::None) {
            Engine::Transform* parent = &city->GetTransform();
            // Builds the chain one node at a time, each becoming the parent of the next, so the
            // switch ends up on the last one at the path the manager looks under.
            for (const char* name : {"UIPanel_1", "UIAnchor-BottomRight", "Entrance-Button"}) {
                Engine::GameObject* node = Engine::CreateGameObject(name);
                node->GetTransform().SetParent(parent);
                parent = &node->GetTransform();
            }
            parent->GetGameObject().AddComponent<UISwitchButtonClick>()->toggle = c.CitySwitch == Switch::On;
        }
        Manager().TriggerNewbieGuide(T::T_SkillPanel, city);
        // The guides of this table share one target, so the hand's parent tells whether a guide
        // shows, and the id check below tells which.
        EXPECT_EQ(HandParent(), c.Expected == -1 ? "" : "Bag");
        if (c.Expected != -1) {
            EXPECT_EQ(Manager().CurrentGuideId(), c.Expected);
        }
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

TEST_F(BeginnerGuideManagerTest, GuideEightsHandGlidesFromTheSkillToTheSecondContainersFirstSlot)
{
    // Lives in the test body and is wired by address, so it must stay in scope as long as guides
    // are triggered.
    SlotSkillSetting setting;
    Environment::Instance().SkillSetting.Wire(&setting);
    struct Case {
        const char* Name;
        GuideRow Row;
        bool FromRoot;
        bool SkillWindow;  // the guided window carries the skill window's parts
        bool Glides;
    };
    const std::vector<Case> cases = {
        {"on the skill window", {.Id = 8, .Path = "Skills"}, false, true, true},
        {"a window without the skill window's parts", {.Id = 8, .Path = "Skills"}, false, false, false},
        // A cut-out main-city guide finds the parts on the main city.
        {"a cut-out main-city guide",
         {.Id = 8, .Trigger = 0, .Path = "MainCityUI(Clone)/Skills", .Words = ""},
         true,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        Load({c.Row});
        MakeGuideRole(5);
        Engine::GameObject* city = City();
        // Without a window the setting answers null for the city. The slot is set in either case,
        // so the window alone decides whether the hand glides.
        setting.Window = c.SkillWindow ? city : nullptr;
        setting.Slot = city->GetTransform().Find("List/C");
        Engine::Transform* skill = city->GetTransform().Find("Skills/Grid/G2");
        // The cut-out case is fired on the root window, yet the setting knows just the city. The
        // glide can appear only if the manager asks about the main city and not about the window
        // it was triggered on.
        Manager().TriggerNewbieGuide(static_cast<T>(c.Row.Trigger), c.FromRoot ? Windows().RootWindow() : city);
        ASSERT_EQ(Manager().CurrentGuideId(), 8);
        Engine::GameObject* hand = Manager().CurrentGuideHand();
        ASSERT_NE(hand, nullptr);
        auto* script = hand->GetComponent<UIGuideHandScript>();
        ASSERT_NE(script, nullptr);
        EXPECT_TRUE(script->texture.Resolve(*script)->GetGameObject().ActiveSelf()) << "cut around the target";
        auto* glide = hand->GetComponent<Ui::TweenTransform>();
        EXPECT_EQ(glide != nullptr, c.Glides);
        Ui::UISprite* icon = script->spSkillIcon.Resolve(*script);
        ASSERT_NE(icon, nullptr);
        // A gliding hand carries the dragged skill's icon, taken from the target's own sprite.
        // Without a glide the icon is switched off.
        if (c.Glides) {
            ASSERT_NE(glide, nullptr);
            EXPECT_EQ(glide->From(), skill);
            EXPECT_EQ(glide->To(), setting.Slot);
            EXPECT_EQ(glide->Duration(), 1.0f);
            EXPECT_EQ(glide->Style(), Ui::TweenStyle::Loop);
            EXPECT_EQ(icon->SpriteName(), skill->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName());
            // Half-way after half a second, and again a second later: it loops.
            const float span = (setting.Slot->Position() - skill->Position()).Magnitude();
            // The checks fall after 31 and after 93 frames in total, since the second run adds to
            // the first. One pass lasts a second, so both land near the middle, with about half
            // the span left. A hand that did not loop would rest on the slot by the second check,
            // with almost nothing left, and fail the lower bound.
            for (int frames : {31, 62}) {
                RunFrames(frames);
                const float left = (setting.Slot->Position() - hand->GetTransform().Position()).Magnitude();
                EXPECT_GT(left, 0.1f * span) << frames;
                EXPECT_LT(left, 0.9f * span) << frames;
            }
        } else {
            EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
        }
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

TEST_F(BeginnerGuideManagerTest, GuideSeventyNineFreezesTimeUntilItsClickOrItsWindowCloses)
{
    // The two ways out differ in one respect: a click finishes the guide, while closing the window
    // gives the time back but leaves the guide open to be shown again.
    for (bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "by its click" : "by its window closing");
        Manager().Reset();
        // A main-city guide without words: the hand's cut-out over the target.
        Load({{.Id = 79, .Trigger = 0, .Path = "MainCityUI(Clone)/Entrance/Bag", .Words = ""}});
        MakeGuideRole(5);
        Engine::GameObject* city = City();
        Manager().SetBeginnerGuiderStarted(true);
        Manager().TriggerNewbieGuide(T::T_MainCity, Windows().RootWindow());
        ASSERT_EQ(Manager().CurrentGuideId(), 79);
        // Time stands still as soon as the trigger returns; no frame has to run for it.
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        auto* script = city->GetComponent<UIGuideScript>();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->GetCurrentGuideId(), 79) << "the main city holds the step";
        if (byClick) {
            // The tap goes to the target itself and not to a dialog, because this guide has no
            // words and the hand's cut-out leaves the target to be clicked.
            EXPECT_TRUE(Tap(city->GetTransform().Find("Entrance/Bag")->GetGameObject()));
            EXPECT_TRUE(Manager().IsGuideFinished(79));
        } else {
            // The window is hidden without ending the guide, and the time scale is read after one
            // frame.
            Windows().HideWindowByName("MainCityUI");
            RunFrames(1);
            EXPECT_FALSE(Manager().IsGuideFinished(79));
        }
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
    // A scene change while frozen gives the time back too.
    Manager().Reset();
    Load({{.Id = 79, .Trigger = 0, .Path = "MainCityUI(Clone)/Entrance/Bag", .Words = ""}});
    MakeGuideRole(5);
    City();
    Manager().TriggerNewbieGuide(T::T_MainCity, Windows().RootWindow());
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    // Goes through the guide entry and not the manager, and the time scale must be back right
    // away: no frame runs before the check.
    NewbieGuideEntry::Instance().SetBeginnerGuiderStarted(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(BeginnerGuideManagerTest, GuidesSharingAGroupIndexShowTogether)
{
    // 30 and 31 share group index 2 and show together, the first with the main hand and the second
    // with a sibling hand. 32 has index 3 and must not add another, hence the count of one.
    Load({{.Id = 30, .Group = 7, .GroupIndex = 2, .Path = "Sibling/One"},
          {.Id = 31, .Group = 7, .GroupIndex = 2, .Path = "Sibling/Two"},
          {.Id = 32, .Group = 7, .GroupIndex = 3, .Path = "Entrance/Bag"}});
    MakeGuideRole(5);
    Engine::GameObject* city = City();
    Manager().TriggerNewbieGuide(T::T_SkillPanel, city);
    EXPECT_EQ(Manager().CurrentGuideId(), 30);
    EXPECT_EQ(HandParent(), "One");
    ASSERT_EQ(Manager().SiblingHandCount(), 1u);
    EXPECT_EQ(Manager().SiblingHand(0)->GetTransform().Parent()->GetGameObject().Name(), "Two");
    // Finishing the later sibling takes the earlier one and the sibling hands with it.
    Manager().FinishNewbieGuide(31);
    EXPECT_TRUE(Manager().IsGuideFinished(30));
    EXPECT_EQ(Manager().SiblingHandCount(), 0u);
}

// Finishing a guide takes its unfinished siblings (the same positive group
// index) with it only when an earlier member of its group exists: the
// sibling step runs once per earlier member, never for the group's first.
TEST_F(BeginnerGuideManagerTest, FinishingTakesTheLaterSiblingsOnlyPastTheGroupsFirstGuide)
{
    // DoneAfter and OpenAfter together name the four guides, so a guide finished by mistake is
    // noticed as well as one left out.
    struct Case {
        const char* Name;
        int Finished;
        std::vector<int> DoneAfter, OpenAfter;
    };
    // Finishing 30 finds no earlier member, so 31 and 33 stay open despite the shared index.
    // Finishing 31 finds 30 before it, which finishes 30 and brings in 33 too, while 34 has
    // another index. Finishing 34 takes the three earlier members.
    for (const Case& c :
         {Case{"the group's first", 30, {30}, {31, 33, 34}}, Case{"a later member", 31, {30, 31, 33}, {34}},
          Case{"a member of another index", 34, {30, 31, 33, 34}, {}}}) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        Load({{.Id = 30, .Group = 7, .GroupIndex = 2},
              {.Id = 31, .Group = 7, .GroupIndex = 2},
              {.Id = 33, .Group = 7, .GroupIndex = 2},
              {.Id = 34, .Group = 7, .GroupIndex = 3}});
        MakeGuideRole(5);
        Manager().ResetLocalTriggerData();
        // No window or trigger is needed: finishing works on rows and flags alone.
        Manager().FinishNewbieGuide(c.Finished);
        for (int id : c.DoneAfter)
            EXPECT_TRUE(Manager().IsGuideFinished(id)) << id;
        for (int id : c.OpenAfter)
            EXPECT_FALSE(Manager().IsGuideFinished(id)) << id;
    }
}

// CanGuide: the row and the role's level in its range, both ends included;
// neither the done state nor the scene counts.
TEST_F(BeginnerGuideManagerTest, CanGuideAsksForTheRowAndTheLevelRangeBothEndsIncluded)
{
    // Guide 1 wants a scene the role has neither entered nor graded, and the role below has it
    // marked as done. It must still be allowed at levels 5 and 9, which shows that neither of the
    // two is asked.
    Load({{.Id = 1, .LevelMin = "5", .LevelMax = "9", .Scene = 4242}, {.Id = 2, .LevelMin = "", .LevelMax = ""}});
    LobbyClient::Instance().Reset();
    EXPECT_FALSE(Manager().CanGuide(1)) << "no role";
    struct Case {
        int Level, Id;
        bool Can;
    };
    // Id 3 has no row and is refused at a level that suits guide 1. Guide 2 has empty level ends,
    // which do not admit level 99.
    for (Case c : {Case{4, 1, false}, Case{5, 1, true}, Case{9, 1, true}, Case{10, 1, false}, Case{5, 3, false},
                   Case{99, 2, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.Level) + " guide " + std::to_string(c.Id));
        MakeGuideRole(c.Level, {1});
        EXPECT_EQ(Manager().CanGuide(c.Id), c.Can);
    }
}

// GetNewbieGuideCfg: the first row of the trigger kind, or none.
TEST_F(BeginnerGuideManagerTest, TheConfigOfATriggerIsItsFirstRow)
{
    // The first row loaded belongs to trigger 7, so a lookup that ignored the trigger would give 5
    // instead of 3.
    Load({{.Id = 5, .Trigger = 7}, {.Id = 3, .Trigger = 6}, {.Id = 4, .Trigger = 6}});
    const NewbieGuideConfig* row = Manager().GetNewbieGuideCfg(T::T_SkillPanel);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Id, 3);
    EXPECT_EQ(Manager().GetNewbieGuideCfg(T::T_MainCity), nullptr);
}

TEST_F(BeginnerGuideManagerTest, TheDialogShowsWhileTheActionFlagIsClear)
{
    // Shown lists the guides whose action flag is already set on the role. Need and Always are the
    // two dialog columns of the row.
    struct Case {
        const char* Name;
        bool Need;
        bool Always;
        std::vector<int> Shown;
        bool Dialog;
    };
    // The action flag stops a needed dialog from showing again, but has no say over a dialog that
    // is always wanted. The first two cases differ just in the flag, the third has it set and
    // still shows.
    for (const Case& c :
         {Case{"needed, not shown before", true, false, {}, true},
          Case{"needed, shown before", true, false, {40}, false}, Case{"always, shown before", false, true, {40}, true},
          Case{"not needed", false, false, {}, false}}) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        Load({{.Id = 40, .Path = "Entrance/Bag", .NeedDialog = c.Need, .AlwaysDialog = c.Always}});
        MakeGuideRole(5, {}, c.Shown);
        Engine::GameObject* city = City();
        // Loading the city may publish events of its own; the flag count below must cover the
        // trigger alone.
        Recorder().Clear();
        Manager().TriggerNewbieGuide(T::T_SkillPanel, city);
        EXPECT_EQ(Windows().IsWindowVisible("GuideDialog"), c.Dialog);
        const auto flags = Recorder().Of(LogicTopics::GeSetNewbieActionFlag);
        // The flag request follows the dialog: one with guide 40 and value 1 whenever it shows,
        // also in the always case where the flag was set before, and none when it stays away.
        ASSERT_EQ(flags.size(), c.Dialog ? 1u : 0u);
        if (c.Dialog) {
            EXPECT_EQ(flags[0]->Arg<std::int32_t>(0), 40);
            EXPECT_EQ(flags[0]->Arg<std::int32_t>(1), 1);
        }
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

TEST_F(BeginnerGuideManagerTest, TheSyncedFlagsHideTheConnectionHint)
{
    // Initialising with no rows and no role is enough, so the hint must answer the sync event
    // itself and not depend on a guide being shown.
    Load({});
    Recorder().Clear();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncNewbieFlag);
    const auto hints = Recorder().Of(GfxTopics::GeUiConnectHint);
    // Exactly one hint: a handler subscribed twice would publish two and fail here.
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_TRUE(hints[0]->Arg<bool>(0));
    EXPECT_FALSE(hints[0]->Arg<bool>(1));
}

TEST_F(BeginnerGuideManagerTest, TwentyGuidesShownAndEndedLeaveWhatOneLeaves)
{
    // Repeats a guide twenty times on the same window and compares with a single run, so objects
    // or click handlers that pile up with each showing become visible.
    struct Case {
        const char* Name;
        GuideRow Row;
        bool FromRoot;
        // What the finger taps to end the guide.
        std::function<Engine::GameObject*(Engine::GameObject& city)> Tapped;
    };
    const std::vector<Case> cases = {
        {"a main-city guide ended on its target",
         {.Id = 7, .Trigger = 0, .Path = "MainCityUI(Clone)/Entrance/Bag", .Words = ""},
         true,
         [](Engine::GameObject& city) { return &city.GetTransform().Find("Entrance/Bag")->GetGameObject(); }},
        {"a window guide ended on its dialog's background",
         {.Id = 20, .Path = "Entrance/Bag", .AlwaysDialog = true},
         false,
         [this](Engine::GameObject&) { return DialogBackground(); }},
        {"the skill-drag guide ended on its target",
         {.Id = 8, .Trigger = 0, .Path = "MainCityUI(Clone)/Skills", .Words = ""},
         true,
         [](Engine::GameObject& city) { return &city.GetTransform().Find("Skills/Grid/G2")->GetGameObject(); }},
    };
    SlotSkillSetting setting;
    Environment::Instance().SkillSetting.Wire(&setting);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Manager().Reset();
        Load({c.Row});
        MakeGuideRole(5);
        Engine::GameObject* city = City();
        setting.Window = city;
        setting.Slot = city->GetTransform().Find("List/C");
        // Guide 8 points at a grid cell, the other two at the bag. The click handlers counted
        // below are those of this object, even where the tap goes to the dialog.
        Engine::Transform* target = city->GetTransform().Find(c.Row.Id == 8 ? "Skills/Grid/G2" : "Entrance/Bag");
        // One showing and ending. Clearing the local states first makes the guide unfinished
        // again, without which the second trigger would not show it. The assertions leave just
        // this lambda, not the test.
        auto cycle = [&] {
            Manager().ResetLocalTriggerData();
            Manager().TriggerNewbieGuide(static_cast<T>(c.Row.Trigger), c.FromRoot ? Windows().RootWindow() : city);
            ASSERT_EQ(Manager().CurrentGuideId(), c.Row.Id);
            Engine::GameObject* tapped = c.Tapped(*city);
            ASSERT_NE(tapped, nullptr);
            EXPECT_TRUE(Tap(*tapped));
            EXPECT_TRUE(Manager().IsGuideFinished(c.Row.Id));
            RunFrames(1);
        };
        // Scene objects catch leftover hands, and the number of click handlers on the target
        // catches subscriptions that were not taken back.
        auto state = [&] {
            return std::vector<std::size_t>{Engine::SceneObjectCount(),
                                            Ui::UIEventListener::Get(target->GetGameObject())->onClick.Count()};
        };
        // The first run sets the baseline, so whatever a guide keeps after its first showing is
        // counted in and just further growth fails.
        cycle();
        RunFrames(2);
        const std::vector<std::size_t> once = state();
        // Starts at 1 because the baseline was the first showing, which makes twenty in total.
        for (int i = 1; i < 20; ++i)
            cycle();
        // The same two frames as before the first reading, so both are taken equally long after a
        // guide has ended.
        RunFrames(2);
        EXPECT_EQ(state(), once);
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
}

}
}
