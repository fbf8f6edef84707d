// Scripted flows on the multi-player result panels driven by injected
// touches: a gold-stage victory with three members, a failure left alone, a
// failure clicked at 00:10, and a victory opening while the attack is held.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/Teammate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UILabel.h"
#include "PvePanelFixture.h"
#include "frontend/hud/MpveCombatFail.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/hud/UIJinBiVictoryPanel.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Plays timed scripts against result windows that are loaded hidden and opened by publishing a
// graphics topic. Each test queues waits, touches and checks on a UiDriver, and the steps run when
// RunPlan is called; a check passes by returning an empty string and fails with the text it
// returns. SetUp opens the fight HUD before any result window, which gives the last test an attack
// button to hold. The outcome is mostly read from the event recorder, where each quit event
// carries a bool: true after a click on the gold panel, false after a failure.
class PveResultFlowTest : public PvePanelFixture {
protected:
    void SetUp() override
    {
        PvePanelFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        m_Bar = OpenFightUI();
        ASSERT_NE(m_Bar, nullptr);
        // Both logs are emptied after the HUD has opened, so nothing recorded while opening it can
        // pass for a scenario's own request or quit.
        m_Requests.Calls.clear();
        Recorder().Clear();
    }
    // One entry per recorded quit event, so comparing the whole vector checks the value and the
    // absence of a second quit together.
    std::vector<bool> QuitsSeen()
    {
        std::vector<bool> seen;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeQuitBattle))
            seen.push_back(e->Arg<bool>(0));
        return seen;
    }
    std::string Label(Engine::GameObject* window, const std::string& path)
    {
        Engine::Transform* node = window->GetTransform().Find(path);
        return node ? node->GetGameObject().GetComponent<Ui::UILabel>()->Text() : "<none>";
    }

    SkillBar* m_Bar = nullptr;
};

TEST_F(PveResultFlowTest, AGoldStageVictoryCountsUpAndAClickAfterTheSlideLeavesOnce)
{
    // The gold panel stays hidden on this topic unless the stage is a gold one.
    m_Stage.Gold = true;
    Engine::GameObject* window = LoadHidden("JinBiVictoryPanel");
    ASSERT_NE(window, nullptr);
    auto* panel = window->GetComponent<UIJinBiVictoryPanel>();
    LogicSystem::EventChannelForGfx().Publish(
        GfxTopics::GeMpveGoldTollgateSucceed, std::any(std::int32_t(30)), std::any(std::int32_t(4)),
        std::any(std::int32_t(0)), std::any(std::int32_t(80)),
        std::any(std::vector<Teammate>{{"Ann", 1, 100}, {"Bo", 1, 250}, {"Cy", 1, 50}}));
    UiDriver driver;
    // Before the gold view has arrived a click does nothing.
    driver.Wait(1.0);
    driver.Click("UIRoot/JinBiVictoryPanel(Clone)/Button");
    driver.Then([this] { return QuitsSeen().empty() ? "" : "an early click left"; });
    // This brings the script to about 5 s. The gold view comes in at about 4.5 s and counts for
    // about 2 s, so the check lands inside the count-up.
    driver.Wait(4.0);
    driver.Then([panel] { return panel->CountingGold() ? "" : "the total is not counting"; });
    driver.Wait(2.2);
    driver.Then([&] { return Label(window, "JinBi/Total") == "400" ? "" : "the total is not 400"; });
    // At about 7.2 s the count-up is over (4.5 + 2 = 6.5), but the automatic return due 5 s after
    // the view, at about 9.5 s, is still ahead. The quit seen is therefore the click's, with true.
    driver.Click("UIRoot/JinBiVictoryPanel(Clone)/Button");
    driver.Click("UIRoot/JinBiVictoryPanel(Clone)/Button");
    // Runs well past 9.5 s, so an automatic return that the click failed to cancel would show as a
    // second entry.
    driver.Wait(8.0);
    ASSERT_TRUE(RunPlan(driver, 2000));
    EXPECT_EQ(QuitsSeen(), std::vector<bool>{true});
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQuitBattle)[0]->Group, "lobby");
    EXPECT_EQ(panel->PlayerRowCount(), 3u);
}

TEST_F(PveResultFlowTest, AFailureLeftAloneLeavesOnce)
{
    LoadHidden("MpveCombatFail");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveMissonFailed);
    UiDriver driver;
    // The count-down lasts 15 s; 14.5 s is just short of its end, and the 10 s wait below leaves
    // room for a repeated quit to appear.
    driver.Wait(14.5);
    driver.Then([this] { return QuitsSeen().empty() ? "" : "left before the count-down ended"; });
    driver.Wait(10.0);
    ASSERT_TRUE(RunPlan(driver, 3000));
    EXPECT_EQ(QuitsSeen(), std::vector<bool>{false});
}

TEST_F(PveResultFlowTest, AFailureClickedAtTenSecondsLeftLeavesAtOnce)
{
    Engine::GameObject* window = LoadHidden("MpveCombatFail");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveMissonFailed);
    UiDriver driver;
    // 15 - 5.5 leaves 9.5 s, and the label reads one above the whole seconds left, so 00:10.
    // Stopping at mid-second keeps the check half a second from either change of the label.
    driver.Wait(5.5);
    driver.Then([&] { return Label(window, "Time") == "00:10" ? "" : "not at 00:10: " + Label(window, "Time"); });
    driver.Click("UIRoot/MpveCombatFail(Clone)/Button");
    driver.Then([this] { return QuitsSeen() == std::vector<bool>{false} ? "" : "the click did not leave"; });
    // 5.5 + 12 passes the 15 s mark, where the original count-down would have sent its own quit
    // had the click not disarmed it.
    driver.Wait(12.0);
    ASSERT_TRUE(RunPlan(driver, 3000));
    EXPECT_EQ(QuitsSeen(), std::vector<bool>{false});
    EXPECT_EQ(Label(window, "Time"), "00:00");
    EXPECT_FALSE(window->GetComponent<MpveCombatFail>()->Armed());
}

TEST_F(PveResultFlowTest, AVictoryPanelOpeningStopsAHeldAttack)
{
    LoadHidden("MpveVictoryPanel");
    UiDriver driver;
    driver.Press("UIRoot/FightUI(Clone)/CommonSkill");
    driver.Frames(3);
    driver.Then([this] { return m_Bar->IsAttacking() ? "" : "not attacking"; });
    // Publishing from inside a step opens the panel while the touch is still down; publishing
    // before RunPlan would open it before the attack began.
    driver.Then([] {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeMpveTollgateSucceed, std::any(std::int32_t(1)),
                                                  std::any(std::int32_t(2)), std::any(std::int32_t(3)),
                                                  std::any(std::int32_t(4)), std::any(std::int32_t(5)));
        return "";
    });
    driver.Frames(2);
    // Checked before Release, so the end of the attack can be put down to the panel opening and
    // not to the finger lifting.
    driver.Then([this] { return m_Bar->IsAttacking() ? "still attacking" : ""; });
    driver.Release();
    driver.Frames(1);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Shown("MpveVictoryPanel"));
    EXPECT_FALSE(m_Requests.Calls.empty());
    EXPECT_EQ(m_Requests.Calls.back(), "stop");
}

}
}
