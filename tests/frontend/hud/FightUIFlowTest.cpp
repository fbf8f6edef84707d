// Scripted flows on "FightUI" driven by injected touches: the common attack
// held and released, a skill button pressed and released, the ex button at
// full rage, quit confirmed in the dialog, relive, a double tap on skip,
// three auto-fight toggles, and the window under touch control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "BattleHudFixture.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/hallui/DialogRouter.h"
#include "frontend/hud/Relive.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Plays scripted touches on the open fight window and checks what they set off. A test queues
// presses, releases, clicks, waits and checks on a UiDriver, and RunPlan then plays them in that
// order. The outcome is read from two records: m_Requests.Calls holds the skill and story requests
// as text, and the recorder holds the published topics. SetUp empties both after opening the
// window, so a test sees what its own touches caused.
const std::string c_Window = "UIRoot/FightUI(Clone)/";

class FightUIFlowTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The dialog stands in front of the windows: the camera stands
        // behind it (orthographic, so the screen points do not change).
        UICameraObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, -1500.0f});
        // With the camera at -1500, the far plane has to lie more than 1500 away to still take in
        // what stands at depth 0.
        UICameraObject()->GetComponent<Engine::Camera>()->SetFarClipPlane(4000.0f);
        m_Bar = OpenFightUI();
        ASSERT_NE(m_Bar, nullptr);
        m_Requests.Calls.clear();
        Recorder().Clear();
    }
    void TearDown() override
    {
        // The relive control is a singleton that a test here hands an object of this window; it
        // has to let go of it before the fixture takes the window down.
        ReliveCtrl::Instance().Init(nullptr);
        BattleHudFixture::TearDown();
    }
    // The flags of the recorded attack topics in the order they came: true for a press, false for
    // a release.
    std::vector<bool> Attacks()
    {
        std::vector<bool> seen;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeAttack))
            seen.push_back(e->Arg<bool>(0));
        return seen;
    }

    SkillBar* m_Bar = nullptr;
};

TEST_F(FightUIFlowTest, HoldingTheCommonButtonAttacksUntilItIsReleased)
{
    UiDriver driver;
    driver.Press(c_Window + "CommonSkill");
    driver.Frames(3);
    driver.Release();
    driver.Frames(2);
    ASSERT_TRUE(RunPlan(driver));
    // The topic goes out once on press and once on release, while the start request below is
    // repeated during the hold.
    EXPECT_EQ(Attacks(), (std::vector<bool>{true, false}));
    ASSERT_GE(m_Requests.Calls.size(), 3u);
    EXPECT_EQ(m_Requests.Calls.front(), "start");
    EXPECT_EQ(m_Requests.Calls.back(), "stop");
    // Checks all calls but the last, which is the stop. The number of starts is left open, with at
    // least two required.
    for (std::size_t i = 0; i + 1 < m_Requests.Calls.size(); ++i)
        EXPECT_EQ(m_Requests.Calls[i], "start") << i;
    EXPECT_FALSE(m_Bar->IsAttacking());
}

TEST_F(FightUIFlowTest, TheThirdSkillButtonPushesOnPressAndBreaksOnRelease)
{
    UiDriver driver;
    driver.Press(c_Window + "SkillBarView/Skill2/skill0");
    // The check stands between press and release, so the push has to come from the press alone.
    driver.Then([this] { return m_Requests.Calls == std::vector<std::string>{"push 4"} ? "" : "no push yet"; });
    driver.Release();
    driver.Frames(1);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(m_Requests.Calls, (std::vector<std::string>{"push 4", "break 4"}));
}

TEST_F(FightUIFlowTest, TheExButtonAtFullRageCastsTheExSkill)
{
    SetRage(100.0f, 100.0f);
    UiDriver driver;
    // The bar gets two frames to notice the full rage, and its effect must exist before the button
    // is clicked.
    driver.Frames(2);
    driver.Then([this] { return m_Bar->RuntimeEffect() ? "" : "no rage-full effect"; });
    driver.Click(c_Window + "ExSkill");
    driver.Frames(1);
    ASSERT_TRUE(RunPlan(driver));
    // The click also releases the button, yet no break follows the push, unlike with the skill
    // button above.
    EXPECT_EQ(m_Requests.Calls, std::vector<std::string>{"push 10"});
}

TEST_F(FightUIFlowTest, QuitConfirmedInTheDialogLeavesTheBattleOnce)
{
    ScopedReceipts router;
    // The receipts are a local of the test, so they are held for as long as the plan runs.
    DialogRouter::Instance().Subscribe(router);
    UiDriver driver;
    driver.Click(c_Window + "Quit");
    // The dialog must be up before its button can be hit, hence the frames between the two clicks.
    driver.Frames(2);
    driver.Click("UIRoot/Dialog(Clone)/Sprite/Button1");
    driver.Frames(2);
    ASSERT_TRUE(RunPlan(driver));
    const auto quits = Recorder().Of(LogicTopics::GeQuitBattle);
    // An assertion rather than an expectation, because the next lines read the first element.
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_FALSE(quits[0]->Arg<bool>(0));
    EXPECT_EQ(quits[0]->Group, "lobby");
}

TEST_F(FightUIFlowTest, ReliveSkipAndAutoFightAnswerTheirTaps)
{
    // The control needs its root object before it can show the relive window under it.
    ReliveCtrl::Instance().Init(InFightUI("ReliveRoot"));
    ASSERT_NE(ReliveCtrl::Instance().ShowReliveUi(), nullptr);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowSkip, std::any(std::int32_t(1)));
    UiDriver driver;
    driver.Frames(1);
    driver.Click(c_Window + "ReliveRoot/Relive(Clone)/Button");
    driver.Frames(1);
    driver.Click(c_Window + "Skip/Button");
    // The second tap on skip adds nothing: one story request and one skip topic are expected for
    // both. The three auto-fight taps publish one topic each.
    driver.Click(c_Window + "Skip/Button");
    for (int i = 0; i < 3; ++i)
        driver.Click(c_Window + "Auto");
    driver.Frames(1);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(Recorder().Of(LogicTopics::GePlayerRelive).size(), 1u);
    EXPECT_EQ(InFightUI("ReliveRoot/Relive(Clone)"), nullptr);
    EXPECT_EQ(m_Requests.Calls, std::vector<std::string>{"story SkipStory"});
    EXPECT_EQ(Recorder().Of(LogicTopics::GeSkipStory).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAutoFight).size(), 3u);
}

// Touch control hides the skill buttons' view and nothing else of the fight
// window: the common attack, the ex button, auto, quit, the portrait and the
// bars stay and answer; joystick control shows the buttons again.
TEST_F(FightUIFlowTest, TouchControlHidesOnlyTheSkillButtonsAndTheRestOfTheWindowStillAnswers)
{
    // The input mode is static and outlives the test, so the earlier value is kept and put back.
    const InputType before = QORUiRoot::InputMode();
    QORUiRoot::SetInputMode(InputType::Touch);
    EXPECT_TRUE(m_Bar->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(InFightUI("SkillBarView"), nullptr);
    EXPECT_FALSE(InFightUI("SkillBarView")->ActiveInHierarchy());
    // Being active in the hierarchy takes in the parents as well, so a hidden window root would
    // fail here too.
    for (const char* path : {"CommonSkill", "ExSkill", "Auto", "Quit", "HeroView/Portrait", "HpBar", "MpBar"}) {
        ASSERT_NE(InFightUI(path), nullptr) << path;
        EXPECT_TRUE(InFightUI(path)->ActiveInHierarchy()) << path;
    }
    UiDriver driver;
    driver.Press(c_Window + "CommonSkill");
    driver.Frames(2);
    driver.Release();
    driver.Frames(1);
    driver.Click(c_Window + "Auto");
    driver.Frames(1);
    // The result is stored and asserted after the mode is restored; an assertion here would leave
    // the test at once with touch control still on.
    const bool ran = RunPlan(driver);
    QORUiRoot::SetInputMode(InputType::Joystick);
    // Read before the old mode returns, since that could itself be touch control.
    const bool shownAgain = InFightUI("SkillBarView")->ActiveInHierarchy();
    QORUiRoot::SetInputMode(before);
    ASSERT_TRUE(ran);
    EXPECT_EQ(Attacks(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAutoFight).size(), 1u);
    EXPECT_TRUE(shownAgain);
}

}
}
