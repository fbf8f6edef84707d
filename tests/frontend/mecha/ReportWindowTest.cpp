// The battle report: the templates of the report and the badge window, the
// banner by the winning camp, eight players in two camps with equal ranks,
// rewards of a currency, an item and nothing, the score's up and down texts,
// an own index outside the list, tabs selected by clicks and filled once per
// result, and a second result into a window already built.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "../hallui/HallFixture.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/Text.h"
#include "frontend/mecha/BadgeWindow.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/ReportWindow.h"

namespace FrontendTests {
namespace {

namespace Msg = MerrowgateMessage;
constexpr int c_Gold = 101;
constexpr int c_Rifle = 3001;

Msg::Msg_RewardInfo Reward(int item, int count)
{
    Msg::Msg_RewardInfo reward;
    reward.set_item_id(item);
    reward.set_item_count(count);
    return reward;
}

// The figures are derived from the rank so that a row can be told by its numbers: rank 3 gives 4
// kills, 1003 damage and 3 towers. Exp and money are the same for everyone. A goldCount of 0 still
// adds a reward entry, which makes it a zero count and not a missing reward.
Msg::Msg_UserStatisticInfo Player(int camp, const std::string& name, int rank, int goldCount)
{
    Msg::Msg_UserStatisticInfo user;
    user.set_camp_id(camp);
    user.set_nick_name(name);
    user.set_rank(rank);
    user.set_kill_mecha_count(rank + 1);
    user.set_damage_count(1000 + rank);
    user.set_hold_tower_count(rank);
    Msg::Msg_BattleRewards rewards;
    rewards.set_exp(300);
    rewards.set_money(1500);
    rewards.damage_rewards().push_back(Reward(c_Gold, goldCount));
    rewards.hold_tower_rewards().push_back(Reward(c_Rifle, 1));
    user.set_rewards(rewards);
    return user;
}

// Eight players, five in camp 1 (the own one, at index 1), with two pairs of equal ranks.
Msg::Msg_RC_SyncBattleResult Result(int selfIndex, int danIntegral)
{
    Msg::Msg_RC_SyncBattleResult result;
    result.set_win_campid(1);
    // A reference into the message itself, so the push_backs fill the result. The list is not
    // sorted by rank: camp 1 comes as 3, 2, 1, 1, 8 and camp 2 as 1, 4, 2.
    auto& users = result.user_statistics();
    users.push_back(Player(1, "Ace", 3, 20));
    users.push_back(Player(1, "Me<b>", 2, 40));
    users.push_back(Player(2, "Red", 1, 10));
    users.push_back(Player(1, "Tied first", 1, 0));
    users.push_back(Player(1, "Tied second", 1, 5));
    users.push_back(Player(2, "Crimson", 4, 10));
    users.push_back(Player(1, "Last", 8, 10));
    users.push_back(Player(2, "Scarlet", 2, 10));
    result.set_self_index(selfIndex);
    Msg::Msg_PilotInfo pilot;
    pilot.set_dan_integral(danIntegral);
    pilot.set_maintenance_costs(250);
    result.set_pilot(pilot);
    return result;
}

// Feeds the report the way a battle does: Arrive sets the camp and publishes the result, then a
// test opens a tab and reads texts and active flags by path. The result is cleared through a
// static of ReportWindow and not with a window, so this is done on both sides of each test.
class ReportWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\n"
                                 "101\tGold\tgold\t4\t0\n"
                                 "3001\tPulse\tpulse1\t1\t3001\n");
        ItemConfigProvider::Instance().Load(&items);
        Environment::Instance().MechaWindows.Wire(&MechaWindows::Instance());
        Environment::Instance().ReportWindow.Wire(&ReportWindowRouting::Instance());
        ReportWindow::ClearData();
    }
    void TearDown() override
    {
        ReportWindow::ClearData();
        MechaBattleState::Instance().Reset();
        HallFixture::TearDown();
    }
    // The result as the room's handler raises it, in a battle of camp 1.
    static void Arrive(const Msg::Msg_RC_SyncBattleResult& result)
    {
        // The own camp comes from the battle snapshot and not from the result, so it is stored
        // before the event goes out. Tick follows the publish so that a test can open the window
        // as soon as Arrive returns.
        MechaBattleSnapshot battle;
        battle.MyCampId = 1;
        MechaBattleState::Instance().Take(battle);
        GfxSystem::PublishGfxEvent(GfxTopics::GeRefreshBattleResultInfo, result);
        GfxSystem::Tick();
    }
    // Clicks through the driver instead of invoking the handler, with the path completed from the
    // UI root. A failed ASSERT leaves only this helper; the calling test runs on.
    void Click(const std::string& path)
    {
        UiDriver driver;
        driver.Click("UIRoot/Normal/ReportWindow/" + path);
        ASSERT_TRUE(RunPlan(driver)) << path;
    }
    ReportWindow& Window() { return Controller().getUI<ReportWindow>(); }
    Engine::GameObject& Part(const std::string& path)
    {
        Engine::Transform* node = Window().TransUIContainer()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node->GetGameObject();
    }
    std::string TextAt(const std::string& path) { return Part(path).GetComponent<Ui::Text>()->GetText(); }
    bool Shown(const std::string& path) { return Part(path).ActiveSelf(); }

    FreshDataTables m_Tables;
};

TEST_F(ReportWindowTest, TheTemplatesHoldEveryPathOfTheTabsAndTheBadges)
{
    EXPECT_EQ(CheckWindowTemplate<ReportWindow>("Window/ReportWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<BadgeWindow>("Window/BadgeWindow"), std::vector<std::string>{});
    Window().Open();
    for (int t = 0; t < ReportWindow::Tab_Count; ++t) {
        ReprotTabUI& tab = Window().reportTab(t);
        EXPECT_NE(tab.tabBtn(), nullptr) << t;
        EXPECT_NE(tab.tabLine(), nullptr) << t;
        EXPECT_NE(tab.tabText(), nullptr) << t;
        EXPECT_NE(tab.tabContext(), nullptr) << t;
        ASSERT_NE(tab.tabUI(), nullptr) << t;
        EXPECT_EQ(tab.tabUI()->InitTrans(tab.tabContext()->GetTransform()), std::vector<std::string>{}) << t;
    }
    BadgeWindow& badges = Controller().getUI<BadgeWindow>();
    badges.Open();
    for (int i = 0; i < BadgeWindow::Max_Badge_Count; ++i) {
        EXPECT_NE(badges.badge(i).icon(), nullptr) << i;
        EXPECT_NE(badges.badge(i).badgeName(), nullptr) << i;
        EXPECT_NE(badges.badge(i).info(), nullptr) << i;
    }
    // Covers the opening of both windows and all the look-ups above. It stands before the look-up
    // with index 3, so anything that one logs is not counted.
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
    EXPECT_EQ(ReportWindow::GetReportUIByIndex(3), nullptr);
}

TEST_F(ReportWindowTest, TheBannerFollowsTheWinningCamp)
{
    struct Case {
        int WinCamp;
        bool Win;
    };
    // The own camp is 1 in each round. Winner 1 matches it and shows the win panel; 2 is the other
    // camp and 0 is neither, and both show the fail panel, so there is no third banner for a
    // winner outside both camps.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        SCOPED_TRACE(c.WinCamp);
        Msg::Msg_RC_SyncBattleResult result = Result(1, 0);
        result.set_win_campid(c.WinCamp);
        Arrive(result);
        Environment::Instance().ReportWindow->ShowDefaultTab();
        ASSERT_TRUE(Window().IsOpen());
        EXPECT_EQ(Window().winPanel()->ActiveSelf(), c.Win);
        EXPECT_EQ(Window().failPanel()->ActiveSelf(), !c.Win);
        Window().exitBtn()->OnClick().Invoke();
        EXPECT_FALSE(Window().IsOpen());
    }
    // Without a result nothing opens.
    Window().ExitReportUI();
    Window().ShowDefaultTab();
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_EQ(LogLinesWith("no battle result").size(), 1u);
}

TEST_F(ReportWindowTest, EachTabFillsOncePerResultOnItsFirstSelection)
{
    Arrive(Result(1, -12));
    Window().ShowDefaultTab();
    // The default tab is the pilot's own report: Tab_Index_Info is Tab2 and TabContex2 in the
    // template, Tab_Index_Team is Tab1 and TabContex1.
    EXPECT_TRUE(Shown("center/TabContex2"));
    EXPECT_FALSE(Shown("center/TabContex1"));
    EXPECT_TRUE(Shown("center/Tabs/Tab2/Line"));
    EXPECT_EQ(Window().reportTab(ReportWindow::Tab_Index_Info).Fills(), 1);
    EXPECT_EQ(Window().reportTab(ReportWindow::Tab_Index_Team).Fills(), 0);
    // The camp tab fills when first selected, then never again for this result.
    Click("center/Tabs/Tab1");
    EXPECT_TRUE(Shown("center/TabContex1"));
    EXPECT_FALSE(Shown("center/TabContex2"));
    EXPECT_FALSE(Shown("center/Tabs/Tab2/Line"));
    EXPECT_EQ(Window().reportTab(ReportWindow::Tab_Index_Team).Fills(), 1);
    Click("center/Tabs/Tab2");
    Click("center/Tabs/Tab1");
    Window().ShowDefaultTab();
    // Three more selections, by click and by ShowDefaultTab, leave both counts at 1: going back to
    // a tab shows what it already holds.
    EXPECT_EQ(Window().reportTab(ReportWindow::Tab_Index_Team).Fills(), 1);
    EXPECT_EQ(Window().reportTab(ReportWindow::Tab_Index_Info).Fills(), 1);
    EXPECT_EQ(TextAt("center/TabContex2/Detail/Cost/Cost"), "250");

    // A second result into the window already built: every tab shows it.
    Window().Close();
    Msg::Msg_RC_SyncBattleResult next = Result(1, 7);
    next.pilot()->set_maintenance_costs(900);
    // Index 3 is "Tied first" with rank 1, which the sort puts in the first row of the own camp;
    // that is where the new name is looked for below. Both changes must be made before Arrive
    // publishes the message.
    next.user_statistics()[3].set_nick_name("Newcomer");
    Arrive(next);
    Window().ShowDefaultTab();
    EXPECT_EQ(TextAt("center/TabContex2/Detail/Cost/Cost"), "900");
    // The counter belongs to the tab and runs on across results: 1 from the first result and 1
    // from this one. A count still at 1 would mean that the tab had kept its old fill.
    EXPECT_EQ(Window().reportTab(ReportWindow::Tab_Index_Info).Fills(), 2);
    Click("center/Tabs/Tab1");
    EXPECT_EQ(TextAt("center/TabContex1/Mine/Report/1/Name"), "Newcomer");
    EXPECT_EQ(Window().reportTab(ReportWindow::Tab_Index_Team).Fills(), 2);
}

TEST_F(ReportWindowTest, TheBadgeWindowLeadsToTheReport)
{
    // Without a result the report refuses to open, so one has to arrive before the badge window's
    // exit button can lead to it.
    Arrive(Result(1, 0));
    BadgeWindow& badges = Controller().getUI<BadgeWindow>();
    badges.Open();
    badges.exitBtn()->OnClick().Invoke();
    EXPECT_TRUE(Window().IsOpen());
}

TEST_F(ReportWindowTest, TheCampReportSortsByRankKeepingTiesInOrder)
{
    Arrive(Result(1, -12));
    Window().Show(ReportWindow::Tab_Index_Team);
    // Ranks 3, 2, 1, 1, 8 sort to 1, 1, 2, 3, 8, and the two of rank 1 keep their list order. The
    // null stands for the own row, whose escaped name is compared separately below.
    const char* mine[] = {"Tied first", "Tied second", nullptr, "Ace", "Last"};
    for (int i = 0; i < 5; ++i) {
        const std::string row = "center/TabContex1/Mine/Report/" + std::to_string(i + 1);
        EXPECT_TRUE(Shown(row)) << row;
        if (mine[i]) {
            EXPECT_EQ(TextAt(row + "/Name"), mine[i]) << row;
        }
    }
    // The own name is outside text: escaped, and reads as typed.
    EXPECT_EQ(Ui::RichText::PlainText(TextAt("center/TabContex1/Mine/Report/3/Name")), "Me<b>");
    EXPECT_NE(TextAt("center/TabContex1/Mine/Report/3/Name"), "Me<b>");
    EXPECT_FALSE(Shown("center/TabContex1/Mine/Report/6"));
    const char* other[] = {"Red", "Scarlet", "Crimson"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TextAt("center/TabContex1/Other/Report/" + std::to_string(i + 1) + "/Name"), other[i]);
    for (int i = 4; i <= 6; ++i)
        EXPECT_FALSE(Shown("center/TabContex1/Other/Report/" + std::to_string(i)));
    // Row 4 is "Ace" with rank 3, which Player() turns into 1000 + 3 damage and 3 + 1 kills.
    EXPECT_EQ(TextAt("center/TabContex1/Mine/Report/4/Hurt"), "1003");
    EXPECT_EQ(TextAt("center/TabContex1/Mine/Report/4/Kill"), "4");
}

// The camps split by the player's camp in the battle, with or without an
// own entry in the result.
TEST_F(ReportWindowTest, TheCampReportSplitsByTheBattlesCampEvenWithoutAnOwnEntry)
{
    for (const int selfIndex : {1, -1}) {
        SCOPED_TRACE(selfIndex);
        Controller().removeUI(&Window());
        // With -1 no player can be taken as the own one, yet the rows stay split 5 to 3, since
        // camp 1 comes from the battle state that Arrive sets.
        Arrive(Result(selfIndex, 0));
        Window().Show(ReportWindow::Tab_Index_Team);
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(Shown("center/TabContex1/Mine/Report/" + std::to_string(i))) << i;
        EXPECT_FALSE(Shown("center/TabContex1/Mine/Report/6"));
        EXPECT_EQ(TextAt("center/TabContex1/Other/Report/1/Name"), "Red");
        EXPECT_FALSE(Shown("center/TabContex1/Other/Report/4"));
    }
}

TEST_F(ReportWindowTest, RewardSlotsShowCurrenciesOnlyAndNoneForAZeroCount)
{
    Arrive(Result(1, 0));
    Window().Show(ReportWindow::Tab_Index_Team);
    // "Ace": 20 gold and a rifle: one filled slot, one "None".
    EXPECT_TRUE(Shown("center/TabContex1/Mine/Report/4/Key0/Key"));
    EXPECT_FALSE(Shown("center/TabContex1/Mine/Report/4/Key0/None"));
    EXPECT_EQ(TextAt("center/TabContex1/Mine/Report/4/Key0/Key/count"), "20");
    // The rifle is a reward too, but its item row is no currency: it takes no slot, and the second
    // slot falls back to "None".
    EXPECT_FALSE(Shown("center/TabContex1/Mine/Report/4/Key1/Key"));
    EXPECT_TRUE(Shown("center/TabContex1/Mine/Report/4/Key1/None"));
    // "Tied first": a gold reward of 0 shows "None".
    EXPECT_FALSE(Shown("center/TabContex1/Mine/Report/1/Key0/Key"));
    // The entry exists with count 0, so the slot goes by the amount and not by the entry's
    // presence.
    EXPECT_TRUE(Shown("center/TabContex1/Mine/Report/1/Key0/None"));
}

struct PilotCase {
    const char* Label;
    int SelfIndex;
    int Dan;
    bool Down;
    const char* ScoreText;
    const char* Kill;
    std::size_t LogLines;
};

TEST_F(ReportWindowTest, ThePilotReportShowsTheOwnEntryAndTheScoreChange)
{
    // Valid indexes are 0 to 7, so -1 and 8 are the nearest ones outside. A change of 0 counts as
    // up, and a negative score keeps its sign in the down text. Kill "3" is the own rank 2 plus 1;
    // without an own entry the text is empty.
    const PilotCase cases[] = {
        {"down 12", 1, -12, true, "-12", "3", 0},
        {"no change", 1, 0, false, "0", "3", 0},
        {"index -1", -1, 5, false, "5", "", 1},
        {"index 8", 8, 5, false, "5", "", 1},
    };
    for (const PilotCase& c : cases) {
        SCOPED_TRACE(c.Label);
        Controller().removeUI(&Window());
        ClearLog();
        Arrive(Result(c.SelfIndex, c.Dan));
        Window().Show(ReportWindow::Tab_Index_Team);
        Click("center/Tabs/Tab2");
        EXPECT_TRUE(Shown("center/TabContex2"));
        EXPECT_FALSE(Shown("center/TabContex1"));
        EXPECT_EQ(Shown("center/TabContex2/Detail/Score/Down"), c.Down);
        EXPECT_EQ(Shown("center/TabContex2/Detail/Score/Up"), !c.Down);
        EXPECT_EQ(TextAt(c.Down ? "center/TabContex2/Detail/Score/Down" : "center/TabContex2/Detail/Score/Up"),
                  c.ScoreText);
        // Cost and score change come from the pilot part of the message, so they show even when
        // the own index finds no player.
        EXPECT_EQ(TextAt("center/TabContex2/Detail/Cost/Cost"), "250");
        EXPECT_EQ(TextAt("center/TabContex2/Detail/Kill/kill"), c.Kill);
        EXPECT_EQ(LogLinesWith("outside the 8 players").size(), c.LogLines);
        if (c.LogLines == 0) {
            EXPECT_EQ(TextAt("center/TabContex2/Reward/Silver/count"), "1500");
            EXPECT_EQ(TextAt("center/TabContex2/VipReward/Exp/count"), "300");
            EXPECT_TRUE(Shown("center/TabContex2/Reward/Item1"));
            // Only "Me<b>" has 40 gold in the list, so a wrong player would show here. Item2 stays
            // hidden although the entry also holds a rifle.
            EXPECT_EQ(TextAt("center/TabContex2/Reward/Item1/count"), "40");
            EXPECT_FALSE(Shown("center/TabContex2/VipReward/Item2"));
        }
    }
}

}
}
