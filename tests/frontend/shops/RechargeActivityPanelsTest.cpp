// "NewRechargeUI": the VIP progress on both pages (inside the table, at the
// top level), the amount cells over two fills (each keeps its row id apart
// from its price), a cell's purchase through the platform store and the
// lobby's answers, the privilege button turning to the VIP page, the VIP
// page's privileges by hero and its claim button, and the platform store
// stand-in's refusals.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BonusTestSupport.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/bag/ItemProperty.h"
#include "frontend/shops/NewActivityRecharge.h"
#include "frontend/shops/NewActivityVip.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

using R = std::int32_t;

// Each test here starts from the four-level VIP table loaded in SetUp, and the numbers expected
// further down are worked out from its rows.
class RechargeActivityPanelsTest : public BonusFixture {
protected:
    void SetUp() override
    {
        BonusFixture::SetUp();
        // Levels 0-3 need 0, 100, 500 and 1,000 diamonds; level 1 gives a
        // sword and potions to a warrior, level 2 a sword to a mage.
        std::istringstream table(
            "VipLevel\tDiamondsRequired\tItemCount\tWarriorItemId_1\tWarriorItemId_2\tMageItemId_1\tMageItemId_2\t"
            "ItemNum_1\tItemNum_2\tBuyStaminaTime\tBuyGoldTime\tEliteTime\tIsOpenVipSweep\tIsOpenVipTenSweep\n"
            "0\t0\t0\t\t\t\t\t\t\t\t\t\t\t\n"
            "1\t100\t2\t14101\t43107\t\t\t1\t5\t2\t0\t0\tfalse\tfalse\n"
            "2\t500\t2\t99999\t\t14101\t\t1\t0\t0\t3\t4\ttrue\ttrue\n"
            "3\t1000\t0\t\t\t\t\t\t\t\t\t\t\t\n");
        // Loading comes after the base SetUp so that this table is the last one the provider is
        // given. In the level 2 row the empty cells matter: the warrior's only id, 99999, is not
        // an item the tests know, and the mage's second id is blank.
        VipConfigProvider::Instance().Load(&table);
    }
    NewRechargeUI* Open()
    {
        NewRechargeUI* window = Show<NewRechargeUI>(NewRechargeUI::c_WindowName);
        // The frame is run only for a window that was shown. Callers assert on the returned
        // pointer before using it.
        if (window)
            RunFrames(1);
        return window;
    }
    // What a player reads off one page, gathered in one value so that a single comparison covers
    // all five parts. Value is compared exactly, which works because 250/500 is 0.5 and 999/1000
    // in float rounds to the same number as the literal 0.999f.
    struct Progress {
        std::string Current, Next, Bar, Need;
        float Value;
        bool operator==(const Progress&) const = default;
    };
    // Both pages lay out their progress under the same relative paths, so the page name is all
    // that differs between the two reads.
    static Progress ProgressOf(NewRechargeUI& window, const std::string& page)
    {
        auto* bar = At(window, page + "/Progress/Bar")->GetComponent<Ui::UIProgressBar>();
        return {Text(window, page + "/Vip/Level"), Text(window, page + "/Progress/Next"),
                Text(window, page + "/Progress/Bar/Label"), Text(window, page + "/Progress/Need"), bar->Value()};
    }
};

TEST_F(RechargeActivityPanelsTest, VipProgressWalksTheLevelsInOrderOnBothPages)
{
    struct Case {
        int Vip, Total;
        Progress Shown;
    };
    // With a total of 250 the next threshold above it is 500, so the bar reads 250/500, 250
    // diamonds are missing and the value is 0.5. At 1,000 no higher threshold is left, and the
    // page shows the fixed 1/1 with nothing needed, however far the total goes beyond it.
    const Case cases[] = {
        {0, 0, {"T1170 0", "T1170 1", "0/100", "100", 0.0f}},
        {1, 250, {"T1170 1", "T1170 2", "250/500", "250", 0.5f}},
        // The labels follow the VIP level alone, the bar the total alone.
        {1, 999, {"T1170 1", "T1170 2", "999/1000", "1", 0.999f}},
        {3, 1000, {"T1170 3", "T1426", "1/1", "0", 1.0f}},
        {3, 5000, {"T1170 3", "T1426", "1/1", "0", 1.0f}},
    };
    EnterRole();
    NewRechargeUI* window = Open();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Total);
        // The role made before the loop is edited in place, so each case has to set every field
        // the progress depends on.
        EnterRole([&](RoleInfo& role) {
            role.m_Vip = c.Vip;
            role.Progress().m_RechargeInfo.TotalRecharge = c.Total;
            role.Progress().m_GrowRewardInfo.VipRewardRecord = std::vector<std::uint8_t>{0};
        });
        // The recharge page follows the lobby's push of the base values.
        Publish(GfxTopics::GeRequestUserBaseInfoResult);
        EXPECT_EQ(ProgressOf(*window, "RechargePage"), c.Shown);
        window->ShowVipPage();
        RunFrames(1);
        EXPECT_EQ(ProgressOf(*window, "VipPage"), c.Shown);
        // The next case publishes to the recharge page, which does not react while hidden, so the
        // window must be back on it before the loop goes round.
        window->RechargeToggle.Resolve(*window)->SetValue(true);
        RunFrames(1);
        EXPECT_TRUE(At(*window, "RechargePage")->ActiveInHierarchy());
    }
}

TEST_F(RechargeActivityPanelsTest, AmountCellsKeepTheirRowOverASecondFill)
{
    EnterRole();
    // Row ids skip 6, so the last cell has row 7. A cell that worked out its id from its position,
    // or took its price for its id, would fail here. The four arrays are indexed by cell and need
    // an entry for each of c_CellCount cells.
    const int rows[] = {1, 2, 3, 4, 5, 7};
    const int prices[] = {6, 30, 98, 198, 328, 648};
    // Before the first recharge reward is taken the bonus is ten times the price, such as 60 for
    // 6. Afterwards it is the smaller amount in the next array, which is 6 for the same cell.
    const int first[] = {60, 300, 980, 1980, 3280, 6480};
    const int later[] = {6, 30, 100, 200, 350, 700};
    NewRechargeUI* window = Open();
    ASSERT_NE(window, nullptr);
    auto* page = At(*window, "RechargePage")->GetComponent<NewActivityRecharge>();
    for (int fill = 0; fill < 2; ++fill) {
        SCOPED_TRACE(fill);
        for (int i = 0; i < NewActivityRecharge::c_CellCount; ++i) {
            NewRechargeItem* cell = page->Cell(i);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->RowId(), rows[i]);
            EXPECT_EQ(cell->Price(), prices[i]);
            EXPECT_EQ(Text(&cell->GetGameObject(), "Bonus"), "T1404 " + std::to_string(fill ? later[i] : first[i]));
        }
        // The first recharge's reward is taken; the page, shown again,
        // fills again.
        EnterRole([](RoleInfo& role) { role.Progress().m_RechargeInfo.FirstRechargeRewardState = true; });
        // Changing the role alone redraws nothing in this test; leaving the page and coming back
        // is what brings the second fill. A frame after each switch lets the change of page take
        // effect.
        window->ShowVipPage();
        RunFrames(1);
        window->RechargeToggle.Resolve(*window)->SetValue(true);
        RunFrames(1);
    }
}

TEST_F(RechargeActivityPanelsTest, ACellsPurchaseAndTheLobbysAnswers)
{
    EnterRole();
    NewRechargeUI* window = Open();
    ASSERT_NE(window, nullptr);
    // The store's answer is set before the click, so it is ready when the dialog is confirmed.
    Native::HostActivity::SetPayAnswer(Native::HostActivity::PayOutcome::Receipt);
    Click(At(*window, "RechargePage/Items/00000"));
    const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "T1424 6");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(2), "T4");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(3), "T9");
    // Answers 0 and 2 go to the same dialog that is confirmed later. Two frames follow, as in the
    // paying case, so that a payment begun by mistake would have time to show up.
    AnswerLastDialog(0);
    AnswerLastDialog(2);
    RunFrames(2);
    EXPECT_TRUE(RechargesSent().empty());
    EXPECT_TRUE(Native::HostActivity::Calls().empty()) << "only button 1 pays";
    AnswerLastDialog(1);
    RunFrames(2);
    // The leading 1 is the recharge type, not the row id: the second cell, row 2, also sends a 1
    // in the last test. The 6 is the price, and both numbers appear again in the product name
    // handed to the store.
    EXPECT_EQ(RechargesSent(), std::vector<std::string>{"1 6 receipt-1"});
    ASSERT_EQ(Native::HostActivity::Calls().size(), 1u);
    EXPECT_EQ(Native::HostActivity::Calls()[0].Method, "Pay");
    EXPECT_EQ(Native::HostActivity::Calls()[0].Arguments, (std::vector<std::string>{"recharge.1.6", "6"}));

    struct Case {
        const char* Name;
        R Result, Type, Price;
        std::vector<std::string> Tips;
    };
    // A success tip needs all three values to fit: result 0, type 1 and a price that one of the
    // cells offers. Price 7 matches no cell and stays silent, while type 3 gives T1430 even though
    // its result is 0.
    const Case cases[] = {
        {"confirmed", 0, 1, 6, {"T1425"}},
        {"confirmed at a price without an offer", 0, 1, 7, {}},
        {"a refused receipt", 3, 1, 6, {"T1430"}},
        {"a card's success", 0, 3, 25, {"T1430"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without clearing, the tips of the case before would be counted again.
        Recorder().Clear();
        Publish(GfxTopics::GeRequestRechargeResult, c.Result, c.Type, c.Price, R{60});
        EXPECT_EQ(Tips(), c.Tips);
    }
    // The privilege button turns the window to its VIP page.
    Click(At(*window, "RechargePage/Privilege"));
    RunFrames(1);
    EXPECT_TRUE(At(*window, "VipPage")->ActiveInHierarchy());
    EXPECT_FALSE(At(*window, "RechargePage")->ActiveInHierarchy());
    Recorder().Clear();
    // The same result, type and price gave T1430 while the page was shown, so the silence now
    // comes from the page being hidden.
    Publish(GfxTopics::GeRequestRechargeResult, R{3}, R{1}, R{6}, R{0});
    EXPECT_TRUE(Tips().empty()) << "the hidden recharge page hears nothing";
}

TEST_F(RechargeActivityPanelsTest, VipPrivilegesByHeroAndLevel)
{
    struct Case {
        const char* Name;
        int Hero, Level;
        const char* Content;
        int Icons;
    };
    // The lines are numbered as they are written, so a skipped entry leaves no gap. For the
    // warrior at level 1 the two items come first, then stamina 2; the zero gold and elite counts
    // and the false sweep flags add nothing, and T1440 closes the list. At level 2 the unknown id
    // 99999 gives neither a line nor an icon.
    const Case cases[] = {
        {"a warrior's two items", 1, 1, "1、T1435 Sword 1\n2、T1435 Potion 5\n3、T1411 2\n4、T1440\n", 2},
        {"an id without an item adds nothing", 1, 2, "1、T1412 3\n2、T1437 4\n3、T1438\n4、T1439\n5、T1440\n", 0},
        {"a mage", 3, 2, "1、T1435 Sword 1\n2、T1412 3\n3、T1437 4\n4、T1438\n5、T1439\n6、T1440\n", 1},
        {"another hero has no items", 4, 1, "1、T1411 2\n2、T1440\n", 0},
        {"no privileges still one line", 1, 3, "1、T1440\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRole([&](RoleInfo& role) {
            role.m_HeroId = c.Hero;
            // The player's own level stays at 3 in all cases; the level described is the one
            // passed to RefreshVipIntro.
            role.m_Vip = 3;
            role.Progress().m_GrowRewardInfo.VipRewardRecord = std::vector<std::uint8_t>{0};
        });
        NewRechargeUI* window = Open();
        ASSERT_NE(window, nullptr);
        window->ShowVipPage();
        RunFrames(1);
        auto* page = At(*window, "VipPage")->GetComponent<NewActivityVip>();
        page->RefreshVipIntro(c.Level);
        EXPECT_EQ(Text(*window, "VipPage/Privilege/Content"), c.Content);
        EXPECT_EQ(Text(*window, "VipPage/Privilege/Level"), "T1170 " + std::to_string(c.Level));
        int icons = 0;
        // Counting the active icons also catches one left on by an earlier case that had more
        // items.
        for (int i = 0; i < 3; ++i)
            icons += Active(At(*window, "VipPage/Privilege/Icons/Icon" + std::to_string(i))) ? 1 : 0;
        EXPECT_EQ(icons, c.Icons);
    }
}

TEST_F(RechargeActivityPanelsTest, AVipRewardIconOpensTheItemPopupForItsItem)
{
    RegisterBagComponents();
    RegisterSocialComponents();
    // The popup needs a window row of its own, so the set given here joins the shared recharge
    // rows with one for each of the two windows.
    UseRows(std::string(c_RechargeRows) + "22\tNewRechargeUI\tUI/Recharge/NewRechargeUI\t\t\t\t\ttrue\ttrue\t\t-1\t\t2\n" +
            "7\tItemProperty\tUI/Bag/ItemProperty\t\t\t\t\t\t\t\t0\t1\t3\n");
    EnterRole([](RoleInfo& role) {
        role.m_HeroId = 1;
        role.Progress().m_GrowRewardInfo.VipRewardRecord = std::vector<std::uint8_t>{0};
    });
    // The popup's object is fetched before the click, so its item id can be read from the same
    // object afterwards.
    Engine::GameObject* popupObject = Windows().TryGetWindowGameObject(ItemProperty::c_WindowName);
    ASSERT_NE(popupObject, nullptr);
    NewRechargeUI* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowVipPage();
    RunFrames(1);
    At(*window, "VipPage")->GetComponent<NewActivityVip>()->RefreshVipIntro(1);
    UiDriver driver;
    // Icon1 is the second icon, so the popup must get 43107, the warrior's second item at level 1.
    // Icon0 would stand for 14101, which makes a shift by one visible.
    driver.Click("UIRoot/NewRechargeUI(Clone)/VipPage/Privilege/Icons/Icon1");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Windows().IsWindowVisible(ItemProperty::c_WindowName));
    EXPECT_EQ(popupObject->GetComponent<ItemProperty>()->curItemId, 43107);
}

TEST_F(RechargeActivityPanelsTest, VipClaimButtonFollowsLevelAndClaimBit)
{
    EnterRole([](RoleInfo& role) {
        role.m_Vip = 2;
        // Bit n of the record marks level n as claimed: 0x02 has bit 1 set, so level 1 is claimed
        // and level 2 is still open.
        role.Progress().m_GrowRewardInfo.VipRewardRecord = std::vector<std::uint8_t>{0x02};
    });
    NewRechargeUI* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowVipPage();
    RunFrames(1);
    auto* page = At(*window, "VipPage")->GetComponent<NewActivityVip>();
    Engine::GameObject* claim = At(*window, "VipPage/Privilege/Claim");
    struct Case {
        int Level;
        bool Shown, Live;
    };
    // A claimed level keeps its button but cannot be clicked, and a level above the player's VIP 2
    // has no button. Level 2 comes up again last to show that the button returns after being
    // hidden.
    const Case cases[] = {{1, true, false}, {2, true, true}, {3, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        page->RefreshVipIntro(c.Level);
        EXPECT_EQ(claim->ActiveSelf(), c.Shown);
        EXPECT_EQ(Clickable(claim), c.Live);
    }
    // The toggle at position 2 shows level 3.
    auto* toggle = At(*window, "VipPage/Levels/Grid/00002")->GetComponent<Ui::UIToggle>();
    toggle->SetValue(true);
    EXPECT_EQ(page->SelectedVipLevel(), 3);
    // The toggle has just moved the page to level 3, where there is no claim button, so level 2 is
    // put back before the click. The request then carries type 4 and level 2.
    page->RefreshVipIntro(2);
    Click(claim);
    EXPECT_EQ(ClaimsSent(), (std::vector<std::pair<int, int>>{{4, 2}}));
    // Its answers: other types are not the page's.
    struct Answer {
        R Result, Type;
        std::vector<std::string> Tips;
    };
    const Answer answers[] = {{0, 5, {}}, {1, 4, {"T1434"}}, {0, 4, {"T1433"}}};
    for (const Answer& a : answers) {
        Recorder().Clear();
        Publish(GfxTopics::GeGetActivityReward, a.Result, a.Type, R{2});
        EXPECT_EQ(Tips(), a.Tips);
    }
    // The role is changed before the answer is published, because the page reads the claim record
    // when the answer arrives. 0x06 sets bits 1 and 2, so level 2 now counts as claimed.
    EnterRole([](RoleInfo& role) { role.Progress().m_GrowRewardInfo.VipRewardRecord = std::vector<std::uint8_t>{0x06}; });
    Publish(GfxTopics::GeGetActivityReward, R{0}, R{4}, R{2});
    EXPECT_FALSE(Clickable(claim)) << "claimed";
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(RechargeActivityPanelsTest, APaymentThePlatformRefusesSendsNothingAndSaysWhy)
{
    // The store is set to hand out a receipt, so the two refusals below come from the absent
    // activity and the zero price, not from its answer.
    Native::HostActivity::SetPayAnswer(Native::HostActivity::PayOutcome::Receipt);
    Native::HostActivity::SetActivityPresent(false);
    EXPECT_FALSE(RechargePayment::Buy(RechargeType::GeneralRecharge, 6));
    Native::HostActivity::SetActivityPresent(true);
    EXPECT_FALSE(RechargePayment::Buy(RechargeType::GrowFund, 0)) << "a table row without a price";
    RunFrames(3);
    EXPECT_TRUE(RechargesSent().empty());
    EXPECT_EQ(LogLinesWith("the platform store refused").size(), 2u);
    // The receipt still leaves when the asking window is gone.
    EnterRole();
    NewRechargeUI* window = Open();
    ASSERT_NE(window, nullptr);
    Click(At(*window, "RechargePage/Items/00001"));
    AnswerLastDialog(1);
    // The window is hidden after the purchase is confirmed but before any frame runs, so sending
    // the receipt must not depend on the window still being shown.
    Windows().HideWindowByName(NewRechargeUI::c_WindowName);
    RunFrames(2);
    EXPECT_EQ(RechargesSent(), std::vector<std::string>{"1 30 receipt-1"});
}

}
}
