// The multi-player PvE result panels: their templates, and the cases of the
// failure count-down, the gold-stage victory and the victory with the trial
// view or the battle-level stars.  Every case ends with one way back.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/Teammate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "PvePanelFixture.h"
#include "frontend/hud/MPVEprogress.h"
#include "frontend/hud/MpveCombatFail.h"
#include "frontend/hud/UIJinBiPlayerItem.h"
#include "frontend/hud/UIJinBiVictoryPanel.h"
#include "frontend/hud/UIMpveVictoryPanel.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Checks the result windows by loading them hidden, publishing a result and stepping the engine
// with a fixed frame time, so that moments can be stated in frames. The helpers build the
// published values, read labels and active flags by path, and collect the bool of each recorded
// quit event. Flags on m_Stage choose which view a victory panel shows and must be set before the
// result is published. Most tests call the panel's click method directly; the gold-stage table
// sends touches through a UiDriver, one queued input frame ahead of each engine frame. Tables that
// reuse a window unload it after each case.
class PveResultPanelsTest : public PvePanelFixture {
protected:
    std::string TextAt(Engine::GameObject* window, const std::string& path) const
    {
        Engine::Transform* node = window ? window->GetTransform().Find(path) : nullptr;
        Ui::UILabel* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // A missing node counts as inactive, so a false answer alone does not show that the path
    // exists.
    bool ActiveAt(Engine::GameObject* window, const std::string& path) const
    {
        Engine::Transform* node = window ? window->GetTransform().Find(path) : nullptr;
        return node && node->GetGameObject().ActiveSelf();
    }
    std::vector<bool> Quits()
    {
        std::vector<bool> seen;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeQuitBattle))
            seen.push_back(e->Arg<bool>(0));
        return seen;
    }
    // Frames of dt until done answers true, at most `seconds`; the seconds it took.
    float RunUntil(const std::function<bool()>& done, float seconds, float dt = 0.02f)
    {
        // The condition is asked before the first frame, so one that already holds costs 0 s.
        // Running out of time is not reported as a failure: the return value just reaches the
        // limit, and callers have to check the state themselves.
        float spent = 0.0f;
        while (!done() && spent < seconds) {
            RunFrames(1, dt);
            spent += dt;
        }
        return spent;
    }
    // The panel takes four 32-bit integers and then the team, in this order and with these exact
    // types; a value of another type gets the whole result refused.
    static void PublishGold(std::vector<Teammate> team, std::int32_t time = 95)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveGoldTollgateSucceed, std::any(std::int32_t(12)),
                                                  std::any(std::int32_t(3)), std::any(std::int32_t(1)), std::any(time),
                                                  std::any(std::move(team)));
    }
    // Same shape as the gold result, except that the fifth value is the battle level, which sets
    // the number of stars. The default time of 125 s is what the trial view test expects to read
    // as 2 minutes 5 seconds.
    static void PublishVictory(std::int32_t battleLevel, std::int32_t time = 125)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveTollgateSucceed, std::any(std::int32_t(12)),
                                                  std::any(std::int32_t(3)), std::any(std::int32_t(1)), std::any(time),
                                                  std::any(battleLevel));
    }
    static std::vector<Teammate> Team(std::vector<std::int32_t> gold)
    {
        std::vector<Teammate> team;
        for (std::size_t i = 0; i < gold.size(); ++i)
            team.push_back({"member" + std::to_string(i), 1, gold[i]});
        return team;
    }
};

TEST_F(PveResultPanelsTest, EveryPathTheResultPanelsLookUpIsInTheirTemplates)
{
    EXPECT_EQ(CheckWindowTemplate<MpveCombatFail>("UI/Battle/MpveCombatFail"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIJinBiVictoryPanel>("UI/Battle/JinBiVictoryPanel"), std::vector<std::string>{});
    // The player row is a node inside the gold panel's own template, so its paths are checked from
    // that node and not from the window's root.
    EXPECT_EQ(CheckWindowTemplate<UIJinBiPlayerItem>("UI/Battle/JinBiVictoryPanel", "Templates/Player"),
              std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIMpveVictoryPanel>("UI/Battle/MpveVictoryPanel"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<MPVEprogress>("UI/Battle/MPVEprogress"), std::vector<std::string>{});
}

// ---- failure

TEST_F(PveResultPanelsTest, AFailedMissionLeavesOnceALittleAfterFifteenSeconds)
{
    Engine::GameObject* window = LoadHidden("MpveCombatFail");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveMissonFailed);
    EXPECT_TRUE(Shown("MpveCombatFail"));
    // The label reads one above the whole seconds left: a full 15 s shows 00:16, and after 149
    // frames of 0.1 s the last 0.1 s shows 00:01.
    EXPECT_EQ(TextAt(window, "Time"), "00:16");
    RunFrames(149, 0.1f);
    EXPECT_EQ(TextAt(window, "Time"), "00:01");
    EXPECT_TRUE(Quits().empty());
    // Two frames rather than one carry the clock to 15.1 s, so the result does not hang on how 150
    // additions of 0.1f round.
    RunFrames(2, 0.1f);
    EXPECT_EQ(Quits(), std::vector<bool>{false});
    EXPECT_EQ(TextAt(window, "Time"), "00:00");
    // Five more seconds in which a count-down that stayed armed would send a second quit.
    RunFrames(50, 0.1f);
    EXPECT_EQ(Quits(), std::vector<bool>{false});
    EXPECT_TRUE(m_Requests.Calls.empty());
}

TEST_F(PveResultPanelsTest, ARaidTimeOutHandsTheFailureToTheStory)
{
    Engine::GameObject* window = LoadHidden("MpveCombatFail");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeTuxiTimeout);
    EXPECT_TRUE(ActiveAt(window, "Tuxi"));
    // 17 s, past the 15 s count-down. Its end makes a story request here, where a failed mission
    // would send the quit event.
    RunFrames(170, 0.1f);
    EXPECT_EQ(m_Requests.Calls, std::vector<std::string>{"story missionfailed"});
    EXPECT_TRUE(Quits().empty());
    // A failed mission after the time-out hides the note again.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveMissonFailed);
    EXPECT_FALSE(ActiveAt(window, "Tuxi"));
    EXPECT_EQ(window->GetComponent<MpveCombatFail>()->FailType(), 1);
}

TEST_F(PveResultPanelsTest, ASecondFailureFindsTheCountDownRunOutAndActsAtTheNextFrame)
{
    Engine::GameObject* window = LoadHidden("MpveCombatFail");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveMissonFailed);
    EXPECT_EQ(TextAt(window, "Time"), "00:16");
    RunFrames(170, 0.1f);
    ASSERT_EQ(Quits().size(), 1u);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveMissonFailed);
    // A new failure arms the panel again but does not refill the 15 s already used, so the label
    // shows 00:00 at once. Publishing sends no quit by itself; the next frame finds the time run
    // out and sends it.
    EXPECT_EQ(TextAt(window, "Time"), "00:00");
    EXPECT_EQ(Quits().size(), 1u);
    RunFrames(1, 0.1f);
    EXPECT_EQ(Quits(), (std::vector<bool>{false, false}));
    // 16 s is longer than a full count-down, so a panel still armed would have acted again by now.
    RunFrames(160, 0.1f);
    EXPECT_EQ(Quits().size(), 2u) << "disarmed until the next failure";
}

// ---- gold stage

// A gold-stage result played on the frame clock: whether the gold view
// arrives (the total starts counting and a click may leave), how long the
// count-up takes, and each "ge_quit_battle" with its value and when it went.
// A click is a touch on the panel's button, before the gold view or while the
// total counts.
TEST_F(PveResultPanelsTest, GoldStageCases)
{
    enum class Click { None, BeforeView, WhileCounting };
    struct Quit {
        bool QuitTeam;
        // Seconds after the gold view arrived; a click's goes at the click.
        float AfterView;
    };
    struct Case {
        const char* Name;
        bool GoldScene;
        std::vector<std::int32_t> Gold;
        Click Clicked;
        std::string Total;
        std::size_t Rows;
        bool View;
        // Seconds the count-up took; negative: it never ends.
        float CountTook;
        std::vector<Quit> Quits;
    };
    // Marks a quit expected at the click. It is compared with == below, which is exact because the
    // table stores this same constant, and no expected delay after the view is negative.
    constexpr float c_AtClick = -1.0f;
    // The return goes 5 s after the gold view; the count-up's end sends
    // nothing more, nor does a click after a return.
    const Case cases[] = {
        {"outside a gold scene", false, {100, 250, 50}, Click::None, "0", 0, false, -1.0f, {}},
        {"a team of three", true, {100, 250, 50}, Click::None, "400", 3, true, 2.0f, {{false, 5.0f}}},
        {"a total of 0", true, {0, 0}, Click::None, "0", 2, true, -1.0f, {{false, 5.0f}}},
        {"an empty team", true, {}, Click::None, "0", 0, true, -1.0f, {{false, 5.0f}}},
        {"a click while the total counts",
         true,
         {100, 250, 50},
         Click::WhileCounting,
         "400",
         3,
         true,
         2.0f,
         {{true, c_AtClick}}},
        {"a click before the gold view",
         true,
         {100, 250, 50},
         Click::BeforeView,
         "400",
         3,
         true,
         2.0f,
         {{false, 5.0f}}},
    };
    SetUpDriverCamera(*UICameraObject());
    constexpr float c_Dt = 0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder().Clear();
        m_Stage.Gold = c.GoldScene;
        Engine::GameObject* window = LoadHidden("JinBiVictoryPanel");
        ASSERT_NE(window, nullptr);
        auto* panel = window->GetComponent<UIJinBiVictoryPanel>();
        // Three members bring the gold view in at about 4.5 s and end the
        // count-up about 2 s later.
        const float clickAt = c.Clicked == Click::BeforeView ? 1.0f : c.Clicked == Click::WhileCounting ? 5.2f : -1.0f;
        UiDriver driver;
        // The click at 1.0 s must be ignored without cancelling the automatic return, which still
        // comes 5 s after the view with false. The one at 5.2 s falls between about 4.5 s and 6.5
        // s, leaves with true and lets the total run on to 400.
        if (clickAt >= 0.0f) {
            driver.Wait(clickAt);
            driver.Click("UIRoot/JinBiVictoryPanel(Clone)/Button");
        }
        PublishGold(Team(c.Gold));
        // Outside a gold scene the result is ignored altogether: no window, no rows and no quit.
        EXPECT_EQ(Shown("JinBiVictoryPanel"), c.GoldScene);
        float viewIn = -1.0f;
        float countEnd = -1.0f;
        std::vector<std::pair<bool, float>> quits;
        // Long enough for a return 5 s after the count-up's end.
        for (int frame = 1; static_cast<float>(frame) * c_Dt <= 16.0f; ++frame) {
            // The touch has to be queued before the engine frame that reads it. The loop steps the
            // engine itself so that it can look at the panel after each single frame.
            if (!driver.Idle())
                driver.QueueFrame();
            // Taken before the frame so that the change from counting to not counting is caught in
            // the very frame where it happens.
            const bool wasCounting = panel->CountingGold();
            Engine::RunFrame(c_Dt);
            // Worked out from the frame number instead of summed up, so rounding errors do not
            // pile up over the 800 frames.
            const float now = static_cast<float>(frame) * c_Dt;
            if (viewIn < 0.0f && panel->Rows().CanClick())
                viewIn = now;
            if (wasCounting && !panel->CountingGold())
                countEnd = now;
            const auto seen = Recorder().Of(LogicTopics::GeQuitBattle);
            // Starts at the number already stored, so each quit is stamped once, with the frame in
            // which it first appeared.
            for (std::size_t i = quits.size(); i < seen.size(); ++i)
                quits.emplace_back(seen[i]->Arg<bool>(0), now);
        }
        EXPECT_FALSE(driver.Failed()) << driver.Error();
        EXPECT_EQ(panel->PlayerRowCount(), c.Rows);
        EXPECT_EQ(TextAt(window, "JinBi/Total"), c.Total);
        EXPECT_EQ(viewIn >= 0.0f, c.View);
        // With a total of 0 or an empty team the view arrives and the panel is still counting
        // after 16 s, so countEnd keeps its -1. Outside a gold scene counting never started, which
        // is why the flag is compared with View.
        if (c.CountTook < 0.0f) {
            EXPECT_LT(countEnd, 0.0f);
            EXPECT_EQ(panel->CountingGold(), c.View) << "a count-up that never ends";
        } else {
            EXPECT_NEAR(countEnd - viewIn, c.CountTook, 0.1f);
        }
        // These checks prove that the touch fell in the phase the case is named for; if the
        // animation's timing shifted, the case would otherwise test something else unnoticed.
        if (c.Clicked == Click::BeforeView) {
            EXPECT_LT(clickAt, viewIn);
        }
        if (c.Clicked == Click::WhileCounting) {
            EXPECT_GT(clickAt, viewIn);
            EXPECT_LT(clickAt, countEnd);
        }
        // Has to stop the test on a mismatch, because the loop below indexes the expected list by
        // the number of quits seen.
        ASSERT_EQ(quits.size(), c.Quits.size());
        for (std::size_t i = 0; i < quits.size(); ++i) {
            EXPECT_EQ(quits[i].first, c.Quits[i].QuitTeam) << i;
            // A click's quit is timed from the publishing, an automatic one from the arrival of
            // the gold view.
            if (c.Quits[i].AfterView == c_AtClick) {
                EXPECT_NEAR(quits[i].second, clickAt, 0.1f) << i;
            } else {
                EXPECT_NEAR(quits[i].second - viewIn, c.Quits[i].AfterView, 0.05f) << i;
            }
        }
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeQuitBattle))
            EXPECT_EQ(e->Group, "lobby");
        // The next case loads the panel anew, so rows, totals and click state from this one do not
        // carry over.
        Windows().UnLoadAllWindow();
    }
}

TEST_F(PveResultPanelsTest, TheGoldTotalCountsUpInAboutTwoSeconds)
{
    m_Stage.Gold = true;
    Engine::GameObject* window = LoadHidden("JinBiVictoryPanel");
    auto* panel = window->GetComponent<UIJinBiVictoryPanel>();
    PublishGold(Team({100, 250, 50}));
    RunUntil([&] { return panel->CountingGold(); }, 10.0f);
    // RunUntil also returns when its time is up. Without this check a count-up that never began
    // would make the next wait return 0 s at once.
    ASSERT_TRUE(panel->CountingGold());
    const float counting = RunUntil([&] { return !panel->CountingGold(); }, 5.0f);
    EXPECT_NEAR(counting, 2.0f, 0.1f);
    EXPECT_EQ(TextAt(window, "JinBi/Total"), "400");
    const std::string rows = "Players/";
    EXPECT_EQ(TextAt(window, rows + "Player0/Money"), "100");
    EXPECT_EQ(TextAt(window, rows + "Player1/Money"), "250");
    EXPECT_EQ(TextAt(window, rows + "Player2/Money"), "50");
}

TEST_F(PveResultPanelsTest, AMemberNameWithMarkupShowsAsTyped)
{
    m_Stage.Gold = true;
    Engine::GameObject* window = LoadHidden("JinBiVictoryPanel");
    PublishGold({{"[ff0000]Red[-] [b]", 1, 10}});
    // The row does not exist until the panel builds it some frames after the result, so its path
    // is polled for up to 10 s.
    RunUntil([&] { return window->GetTransform().Find("Players/Player0") != nullptr; }, 10.0f);
    Engine::Transform* name = window->GetTransform().Find("Players/Player0/Name");
    ASSERT_NE(name, nullptr);
    // Reads the printed text where the other tests read the raw one: the bracketed codes a player
    // typed must come out as characters and not colour or style the name.
    EXPECT_EQ(name->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText(), "[ff0000]Red[-] [b]");
}

TEST_F(PveResultPanelsTest, AResultWithTheWrongValuesIsRefusedWithOneLine)
{
    // With the gold flag on, the stage is no reason for the gold panel to stay shut, so the hidden
    // window below is due to the refused values.
    m_Stage.Gold = true;
    LoadHidden("JinBiVictoryPanel");
    LoadHidden("MpveVictoryPanel");
    auto& channel = LogicSystem::EventChannelForGfx();
    // One wrong type in each result is enough: a string stands where the team belongs here, and
    // the text "4" where the integer time belongs in the next one.
    channel.Publish("ge_mpve_gold_tollgate_succeed", "ui",
                    {std::any(1), std::any(2), std::any(3), std::any(4), std::any(std::string("team"))});
    channel.Publish("ge_mpve_tollgate_succeed", "ui",
                    {std::any(1), std::any(2), std::any(3), std::any(std::string("4")), std::any(5)});
    EXPECT_EQ(LogLinesWith("ge_mpve_gold_tollgate_succeed refused").size(), 1u);
    EXPECT_EQ(LogLinesWith("ge_mpve_tollgate_succeed refused").size(), 1u);
    EXPECT_FALSE(Shown("JinBiVictoryPanel"));
    EXPECT_FALSE(Shown("MpveVictoryPanel"));
}

// ---- multi-player victory

TEST_F(PveResultPanelsTest, TheTrialViewShowsTheProgressAndWaitsForTheSlideBeforeAClick)
{
    m_Stage.Attempt = true;
    Engine::GameObject* progressWindow = LoadHidden("MPVEprogress");
    auto* progress = progressWindow->GetComponent<MPVEprogress>();
    progress->best = 3;
    progress->current = 5;
    progress->max = 10;
    Engine::GameObject* window = LoadHidden("MpveVictoryPanel");
    auto* panel = window->GetComponent<UIMpveVictoryPanel>();
    PublishVictory(0);
    // The best value shown is the larger of the stored best and the current one: 3 against 5 gives
    // 5/10, and the bar stands at 5 / 10 = 0.5.
    EXPECT_EQ(TextAt(window, "ShiLian/Best"), "5/10");
    EXPECT_EQ(TextAt(window, "ShiLian/Current"), "5/10");
    Engine::Transform* bar = window->GetTransform().Find("ShiLian/Bar");
    EXPECT_FLOAT_EQ(bar->GetGameObject().GetComponent<Ui::UIProgressBar>()->Value(), 0.5f);
    // One second in, the rows have not finished sliding, so the click is dropped and must not be
    // remembered for later.
    RunFrames(50, 0.02f);
    panel->ClickToMainCity();
    EXPECT_TRUE(Quits().empty());
    RunUntil([&] { return panel->Rows().CanClick(); }, 10.0f);
    panel->ClickToMainCity();
    panel->ClickToMainCity();
    // After two clicks in a row, 8 s give a second or an automatic quit time to show, and let the
    // rows finish counting up.
    RunFrames(400, 0.02f);
    EXPECT_EQ(Quits(), std::vector<bool>{true});
    // Each row's result-row component has counted its value up: the clear
    // time shows as a time, the others as numbers; the name is on the row.
    EXPECT_EQ(TextAt(window, "ScrollView/CombatInfo/Grid/Row3/Value"), "[ffee00]2'  05\"[-]");
    // Rows follow the order of the published values: Row0 has the first, 12, and Row3 the fourth,
    // 125 s, which is 2 x 60 + 5.
    EXPECT_EQ(TextAt(window, "ScrollView/CombatInfo/Grid/Row0/Value"), "[ffee00]12[-]");
    EXPECT_EQ(TextAt(window, "ScrollView/CombatInfo/Grid/Row0"), "最高连击[-]");
}

TEST_F(PveResultPanelsTest, TheStarViewLightsUpToFiveStarsAndReturnsByItself)
{
    struct Case {
        std::int32_t BattleLevel;
        int Lit;
    };
    // A level within the range lights that many stars, 0 lights none, and 7 is cut to the five
    // stars there are.
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{7, 5}}) {
        SCOPED_TRACE(c.BattleLevel);
        Recorder().Clear();
        m_Stage.PlatformDefense = true;
        Engine::GameObject* window = LoadHidden("MpveVictoryPanel");
        auto* panel = window->GetComponent<UIMpveVictoryPanel>();
        PublishVictory(c.BattleLevel);
        RunUntil([&] { return panel->Rows().ReturnArmed(); }, 10.0f);
        // 0.4 s between stars.
        RunFrames(1, 0.02f);
        // One frame after the return is armed the first star is already lit, so the 0.4 s gap lies
        // between stars and not before the first.
        const int first = panel->StarsLit();
        EXPECT_EQ(first, c.Lit > 0 ? 1 : 0);
        // 3 s is ample: the fifth star comes 4 x 0.4 = 1.6 s after the first.
        RunFrames(150, 0.02f);
        int lit = 0;
        for (int i = 0; i < 5; ++i) {
            Engine::Transform* star = window->GetTransform().Find("Other/Star" + std::to_string(i));
            // Counts the lit sprites on screen, so the panel's own StarsLit figure is checked
            // against what is actually drawn.
            lit += star->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName() == "da-xing-xing1";
        }
        EXPECT_EQ(lit, c.Lit);
        EXPECT_EQ(panel->StarsLit(), c.Lit);
        // Unlike the trial view, the star view does not leave on a click, even with its stars lit;
        // the quit comes from the timer, within the next 3 s and with false.
        panel->ClickToMainCity();
        EXPECT_TRUE(Quits().empty());
        RunFrames(150, 0.02f);
        EXPECT_EQ(Quits(), std::vector<bool>{false});
        Windows().UnLoadAllWindow();
    }
}

TEST_F(PveResultPanelsTest, AnotherMultiPlayerStageGetsTheButtonAndTheReturn)
{
    Engine::GameObject* window = LoadHidden("MpveVictoryPanel");
    auto* panel = window->GetComponent<UIMpveVictoryPanel>();
    PublishVictory(2);
    const float spent = RunUntil([&] { return !Quits().empty(); }, 20.0f);
    // The wait above also ends after 20 s without a quit, so this comparison is what proves that
    // one came.
    EXPECT_EQ(Quits(), std::vector<bool>{false});
    EXPECT_GT(spent, 5.0f);
    // The button still accepts clicks after the automatic return, yet a click then sends nothing:
    // one result gives one quit.
    EXPECT_TRUE(panel->Rows().CanClick());
    panel->ClickToMainCity();
    EXPECT_EQ(Quits().size(), 1u);
}

}
}
