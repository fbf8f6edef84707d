// The robot choice: its template, the choices drawn from the room's mecha
// list at every opening, a tap that asks for a living choice only, and the
// delayed opening with its restart and its cancel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../hallui/HallFixture.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/SelectRobotsWindow.h"

namespace FrontendTests {
namespace {

class SelectRobotsWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        Environment::Instance().MechaWindows.Wire(&MechaWindows::Instance());
    }
    void TearDown() override
    {
        MechaBattleState::Instance().Reset();
        HallFixture::TearDown();
    }
    static void List(std::vector<MechaBattleChoice> mechas)
    {
        MechaBattleSnapshot battle;
        battle.Mechas = std::move(mechas);
        MechaBattleState::Instance().Take(battle);
    }
    template <class Topic, class... Args>
    static void Publish(const Topic& topic, Args... args)
    {
        GfxSystem::PublishGfxEvent(topic, args...);
        GfxSystem::Tick();
    }
    SelectRobotsWindow& Window() { return Controller().getUI<SelectRobotsWindow>(); }
    std::vector<std::int32_t> Selected()
    {
        std::vector<std::int32_t> indices;
        for (const auto* event : Recorder().Of(LogicTopics::GeSelectMecha))
            indices.push_back(event->Arg<std::int32_t>(0));
        return indices;
    }
};

TEST_F(SelectRobotsWindowTest, TheTemplateHoldsEveryPathTheWindowLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<SelectRobotsWindow>("Window/SelectRobotsWindow"), std::vector<std::string>{});
    Window().Show(0.0f);
    ASSERT_TRUE(Window().IsOpen());
    for (int i = 0; i < SelectRobotsWindow::MaxRobotSlot; ++i) {
        const SelectRobotsWindow::RobotView* view = Window().Choice(i);
        ASSERT_NE(view, nullptr) << i;
        EXPECT_EQ(view->index, i);
        EXPECT_NE(view->Background(), nullptr) << i;
        EXPECT_NE(view->Photo(), nullptr) << i;
        EXPECT_NE(view->PhotoButton(), nullptr) << i;
        EXPECT_NE(view->Dead(), nullptr) << i;
        EXPECT_NE(view->NotBuy(), nullptr) << i;
    }
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

// Three mechas, the second without health: choices 1 to 3 shown, 4 and 5
// empty; only a living choice asks for its robot; a robot dead in one list
// and alive in the next can be picked again.
TEST_F(SelectRobotsWindowTest, ChoicesFollowTheListAndOnlyALivingOneIsAskedFor)
{
    List({{3001, 100}, {3002, 0}, {3003, 1}});
    Publish(GfxTopics::GeShowSelectRobot, 0.0f);
    SelectRobotsWindow& window = Window();
    ASSERT_TRUE(window.IsOpen());
    struct Case {
        int Index;
        bool Empty;
        bool Dead;
    };
    const Case cases[] = {{0, false, false}, {1, false, true}, {2, false, false}, {3, true, true}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        const SelectRobotsWindow::RobotView* view = window.Choice(c.Index);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->robotDie, c.Dead);
        EXPECT_EQ(view->NotBuy()->ActiveSelf(), c.Empty);
        EXPECT_EQ(view->Background()->GetGameObject().ActiveSelf(), !c.Empty);
        if (!c.Empty) {
            EXPECT_EQ(view->Dead()->ActiveSelf(), c.Dead);
        }
        view->PhotoButton()->OnClick().Invoke();
    }
    EXPECT_EQ(Selected(), (std::vector<std::int32_t>{0, 2}));

    // The room's mecha creates the mecha, which closes the choice.
    Publish(GfxTopics::GeHideSelectRobot);
    EXPECT_FALSE(window.IsOpen());
    List({{3001, 0}, {3002, 80}});
    Publish(GfxTopics::GeShowSelectRobot, 0.0f);
    EXPECT_TRUE(window.Choice(0)->robotDie);
    EXPECT_TRUE(window.Choice(0)->Dead()->ActiveSelf());
    // A choice once marked stays unpickable while the template lives, even
    // when its entry now shows health.
    EXPECT_TRUE(window.Choice(1)->robotDie);
    EXPECT_FALSE(window.Choice(1)->Dead()->ActiveSelf());
    EXPECT_TRUE(window.Choice(2)->NotBuy()->ActiveSelf());
    window.Choice(1)->PhotoButton()->OnClick().Invoke();
    EXPECT_EQ(Selected(), (std::vector<std::int32_t>{0, 2}));
}

TEST_F(SelectRobotsWindowTest, ADelayedOpeningWaitsRestartsAndIsCancelledByAClose)
{
    List({{3001, 100}});
    // After the mecha list: three seconds later, not at once.
    Publish(GfxTopics::GeShowSelectRobot, 3.0f);
    SelectRobotsWindow& window = Window();
    EXPECT_FALSE(window.IsOpen());
    RunFrames(145, 0.02f);
    EXPECT_FALSE(window.IsOpen());
    // A second delay restarts the wait from its own value.
    window.Show(1.0f);
    RunFrames(45, 0.02f);
    EXPECT_FALSE(window.IsOpen());
    RunFrames(10, 0.02f);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_FLOAT_EQ(window.delayTime(), 0.0f);

    // A close while an opening is pending cancels it.
    window.Close();
    window.Show(0.5f);
    Publish(GfxTopics::GeHideSelectRobot);
    RunFrames(50, 0.02f);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FLOAT_EQ(window.delayTime(), 0.0f);

    // A map change destroys a window whose opening is pending: the wait
    // goes with it.
    window.Show(0.5f);
    Controller().ClearUI();
    RunFrames(50, 0.02f);
    EXPECT_FALSE(Controller().isUIAviable<SelectRobotsWindow>());
}

}
}
