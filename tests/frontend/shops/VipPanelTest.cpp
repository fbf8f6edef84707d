// The VIP panel: one cell per VIP row; each showing selects level 5 and
// centres the sixth cell (a shorter table logs the failure and leaves the
// centring enabled); the privilege
// list numbered over the privileges present; a cell click marking exactly
// its level; a level without a row; clicks after "ge_ui_unsubscribe".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "RechargeTestSupport.h"
#include "frontend/shops/VipPanel.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Fixture for the VIP panel inside the recharge window. Tests load their own VIP rows, open the
// panel through OpenVip and read the result from the cells' marks and the panel's labels.
class VipPanelTest : public RechargeFixture {
protected:
    // The VIP rows must be loaded before this call. The role has VIP level 2, so a selected level
    // 5 cannot have come from the role. The window is handed back through the reference, and a
    // null result means that it did not load.
    VipPanel* OpenVip(Recharge*& window)
    {
        EnterRole([](RoleInfo& role) { role.m_Vip = 2; });
        window = ShowRecharge();
        if (!window)
            return nullptr;
        window->OpenType(RechargeOpenType::Vip_t);
        RunFrames(1);
        return At(*window, "VipPanel")->GetComponent<VipPanel>();
    }
    // The levels whose cells show their selection mark, in cell order.
    static std::vector<int> Marked(VipPanel& panel)
    {
        // Collects each marked cell, so a second mark left behind shows up as an extra level.
        // Cells whose object is gone are skipped.
        std::vector<int> levels;
        for (const auto& ref : panel.Cells())
            if (Engine::GameObject* cell = ref.Get(); cell && Active(cell, "Chose"))
                levels.push_back(cell->GetComponent<VipItem>()->VipLevel());
        return levels;
    }
    static std::string CellPath(VipPanel& panel, int index)
    {
        return "UIRoot/Recharge(Clone)/VipPanel/ScrollView/Grid/" + panel.Cells()[index].Get()->Name();
    }
};

// After the level come the values of the privilege lines T1411, T1412 and T1416. A zero leaves its
// line out: level 2 has 3, 0, 2 and lists only T1411 3 and T1416 2. Level and cell index agree in
// this table, so the sixth cell is also level 5.
std::string VipSevenLevels()
{
    return VipRow(0, 1, 1, 0) + VipRow(1, 2, 2, 1) + VipRow(2, 3, 0, 2) + VipRow(3, 0, 0, 0) + VipRow(4, 4, 4, 4) +
           VipRow(5, 0, 5, 6) + VipRow(6, 7, 7, 7);
}

TEST_F(VipPanelTest, EachShowingSelectsLevelFiveWhateverWasSelected)
{
    LoadVip(VipSevenLevels());
    Recharge* window = nullptr;
    VipPanel* panel = OpenVip(window);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Cells().size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Text(panel->Cells()[i].Get(), "Level"), std::to_string(i));
    // Each pass ends by choosing level 1 and showing the panel again, so the next pass starts from
    // a selection that the showing has to replace.
    for (int showing = 0; showing < 3; ++showing) {
        EXPECT_EQ(Marked(*panel), std::vector<int>{5}) << showing;
        EXPECT_EQ(Text(*panel, "VipLevel"), "5");
        EXPECT_EQ(Text(*panel, "Introduce"), "1、T1412 5\n2、T1416 6\n") << "no stamina line: gold is 1";
        EXPECT_EQ(Text(*panel, "Recharge/Label"), "T1418");
        auto* centre = At(*panel, "ScrollView/Grid")->GetComponent<Ui::UICenterOnChild>();
        EXPECT_EQ(centre->CenteredObject(), panel->Cells()[5].Get());
        // The centring is a single step: once the cell is centred the component is switched off
        // again.
        EXPECT_FALSE(centre->Enabled());
        // Select another level, then show the panel again.
        UiDriver driver;
        driver.Click(CellPath(*panel, 1));
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_EQ(Marked(*panel), std::vector<int>{1});
        window->OpenType(RechargeOpenType::Recharge_t);
        window->OpenType(RechargeOpenType::Vip_t);
    }
    // One message for each of the three cell clicks. The showings select level 5 without
    // publishing this topic.
    EXPECT_EQ(Recorder().Of(GfxTopics::ClickVipRecharge).size(), 3u);
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
    // Twenty more showings and closings make nothing new.
    for (int cycle = 0; cycle < 20; ++cycle) {
        // The window is only hidden, so the window and panel pointers stay valid through the
        // cycles.
        Windows().HideWindowByName(Recharge::c_WindowName);
        ShowRecharge();
        window->OpenType(RechargeOpenType::Vip_t);
    }
    EXPECT_EQ(panel->Cells().size(), 7u);
    EXPECT_EQ(At(*panel, "ScrollView/Grid")->GetTransform().ChildCount(), 7);
    EXPECT_EQ(panel->ReceiptCount(), 1u);
    EXPECT_EQ(Marked(*panel), std::vector<int>{5});
}

TEST_F(VipPanelTest, PrivilegeListsNumberThePrivilegesPresent)
{
    struct Case {
        int Level;
        const char* Text;
    };
    const Case cases[] = {
        {0, "1、T1411 1\n2、T1412 1\n"},
        {1, "1、T1411 2\n2、T1412 2\n3、T1416 1\n"},
        {2, "1、T1411 3\n2、T1416 2\n"},
        {3, ""},
    };
    LoadVip(VipSevenLevels());
    Recharge* window = nullptr;
    VipPanel* panel = OpenVip(window);
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        UiDriver driver;
        driver.Click(CellPath(*panel, c.Level));
        ASSERT_TRUE(RunPlan(driver)) << c.Level;
        EXPECT_EQ(Marked(*panel), std::vector<int>{c.Level});
        EXPECT_EQ(Text(*panel, "VipLevel"), std::to_string(c.Level));
        EXPECT_EQ(Text(*panel, "Introduce"), c.Text) << c.Level;
    }
    // A level without a row moves the marks and leaves the texts.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickVipRecharge, 9);
    // No cell has level 9, so every cell clears its mark. The labels keep what the last case,
    // level 3, had put there: its number and an empty list.
    EXPECT_TRUE(Marked(*panel).empty());
    EXPECT_EQ(Text(*panel, "VipLevel"), "3");
    EXPECT_EQ(Text(*panel, "Introduce"), "");
    // The button turns the window to its offers.
    UiDriver driver;
    driver.Click("UIRoot/Recharge(Clone)/VipPanel/Recharge");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Active(&window->GetGameObject(), "RechargePanel"));
    EXPECT_FALSE(Active(&window->GetGameObject(), "VipPanel"));
}

// The showing centres the sixth cell, by index and not by level; a table of
// fewer rows fails that step, which the boundary logs.
TEST_F(VipPanelTest, TheSixthCellIsCentredAndAShortTableFailsButStillSelectsLevelFive)
{
    struct Case {
        std::string Rows;
        std::size_t Cells;
        std::vector<int> Marked;
        const char* Level;
        bool Centred;
    };
    // The first table has neither a level 5 nor a sixth cell, so nothing is marked and the level
    // stays empty. The second has level 5 but only two cells: the selection works although the
    // centring fails. The third starts at level 1, so the sixth cell is level 6 while the mark
    // goes to level 5.
    const Case cases[] = {
        {VipRow(0, 1, 1, 0) + VipRow(1, 2, 2, 1) + VipRow(2, 3, 3, 2), 3, {}, "", false},
        {VipRow(4, 1, 0, 0) + VipRow(5, 1, 0, 0), 2, {5}, "5", false},
        {VipRow(1, 1, 0, 0) + VipRow(2, 1, 0, 0) + VipRow(3, 1, 0, 0) + VipRow(4, 1, 0, 0) + VipRow(5, 1, 0, 0) +
             VipRow(6, 1, 0, 0),
         6,
         {5},
         "5",
         true},
    };
    for (const Case& c : cases) {
        // Each case starts from empty tables and loads a window of its own, as the cells are made
        // from the rows present.
        ResetAllDataTables();
        LoadTables();
        LoadVip(c.Rows);
        auto* window = LoadWindow<Recharge>("UI/Recharge/Recharge");
        ASSERT_NE(window, nullptr);
        RunFrames(1);
        window->OpenType(RechargeOpenType::Vip_t);
        auto* panel = At(*window, "VipPanel")->GetComponent<VipPanel>();
        ASSERT_EQ(panel->Cells().size(), c.Cells);
        EXPECT_EQ(Marked(*panel), c.Marked);
        EXPECT_EQ(Text(*panel, "VipLevel"), c.Level);
        auto* centre = At(*panel, "ScrollView/Grid")->GetComponent<Ui::UICenterOnChild>();
        const std::vector<std::string> errors = LogLines(Log_Type::LT_Error);
        if (c.Centred) {
            EXPECT_EQ(centre->CenteredObject(), panel->Cells()[5].Get()) << "the sixth cell, level 6";
            EXPECT_FALSE(centre->Enabled());
            EXPECT_TRUE(errors.empty());
        } else {
            // An enabled component is the trace of the failure: the step that would switch it off
            // comes after the cell lookup that failed.
            EXPECT_TRUE(centre->Enabled()) << "the failed step leaves the centring enabled";
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("Exception VipPanel"), std::string::npos) << errors[0];
        }
        // The next case expects either no error or a single one, so this case's lines must go.
        ClearLog();
    }
}

TEST_F(VipPanelTest, AfterUnsubscribingACellClickMarksOnlyItself)
{
    LoadVip(VipSevenLevels());
    Recharge* window = nullptr;
    VipPanel* panel = OpenVip(window);
    ASSERT_NE(panel, nullptr);
    // Cuts the panel and its cells off from the topics while the window stays open.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    EXPECT_EQ(panel->ReceiptCount(), 0u);
    UiDriver driver;
    driver.Click(CellPath(*panel, 2));
    ASSERT_TRUE(RunPlan(driver));
    // The clicked cell marks itself directly, but clearing the others and changing the labels goes
    // through the topic. Level 5 therefore keeps its mark and its number.
    EXPECT_EQ(Marked(*panel), (std::vector<int>{2, 5}));
    EXPECT_EQ(Text(*panel, "VipLevel"), "5");
}

}
}
