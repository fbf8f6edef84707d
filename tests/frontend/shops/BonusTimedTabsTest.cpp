// The activity window's timed pages: the online-time rewards (the count-down
// from the lobby's seconds at the entry plus the client time since, rows
// re-derived every frame, the claim of the role's next index, the drop's
// icons) and the lucky draw (the state asked at every showing, the two
// count-downs, the free flags read at the click, no free money draws left,
// the won items in "GetNewItems" and the state asked again, reopening).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BonusTestSupport.h"
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/DataTable/Item/DailyLuckDrawConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "TestPaths.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/shops/ActivityClock.h"
#include "frontend/shops/BonusOnlinePanel.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/ChouJiangManager.h"
#include "frontend/shops/LuckDrawPanel.h"
#include "frontend/shops/ZaiXianManager.h"

namespace FrontendTests {
namespace {

using R = std::int32_t;
using Status = ZaiXianItemManager::ZaiXianItemStatus;
using Claims = std::vector<std::pair<int, int>>;
using Draws = std::vector<std::pair<int, bool>>;

// The entry time in seconds. The clock and the role's login stamp both start from it, so the
// distance between them is the time spent online.
constexpr std::int64_t c_Login = 1'000'000;

// Runs both timed pages on a clock the test owns: no real time enters, and a count-down moves when
// Pass or a direct change of m_Now moves it.
class BonusTimedTabsTest : public BonusFixture {
protected:
    void SetUp() override
    {
        BonusFixture::SetUp();
        RegisterHallComponents();
        // Names the window table again, this time with the "GetNewItems" pop-up that a won draw
        // opens.
        UseRows(std::string(c_RechargeRows) + "3452\tBonusUI\tUI/Recharge/BonusUI\t\t\t\t\ttrue\ttrue\t\t-1\t\t2\n"
                                              "3409\tGetNewItems\tUI/GetNewItems\t\t\t\t\t\t\t\t0\t1\t\n");
        // 1171 takes a row's minutes, 1176 the free draws as one argument such as "4/5", and 1177
        // stands alone.
        std::istringstream dictionary("Id\tString\n1171\tT1171 {0}\n1176\tT1176 {0}\n1177\tT1177\n");
        StrDictionaryProvider::Instance().Load(&dictionary);
        // Wednesday: two rewards, at 30 and 60 minutes.
        std::istringstream online("Id\tRewardCount\tTime0\tDropId0\tTime1\tDropId1\n3\t2\t30\t3001\t60\t101\n");
        OnlineDurationRewardConfigProvider::Instance().Load(&online);
        // The drops come from the sample data on disk, so the icon counts expected below depend on
        // that file's records 3001 and 101.
        std::ifstream drops(ClientSourcePath("/data/sample/Public/SceneDropOut.txt"));
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
        // Money draws are free 5 times a day, 600 s apart, and cost 1000 or 9000; diamond draws
        // are free once, 86400 s apart, and cost 50 or 450. The cost and "5/5" labels checked
        // below come from here.
        std::istringstream draws(
            "Id\tDesc\tDailyFreeCount\tFreeIntervalTime\tCostType\tSingleCost\tTenCost\tPackageId\t"
            "TenTimesPackageId\n1\tCoin\t5\t600\t101\t1000\t9000\t0\t0\n"
            "2\tDiamond\t1\t86400\t102\t50\t450\t0\t0\n");
        DailyLuckDrawConfigProvider::Instacne().Load(&draws);
        m_Now = c_Login;
        // The hooks read the members at each call, so a test changes the time or the day by
        // assigning to them, even with a page open.
        ActivityClock::SetNowForTests([this] { return m_Now; });
        ActivityClock::SetWeekDayForTests([this] { return m_WeekDay; });
    }
    void TearDown() override
    {
        // The hooks hold a pointer to this fixture and are replaced by empty ones before it goes
        // away; otherwise the next reader of the clock would call into a destroyed test.
        ActivityClock::SetNowForTests({});
        ActivityClock::SetWeekDayForTests({});
        BonusFixture::TearDown();
    }
    // Moves the clock on and lets the pages see it.
    void Pass(std::int64_t seconds)
    {
        // The time moves first and the frame runs after it, so the pages' per-frame update already
        // sees the new time.
        m_Now += seconds;
        RunFrames(1);
    }
    // Takes the row component for granted; the template test checks that the row carries it.
    static std::vector<Status> States(const ZaiXianManager& page)
    {
        std::vector<Status> states;
        for (const auto& ref : page.Rows())
            states.push_back(ref.Get()->GetComponent<ZaiXianItemManager>()->Status());
        return states;
    }
    // Counts from the last clearing of the recorder, or from the start of the test.
    std::size_t InfoRequests() { return Recorder().Of(LogicTopics::GeRequestLuckDrawInfo).size(); }
    Draws DrawsSent()
    {
        // Kind and free flag. The tests below pin the kinds to the buttons: 1 and 2 are the single
        // and ten money draws, 3 and 4 the single and ten diamond draws.
        Draws sent;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeRequestLuckDraw))
            sent.emplace_back(event->Arg<std::int32_t>(0), event->Arg<bool>(1));
        return sent;
    }
    // The lobby client's state answer: the values stored, then the topic.
    void Sync(int moneyLeft, int freeTimes, int diamondLeft)
    {
        EnterRole([&](RoleInfo& role) {
            role.Progress().m_LuckyDrawInfo.NextFreeMoneyLuckyDrawRemainTime = moneyLeft;
            role.Progress().m_LuckyDrawInfo.TodayFreeMoneyLuckyDrawTimes = freeTimes;
            role.Progress().m_LuckyDrawInfo.NextFreeDiamondLuckyDrawRemainTime = diamondLeft;
        });
        // The topic carries no values, so a page has to take them from the role. Published before
        // the role is changed, it would show the previous state.
        Publish(GfxTopics::GeSyncLuckyDrawInfo);
    }

    std::int64_t m_Now = 0;
    // Matches the Id 3 of the online rewards table; a day without a row there has no rewards.
    int m_WeekDay = 3;
};

TEST_F(BonusTimedTabsTest, TemplatesHoldEveryPathTheCodeLooksUp)
{
    const char* bonus = "UI/Recharge/BonusUI";
    // The check returns a list of complaints, so comparing with an empty list prints the offending
    // paths when it fails.
    EXPECT_EQ(CheckWindowTemplate<ZaiXianManager>(bonus, "OnlinePage"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<ChouJiangManager>(bonus, "DrawPage"), std::vector<std::string>());
    Engine::GameObject* window = LoadTemplate(bonus);
    ASSERT_NE(window, nullptr);
    for (const char* part : {"Tabs/OnlineToggle", "Tabs/DrawToggle", "OnlinePage/Grid", "OnlinePage/TimeLeft"})
        EXPECT_NE(window->GetTransform().Find(part), nullptr) << part;
    Engine::GameObject* row = LoadTemplate(ZaiXianManager::c_RowTemplate);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->GetComponent<ZaiXianItemManager>(), nullptr);
    for (const char* part : {"Time", "Icons", "Claim", "Taken"})
        EXPECT_NE(row->GetTransform().Find(part), nullptr) << part;
    // The common cell layout: the texture "icon" and the count "Label".
    for (int i = 0; i < 4; ++i)
        for (const char* part : {"icon", "Label"})
            EXPECT_NE(row->GetTransform().Find("Icons/Icon" + std::to_string(i) + "/" + part), nullptr) << i << part;
}

TEST_F(BonusTimedTabsTest, OnlineRowsFollowTheTimeOnlineAndTheNextIndex)
{
    // The time online is OnlineAtLogin plus Since, held against marks of 1800 and 3600 s. A row
    // below Next is claimed, the row at Next can be claimed once its mark is reached, and the
    // others wait.
    struct Case {
        const char* Name;
        int OnlineAtLogin;
        std::int64_t Since;  // client seconds since the entry
        int Next;            // the role's next reward index
        // Time to the nearest mark still ahead, or zero when none is: 1700 + 100 = 1800 has just
        // passed the first mark, so 3600 - 1800 leaves 00:30:00, while 1799 leaves one second.
        const char* Left;
        std::vector<Status> States;
        // The pair is the reward type, 8 for both rows, and the row's index.
        Claims Claim;  // from clicking every row
    };
    const Case cases[] = {
        {"1,700 + 100 s: the first mark reached",
         1700,
         100,
         0,
         "00:30:00",
         {Status::CanClaim, Status::NotCaim},
         {{8, 0}}},
        {"a second short of it", 1700, 99, 0, "00:00:01", {Status::NotCaim, Status::NotCaim}, {}},
        {"the first taken", 1700, 100, 1, "00:30:00", {Status::Claimed, Status::NotCaim}, {}},
        {"both reached, the second not taken", 3000, 700, 1, "00:00:00", {Status::Claimed, Status::CanClaim}, {{8, 1}}},
        {"all passed and taken", 3600, 7200, 2, "00:00:00", {Status::Claimed, Status::Claimed}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // ClaimsSent reads all that was recorded, so the claims of the previous case have to go
        // first.
        Recorder().Clear();
        m_Now = c_Login + c.Since;
        EnterRole([&](RoleInfo& role) {
            role.m_LoginTimestamp = c_Login;
            role.Progress().m_LoginAndOnlineRewardInfo.OnlineTime = c.OnlineAtLogin;
            role.Progress().m_LoginAndOnlineRewardInfo.OnlineTimeRewardIndex = c.Next;
        });
        BonusUI* window = OpenOn("Online");
        ASSERT_NE(window, nullptr);
        auto* page = At(*window, "OnlinePage")->GetComponent<ZaiXianManager>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(*window, "OnlinePage/TimeLeft"), c.Left);
        EXPECT_EQ(States(*page), c.States);
        ASSERT_EQ(page->Rows().size(), 2u);
        EXPECT_EQ(Text(page->Rows()[0].Get(), "Time"), "T1171 30");
        EXPECT_EQ(Text(page->Rows()[1].Get(), "Time"), "T1171 60");
        // Rows that are not claimable are clicked as well. Click passes over visibility and
        // colliders, so the row itself must hold back the claim.
        for (const auto& row : page->Rows())
            Click(&row.Get()->GetTransform().Find("Claim")->GetGameObject());
        EXPECT_EQ(ClaimsSent(), c.Claim);
        Close();
    }
}

TEST_F(BonusTimedTabsTest, AnOpenOnlinePageTurnsARowWhenItsMarkComesAndWhenTheLobbyMovesOn)
{
    EnterRole([](RoleInfo& role) {
        // The hero decides which item list of a drop is shown; hero 1 gets the warrior's.
        role.m_HeroId = 1;
        role.m_LoginTimestamp = c_Login;
        role.Progress().m_LoginAndOnlineRewardInfo.OnlineTime = 1700;
    });
    // 1700 + 98 = 1798, two seconds before the first mark at 1800.
    m_Now = c_Login + 98;
    BonusUI* window = OpenOn("Online");
    ASSERT_NE(window, nullptr);
    auto* page = At(*window, "OnlinePage")->GetComponent<ZaiXianManager>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(*window, "OnlinePage/TimeLeft"), "00:00:02");
    Pass(1);
    EXPECT_EQ(Text(*window, "OnlinePage/TimeLeft"), "00:00:01");
    EXPECT_EQ(States(*page), (std::vector<Status>{Status::NotCaim, Status::NotCaim}));
    Pass(1);
    // At 1800 the count-down jumps from one second to the distance to the second mark. No topic
    // was published, so the page finds the change by itself.
    EXPECT_EQ(Text(*window, "OnlinePage/TimeLeft"), "00:30:00");
    EXPECT_EQ(States(*page), (std::vector<Status>{Status::CanClaim, Status::NotCaim}));
    // The lobby client moves the index on, then answers.
    EnterRole([](RoleInfo& role) { role.Progress().m_LoginAndOnlineRewardInfo.OnlineTimeRewardIndex = 1; });
    Publish(GfxTopics::GeGetActivityReward, R{0}, R{8}, R{0});
    // Checked without running a frame after the answer, so the row does not wait for the next
    // update to turn.
    EXPECT_EQ(States(*page), (std::vector<Status>{Status::Claimed, Status::NotCaim}));
    EXPECT_FALSE(Active(page->Rows()[0].Get(), "Claim"));
    EXPECT_TRUE(Active(page->Rows()[0].Get(), "Taken"));

    // The drop's items, then its gold and experience: drop 3001 gives the
    // warrior item 2001 with 200 gold and 100 experience; drop 101 one item.
    auto shown = [](Engine::GameObject* row) {
        // Counts the cells shown, not the cells present, because the row template holds four
        // whatever the drop gives.
        int icons = 0;
        for (int i = 0; i < 4; ++i)
            icons += Active(row, "Icons/Icon" + std::to_string(i)) ? 1 : 0;
        return icons;
    };
    EXPECT_EQ(shown(page->Rows()[0].Get()), 3);
    EXPECT_EQ(shown(page->Rows()[1].Get()), 1);
}

TEST_F(BonusTimedTabsTest, ADayWithoutOnlineRewardsShowsNoRowsAndNoCountDown)
{
    EnterRole([](RoleInfo& role) { role.m_LoginTimestamp = c_Login; });
    BonusUI* window = OpenOn("Online");
    ASSERT_NE(window, nullptr);
    auto* page = At(*window, "OnlinePage")->GetComponent<ZaiXianManager>();
    // The two rows matter for what follows: they prove that the next showing has old rows to
    // remove.
    ASSERT_EQ(page->Rows().size(), 2u);
    Close();
    // The next showing falls on a Friday, which has no row.
    m_WeekDay = 5;
    window = OpenOn("Online");
    page = At(*window, "OnlinePage")->GetComponent<ZaiXianManager>();
    EXPECT_TRUE(page->Rows().empty());
    EXPECT_EQ(Text(*window, "OnlinePage/TimeLeft"), "00:00:00");
    // The grid must be empty as well as the page's list, so the old row objects are gone and not
    // merely forgotten.
    EXPECT_EQ(At(*window, "OnlinePage/Grid")->GetTransform().ChildCount(), 0);
}

TEST_F(BonusTimedTabsTest, TheDiamondCountDownRunsOutAndTheSingleDrawGoesFree)
{
    EnterRole();
    BonusUI* window = OpenOn("Draw");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(InfoRequests(), 1u);
    // Before the answer neither side is free.
    Click(At(*window, "DrawPage/Diamond/Once"));
    Click(At(*window, "DrawPage/Money/Once"));
    EXPECT_TRUE(Active(At(*window, "DrawPage/Diamond/OnceCost")));
    // 3725 s is 1 h, 2 min and 5 s; 600 s is 10 min.
    Sync(600, 5, 3725);
    EXPECT_EQ(Text(*window, "DrawPage/Diamond/LeftTime"), "01:02:05");
    EXPECT_EQ(Text(*window, "DrawPage/Money/LeftTime"), "00:10:00");
    EXPECT_EQ(Text(*window, "DrawPage/Money/Free"), "T1176 5/5");
    // The free label has its text already while it is hidden, so running out needs to switch what
    // is shown and nothing else.
    EXPECT_EQ(Text(*window, "DrawPage/Diamond/Free"), "T1177");
    EXPECT_EQ(Text(*window, "DrawPage/Money/OnceCost"), "1000");
    EXPECT_EQ(Text(*window, "DrawPage/Money/TenCost"), "9000");
    EXPECT_EQ(Text(*window, "DrawPage/Diamond/OnceCost"), "50");
    EXPECT_EQ(Text(*window, "DrawPage/Diamond/TenCost"), "450");
    EXPECT_TRUE(Active(At(*window, "DrawPage/Diamond/OnceCost")));
    EXPECT_FALSE(Active(At(*window, "DrawPage/Diamond/Free")));
    Pass(1);
    EXPECT_EQ(Text(*window, "DrawPage/Diamond/LeftTime"), "01:02:04");
    // 3724 s are left, so this is the third draw sent and still a paid one.
    Click(At(*window, "DrawPage/Diamond/Once"));
    Pass(3724);
    EXPECT_EQ(Text(*window, "DrawPage/Diamond/LeftTime"), "00:00:00");
    EXPECT_FALSE(Active(At(*window, "DrawPage/Diamond/OnceCost")));
    EXPECT_TRUE(Active(At(*window, "DrawPage/Diamond/Free")));
    // The money side's 600 s ran out long ago; its count-down stays at zero and does not go below.
    EXPECT_EQ(Text(*window, "DrawPage/Money/LeftTime"), "00:00:00");
    // The flags are read at the click, not at the last build.
    for (const char* button : {"Diamond/Once", "Diamond/Ten", "Money/Once", "Money/Ten"})
        Click(At(*window, std::string("DrawPage/") + button));
    // The last four come from the loop: both single draws go out free, while both ten-draws stay
    // paid although the waits are over.
    EXPECT_EQ(DrawsSent(), (Draws{{3, false}, {1, false}, {3, false}, {3, true}, {4, false}, {1, true}, {2, false}}));
    // Reaching zero asks the lobby nothing; the page works out the free state from its own
    // count-down.
    EXPECT_EQ(InfoRequests(), 1u);
}

TEST_F(BonusTimedTabsTest, CountDownsShowWholeHours)
{
    EnterRole();
    struct Case {
        int Seconds;
        const char* Text;
    };
    // 90000 s is 25 hours, which must neither wrap to 01:00:00 nor turn into days.
    const Case cases[] = {{90000, "25:00:00"}, {3725, "01:02:05"}, {59, "00:00:59"}, {0, "00:00:00"}};
    BonusUI* window = OpenOn("Draw");
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        Sync(c.Seconds, 1, c.Seconds);
        EXPECT_EQ(Text(*window, "DrawPage/Diamond/LeftTime"), c.Text);
        EXPECT_EQ(Text(*window, "DrawPage/Money/LeftTime"), c.Text);
        // The diamond draw is free at exactly zero, and 59 s is still too early.
        EXPECT_EQ(At(*window, "DrawPage")->GetComponent<ChouJiangManager>()->IsDiamondFree(), c.Seconds == 0);
    }
}

TEST_F(BonusTimedTabsTest, WithNoFreeMoneyDrawsLeftEveryMoneyDrawIsPaid)
{
    EnterRole();
    BonusUI* window = OpenOn("Draw");
    ASSERT_NE(window, nullptr);
    // The money wait is over but none of the day's free draws is left, so the count-down is hidden
    // and the price stays.
    Sync(0, 0, 100);
    EXPECT_FALSE(Active(At(*window, "DrawPage/Money/LeftTime")));
    EXPECT_TRUE(Active(At(*window, "DrawPage/Money/OnceCost")));
    EXPECT_FALSE(Active(At(*window, "DrawPage/Money/Free")));
    EXPECT_EQ(Text(*window, "DrawPage/Money/Free"), "T1176 0/5");
    // Longer than the money interval and the 100 s left on the diamond side: the money draw must
    // stay paid while the diamond draw goes free.
    Pass(600);
    Click(At(*window, "DrawPage/Money/Once"));
    Click(At(*window, "DrawPage/Money/Ten"));
    EXPECT_EQ(DrawsSent(), (Draws{{1, false}, {2, false}}));
    // The diamond side is not held back by it.
    Click(At(*window, "DrawPage/Diamond/Once"));
    EXPECT_EQ(DrawsSent().back(), (std::pair<int, bool>{3, true}));
}

TEST_F(BonusTimedTabsTest, AWonDrawShowsItsItemsAndAsksForTheStateAgain)
{
    EnterRole();
    BonusUI* window = OpenOn("Draw");
    ASSERT_NE(window, nullptr);
    Sync(0, 5, 0);
    ASSERT_EQ(InfoRequests(), 1u);
    // A refusal: no pop-up, no question.
    Publish(GfxTopics::GeRequestLuckDrawResult, R{8}, R{2}, false, std::vector<R>{}, std::vector<R>{});
    RunFrames(1);
    EXPECT_FALSE(Windows().IsWindowVisible(UIGetNewItems::c_WindowName));
    EXPECT_EQ(InfoRequests(), 1u);
    // The won items have rows: the new-items cells paint their counts.
    std::istringstream won("ItemId\tItemName\tItemTrueName\tItemCategory\n"
                           "2001\tRepair Kit\ticon_repair_kit\t1\n3001\tPulse Rifle\ticon_equip_3001\t1\n");
    ItemConfigProvider::Instance().Load(&won);
    // Items and counts are two lists matched by position: 2001 comes 6 times and 3001 4 times,
    // hence "X6" and "X4".
    Publish(GfxTopics::GeRequestLuckDrawResult, R{0}, R{2}, false, std::vector<R>{2001, 3001}, std::vector<R>{6, 4});
    RunFrames(1);
    // One question from the showing and one from the win, since the result itself does not bring
    // the new waits.
    EXPECT_EQ(InfoRequests(), 2u);
    ASSERT_TRUE(Windows().IsWindowVisible(UIGetNewItems::c_WindowName));
    auto* items = Windows().GetWindowGoByName(UIGetNewItems::c_WindowName)->GetComponent<UIGetNewItems>();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->CellCount(), 2u);
    EXPECT_EQ(Text(items->Cells()[0].Get(), "Label"), "X6");
    EXPECT_EQ(Text(items->Cells()[1].Get(), "Label"), "X4");
    // The new state: the money side counts down again.
    Sync(600, 4, 0);
    EXPECT_EQ(Text(*window, "DrawPage/Money/LeftTime"), "00:10:00");
    EXPECT_EQ(Text(*window, "DrawPage/Money/Free"), "T1176 4/5");
}

TEST_F(BonusTimedTabsTest, ReopeningForgetsTheStateUntilTheNewAnswer)
{
    EnterRole();
    BonusUI* window = OpenOn("Draw");
    ASSERT_NE(window, nullptr);
    Sync(0, 5, 0);
    auto* page = At(*window, "DrawPage")->GetComponent<ChouJiangManager>();
    EXPECT_TRUE(page->IsDiamondFree());
    EXPECT_TRUE(page->IsMoneyFree());
    Close();
    // An answer while closed reaches no page.
    Sync(0, 5, 0);
    window = OpenOn("Draw");
    ASSERT_NE(window, nullptr);
    // Looked up again instead of keeping the pointer from before Close, so the test does not rely
    // on the window object surviving.
    page = At(*window, "DrawPage")->GetComponent<ChouJiangManager>();
    EXPECT_EQ(InfoRequests(), 2u);
    EXPECT_FALSE(page->Synced());
    EXPECT_FALSE(page->IsDiamondFree());
    Click(At(*window, "DrawPage/Diamond/Once"));
    // Sent as paid although the stored values say free; the same click after the answer goes out
    // free.
    EXPECT_EQ(DrawsSent(), (Draws{{3, false}}));
    Sync(0, 5, 0);
    EXPECT_TRUE(page->IsDiamondFree());
    Click(At(*window, "DrawPage/Diamond/Once"));
    EXPECT_EQ(DrawsSent().back(), (std::pair<int, bool>{3, true}));
}

TEST_F(BonusTimedTabsTest, TwentyShowingsLeaveOneReceiptPerTopicAndOneQuestionAShowing)
{
    EnterRole();
    for (const char* name : {"Online", "Draw"}) {
        SCOPED_TRACE(name);
        Recorder().Clear();
        for (int cycle = 0; cycle < 20; ++cycle) {
            OpenOn(name);
            Close();
        }
        BonusUI* window = OpenOn(name);
        ASSERT_NE(window, nullptr);
        auto* page = At(*window, std::string(name) + "Page")->GetComponent<WindowBase>();
        const bool draw = std::string(name) == "Draw";
        // A page that kept its subscriptions when hidden would hold 42 receipts here on the draw
        // page, or 21 on the online page.
        EXPECT_EQ(page->ReceiptCount(), draw ? 2u : 1u);
        // Twenty cycles and the last opening make 21 questions. The online page asks none, and the
        // recorder was cleared between the two pages.
        EXPECT_EQ(InfoRequests(), draw ? 21u : 0u);
        if (!draw) {
            // The cast relies on this being the online page. Rows are rebuilt at each showing and
            // must not pile up in the list or in the grid.
            EXPECT_EQ(static_cast<ZaiXianManager*>(page)->Rows().size(), 2u);
            EXPECT_EQ(At(*window, "OnlinePage/Grid")->GetTransform().ChildCount(), 2);
        }
        Close();
    }
}

}
}
