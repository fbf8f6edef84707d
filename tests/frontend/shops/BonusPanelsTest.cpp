// The grow fund and cards pages of "BonusUI": each page's own tip for one
// result when both are shown; a refused claim of any type on the fund page;
// fund cells greyed by level and claim bits; the cards' claim, cost and
// days-left parts by days left and claim state (a life card, a claim down to
// 0 days); purchases through the platform store (a cancel sends nothing, a
// receipt sends it, the lobby's refusal and confirmation).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BonusTestSupport.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/shops/BonusFoodPanel.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/MeiShiManager.h"
#include "frontend/shops/NewActivityGrowFund.h"
#include "frontend/shops/NewActivityMonthCard.h"
#include "frontend/shops/NewActivityRecharge.h"
#include "frontend/shops/NewActivityVip.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/shops/QianDaoManager.h"
#include "frontend/shops/ShouChongManager.h"
#include "frontend/shops/SignInPanels.h"

namespace FrontendTests {
namespace {

// Adds to the shared fixture the opening of "BonusUI" and the lookup of its parts by path. Tests
// set the role's state first and open the window after it, since the pages read the role when they
// are shown.
class BonusPanelsTest : public BonusFixture {
protected:
    // Runs one frame after showing, so that the pages are set up before a test reads them. Returns
    // null when the window could not be shown; callers assert on that.
    BonusUI* Open()
    {
        BonusUI* window = Show<BonusUI>(BonusUI::c_WindowName);
        if (window)
            RunFrames(1);
        return window;
    }
    static Engine::GameObject* Part(BonusUI& window, const std::string& path) { return At(window, path); }
};

using R = std::int32_t;

// The pages find their parts by path, so a renamed or missing object would show up only when the
// page runs. An empty list from CheckWindowTemplate means that no path was missing; the second
// argument names the page below the window's root. Parts whose paths are put together from an
// index or a card name are looked up one by one.
TEST_F(BonusPanelsTest, TemplatesHoldEveryPathTheCodeLooksUp)
{
    const char* bonus = "UI/Recharge/BonusUI";
    const char* recharge = "UI/Recharge/NewRechargeUI";
    EXPECT_EQ(CheckWindowTemplate<BonusUI>(bonus), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewActivityGrowFund>(bonus, "FundPage"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<ShouChongManager>(bonus, "FirstPage"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<QianDaoManager>(bonus, "SignInPage"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<MeiShiManager>(bonus, "FoodPage"), std::vector<std::string>());
    Engine::GameObject* cell = LoadTemplate(QianDaoManager::c_CellTemplate);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<QianDaoCellManager>(), nullptr);
    for (const char* part : {"Signed", "Name", "Item", "Item/Icon", "Num", "CanSign"})
        EXPECT_NE(cell->GetTransform().Find(part), nullptr) << part;
    // The icon paths carry a running number, so they are built here from Icon0 up to the page's
    // own count.
    for (int i = 0; i < ShouChongManager::c_IconCount; ++i)
        for (const char* part : {"Icon", "ItemCount"})
            EXPECT_NE(LoadTemplate(bonus)->GetTransform().Find("FirstPage/Icons/Icon" + std::to_string(i) + "/" + part),
                      nullptr)
                << i << part;
    EXPECT_EQ(CheckWindowTemplate<NewRechargeUI>(recharge), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewActivityRecharge>(recharge, "RechargePage"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewActivityVip>(recharge, "VipPage"), std::vector<std::string>());
    Engine::GameObject* copy = LoadTemplate(bonus);
    ASSERT_NE(copy, nullptr);
    // The cards page's parts, and each buy button's card.
    const std::pair<const char*, int> cards[] = {{"Week", 2}, {"Month", 3}, {"Life", 4}};
    for (const auto& [card, type] : cards) {
        for (const char* part : {"Claim", "Claim/Label", "Cost", "Cost/Buy"})
            EXPECT_NE(copy->GetTransform().Find(std::string("CardPage/") + card + "/" + part), nullptr)
                << card << "/" << part;
        auto* buy = copy->GetTransform().Find(std::string("CardPage/") + card + "/Cost/Buy");
        ASSERT_NE(buy, nullptr);
        // Read from the template's component, so this also guards the value stored in the asset.
        EXPECT_EQ(static_cast<int>(buy->GetGameObject().GetComponent<NewRechargeCard>()->Type()), type) << card;
    }
    // Only the week and month cards have a days label; the life card shows no days.
    EXPECT_NE(copy->GetTransform().Find("CardPage/Week/DaysLeft"), nullptr);
    EXPECT_NE(copy->GetTransform().Find("CardPage/Month/DaysLeft"), nullptr);
    for (int i = 0; i < 3; ++i) {
        auto* cell = copy->GetTransform().Find("FundPage/Items/0000" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        // The index stored in the cell has to agree with its name: cell 00002 claims index 2, and
        // a swapped value would claim another level's reward.
        EXPECT_EQ(cell->GetGameObject().GetComponent<NewActivityGrowFundItem>()->Index(), i);
        for (const char* part : {"Claim", "Level"})
            EXPECT_NE(cell->Find(part), nullptr) << i << part;
    }
    copy = LoadTemplate(recharge);
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < NewActivityRecharge::c_CellCount; ++i) {
        auto* cell = copy->GetTransform().Find("RechargePage/Items/0000" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->GetGameObject().GetComponent<NewRechargeItem>(), nullptr);
        for (const char* part : {"Bonus", "Price"})
            EXPECT_NE(cell->Find(part), nullptr) << i << part;
    }
    for (int i = 0; i < NewActivityVip::c_IconCount; ++i)
        for (const char* part : {"Icon", "ItemCount"})
            EXPECT_NE(copy->GetTransform().Find("VipPage/Privilege/Icons/Icon" + std::to_string(i) + "/" + part),
                      nullptr)
                << i << part;
}

TEST_F(BonusPanelsTest, BothPagesShownEachTipTheirOwnReadingOfOneResult)
{
    // The two pages listen to the same result topics and each judges a result by its type.
    // Normally one page is hidden and hears nothing; here both are active, so the tips of both
    // arrive for one result.
    EnterRole([](RoleInfo& role) { role.m_Level = 15; });
    BonusUI* window = Open();
    ASSERT_NE(window, nullptr);
    // Show both pages at once.
    Part(*window, "CardPage")->SetActive(true);
    // The fund page must really be active, with its parents too, or the table would count the tips
    // of one page only.
    ASSERT_TRUE(Part(*window, "FundPage")->ActiveInHierarchy());
    struct Case {
        const char* Name;
        bool Recharge;
        R Result, Type;
        std::vector<std::string> Tips;
    };
    // Purchases and claims number their types differently: the month card is 3 when bought but 2
    // when claimed, while the fund is 5 in both. For a bought month card the cards page tips T1425
    // and the fund page, for which 3 is not its own type, T1430. A refused claim of the unknown
    // type 9 gives one tip, from the fund page, and a successful one gives none.
    const Case cases[] = {
        {"a month card bought", true, 0, 3, {"T1430", "T1425"}},
        {"the fund bought", true, 0, 5, {"T1425", "T1430"}},
        {"a refused purchase", true, 7, 3, {"T1430", "T1430"}},
        {"a claimed month card", false, 0, 2, {"T1433"}},
        {"a refused card claim", false, 1, 2, {"T1434", "T1434"}},
        {"a refused claim of another type", false, 1, 9, {"T1434"}},
        {"a claimed fund level", false, 0, 5, {"T1433"}},
        {"a claim of another type", false, 0, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the tips of the earlier cases would be counted again.
        Recorder().Clear();
        if (c.Recharge)
            Publish(GfxTopics::GeRequestRechargeResult, c.Result, c.Type, R{25}, R{0});
        else
            Publish(GfxTopics::GeGetActivityReward, c.Result, c.Type, R{0});
        std::vector<std::string> tips = Tips();
        std::vector<std::string> expected = c.Tips;
        // Sorting takes the order in which the two pages are called out of the comparison but
        // keeps repeated tips, so two T1430 differ from one.
        std::sort(tips.begin(), tips.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(tips, expected);
    }
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(BonusPanelsTest, FundCellsGreyByLevelAndClaimAndStayGrey)
{
    EnterRole([](RoleInfo& role) {
        // Level 25 lies between the second and third cells (20 and 30), and bit 0 of the record
        // marks the first as claimed. The three cells thus cover claimed, claimable and level not
        // reached.
        role.m_Level = 25;
        role.Progress().m_GrowRewardInfo.GrowFundRewardRecord = std::vector<std::uint8_t>{0x01};
    });
    BonusUI* window = Open();
    ASSERT_NE(window, nullptr);
    auto* fund = Part(*window, "FundPage")->GetComponent<NewActivityGrowFund>();
    const auto cells = fund->Items();
    ASSERT_EQ(cells.size(), 3u);
    struct Expect {
        int Level;
        bool Live;
    };
    // Cell 10 is reached but claimed, cell 20 is reached and open, cell 30 is out of reach at
    // level 25.
    const Expect expected[] = {{10, false}, {20, true}, {30, false}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->Level(), expected[i].Level);
        EXPECT_EQ(Text(&cells[i]->GetGameObject(), "Level"), std::to_string(expected[i].Level));
        EXPECT_EQ(Clickable(At(*window, "FundPage/Items/" + cells[i]->GetGameObject().Name() + "/Claim")),
                  expected[i].Live);
    }
    // Every cell's handler claims its own index, greyed or not.
    for (auto* cell : cells)
        Click(At(*window, "FundPage/Items/" + cell->GetGameObject().Name() + "/Claim"));
    // The pairs hold the claim type, 5 for the fund, and the cell's index.
    EXPECT_EQ(ClaimsSent(), (std::vector<std::pair<int, int>>{{5, 0}, {5, 1}, {5, 2}}));
    EXPECT_TRUE(Clickable(Part(*window, "FundPage/Buy"))) << "not bought yet";
    // The role reaches level 30 and buys the fund: the buy button greys,
    // the third cell stays grey until the page is made anew.
    EnterRole([](RoleInfo& role) {
        role.m_Level = 30;
        role.Progress().m_GrowRewardInfo.HasGrowFund = true;
    });
    // The role is changed before the result is published, because the page reads the purchase from
    // the role when it hears the result.
    Publish(GfxTopics::GeRequestRechargeResult, R{0}, R{5}, R{980}, R{0});
    EXPECT_FALSE(Clickable(Part(*window, "FundPage/Buy")));
    EXPECT_FALSE(Clickable(At(*window, "FundPage/Items/00002/Claim")));
    // The claim clicked above has had no result published for it, so this cell is still live.
    EXPECT_TRUE(Clickable(At(*window, "FundPage/Items/00001/Claim")));
}

TEST_F(BonusPanelsTest, CardsShowClaimCostAndDaysByTheirState)
{
    // One state of the three cards and what the page must show for it. The arrays run in the order
    // week, month, life; Days has two places since the life card has no days label.
    struct Case {
        const char* Name;
        int Week, Month, Life;
        bool MonthClaimed;
        // Per card: claim shown, cost shown, days label text ("" hidden).
        bool Claim[3];
        bool Cost[3];
        const char* Days[2];
    };
    // Days left decide between the two parts: above 0 the claim is shown, at 0 the cost. With 3,
    // 30 and 0 days the week and month cards show their claim and the life card its cost. The
    // claimed flag is given for the month card only and does not bring its claim back at 0 days.
    const Case cases[] = {
        {"no card", 0, 0, 0, false, {false, false, false}, {true, true, true}, {"", ""}},
        {"a life card shows no days", 0, 0, 10, false, {false, false, true}, {true, true, false}, {"", ""}},
        {"week and month", 3, 30, 0, false, {true, true, false}, {false, false, true}, {"T1432 3", "T1432 30"}},
        {"a claim down to 0 days", 0, 0, 0, true, {false, false, false}, {true, true, true}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the role of the case before, so that its days and flags cannot reach this one.
        LobbyClient::Instance().Reset();
        EnterRole([&](RoleInfo& role) {
            role.Progress().m_GrowRewardInfo.WeekCardRemainTimes = c.Week;
            role.Progress().m_GrowRewardInfo.MonthCardRemainTimes = c.Month;
            role.Progress().m_GrowRewardInfo.LifeCardRemainTimes = c.Life;
            role.Progress().m_GrowRewardInfo.MonthCardRewardState = c.MonthClaimed;
        });
        BonusUI* window = Open();
        ASSERT_NE(window, nullptr);
        window->ShowCardPage(true);
        RunFrames(1);
        for (int card = 0; card < 3; ++card) {
            const std::string name = NewActivityMonthCard::c_CardPaths[static_cast<std::size_t>(card)];
            EXPECT_EQ(Active(Part(*window, "CardPage/" + name + "/Claim")), c.Claim[card]) << name;
            EXPECT_EQ(Active(Part(*window, "CardPage/" + name + "/Cost")), c.Cost[card]) << name;
            if (card < 2) {
                // A hidden label counts as an empty text whatever it still holds, so one
                // comparison covers both visibility and wording.
                EXPECT_EQ(Active(Part(*window, "CardPage/" + name + "/DaysLeft"))
                              ? Text(Part(*window, "CardPage/" + name + "/DaysLeft"))
                              : std::string(),
                          c.Days[card])
                    << name;
            }
        }
        // Compares two bools, so it also fails when the label reads T1431 on a card that was not
        // claimed.
        EXPECT_EQ(Text(Part(*window, "CardPage/Month/Claim/Label")) == "T1431", c.MonthClaimed);
        // Holds in all four cases, whichever of the two parts is visible: the click areas follow
        // the claimed flag alone.
        EXPECT_EQ(ClickAreaOn(Part(*window, "CardPage/Month/Cost/Buy")), !c.MonthClaimed);
        EXPECT_EQ(ClickAreaOn(Part(*window, "CardPage/Month/Claim")), !c.MonthClaimed);
        // A claimed card turns its click areas off and keeps its look.
        for (const char* button : {"CardPage/Month/Cost/Buy", "CardPage/Month/Claim"}) {
            EXPECT_EQ(Part(*window, button)->GetComponent<Ui::UISprite>()->GetColor(), Engine::Color::White())
                << button;
        }
        // The window is made anew on its next showing.
        Windows().HideWindowByName(BonusUI::c_WindowName);
        RunFrames(1);
    }
}

TEST_F(BonusPanelsTest, AClaimedCardLosesADayAndAtZeroShowsItsCostAgain)
{
    // One day is the edge: the claim is on offer, and taking it brings the card down to 0.
    EnterRole([](RoleInfo& role) { role.Progress().m_GrowRewardInfo.MonthCardRemainTimes = 1; });
    BonusUI* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowCardPage(true);
    RunFrames(1);
    Click(Part(*window, "CardPage/Month/Claim"));
    // The click only sends the claim, type 2 for the month card. The role stays as it is until the
    // change below.
    EXPECT_EQ(ClaimsSent(), (std::vector<std::pair<int, int>>{{2, 0}}));
    // The lobby client's change, then its result.
    EnterRole([](RoleInfo& role) {
        role.Progress().m_GrowRewardInfo.MonthCardRemainTimes = 0;
        role.Progress().m_GrowRewardInfo.MonthCardRewardState = true;
    });
    // Comes after the role's change, since the page redraws from the role when it hears the
    // result; the other way round it would still find 1 day.
    Publish(GfxTopics::GeGetActivityReward, R{0}, R{2}, R{0});
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1433"});
    EXPECT_FALSE(Active(Part(*window, "CardPage/Month/Claim")));
    EXPECT_TRUE(Active(Part(*window, "CardPage/Month/Cost")));
    EXPECT_FALSE(Active(Part(*window, "CardPage/Month/DaysLeft")));
    // The label is written even though the claim part around it is now hidden.
    EXPECT_EQ(Text(Part(*window, "CardPage/Month/Claim/Label")), "T1431");
    // The cost is visible again but cannot be bought, because the card still counts as claimed.
    EXPECT_FALSE(Clickable(Part(*window, "CardPage/Month/Cost/Buy")));
}

// Walks a purchase from the button to the message for the lobby. A card asks through a dialog
// first, the fund does not; then the platform is paid, and only a receipt leads to a message.
TEST_F(BonusPanelsTest, APurchasePaysThePlatformFirstAndOnlyAReceiptSendsIt)
{
    using Outcome = Native::HostActivity::PayOutcome;
    struct Case {
        const char* Name;
        const char* Button;
        bool Confirm;
        Outcome Answer;
        std::vector<std::string> Sent;
    };
    // In a sent line the first number is the purchase type, as stored on the button, and the last
    // part is the receipt given to SetPayAnswer. An empty list means that nothing may be sent, as
    // after a cancel, a missing answer or a refused dialog.
    const Case cases[] = {
        {"a month card with a receipt", "CardPage/Month/Cost/Buy", true, Outcome::Receipt, {"3 25 R-9"}},
        {"a week card", "CardPage/Week/Cost/Buy", true, Outcome::Receipt, {"2 12 R-9"}},
        {"a life card", "CardPage/Life/Cost/Buy", true, Outcome::Receipt, {"4 198 R-9"}},
        {"a cancelled payment", "CardPage/Month/Cost/Buy", true, Outcome::Cancel, {}},
        {"a payment never answered", "CardPage/Month/Cost/Buy", true, Outcome::NoAnswer, {}},
        {"the dialog's cancel", "CardPage/Month/Cost/Buy", false, Outcome::Receipt, {}},
        {"the fund, without a dialog", "FundPage/Buy", true, Outcome::Receipt, {"5 980 R-9"}},
    };
    EnterRole();
    // One window serves all the cases. That works because no lobby result is published, so the
    // role and the buttons stay as they were.
    BonusUI* window = Open();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder().Clear();
        // Set before the click, since the purchase takes its answer from here. It comes with a
        // delay, which lets the test look at the moment between paying and the answer.
        Native::HostActivity::SetPayAnswer(c.Answer, "R-9", 0.5f);
        const bool cards = std::string(c.Button).starts_with("CardPage");
        // Brings the page with the button to the front: the cards for a CardPage path, otherwise
        // the fund.
        window->ShowCardPage(cards);
        RunFrames(1);
        Click(Part(*window, c.Button));
        if (cards) {
            const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
            // A second dialog for one click would fail here; the answer below goes to the last one
            // shown.
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "T1427");
            EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "");
            // Answer 1 confirms and 2 cancels. After a cancel the platform's receipt must never
            // come into play, although one is ready.
            AnswerLastDialog(c.Confirm ? 1 : 2);
        }
        EXPECT_TRUE(RechargesSent().empty()) << "nothing before the platform answers";
        // Long enough for the delayed answer to arrive. For the cases that send nothing it also
        // proves that nothing comes late.
        RunFrames(60);
        EXPECT_EQ(RechargesSent(), c.Sent);
        EXPECT_TRUE(Tips().empty()) << "nothing changes before the lobby's result";
    }
}

TEST_F(BonusPanelsTest, TheLobbysAnswerToAPaidMonthCard)
{
    EnterRole();
    BonusUI* window = Open();
    ASSERT_NE(window, nullptr);
    window->ShowCardPage(true);
    RunFrames(1);
    // A refused receipt changes nothing and tips 1430.
    Publish(GfxTopics::GeRequestRechargeResult, R{9}, R{3}, R{25}, R{0});
    // With the cards page in front the fund page is hidden, so the refusal gives one tip and not
    // two.
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1430"});
    EXPECT_FALSE(Active(Part(*window, "CardPage/Month/Claim")));
    // A confirmed one: the lobby client credits row 1's duration (30 days).
    Recorder().Clear();
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // Stands in for the lobby client, which updates the role before the result goes out; the page
    // then finds the new days and shows the claim.
    role->Progress().Recharged(RechargeType::MonthCard);
    Publish(GfxTopics::GeRequestRechargeResult, R{0}, R{3}, R{25}, R{300});
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1425"});
    EXPECT_TRUE(Active(Part(*window, "CardPage/Month/Claim")));
    EXPECT_EQ(Text(Part(*window, "CardPage/Month/DaysLeft")), "T1432 30");
}

TEST_F(BonusPanelsTest, AHiddenPageHearsNothingAndOneReceiptPerTopicAfterCycles)
{
    EnterRole();
    BonusUI* window = Open();
    ASSERT_NE(window, nullptr);
    // Showing the window subscribes its pages again. If hiding left the old subscriptions behind,
    // the 21 showings could answer one result with up to 21 tips.
    for (int cycle = 0; cycle < 20; ++cycle) {
        Windows().HideWindowByName(BonusUI::c_WindowName);
        RunFrames(1);
        Show<BonusUI>(BonusUI::c_WindowName);
    }
    RunFrames(1);
    Recorder().Clear();
    // The fund page is shown, the cards page hidden: one tip.
    Publish(GfxTopics::GeRequestRechargeResult, R{0}, R{3}, R{25}, R{0});
    // T1430 in spite of result 0: only the fund page hears it, and a purchase of type 3 is not its
    // own.
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1430"});
    Windows().HideWindowByName(BonusUI::c_WindowName);
    RunFrames(1);
    Recorder().Clear();
    // With the window hidden neither page may answer, so the same result gives no tip at all.
    Publish(GfxTopics::GeRequestRechargeResult, R{0}, R{3}, R{25}, R{0});
    EXPECT_TRUE(Tips().empty());
}

}
}
