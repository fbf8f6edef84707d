// The activity window's first-recharge and sign-in pages: the first
// recharge's button by recharge state (go to the recharge window, claim,
// taken), its icons by hero, answers of another type; the sign-in calendar
// by the month's length and the month's count (the 31st with count 5, a
// leap February), the signable cell's claim and the answer marking it, and
// one receipt per topic after twenty showings.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BonusTestSupport.h"
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"
#include "frontend/shops/BonusFoodPanel.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/MeiShiManager.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/shops/QianDaoManager.h"
#include "frontend/shops/SignInPanels.h"

namespace FrontendTests {
namespace {

using R = std::int32_t;

// Fixture for the window's other pages: first recharge, sign-in and food, with fund and card
// joining the receipt test. It loads small tables and a dictionary whose strings spell out their
// own ids, and replaces the date and hour the pages read, so results do not depend on the day or
// time of the run.
class BonusTabsTest : public BonusFixture {
protected:
    void SetUp() override
    {
        BonusFixture::SetUp();
        std::string texts = "Id\tString\n";
        // Each string is "T" plus its id, so an expected label names the dictionary entry the page
        // must use. The second group ends in {0}, which makes the formatted argument visible:
        // entry 1169 with 1 reads "T1169 1".
        for (int id : {1175, 1401, 1402, 1419})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        for (int id : {1160, 1161, 1166, 1167, 1168, 1169, 1172, 1173, 1174})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        std::istringstream dictionary(texts);
        StrDictionaryProvider::Instance().Load(&dictionary);
        // The warrior has two items, the rogue one and the mage none, so the icon count shows
        // which hero's list was used.
        std::istringstream first("Id\tDesc\tWarriorItemIdList\tWarriorItemCountList\tRogueItemIdList\t"
                                 "RogueItemCountList\tMageItemIdList\tMageItemCountList\n"
                                 "1\tGift\t14101,43107\t1,5\t14101\t2\t\t\n");
        FirstRechargeRewardConfigProvider::Instacne().Load(&first);
        // February and March: the first days' rewards only.
        std::istringstream signIn("Month\tItemId0\tItemNum0\tItemId1\tItemNum1\n2\t14101\t1\t43107\t2\n"
                                  "3\t43107\t3\t14101\t4\n");
        SignInRewardConfigProvider::Instance().Load(&signIn);
        // Two meals: hours 12 to 13 giving 50, and 18 to 19 giving 60. The different amounts show
        // which meal an answer was matched to.
        std::istringstream food("Id\tDesc\tStartTime0\tEndTime0\tVigorNum0\tStartTime1\tEndTime1\tVigorNum1\n"
                                "1\tMeals\t12\t13\t50\t18\t19\t60\n");
        FoodTimeConfigProvider::Instacne().Load(&food);
    }
    // The date and hour hooks are static, so one left in place would carry over into the next
    // test.
    void TearDown() override
    {
        QianDaoManager::SetDateForTests({});
        MeiShiManager::SetHourForTests({});
        BonusFixture::TearDown();
    }
    // Fixes the year and month the calendar sees. The values are captured by copy because the hook
    // is called after this function has returned. No day is supplied, so cells cannot depend on
    // one.
    static void SetMonth(int year, int month)
    {
        QianDaoManager::SetDateForTests([year, month] { return SignInDate{year, month}; });
    }
};

// The taken flag decides first, then whether anything was recharged: total 0 gives the
// go-to-recharge label, total 6 the claim label, and the flag the taken label. Only the taken
// state disables the button. Icons depend on the hero and not on the state.
TEST_F(BonusTabsTest, FirstRechargeButtonFollowsTheRechargeState)
{
    struct Case {
        const char* Name;
        int Hero, Total;
        bool Taken;
        const char* Label;
        bool Live;
        int Icons;
    };
    const Case cases[] = {
        {"no recharge yet", 1, 0, false, "T1401", true, 2},
        {"recharged, not taken", 2, 6, false, "T1402", true, 1},
        {"taken", 1, 6, true, "T1419", false, 2},
        {"hero 4 has no icons", 4, 6, false, "T1402", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LobbyClient::Instance().Reset();
        EnterRole([&](RoleInfo& role) {
            role.m_HeroId = c.Hero;
            role.Progress().m_RechargeInfo.TotalRecharge = c.Total;
            role.Progress().m_RechargeInfo.FirstRechargeRewardState = c.Taken;
        });
        BonusUI* window = OpenOn("First");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(*window, "FirstPage/Hint"), "T1175");
        EXPECT_EQ(Text(*window, "FirstPage/Button/Label"), c.Label);
        EXPECT_EQ(Clickable(At(*window, "FirstPage/Button")), c.Live);
        int icons = 0;
        for (int i = 0; i < 3; ++i)
            icons += Active(At(*window, "FirstPage/Icons/Icon" + std::to_string(i))) ? 1 : 0;
        EXPECT_EQ(icons, c.Icons);
        Windows().HideWindowByName(BonusUI::c_WindowName);
        RunFrames(1);
    }
}

// The same button does two things. With nothing recharged it leaves for the recharge window and
// sends no claim; after a recharge it sends claim (9, 0) and waits for the answer.
TEST_F(BonusTabsTest, FirstRechargeGoesToTheRechargeWindowOrClaims)
{
    EnterRole();
    BonusUI* window = OpenOn("First");
    ASSERT_NE(window, nullptr);
    Click(At(*window, "FirstPage/Button"));
    RunFrames(1);
    EXPECT_TRUE(ClaimsSent().empty());
    Engine::GameObject* bonus = Windows().GetWindowGoByName(BonusUI::c_WindowName);
    // The activity window may be destroyed or just inactive after the jump; either counts as
    // closed.
    EXPECT_TRUE(bonus == nullptr || !bonus->ActiveSelf());
    Engine::GameObject* recharge = Windows().GetWindowGoByName(NewRechargeUI::c_WindowName);
    ASSERT_NE(recharge, nullptr);
    EXPECT_TRUE(recharge->ActiveSelf());
    // Closes the recharge window so the second half starts with the activity window alone.
    Windows().HideWindowByName(NewRechargeUI::c_WindowName);

    // Recharged: the page's next showing claims.
    EnterRole([](RoleInfo& role) { role.Progress().m_RechargeInfo.TotalRecharge = 6; });
    window = OpenOn("First");
    Click(At(*window, "FirstPage/Button"));
    EXPECT_EQ(ClaimsSent(), (std::vector<std::pair<int, int>>{{9, 0}}));
    // Another type's answer, a refusal: nothing; the success disables it, twice.
    Publish(GfxTopics::GeGetActivityReward, R{0}, R{10}, R{0});
    // The first argument is the result code, and anything but zero is a refusal. Here the type is
    // right, so it is the code alone that must stop the change.
    Publish(GfxTopics::GeGetActivityReward, R{1}, R{9}, R{0});
    EXPECT_TRUE(Clickable(At(*window, "FirstPage/Button")));
    // The role is marked taken before the answer is published, matching the order in which the
    // lobby client works.
    EnterRole([](RoleInfo& role) { role.Progress().m_RechargeInfo.FirstRechargeRewardState = true; });
    // A repeated answer has to leave the button as it is: still disabled, still with the taken
    // label.
    for (int answer = 0; answer < 2; ++answer) {
        Publish(GfxTopics::GeGetActivityReward, R{0}, R{9}, R{0});
        EXPECT_FALSE(Clickable(At(*window, "FirstPage/Button")));
        EXPECT_EQ(Text(*window, "FirstPage/Button/Label"), "T1419");
    }
}

// Cells stand for sign-ins, not dates. Cells up to the month's count are signed, and the one after
// them can be signed unless today's sign-in is done. In March 2026 with count 5, cells 1 to 5 are
// signed and cell 6 is open; with count 6 and today signed, no cell is open. The number of cells
// follows the month, including 29 for February 2028.
TEST_F(BonusTabsTest, SignInCalendarMarksCountedSignIns)
{
    struct Case {
        const char* Name;
        int Year, Month, Count;
        bool SignedToday;
        std::size_t Cells;
        int Signable;  // 0: none
        const char* CanSign;
    };
    const Case cases[] = {
        {"the 31st, count 5", 2026, 3, 5, false, 31, 6, "T1169 1"},
        {"a leap February", 2028, 2, 0, false, 29, 1, "T1169 1"},
        {"February", 2027, 2, 3, false, 28, 4, "T1169 1"},
        {"signed today", 2026, 3, 6, true, 31, 0, "T1169 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetMonth(c.Year, c.Month);
        EnterRole([&](RoleInfo& role) {
            role.Progress().m_LoginAndOnlineRewardInfo.MonthSignInCount = c.Count;
            role.Progress().m_LoginAndOnlineRewardInfo.TodaySignInState = c.SignedToday;
        });
        BonusUI* window = OpenOn("SignIn");
        ASSERT_NE(window, nullptr);
        auto* page = At(*window, "SignInPage")->GetComponent<QianDaoManager>();
        ASSERT_EQ(page->Cells().size(), c.Cells);
        EXPECT_EQ(Text(*window, "SignInPage/Title"), "T1167 " + std::to_string(c.Month));
        EXPECT_EQ(Text(*window, "SignInPage/Signed"), "T1168 " + std::to_string(c.Count));
        EXPECT_EQ(Text(*window, "SignInPage/CanSign"), c.CanSign);
        for (std::size_t i = 0; i < page->Cells().size(); ++i) {
            Engine::GameObject* cell = page->Cells()[i].Get();
            const int day = static_cast<int>(i) + 1;
            SCOPED_TRACE(day);
            EXPECT_EQ(Text(cell, "Name"), "T1166 " + std::to_string(day));
            EXPECT_EQ(Active(cell, "Signed"), day <= c.Count);
            EXPECT_EQ(Active(cell, "CanSign"), day == c.Signable);
        }
        // The page keeps the signable cell at hand, and holds null when today's sign-in is already
        // used.
        EXPECT_EQ(page->TodaySignIn() != nullptr, c.Signable != 0);
        // The rewards: the first two sign-ins have one, later cells count 0.
        EXPECT_EQ(Text(page->Cells()[1].Get(), "Num"), c.Month == 2 ? "2" : "4");
        EXPECT_EQ(Text(page->Cells()[2].Get(), "Num"), "0");
        Windows().HideWindowByName(BonusUI::c_WindowName);
        RunFrames(1);
    }
}

// With a count of 2, the third cell (index 2) is the signable one. Its claim is always type 6 with
// argument 0, so the cell's number is not sent.
TEST_F(BonusTabsTest, TheSignableCellClaimsAndTheAnswerMarksIt)
{
    SetMonth(2026, 3);
    EnterRole([](RoleInfo& role) { role.Progress().m_LoginAndOnlineRewardInfo.MonthSignInCount = 2; });
    BonusUI* window = OpenOn("SignIn");
    ASSERT_NE(window, nullptr);
    auto* page = At(*window, "SignInPage")->GetComponent<QianDaoManager>();
    // Other cells take no click; the signable one claims (6, 0).
    Click(page->Cells()[0].Get());
    // Index 0 is already signed and index 5 is still ahead, so the two clicks cover both kinds of
    // dead cell.
    Click(page->Cells()[5].Get());
    EXPECT_TRUE(ClaimsSent().empty());
    Click(page->Cells()[2].Get());
    EXPECT_EQ(ClaimsSent(), (std::vector<std::pair<int, int>>{{6, 0}}));
    // The role already says signed before any answer arrives. The cell must still look signable
    // after an answer of type 7, which shows that the page redraws only on its own type.
    EnterRole([](RoleInfo& role) {
        role.Progress().m_LoginAndOnlineRewardInfo.MonthSignInCount = 3;
        role.Progress().m_LoginAndOnlineRewardInfo.TodaySignInState = true;
    });
    Publish(GfxTopics::GeGetActivityReward, R{0}, R{7}, R{0});
    EXPECT_TRUE(Active(page->Cells()[2].Get(), "CanSign")) << "another type's answer";
    Publish(GfxTopics::GeGetActivityReward, R{0}, R{6}, R{0});
    EXPECT_TRUE(Active(page->Cells()[2].Get(), "Signed"));
    EXPECT_FALSE(Active(page->Cells()[2].Get(), "CanSign"));
    // The two counters are refreshed along with the cell: the count goes up to 3 and nothing is
    // left to sign today.
    EXPECT_EQ(Text(*window, "SignInPage/Signed"), "T1168 3");
    EXPECT_EQ(Text(*window, "SignInPage/CanSign"), "T1169 0");
}

// The page's summary is written when it starts: the older message's count
// of this month and the page's month.
TEST_F(BonusTabsTest, TheSignInSummaryShowsThisMonthsCountAndTheMonthOnceAtItsStart)
{
    SetMonth(2026, 3);
    EnterRole([](RoleInfo& role) {
        // The two counts are given different values, 4 and 2, so a summary or calendar reading the
        // wrong field shows the wrong number.
        role.Progress().m_SignInCountCurMonth = 4;
        // The calendar's own count is another one.
        role.Progress().m_LoginAndOnlineRewardInfo.MonthSignInCount = 2;
    });
    BonusUI* window = OpenOn("SignIn");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(At(*window, "SignInPage/Summary")->GetComponent<QianDaoActivity>(), nullptr);
    EXPECT_EQ(Text(*window, "SignInPage/Summary/SignInCount"), "T1160 4");
    EXPECT_EQ(Text(*window, "SignInPage/Summary/MonthTitle"), "T1161 3");
    EXPECT_EQ(Text(*window, "SignInPage/Signed"), "T1168 2");
    // The window is made anew at its next showing, and its summary with it.
    EnterRole([](RoleInfo& role) { role.Progress().m_SignInCountCurMonth = 5; });
    Close();
    window = OpenOn("SignIn");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(*window, "SignInPage/Summary/SignInCount"), "T1160 5");
}

// Both ends of a meal count as whole hours, so a meal from 12 to 13 is open through 13:59 and
// closed at 14:00. Bit n of the record marks meal n as taken. At hour 19 with record 0x01 the
// second meal is open, and the claim is type 12 with argument 1.
TEST_F(BonusTabsTest, FoodWindowsAreWholeHoursDecidedAtShowing)
{
    struct Case {
        const char* Name;
        int Hour;
        std::uint8_t Taken;
        std::vector<std::pair<int, int>> Claims;
    };
    const Case cases[] = {
        {"13:59 in the first window", 13, 0x00, {{12, 0}}},
        {"14:00 after it", 14, 0x00, {}},
        {"the first taken", 12, 0x01, {}},
        {"the second window", 19, 0x01, {{12, 1}}},
        {"both taken", 18, 0x03, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder().Clear();
        // The hour is set before the page opens, since the button is decided at showing and not
        // updated as time passes.
        MeiShiManager::SetHourForTests([hour = c.Hour] { return hour; });
        EnterRole([&](RoleInfo& role) {
            role.Progress().m_LoginAndOnlineRewardInfo.DailyFoodRewardRecord = std::vector<std::uint8_t>{c.Taken};
        });
        BonusUI* window = OpenOn("Food");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(*window, "FoodPage/Meal0"), "T1172 12:00-13:00");
        EXPECT_EQ(Text(*window, "FoodPage/Meal1"), "T1173 18:00-19:00");
        // The button is live exactly when a claim is expected: inside a meal's hours and with that
        // meal's bit clear.
        EXPECT_EQ(Clickable(At(*window, "FoodPage/Claim")), !c.Claims.empty());
        if (!c.Claims.empty())
            Click(At(*window, "FoodPage/Claim"));
        EXPECT_EQ(ClaimsSent(), c.Claims);
        Windows().HideWindowByName(BonusUI::c_WindowName);
        RunFrames(1);
    }
    // The answer for the second meal tips its stamina and disables the button.
    MeiShiManager::SetHourForTests([] { return 18; });
    // Bit 0 marks the first meal taken, so at 18 only the second can be claimed.
    EnterRole([](RoleInfo& role) {
        role.Progress().m_LoginAndOnlineRewardInfo.DailyFoodRewardRecord = std::vector<std::uint8_t>{1};
    });
    BonusUI* window = OpenOn("Food");
    ASSERT_NE(window, nullptr);
    // Drops earlier messages so the tip count below covers only the two answers that follow.
    Recorder().Clear();
    Publish(GfxTopics::GeGetActivityReward, R{1}, R{12}, R{1});
    EXPECT_TRUE(Clickable(At(*window, "FoodPage/Claim"))) << "a refusal changes nothing";
    // The answer's last argument is the meal index, and 1 picks the second meal's amount, 60, for
    // the tip. The role's record is not changed here, so the button goes dead because of the
    // answer itself.
    Publish(GfxTopics::GeGetActivityReward, R{0}, R{12}, R{1});
    const auto tips = Recorder().Of(GfxTopics::GeScreenTipInvoke);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->Arg<std::string>(0), "T1174 60");
    EXPECT_FALSE(Clickable(At(*window, "FoodPage/Claim")));
}

// Changing the role does not redraw the open page; the base-value message does. The label
// therefore stays at "T1401" after the new total is stored, and moves to "T1402" once the message
// is published.
TEST_F(BonusTabsTest, FirstRechargeRebuildsOnTheRolesNewBaseValues)
{
    EnterRole();
    BonusUI* window = OpenOn("First");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(*window, "FirstPage/Button/Label"), "T1401");
    // A recharge while the page is open: the lobby client stores the new
    // total, then tells the windows.
    EnterRole([](RoleInfo& role) { role.Progress().m_RechargeInfo.TotalRecharge = 6; });
    EXPECT_EQ(Text(*window, "FirstPage/Button/Label"), "T1401");
    Publish(GfxTopics::GeRequestUserBaseInfoResult);
    EXPECT_EQ(Text(*window, "FirstPage/Button/Label"), "T1402");
    // The click has to follow the rebuilt state. If the button had kept its first meaning, it
    // would close this window and open the recharge one without sending a claim.
    Click(At(*window, "FirstPage/Button"));
    RunFrames(1);
    EXPECT_EQ(ClaimsSent(), (std::vector<std::pair<int, int>>{{9, 0}}));
    EXPECT_TRUE(Windows().IsWindowVisible(BonusUI::c_WindowName)) << "the claim stays on the page";
    // Taken meanwhile: the rebuild disables it.
    EnterRole([](RoleInfo& role) { role.Progress().m_RechargeInfo.FirstRechargeRewardState = true; });
    // The same message also brings in a taken flag, with no claim answer needed.
    Publish(GfxTopics::GeRequestUserBaseInfoResult);
    EXPECT_EQ(Text(*window, "FirstPage/Button/Label"), "T1419");
    EXPECT_FALSE(Clickable(At(*window, "FirstPage/Button")));
}

// Repeats the showing and hiding for five pages. First, fund and card hold two receipts; sign-in
// and food hold one. A receipt left over from an earlier showing would raise the number.
TEST_F(BonusTabsTest, TwentyShowingsLeaveOneReceiptPerTopic)
{
    SetMonth(2026, 3);
    EnterRole();
    for (const char* name : {"First", "SignIn", "Fund", "Card", "Food"}) {
        SCOPED_TRACE(name);
        for (int cycle = 0; cycle < 20; ++cycle) {
            OpenOn(name);
            Windows().HideWindowByName(BonusUI::c_WindowName);
            RunFrames(1);
        }
        BonusUI* window = OpenOn(name);
        ASSERT_NE(window, nullptr);
        // The pages are of different types, so the count is read through the base class they
        // share.
        auto* page = At(*window, std::string(name) + "Page")->GetComponent<WindowBase>();
        EXPECT_EQ(page->ReceiptCount(),
                  std::string(name) == "First" || std::string(name) == "Fund" || std::string(name) == "Card" ? 2u : 1u);
        Windows().HideWindowByName(BonusUI::c_WindowName);
        RunFrames(1);
    }
    // Cells must be replaced at each showing. March has 31 days, so twenty showings that only
    // added cells would leave 620.
    auto* page = At(*Show<BonusUI>(BonusUI::c_WindowName), "SignInPage")->GetComponent<QianDaoManager>();
    EXPECT_LE(page->Cells().size(), 31u);
}

}
}
