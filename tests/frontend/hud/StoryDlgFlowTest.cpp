// Story dialogs driven as a player meets them: the story's show-dialog
// request reaches the root object ("TriggerStory"), which opens the window
// and starts the panel through the environment; the player answers with
// clicks on the window's buttons.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "StoryDlgPanelFixture.h"
#include "frontend/GameLogic.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

using Lines = std::vector<std::string>;

// The root object's story requests, reaching the dialogs of this fixture
// as the composition root's entry reaches the real ones.
class FixtureStoryDialogs final : public IStoryDialogs {
public:
    // Filled by SetUp and by single tests. The lookup scans from the front, so with a repeated id
    // the dialog added first would be found.
    std::vector<StoryDlgInfo> Dialogs;
    // Hands out a copy, so a dialog already passed to a panel is not affected when a test adds to
    // Dialogs and the vector moves its elements.
    std::optional<StoryDlgInfo> GetStoryInfoByID(std::int32_t storyId) override
    {
        for (const StoryDlgInfo& info : Dialogs)
            if (info.StoryId == storyId)
                return info;
        return std::nullopt;
    }
    // The result tells whether the window has a panel, not whether a dialog is playing: a dialog
    // without steps ends inside OnTriggerStory and still gives true.
    bool TriggerStoryOnPanel(Engine::GameObject& window, const StoryDlgInfo& info) override
    {
        StoryDlgPanel* panel = window.GetComponent<StoryDlgPanel>();
        if (panel)
            panel->OnTriggerStory(info);
        return panel != nullptr;
    }
    bool KillStoryDlgWithoutOverEvent(Engine::GameObject& window) override
    {
        StoryDlgPanel* panel = window.GetComponent<StoryDlgPanel>();
        if (panel)
            panel->KillStoryDlgWithoutOverEvent();
        return panel != nullptr;
    }
};

class StoryDlgFlowTest : public StoryDlgPanelFixture {
protected:
    void SetUp() override
    {
        // The base comes first: it loads both story windows, hooks up the recording and creates
        // the camera and window manager that the next lines use.
        StoryDlgPanelFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        Environment& env = Environment::Instance();
        env.WindowManager.Wire(&Windows());
        // The environment gets the address of a member, so the wire has to be dropped in TearDown
        // before this fixture object is destroyed.
        env.StoryDialogs.Wire(&m_Dialogs);
        // The root object's own start (the game controller, the logic thread)
        // stays off: only its story handlers are used here.
        GameLogic& root = GameLogic::CreateRoot();
        root.SetEnabled(false);
        m_Root = &root.GetGameObject();

        // SmallItem leaves the step time at 0, so these three steps do not move on by themselves;
        // each waits for a click on Next.
        m_Dialogs.Dialogs.push_back(
            Dialog(1001, StoryDlgType::Small,
                   {SmallItem("Commander", "The field is quiet."), SmallItem("Instructor", "Stay sharp."),
                    SmallItem("Commander", "Understood.")}));
        StoryDlgItem first;
        first.Words = "The city fell.";
        first.IntervalTime = 1.0f;
        first.TweenPosDuration = 1.0f;
        first.WordDuration = 1.0f;
        // A big step zooms only for target scales up to 1, so this one plays without zoom while
        // the second, with 0.8, zooms.
        first.ToScale = 2.0f;
        StoryDlgItem second = first;
        second.Words = "Only the mechas were left.";
        // Scaling runs beside the move and the typing, and the longer of the two counts: 3.5 s
        // against 1 + 1 = 2 s, hence the 4.5 s of this step.
        second.TweenScaleDuration = 3.5f;
        second.ToScale = 0.8f;
        // Steps of 1 + 2 = 3 s and 1 + 3.5 = 4.5 s.
        m_Dialogs.Dialogs.push_back(Dialog(1002, StoryDlgType::Big, {first, second}));
        // With a single step, one click on Next is enough to end this dialog.
        m_Dialogs.Dialogs.push_back(Dialog(1003, StoryDlgType::Small, {SmallItem("Warden", "No one passes.")}));
    }
    void TearDown() override
    {
        // The reference gives null once the object is gone, so a root destroyed earlier, or one
        // never created because SetUp stopped, is skipped here.
        if (m_Root.Get())
            Engine::DestroyNow(m_Root.Get());
        StoryDlgPanelFixture::TearDown();
        // Comes last, so whatever the two steps above run still finds the environment wired, yet
        // before m_Dialogs is destroyed with the fixture.
        Environment::Instance().UnwireAll();
    }
    // What the story's show-dialog command does on the main thread.
    void ShowDialog(std::int32_t id) { m_Root->GetComponent<GameLogic>()->TriggerStory(id); }
    // The items of this fixture name no images, so their words land in the Monster label and not
    // in the Left or Right one.
    std::string Words() { return Text(*Small(), "Monster/lblSpeakerMonsterWords"); }
    // Found from the window: the driver finds only objects in the scene.
    Engine::GameObject* SkipButton() { return &Small()->GetTransform().Find("SkipBtn")->GetGameObject(); }
    // The returned step keeps a reference to the list, so the list must live until RunPlan has
    // returned. The label is read when the step runs, not when the plan is built.
    std::function<std::string()> Note(Lines& seen)
    {
        return [this, &seen] {
            seen.push_back(Words());
            return std::string();
        };
    }

    const std::string c_Small = "UIRoot/StoryDlgSmall(Clone)/";
    FixtureStoryDialogs m_Dialogs;
    Engine::ObjectRef<Engine::GameObject> m_Root;
};

TEST_F(StoryDlgFlowTest, ThreeClicksOnNextPlayASmallDialogToItsEnd)
{
    // The call is synchronous: the window is visible and the first step is playing before any
    // frame has run.
    ShowDialog(1001);
    EXPECT_TRUE(Windows().IsWindowVisible("StoryDlgSmall"));
    EXPECT_FALSE(SkipButton()->ActiveSelf()) << "no skip outside a PvE scene";
    Lines seen;
    Lines afterEachClick;
    UiDriver driver;
    // Noted ahead of the first click, which is why three clicks give four entries in seen.
    driver.Then(Note(seen));
    for (int click = 0; click < 3; ++click) {
        driver.Click(c_Small + "NextBtn");
        driver.Frames(2);
        driver.Then(Note(seen));
        driver.Then([&] {
            // Count is the number of the step being played, starting at 1. Clicks one and two
            // raise it to 2 and 3; the third finds no further step, ends the dialog and leaves it
            // at 3, giving "3 over".
            afterEachClick.push_back(std::to_string(Small()->Count()) + (Small()->IsStoryDlgActive() ? "" : " over"));
            return std::string();
        });
    }
    driver.Frames(2);
    EXPECT_TRUE(RunPlan(driver));
    // The last text appears twice because ending the dialog does not clear the label.
    EXPECT_EQ(seen, (Lines{"The field is quiet.", "Stay sharp.", "Understood.", "Understood."}));
    EXPECT_EQ(afterEachClick, (Lines{"2", "3", "3 over"}));
    // One ge_switch_actorid for each of the three steps, as their unit id is -1, then the three
    // lines of the ending in their fixed order. The start listener is called before the first
    // step.
    EXPECT_EQ(Take(), (Lines{"start listener", "event ge_switch_actorid -1", "event ge_switch_actorid -1",
                             "event ge_switch_actorid -1", "story dialogover:1001", "end listener 1001",
                             "event ge_mission_dlg_over 1001"}));
    EXPECT_FALSE(Windows().IsWindowVisible("StoryDlgSmall"));
}

TEST_F(StoryDlgFlowTest, ABigDialogPlaysOnItsTimingsWithNoClick)
{
    ShowDialog(1002);
    EXPECT_FALSE(Windows().IsWindowVisible("StoryDlgSmall"));
    ASSERT_TRUE(Big()->IsStoryDlgActive());
    EXPECT_TRUE(Big()->GetGameObject().ActiveSelf()) << "the panel shows its own window";
    Lines steps;
    UiDriver driver;
    auto note = [&] {
        steps.push_back(std::to_string(Big()->Count()) + (Big()->IsStoryDlgActive() ? "" : " over"));
        return std::string();
    };
    // The waits add up to 2.9, 3.1, 7.4 and 7.7 s. The steps end at 3 s and at 3 + 4.5 = 7.5 s, so
    // each end has one reading shortly before it and one shortly after.
    driver.Wait(2.9);
    driver.Then(note);
    driver.Wait(0.2);
    driver.Then(note);
    driver.Wait(4.3);
    driver.Then(note);
    driver.Wait(0.3);
    driver.Then(note);
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_EQ(steps, (Lines{"1", "2", "2", "2 over"}));
    // No ge_switch_actorid here: the big sequence has no speaker marker to place.
    EXPECT_EQ(Take(), (Lines{"start listener", "story dialogover:1002", "end listener 1002",
                             "event ge_mission_dlg_over 1002"}));
    EXPECT_FALSE(Big()->GetGameObject().ActiveSelf());
}

TEST_F(StoryDlgFlowTest, AKindOtherThanSmallPlaysInTheBigWindow)
{
    // Kind 2 is no kind the panel knows: it goes to the big window, as every
    // kind but 0 does, and plays the small sequence there.
    m_Dialogs.Dialogs.push_back(Dialog(1004, static_cast<StoryDlgType>(2), {SmallItem("Scout", "Movement ahead.")}));
    ShowDialog(1004);
    EXPECT_FALSE(Windows().IsWindowVisible("StoryDlgSmall"));
    EXPECT_FALSE(Small()->IsStoryDlgActive());
    EXPECT_TRUE(Big()->IsStoryDlgActive());
    EXPECT_TRUE(Big()->GetGameObject().ActiveSelf());
}

TEST_F(StoryDlgFlowTest, TheSkipButtonSendsItsMessagesOnce)
{
    ShowDialog(1001);
    // This fixture has no PvE scene; the button shows as it does in one.
    SkipButton()->SetActive(true);
    // Drops the lines of the start, so that the comparison below sees what the clicks send and
    // nothing else.
    Take();
    UiDriver driver;
    driver.Click(c_Small + "SkipBtn");
    // The second click has to add nothing to the record, as the panel sends its skip messages a
    // single time.
    driver.Click(c_Small + "SkipBtn");
    driver.Frames(1);
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_EQ(Take(), (Lines{"story SkipStory", "event ge_skip_story"}));
    EXPECT_TRUE(Small()->IsStoryDlgActive()) << "the story decides what follows";
}

TEST_F(StoryDlgFlowTest, ASecondDialogDuringTheFirstEndsItAndPlays)
{
    ShowDialog(1001);
    UiDriver driver;
    driver.Click(c_Small + "NextBtn");
    EXPECT_TRUE(RunPlan(driver));
    EXPECT_EQ(Words(), "Stay sharp.");
    Take();
    // Dialog 1001 is on its second of three steps here, so it is cut short and not merely
    // finished.
    ShowDialog(1003);
    // The start listener is called for 1003 before 1001 is ended. The closing lines of 1001
    // follow, and the actor event of 1003's first step comes last.
    EXPECT_EQ(Take(), (Lines{"start listener", "story dialogover:1001", "end listener 1001",
                             "event ge_mission_dlg_over 1001", "event ge_switch_actorid -1"}));
    EXPECT_EQ(Words(), "No one passes.");
    UiDriver next;
    next.Click(c_Small + "NextBtn");
    next.Frames(1);
    EXPECT_TRUE(RunPlan(next));
    EXPECT_EQ(Take(), (Lines{"story dialogover:1003", "end listener 1003", "event ge_mission_dlg_over 1003"}));
}

}
}
