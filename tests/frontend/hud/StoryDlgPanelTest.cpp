// The story dialog panel: its two templates, step timings, the over event
// and its order, a start during a dialog, the silent stops, the big
// sequence's zoom and typing, the skip button, the speaker marker, and the
// cases of a hidden window and of no steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "StoryDlgPanelFixture.h"

namespace FrontendTests {
namespace {

using Lines = std::vector<std::string>;

// The rows of the panel's table that a window of the kind looks up.
std::vector<WidgetPath> RowsFor(StoryDlgType kind)
{
    // Paths that only the big window holds. A path found in neither list is expected in both
    // templates, so a new row in the panel's table needs an entry here unless both windows have
    // that widget.
    const std::vector<std::string_view> bigOnly = {"lblWords", "texAnimation0", "texAnimation1", "StopBtn"};
    const std::vector<std::string_view> smallOnly = {"lblName",
                                                     "Left/lblSpeakerNameLeft01",
                                                     "Left/lblSpeakerNameLeft02",
                                                     "Left/lblWordsLeft",
                                                     "Right/lblSpeakerNameRight01",
                                                     "Right/lblSpeakerNameRight02",
                                                     "Right/lblWordsRight",
                                                     "Monster/lblSpeakerMonsterName",
                                                     "Monster/lblSpeakerMonsterWords",
                                                     "Left/spriteLeft",
                                                     "Right/spriteRight",
                                                     "NextBtn"};
    // The other kind's own paths are taken out, and what remains is this kind's paths plus the
    // shared ones.
    const auto& excluded = kind == StoryDlgType::Big ? smallOnly : bigOnly;
    std::vector<WidgetPath> rows;
    // Attached to no object; it serves only to read the panel's table.
    StoryDlgPanel probe;
    for (const WidgetPath& row : probe.WidgetPaths())
        if (std::find(excluded.begin(), excluded.end(), row.Path) == excluded.end())
            rows.push_back(row);
    return rows;
}

class StoryDlgPanelTest : public StoryDlgPanelFixture { };

TEST_F(StoryDlgPanelTest, BothTemplatesHoldEveryPathTheirPanelLooksUp)
{
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // entries that do not fit.
    EXPECT_EQ(CheckTemplate("UI/Story/StoryDlgSmall", RowsFor(StoryDlgType::Small)), std::vector<std::string>{});
    EXPECT_EQ(CheckTemplate("UI/Story/StoryDlgBig", RowsFor(StoryDlgType::Big)), std::vector<std::string>{});
    ASSERT_NE(Small(), nullptr);
    ASSERT_NE(Big(), nullptr);
    EXPECT_EQ(Small()->ScriptForStory(), StoryDlgType::Small);
    EXPECT_EQ(Big()->ScriptForStory(), StoryDlgType::Big);
    EXPECT_EQ(Small()->EffectForSpeaker(), "UI/Story/SpeakerMarker");
}

TEST_F(StoryDlgPanelTest, EachStepMovesOnAfterItsStepTime)
{
    // Nine seconds of tweens on a small step: if they counted, the step would last far longer than
    // the expected 3 s.
    StoryDlgItem tweened = SmallItem("A", "x", 3.0f);
    tweened.TweenPosDuration = 9.0f;
    tweened.TweenScaleDuration = 9.0f;
    // Move and typing follow each other, 0.5 + 1 + 2 = 3.5 s, while scaling runs beside them for 0
    // + 4 = 4 s. The longer one is added to the interval: 1 + 4 = 5 s.
    StoryDlgItem big;
    big.IntervalTime = 1.0f;
    big.TweenPosDelay = 0.5f;
    big.TweenPosDuration = 1.0f;
    big.WordDuration = 2.0f;
    big.TweenScaleDelay = 0.0f;
    big.TweenScaleDuration = 4.0f;
    big.ToScale = 1.0f;
    struct Case {
        const char* Name;
        StoryDlgType Type;
        StoryDlgItem Item;
        // 0: nothing scheduled, the step waits for Next.
        float Expected;
    };
    // The last case reuses the big item. Played as a small step its tweens are ignored, and the 5
    // s shrink to the interval of 1 s.
    const std::vector<Case> cases = {
        {"small step of 3 s whatever its tweens", StoryDlgType::Small, tweened, 3.0f},
        {"big step: 1 + max(0.5 + 1 + 2, 0 + 4)", StoryDlgType::Big, big, 5.0f},
        {"small step without a time waits", StoryDlgType::Small, SmallItem("A", "x", 0.0f), 0.0f},
        {"type 2 plays the small sequence", static_cast<StoryDlgType>(2), big, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Type 2 is played by the big window's panel.
        StoryDlgPanel* panel = c.Type == StoryDlgType::Small ? Small() : Big();
        ASSERT_NE(panel, nullptr);
        // Trigger would send type 2 to the small panel, as it treats everything but Big as small.
        // The other kinds are therefore started on the chosen panel directly.
        if (c.Type == StoryDlgType::Small)
            Trigger(Dialog(7, c.Type, {c.Item, c.Item}));
        else
            panel->OnTriggerStory(Dialog(7, c.Type, {c.Item, c.Item}));
        EXPECT_EQ(panel->Count(), 1);
        EXPECT_EQ(panel->StepPending(), c.Expected > 0.0f);
        if (c.Expected > 0.0f) {
            // Stops about 0.1 s short of the step's end: for 5 s that is 4.9 / 0.05 = 98 frames.
            // The four frames below add 0.2 s and pass it, even if rounding loses one frame here.
            RunFrames(static_cast<int>((c.Expected - 0.1f) / 0.05f), 0.05f);
            EXPECT_EQ(panel->Count(), 1) << "not yet";
            RunFrames(4, 0.05f);
            EXPECT_EQ(panel->Count(), 2);
        } else {
            // 100 frames of 0.05 s are 5 s, as long as the longest timed case, and the step must
            // still be there.
            RunFrames(100, 0.05f);
            EXPECT_EQ(panel->Count(), 1) << "waits for the Next button";
            panel->OnNextBtnClicked();
            EXPECT_EQ(panel->Count(), 2);
        }
        // Both panels serve several cases, so each case ends its dialog without the over lines and
        // empties the record for the next.
        panel->KillStoryDlgWithoutOverEvent();
        Take();
    }
    // The same sum asked for directly, without playing. No item counts as no time.
    EXPECT_FLOAT_EQ(StoryDlgPanel::GetRealIntervalTime(&big), 5.0f);
    EXPECT_FLOAT_EQ(StoryDlgPanel::GetRealIntervalTime(nullptr), 0.0f);
}

TEST_F(StoryDlgPanelTest, NextOnTheLastStepRaisesTheOverEventInOrderAndHidesTheSmallWindow)
{
    for (StoryDlgType type : {StoryDlgType::Small, StoryDlgType::Big}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Opened for the big dialog as well; otherwise the last check of the loop would find a
        // window that had never been visible.
        Windows().ShowWindowByName(StoryDlgPanel::c_SmallWindow);
        StoryDlgItem item = SmallItem("A", "x", 0.0f);
        Trigger(Dialog(1203, type, {item}));
        StoryDlgPanel* panel = type == StoryDlgType::Big ? Big() : Small();
        EXPECT_TRUE(panel->IsStoryDlgActive());
        Take();
        // The dialog has one step, so moving on from it is the ending. The step has no time set,
        // so nothing else can end it first.
        panel->NextStoryItem();
        // The story hears of the end first, then the listeners of the dialog tables, then the
        // subscribers of the mission event.
        EXPECT_EQ(Take(), (Lines{"story dialogover:1203", "end listener 1203", "event ge_mission_dlg_over 1203"}));
        EXPECT_FALSE(panel->IsStoryDlgActive());
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Windows().IsWindowVisible(StoryDlgPanel::c_SmallWindow)) << "hidden also for a big dialog";
    }
}

TEST_F(StoryDlgPanelTest, AStartDuringADialogEndsTheFirstWithItsOverEventAndPlaysTheSecond)
{
    Trigger(Dialog(1, StoryDlgType::Small, {SmallItem("A", "one"), SmallItem("A", "two")}));
    Take();
    // Started on the panel itself and not through Trigger, which would show the window again and
    // hide whether the change of dialogs had closed it.
    Small()->OnTriggerStory(Dialog(2, StoryDlgType::Small, {SmallItem("B", "three")}));
    // The start listener belongs to dialog 2 and comes before the closing lines of dialog 1. Only
    // then does the first step of dialog 2 ask for its actor.
    EXPECT_EQ(Take(), (Lines{"start listener", "story dialogover:1", "end listener 1", "event ge_mission_dlg_over 1",
                             "event ge_switch_actorid -1"}));
    EXPECT_TRUE(Small()->IsStoryDlgActive());
    EXPECT_EQ(Small()->StoryId(), 2);
    EXPECT_TRUE(Small()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Windows().IsWindowVisible(StoryDlgPanel::c_SmallWindow)) << "not hidden through the window manager";
    EXPECT_EQ(Text(*Small(), "Monster/lblSpeakerMonsterWords"), "three");
}

TEST_F(StoryDlgPanelTest, SilentStopsRaiseNoOverEvent)
{
    struct Case {
        const char* Name;
        StoryDlgType Type;
        // True stops the dialog by publishing ge_stop_story, false by calling the kill on the
        // panel.
        bool ByTopic;
        bool Ends;
    };
    const std::vector<Case> cases = {
        {"ge_stop_story closes a small dialog", StoryDlgType::Small, true, true},
        {"a big panel does not hear ge_stop_story", StoryDlgType::Big, true, false},
        {"StopCurrentStory reaches the small panel", StoryDlgType::Small, false, true},
        {"StopCurrentStory reaches the big panel", StoryDlgType::Big, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Trigger(Dialog(5, c.Type, {SmallItem("A", "x")}));
        StoryDlgPanel* panel = c.Type == StoryDlgType::Big ? Big() : Small();
        Take();
        if (c.ByTopic)
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeStopStory);
        else
            panel->KillStoryDlgWithoutOverEvent();
        // One case expects the dialog to go on: the big panel stays active after the topic.
        EXPECT_EQ(panel->IsStoryDlgActive(), !c.Ends);
        EXPECT_EQ(Take(), Lines{}) << "no story message, end listener or ge_mission_dlg_over";
        // Needed for the case that left its dialog playing, which would otherwise be ended by the
        // next start or run on beside it. For the other cases it is a repeated kill.
        panel->KillStoryDlgWithoutOverEvent();
        Take();
    }
}

TEST_F(StoryDlgPanelTest, AHiddenWindowAndADialogWithoutSteps)
{
    struct Case {
        const char* Name;
        // Starts and ends a dialog and leaves its lines in the record for the comparison. Cases
        // that care about the ending alone call Take after the start.
        std::function<void()> Act;
        Lines Expected;
    };
    const std::vector<Case> cases = {
        {"a dialog with no items ends at once",
         [this] { Trigger(Dialog(31, StoryDlgType::Small, {})); },
         {"start listener", "story dialogover:31", "end listener 31", "event ge_mission_dlg_over 31"}},
        {"a dialog whose item table was refused ends at once",
         [this] {
             StoryDlgInfo info(32, StoryDlgType::Big);
             // No list at all, the state the manager leaves after refusing a file name, in
             // contrast to the empty list of the case above. Both have no steps and end the same
             // way.
             info.StoryItems = std::nullopt;
             Trigger(info);
         },
         {"start listener", "story dialogover:32", "end listener 32", "event ge_mission_dlg_over 32"}},
        {"a step due while hidden does nothing; Next moves on once shown again",
         [this] {
             Trigger(Dialog(33, StoryDlgType::Small, {SmallItem("A", "x", 0.5f)}));
             Take();
             Small()->GetGameObject().SetActive(false);
             // One second, twice the step's 0.5 s, so the step falls due while the window is
             // hidden.
             RunFrames(20, 0.05f);
             EXPECT_TRUE(Small()->IsStoryDlgActive()) << "stays playing while hidden";
             // The due step was used up while hidden and is not kept for later, so after showing
             // the window again only Next can move the dialog on.
             EXPECT_FALSE(Small()->StepPending());
             Small()->GetGameObject().SetActive(true);
             RunFrames(20, 0.05f);
             EXPECT_TRUE(Small()->IsStoryDlgActive()) << "nothing was left scheduled";
             EXPECT_EQ(Take(), Lines{});
             // The dialog has a single step, so Next ends it and gives the three closing lines.
             Small()->OnNextBtnClicked();
         },
         {"story dialogover:33", "end listener 33", "event ge_mission_dlg_over 33"}},
        {"a kill of a hidden dialog ends it",
         [this] {
             Trigger(Dialog(34, StoryDlgType::Small, {SmallItem("A", "x", 0.5f)}));
             Take();
             Small()->GetGameObject().SetActive(false);
             RunFrames(20, 0.05f);
             // Unlike KillStoryDlgWithoutOverEvent, this raises the closing lines, and it does so
             // although the window is hidden and no step is pending.
             Small()->KillStoryDlg(false);
         },
         {"story dialogover:34", "end listener 34", "event ge_mission_dlg_over 34"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Act();
        EXPECT_EQ(Take(), c.Expected);
        ASSERT_NE(Small(), nullptr);
        EXPECT_FALSE(Small()->IsStoryDlgActive());
        EXPECT_FALSE(Big()->IsStoryDlgActive());
        // The next start plays from its first step.
        Trigger(Dialog(40, StoryDlgType::Small, {SmallItem("A", "1"), SmallItem("A", "2")}));
        // Reaching 2 shows that the count began again at 1 and that the ended dialog left nothing
        // behind in the panel.
        Small()->NextStoryItem();
        EXPECT_EQ(Small()->Count(), 2);
        Small()->KillStoryDlgWithoutOverEvent();
        Take();
    }
}

TEST_F(StoryDlgPanelTest, SmallItemsFillTheSpeakerLabels)
{
    // The escaped backslash makes the text hold the four characters [\n], the tables' mark for a
    // line break. The label must show a real line break in their place.
    StoryDlgItem line = SmallItem("Warden", "No one[\\n]passes.");
    Trigger(Dialog(60, StoryDlgType::Small, {line}));
    // The same name is shown in two forms: coloured and with a colon in lblName, bare in the
    // Monster label.
    EXPECT_EQ(Text(*Small(), "lblName"), "[c9b2ae]Warden:[-]");
    EXPECT_EQ(Text(*Small(), "Monster/lblSpeakerMonsterName"), "Warden");
    EXPECT_EQ(Text(*Small(), "Monster/lblSpeakerMonsterWords"), "No one\npasses.");
    // The item names no images, so both portraits are off and the Monster labels carry the line.
    EXPECT_FALSE(Small()->GetTransform().Find("Left/spriteLeft")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Small()->GetTransform().Find("Right/spriteRight")->GetGameObject().ActiveSelf());
}

TEST_F(StoryDlgPanelTest, BigZoomOnlyForScalesUpToOne)
{
    struct Case {
        float ToScale;
        bool Zooms;
    };
    // 1.5 lies above the limit and leaves the picture alone. 0 is a real target, not a sign for
    // "no zoom", and shrinks the picture completely.
    for (const Case& c : {Case{1.5f, false}, Case{0.0f, true}, Case{0.5f, true}}) {
        SCOPED_TRACE(c.ToScale);
        StoryDlgItem item;
        item.FromScale = 1.0f;
        item.ToScale = c.ToScale;
        item.TweenScaleDuration = 0.5f;
        item.IntervalTime = 0.0f;
        Engine::GameObject& picture = Big()->GetTransform().Find("texAnimation0")->GetGameObject();
        // All three cases use the same picture object, so a tween left from the case before would
        // be taken for a new one below.
        if (auto* old = picture.GetComponent<Ui::TweenScale>())
            Engine::DestroyNow(old);
        // An earlier case may have left the picture at another scale, such as 0, and the case
        // without zoom expects to find 1 untouched.
        picture.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Trigger(Dialog(70, StoryDlgType::Big, {item}));
        Ui::TweenScale* zoom = picture.GetComponent<Ui::TweenScale>();
        EXPECT_EQ(zoom != nullptr, c.Zooms);
        // One second in all, twice the zoom's 0.5 s, so the scale is read after the tween has
        // reached its target.
        RunFrames(20, 0.05f);
        if (c.Zooms)
            EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, c.ToScale);
        else
            EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().x, 1.0f);
        Big()->KillStoryDlgWithoutOverEvent();
        Take();
    }
}

TEST_F(StoryDlgPanelTest, BigWordsAreTypedRowByRowInUtf16Units)
{
    StoryDlgItem item;
    // Eight UTF-16 units, the four of the line break mark included. They count when the typing
    // time is divided but are never typed themselves.
    item.Words = "AB[\\n]DE";
    item.WordDuration = 1.6f;
    item.TweenPosDuration = 0.0f;
    // Keeps the step from ending during the one second that is watched, 100 frames of 0.01 s.
    item.IntervalTime = 10.0f;
    item.ToScale = 2.0f;
    Windows().ShowWindowByName(StoryDlgPanel::c_BigWindow);
    Trigger(Dialog(80, StoryDlgType::Big, {item}));
    Lines shown;
    float doneAt = -1.0f;
    float clock = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames(1, 0.01f);
        clock += 0.01f;
        const std::string text = Text(*Big(), "lblWords");
        // Records changes only: many frames show the same text, and a label still empty is left
        // out.
        if (!text.empty() && (shown.empty() || shown.back() != text)) {
            shown.push_back(text);
            if (text == "DE")
                doneAt = clock;
        }
    }
    // The second row replaces the first instead of being added to it. With 0.2 s per character "A"
    // stands at once, "AB" after 0.2 s, "D" after 0.4 s and "DE" after 0.6 s.
    EXPECT_EQ(shown, (Lines{"A", "AB", "D", "DE"}));
    // 1.6 s over 8 characters: 0.2 s each, the last row shown after three waits.
    EXPECT_NEAR(doneAt, 0.6f, 0.05f);
    Big()->KillStoryDlgWithoutOverEvent();
}

TEST_F(StoryDlgPanelTest, TheSkipButtonActsOnceInThePanelsLife)
{
    Trigger(Dialog(90, StoryDlgType::Small, {SmallItem("A", "x")}));
    Take();
    Small()->OnSkipClick();
    // The first call sets the flag that SkipClicked reads, and from then on the handler sends
    // nothing.
    Small()->OnSkipClick();
    EXPECT_EQ(Take(), (Lines{"story SkipStory", "event ge_skip_story"}));
    EXPECT_TRUE(Small()->SkipClicked());
    EXPECT_TRUE(Small()->IsStoryDlgActive()) << "the story decides what follows";
}

TEST_F(StoryDlgPanelTest, TheSpeakerMarkerFollowsThePlayerOrAsksTheWorld)
{
    Engine::GameObject* player = Engine::CreateGameObject("Player");
    // The marker is placed at the child named ef_head and not at the character's origin. The head
    // sits 2 above the player, so the height tells the two apart.
    Engine::GameObject* head = Engine::CreateGameObject("ef_head");
    head->GetTransform().SetParent(&player->GetTransform());
    head->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    GfxSystem::Instance().Objects().RememberGameObject(1, player);
    // Makes object 1 the player's own character, which is how the panel finds it without asking
    // the world.
    GfxSystem::Instance().Objects().MarkPlayerSelf(1);
    Engine::GameObject* npc = Engine::CreateGameObject("Npc");
    Engine::GameObject* npcHead = Engine::CreateGameObject("ef_head");
    npcHead->GetTransform().SetParent(&npc->GetTransform());
    // An x of 5 is far from the player's 0 and later 1, so the x position alone shows whom the
    // marker follows.
    npcHead->GetTransform().SetLocalPosition({5.0f, 1.0f, 0.0f});
    GfxSystem::Instance().Objects().RememberGameObject(2, npc);
    GfxSystem::Tick();

    Trigger(
        Dialog(100, StoryDlgType::Small,
               {SmallItem("player", "me", 0.0f, StoryDlgPanel::c_PlayerUnitId), SmallItem("Npc", "you", 0.0f, -1)}));
    ASSERT_NE(Small()->SpeakerMarker(), nullptr) << "20001 is the player's own character";
    // Player at height 0 plus the head's local 2.
    EXPECT_FLOAT_EQ(Small()->SpeakerMarker()->GetTransform().Position().y, 2.0f);
    EXPECT_EQ(Take(), Lines{"start listener"}) << "the world is not asked for the player";

    // The player moves, not the head, so the marker must use the node's world position: 1 + 0 = 1
    // in x.
    player->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(Small()->SpeakerMarker()->GetTransform().Position().x, 1.0f) << "follows the node";

    Small()->NextStoryItem();
    // Unit -1 cannot be resolved by the panel, so it sends an event and waits; until the answer
    // comes the marker stays on the previous node.
    EXPECT_EQ(Take(), Lines{"event ge_switch_actorid -1"});
    EXPECT_FLOAT_EQ(Small()->SpeakerMarker()->GetTransform().Position().x, 1.0f) << "no answer: stays";
    // Plays the world's answer with the id under which the NPC was registered. Its head stands at
    // 0 + 5 in x.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeActorId, 2);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Small()->SpeakerMarker()->GetTransform().Position().x, 5.0f);

    // The reference turns null when the object is destroyed, so the check below does not read a
    // pointer to a destroyed marker.
    Engine::ObjectRef<Engine::GameObject> marker(Small()->SpeakerMarker());
    Small()->KillStoryDlgWithoutOverEvent();
    // Gives a destruction that is put off to the end of the frame time to happen before the check.
    RunFrames(1);
    EXPECT_EQ(marker.Get(), nullptr) << "destroyed with the dialog's end";
    // The object registry belongs to the GfxSystem singleton, so the player mark would otherwise
    // carry over into later tests.
    GfxSystem::Instance().Objects().ClearPlayerSelf();
    GfxSystem::Tick();
}

}
}
