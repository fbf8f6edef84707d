// Every mecha window opened and closed twenty times leaves as many objects,
// per-frame steps and windows as once.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Engine.h"
#include "frontend/mecha/BadgeWindow.h"
#include "frontend/mecha/BattleResultWindow.h"
#include "frontend/mecha/BattleWindow.h"
#include "frontend/mecha/MechaBattleFixture.h"
#include "frontend/mecha/ReportWindow.h"
#include "frontend/mecha/RobotNameWindow.h"
#include "frontend/mecha/SelectRobotsWindow.h"
#include "frontend/mecha/SkillWindow.h"

namespace FrontendTests {
namespace {

// Runs each window of a table through one open and close, takes three counts as its baseline, then
// runs nineteen more cycles and compares. What a window builds once and keeps is already in the
// baseline, so only growth from repeated opening fails. The battle snapshot and the report data go
// in before the loop, and TearDown clears the report before the base fixture is torn down.
class MechaOpenCloseCyclesTest : public MechaBattleFixture {
protected:
    void TearDown() override
    {
        ReportWindow::ClearData();
        MechaBattleFixture::TearDown();
    }
};

TEST_F(MechaOpenCloseCyclesTest, TwentyCyclesOfEachWindowLeaveWhatOneLeaves)
{
    MechaBattleSnapshot battle;
    battle.HasOwnMecha = true;
    battle.Weapons = {{1, 11, 10, 2.5f, false, 0, 3001}};
    battle.Mechas = {{3001, 100}, {3002, 0}};
    MechaBattleState::Instance().Take(battle);
    ReportWindow::SetData(MerrowgateMessage::Msg_RC_SyncBattleResult(), 3);
    struct Case {
        const char* Name;
        std::function<void(UIController&)> Open;
        std::function<void(UIController&)> Close;
    };
    // Each entry pairs a window's opening call with its closing one, since names and arguments
    // differ: ReportWindow opens with ShowDefaultTab and leaves through ClickBackToMain. The
    // lambdas ask the controller for the window at each call, so no reference is kept between
    // cycles.
    const Case cases[] = {
        {"SkillWindow", [](UIController& c) { c.getUI<SkillWindow>().Open(); },
         [](UIController& c) { c.getUI<SkillWindow>().Close(); }},
        {"SelectRobotsWindow", [](UIController& c) { c.getUI<SelectRobotsWindow>().Show(0.5f); },
         [](UIController& c) { c.getUI<SelectRobotsWindow>().Close(); }},
        {"BattleWindow", [](UIController& c) { c.getUI<BattleWindow>().Show(false); },
         [](UIController& c) { c.getUI<BattleWindow>().Close(); }},
        {"BattleResultWindow", [](UIController& c) { c.getUI<BattleResultWindow>().Show(true); },
         [](UIController& c) { c.getUI<BattleResultWindow>().Close(); }},
        {"ReportWindow", [](UIController& c) { c.getUI<ReportWindow>().ShowDefaultTab(); },
         [](UIController& c) { c.getUI<ReportWindow>().ClickBackToMain(); }},
        {"BadgeWindow", [](UIController& c) { c.getUI<BadgeWindow>().Open(); },
         [](UIController& c) { c.getUI<BadgeWindow>().Close(); }},
        {"RobotNameWindow", [](UIController& c) { c.getUI<RobotNameWindow>().Open(); },
         [](UIController& c) { c.getUI<RobotNameWindow>().Close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Frames run after the opening and after the closing, so that work left to a later frame
        // can happen before the counts are read.
        auto cycle = [&](int n) {
            for (int i = 0; i < n; ++i) {
                c.Open(Controller());
                Frames(2);
                c.Close(Controller());
                Frames(1);
            }
        };
        cycle(1);
        // The baseline is taken anew for each window: what earlier windows left behind is part of
        // it and is not charged to this one.
        const std::size_t objects = Engine::SceneObjectCount();
        const std::size_t steps = Controller().UpdateCount();
        const std::size_t windows = Controller().RegisteredCount();
        cycle(19);
        EXPECT_EQ(Engine::SceneObjectCount(), objects);
        EXPECT_EQ(Controller().UpdateCount(), steps);
        EXPECT_EQ(Controller().RegisteredCount(), windows);
    }
}

}
}
