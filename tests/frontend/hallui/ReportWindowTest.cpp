// The battle report's camp and pilot tabs: the template, eight players in
// two camps with equal ranks, rewards of a currency, an item and nothing,
// the score's up and down texts, an own index outside the list, and the
// tabs selected by clicks.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/ReportWindow.h"

namespace FrontendTests {
namespace {

namespace Msg = MerrowgateMessage;
// Both ids are rows of the item table loaded in SetUp. Their categories differ, 4 for the gold and
// 1 for the rifle, and the reward slots of the report depend on that difference.
constexpr int c_Gold = 101;
constexpr int c_Rifle = 3001;

Msg::Msg_RewardInfo Reward(int item, int count)
{
    Msg::Msg_RewardInfo reward;
    reward.set_item_id(item);
    reward.set_item_count(count);
    return reward;
}

// The numbers are derived from the rank, so a text in a row tells whose it is: rank 3 gives 4
// kills and 1003 damage. The gold and the rifle go into two separate reward lists, which gives
// each player one currency and one plain item.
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
    // The reference matters: a plain auto would copy the list, and the players pushed below would
    // never reach the result.
    auto& users = result.user_statistics();
    users.push_back(Player(1, "Ace", 3, 20));
    // The name holds markup on purpose, to show that a player's name cannot change how the text is
    // drawn.
    users.push_back(Player(1, "Me<b>", 2, 40));
    users.push_back(Player(2, "Red", 1, 10));
    users.push_back(Player(1, "Tied first", 1, 0));
    users.push_back(Player(1, "Tied second", 1, 5));
    users.push_back(Player(2, "Crimson", 4, 10));
    users.push_back(Player(1, "Last", 8, 10));
    users.push_back(Player(2, "Scarlet", 2, 10));
    // The index counts through the whole list of both camps, not within the own camp: 1 is "Me<b>"
    // and 8 is the first value past the end.
    result.set_self_index(selfIndex);
    Msg::Msg_PilotInfo pilot;
    pilot.set_dan_integral(danIntegral);
    pilot.set_maintenance_costs(250);
    result.set_pilot(pilot);
    return result;
}

// Tests hand a result to the window and read back what its template nodes show, by path. Clicks go
// through the fixture's UI camera, which is why SetUp gives it to the driver after the base class
// has built the hall.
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
    }
    // The window is asked for on each call and not kept, because a test may remove it in between
    // and must then get the new one.
    ReportWindow& Window() { return Controller().getUI<ReportWindow>(); }
    Engine::GameObject& Part(const std::string& path)
    {
        Engine::Transform* node = Window().TransUIContainer()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node->GetGameObject();
    }
    std::string TextAt(const std::string& path) { return Part(path).GetComponent<Ui::Text>()->GetText(); }
    // Reads the node's own switch only. A node can count as shown here while the tab above it is
    // hidden.
    bool Shown(const std::string& path) { return Part(path).ActiveSelf(); }

    FreshDataTables m_Tables;
};

TEST_F(ReportWindowTest, TheTemplateHoldsEveryPathOfBothTabs)
{
    // The checks return lists of paths and are compared with an empty list, so a failure prints
    // the paths themselves instead of only a count.
    EXPECT_EQ(CheckWindowTemplate<ReportWindow>("Window/ReportWindow"), std::vector<std::string>{});
    Window().Open();
    EXPECT_EQ(Window().corpsTab().InitTrans(Part("CorpsTab").GetTransform()), std::vector<std::string>{});
    EXPECT_EQ(Window().pilotTab().InitTrans(Part("PilotTab").GetTransform()), std::vector<std::string>{});
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(ReportWindowTest, TheCampReportSortsByRankKeepingTiesInOrder)
{
    Window().SetData(Result(1, -12));
    EXPECT_EQ(Window().CurrentTab(), 0);
    // The ranks in this order are 1, 1, 2, 3 and 8. The tied players stay as they were sent, at
    // index 3 and then 4. The null marks the own row, whose name is escaped and so is compared
    // separately below.
    const char* mine[] = {"Tied first", "Tied second", nullptr, "Ace", "Last"};
    for (int i = 0; i < 5; ++i) {
        const std::string row = "CorpsTab/Mine/Report/" + std::to_string(i + 1);
        EXPECT_TRUE(Shown(row)) << row;
        if (mine[i]) {
            EXPECT_EQ(TextAt(row + "/Name"), mine[i]) << row;
        }
    }
    // The own name is outside text: escaped, and reads as typed.
    EXPECT_EQ(Ui::RichText::PlainText(TextAt("CorpsTab/Mine/Report/3/Name")), "Me<b>");
    // The raw text must differ from the name. Without this line, a name put in unescaped might go
    // unnoticed.
    EXPECT_NE(TextAt("CorpsTab/Mine/Report/3/Name"), "Me<b>");
    EXPECT_FALSE(Shown("CorpsTab/Mine/Report/6"));
    // Sent as Red, Crimson, Scarlet with ranks 1, 4 and 2, so the order here shows that this camp
    // is sorted too. Rows without a player are hidden, not left with template text.
    const char* other[] = {"Red", "Scarlet", "Crimson"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TextAt("CorpsTab/Other/Report/" + std::to_string(i + 1) + "/Name"), other[i]);
    for (int i = 4; i <= 6; ++i)
        EXPECT_FALSE(Shown("CorpsTab/Other/Report/" + std::to_string(i)));
    EXPECT_EQ(TextAt("CorpsTab/Mine/Report/4/Hurt"), "1003");
    EXPECT_EQ(TextAt("CorpsTab/Mine/Report/4/Kill"), "4");
}

TEST_F(ReportWindowTest, RewardSlotsShowCurrenciesOnlyAndNoneForAZeroCount)
{
    Window().SetData(Result(1, 0));
    // "Ace": 20 gold and a rifle: one filled slot, one "None".
    EXPECT_TRUE(Shown("CorpsTab/Mine/Report/4/Key0/Key"));
    EXPECT_FALSE(Shown("CorpsTab/Mine/Report/4/Key0/None"));
    EXPECT_EQ(TextAt("CorpsTab/Mine/Report/4/Key0/Key/count"), "20");
    // The rifle is a reward but no currency, so it takes no slot, and the second slot falls back
    // to its "None" node.
    EXPECT_FALSE(Shown("CorpsTab/Mine/Report/4/Key1/Key"));
    EXPECT_TRUE(Shown("CorpsTab/Mine/Report/4/Key1/None"));
    // "Tied first": a gold reward of 0 shows "None".
    EXPECT_FALSE(Shown("CorpsTab/Mine/Report/1/Key0/Key"));
    EXPECT_TRUE(Shown("CorpsTab/Mine/Report/1/Key0/None"));
}

// Kill is empty and LogLines is 1 where SelfIndex points outside the list: the window then shows
// no own entry and logs the index once.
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
    const PilotCase cases[] = {
        {"down 12", 1, -12, true, "-12", "3", 0},
        {"no change", 1, 0, false, "0", "3", 0},
        {"index -1", -1, 5, false, "5", "", 1},
        {"index 8", 8, 5, false, "5", "", 1},
    };
    for (const PilotCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // Each case starts with a new window, so neither the selected tab nor texts of the case
        // before can make a check pass. The log is cleared too, as its lines are counted for each
        // case.
        Controller().removeUI(&Window());
        ClearLog();
        Window().SetData(Result(c.SelfIndex, c.Dan));
        UiDriver driver;
        // Click only adds a step to the plan; nothing is pressed until RunPlan carries it out.
        driver.Click("UIRoot/Normal/ReportWindow/Tabs/Pilot");
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_EQ(Window().CurrentTab(), 1);
        EXPECT_TRUE(Shown("PilotTab"));
        EXPECT_FALSE(Shown("CorpsTab"));
        EXPECT_EQ(Shown("PilotTab/Detail/Score/Down"), c.Down);
        EXPECT_EQ(Shown("PilotTab/Detail/Score/Up"), !c.Down);
        EXPECT_EQ(TextAt(c.Down ? "PilotTab/Detail/Score/Down" : "PilotTab/Detail/Score/Up"), c.ScoreText);
        // Score and cost come with the pilot part of the result, not with the player's entry, so
        // they are shown even when the own index is outside the list.
        EXPECT_EQ(TextAt("PilotTab/Detail/Cost/Cost"), "250");
        // For index 1 this is rank 2 plus one, so 3.
        EXPECT_EQ(TextAt("PilotTab/Detail/Kill/kill"), c.Kill);
        EXPECT_EQ(LogLinesWith("outside the 8 players").size(), c.LogLines);
        if (c.LogLines == 0) {
            EXPECT_EQ(TextAt("PilotTab/Reward/Silver/count"), "1500");
            EXPECT_EQ(TextAt("PilotTab/VipReward/Exp/count"), "300");
            EXPECT_TRUE(Shown("PilotTab/Reward/Item1"));
            // 40 is the gold count of "Me<b>" alone, so a wrong index would show another player's
            // number, such as 20 for "Ace".
            EXPECT_EQ(TextAt("PilotTab/Reward/Item1/count"), "40");
            EXPECT_FALSE(Shown("PilotTab/VipReward/Item2"));
        }
    }
}

}
}
