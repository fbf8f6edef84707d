// The payment rebate panel: groups and tabs built from the role's rebate
// records (none, groups 1 2 1, a gap 1 3), the reward lines of a group,
// a tab click marking only its tab, an item without a row, and the
// window table's "Activity" showing the panel itself, and its close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Ui/UIMarkup.h"
#include "RechargeTestSupport.h"
#include "frontend/shops/ActivityRechargePanel.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Builds one tier of a rebate group. The period is the same for all records; a reward left at 0 or
// an empty item list stands for a tier without that reward.
PaymentRebateConfig RebateRecord(int id, int group, std::string describe, int total, int diamond = 0, int gold = 0,
                                 int exp = 0, std::vector<int> items = {}, std::vector<int> counts = {})
{
    PaymentRebateConfig record;
    record.Id = id;
    record.Group = group;
    record.Describe = std::move(describe);
    record.StartTime = {2026, 12, 1, 0, 0};
    record.EndTime = {2026, 12, 31, 23, 59};
    record.TotalDiamond = total;
    record.Diamond = diamond;
    record.Gold = gold;
    record.Exp = exp;
    // Has to be read before the next line moves the list away, or the count could come out as 0.
    record.ItemCount = static_cast<int>(items.size());
    record.ItemIdList = std::move(items);
    record.ItemNumList = std::move(counts);
    return record;
}

class ActivityRechargePanelTest : public RechargeFixture {
protected:
    // Opens the recharge window on its activity page with the given records. The records go into
    // the role before the window is shown, because the panel builds its tabs from them. Returns
    // null when the window did not open, so callers assert on the result before using it.
    ActivityRechargePanel* Open(std::vector<PaymentRebateConfig> records)
    {
        EnterRole([&](RoleInfo& role) { role.Progress().m_PaymentRebate.m_Configs = std::move(records); });
        // Six VIP levels, so that the VIP panel shown with the window centres
        // its sixth cell without an error.
        std::string vip;
        for (int level = 0; level < 6; ++level)
            vip += VipRow(level, 0, 0, 0);
        LoadVip(vip);
        m_Window = ShowRecharge();
        if (!m_Window)
            return nullptr;
        m_Window->OpenType(RechargeOpenType::Activity_t);
        RunFrames(1);
        return At(*m_Window, "ActivityPanel")->GetComponent<ActivityRechargePanel>();
    }
    // Reads the mark of each tab in tab order, so {true, false} means that the first of two tabs
    // is chosen.
    static std::vector<bool> Marks(ActivityRechargePanel& panel)
    {
        std::vector<bool> marks;
        for (const auto& tab : panel.Tabs())
            marks.push_back(Active(tab.Get(), "Chose"));
        return marks;
    }
    Recharge* m_Window = nullptr;
};

TEST_F(ActivityRechargePanelTest, WithoutRecordsNoTabsAndTheTemplatesTextsStay)
{
    ActivityRechargePanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Tabs().empty());
    EXPECT_EQ(Text(*panel, "Title"), "Rebates");
    EXPECT_EQ(Text(*panel, "Time"), "-");
    // A bare "0" is the template's own text; with records the panel writes "T1408 0" here, so this
    // shows that it wrote nothing.
    EXPECT_EQ(Text(*panel, "HasRecharge"), "0");
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
    UiDriver driver;
    // The button publishes its topic once, and the window answers by turning to its RechargePanel
    // page.
    driver.Click("UIRoot/Recharge(Clone)/ActivityPanel/Recharge");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(Recorder().Of(GfxTopics::FirstpayToRecharge).size(), 1u);
    EXPECT_TRUE(Active(&m_Window->GetGameObject(), "RechargePanel"));
}

TEST_F(ActivityRechargePanelTest, GroupsListTheirTiersAndATabClickShowsItsGroup)
{
    // Records 1 and 3 belong to group 1, records 2 and 4 to group 2. A later record of a known
    // group joins it as a further tier, so four records give two tabs.
    ActivityRechargePanel* panel = Open({RebateRecord(1, 1, "First [ff0000]week", 100, 50, 0, 0, {14101}, {2}),
                                         RebateRecord(2, 2, "Second", 500, 0, 300),
                                         RebateRecord(3, 1, "First again", 0, 0, 0, 0, {43107, 14101}, {1, 3}),
                                         RebateRecord(4, 2, "", 1000, 0, 0, 20)});
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Groups().size(), 2u);
    ASSERT_EQ(panel->Tabs().size(), 2u);
    EXPECT_EQ(Text(panel->Tabs()[0].Get(), "Name"), Ui::Markup::Escape("First [ff0000]week"))
        << "a tab shows its group's first description, as typed";
    EXPECT_EQ(Text(panel->Tabs()[1].Get(), "Name"), "Second");
    EXPECT_EQ(Marks(*panel), (std::vector<bool>{true, false}));
    // PrintedText is what the label draws. The brackets are still in it, so the description was
    // not taken as colour markup.
    EXPECT_EQ(At(*panel, "Title")->GetComponent<Ui::UILabel>()->PrintedText(), "First [ff0000]week");
    EXPECT_EQ(Text(*panel, "Time"), "2026/12/1 0:00 ~ 2026/12/31 23:59");
    EXPECT_EQ(Text(*panel, "Contain"), "1、T1407 100,50T1421,Sword*2\n2,Potion*1,Sword*3\n")
        << "a tier with only items starts with its number and a comma";
    EXPECT_EQ(Text(*panel, "HasRecharge"), "T1408 0");

    UiDriver driver;
    // The tab's name is asked from the object itself, so the path does not depend on how the panel
    // names its copies.
    driver.Click("UIRoot/Recharge(Clone)/ActivityPanel/Tabs/Grid/" + panel->Tabs()[1].Get()->Name());
    ASSERT_TRUE(RunPlan(driver));
    ASSERT_EQ(Recorder().Of(GfxTopics::ClickActivityRecharge).size(), 1u);
    // The topic carries the group number, counted from 1, while Tabs() is indexed from 0: the tab
    // at index 1 sends 2.
    EXPECT_EQ(Recorder().Of(GfxTopics::ClickActivityRecharge)[0]->Arg<std::int32_t>(0), 2);
    EXPECT_EQ(Marks(*panel), (std::vector<bool>{false, true}));
    EXPECT_EQ(Text(*panel, "Title"), "Second");
    EXPECT_EQ(Text(*panel, "Contain"), "1、T1407 500,300T1422\n2、T1407 1000,20T1423\n");
    // A group number without a group only moves the marks.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickActivityRecharge, 3);
    EXPECT_EQ(Marks(*panel), (std::vector<bool>{false, false}));
    EXPECT_EQ(Text(*panel, "Title"), "Second");
}

TEST_F(ActivityRechargePanelTest, ABadGroupNumberStopsTheBuildingWithAnError)
{
    struct Case {
        const char* Name;
        std::vector<PaymentRebateConfig> Records;
    };
    // In the first case group 3 follows group 1 with 2 left out; in the second the number lies
    // below the first valid one, 1.
    const Case cases[] = {
        {"a gap", {RebateRecord(1, 1, "One", 10), RebateRecord(2, 3, "Three", 10)}},
        {"group 0", {RebateRecord(1, 0, "Zero", 10)}},
    };
    for (const Case& c : cases) {
        // Both the client and the log are cleared, so the single error counted below belongs to
        // this case alone.
        LobbyClient::Instance().Reset();
        ClearLog();
        EnterRole([&](RoleInfo& role) { role.Progress().m_PaymentRebate.m_Configs = c.Records; });
        auto* window = LoadWindow<Recharge>("UI/Recharge/Recharge");
        ASSERT_NE(window, nullptr);
        auto* panel = At(*window, "ActivityPanel")->GetComponent<ActivityRechargePanel>();
        // The fault costs the whole list: in the gap case even the valid group "One" gets no tab,
        // and the title keeps the template's text.
        EXPECT_TRUE(panel->Tabs().empty()) << c.Name;
        EXPECT_EQ(Text(*panel, "Title"), "Rebates") << c.Name;
        EXPECT_EQ(LogLinesWith("ActivityRechargePanel: rebate record").size(), 1u) << c.Name;
        EXPECT_EQ(panel->ReceiptCount(), 1u) << c.Name << ": subscribed before the fault";
    }
}

TEST_F(ActivityRechargePanelTest, AnItemWithoutARowKeepsTheGroupsLinesAsTheyWere)
{
    ActivityRechargePanel* panel =
        Open({RebateRecord(1, 1, "One", 10, 5), RebateRecord(2, 2, "Two", 20, 0, 0, 0, {999999}, {1})});
    ASSERT_NE(panel, nullptr);
    ClearLog();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickActivityRecharge, 2);
    EXPECT_EQ(Text(*panel, "Title"), "Two");
    // The title has already moved to group 2 while the lines are still those of group 1 (10 and
    // 5): the title is set even though composing the lines fails.
    EXPECT_EQ(Text(*panel, "Contain"), "1、T1407 10,5T1421\n");
    EXPECT_EQ(LogLinesWith("names item 999999").size(), 1u);
}

TEST_F(ActivityRechargePanelTest, TheActivityRowShowsThePanelItselfAndItsCloseHidesIt)
{
    EnterRole([](RoleInfo& role) {
        role.Progress().m_PaymentRebate.m_Configs = {RebateRecord(1, 1, "One", 10), RebateRecord(2, 2, "Two", 20)};
    });
    // Shown by its own name in the window table, without Open, so that no recharge window is
    // involved.
    Windows().ShowWindowByName(ActivityRechargePanel::c_WindowName);
    RunFrames(2);
    Engine::GameObject* activity = Windows().GetWindowGoByName(ActivityRechargePanel::c_WindowName);
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(activity->ActiveSelf());
    auto* panel = activity->GetComponent<ActivityRechargePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Tabs().size(), 2u);
    EXPECT_EQ(Text(*panel, "Title"), "One");
    // The recharge window stays closed: the activities are a window of their own.
    Engine::GameObject* recharge = Windows().GetWindowGoByName(Recharge::c_WindowName);
    // A window that was never made and one that is made but inactive both count as closed.
    EXPECT_TRUE(recharge == nullptr || !recharge->ActiveSelf());
    UiDriver driver;
    driver.Click("UIRoot/Activity(Clone)/Close");
    ASSERT_TRUE(RunPlan(driver));
    activity = Windows().GetWindowGoByName(ActivityRechargePanel::c_WindowName);
    EXPECT_TRUE(activity == nullptr || !activity->ActiveSelf());
}

TEST_F(ActivityRechargePanelTest, TheCloseOfTheRechargeTabHidesTheRechargeWindow)
{
    ActivityRechargePanel* panel = Open({RebateRecord(1, 1, "One", 10)});
    ASSERT_NE(panel, nullptr);
    UiDriver driver;
    // The same panel sits inside the recharge window here, so its close must hide the outer window
    // and not just the page.
    driver.Click("UIRoot/Recharge(Clone)/ActivityPanel/Close");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_FALSE(m_Window->GetGameObject().ActiveSelf());
}

}
}
