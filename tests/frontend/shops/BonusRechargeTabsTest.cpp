// The activity window's reward-row pages: the cumulative and daily
// recharge rows (taken first, then locked below the row's count, a total
// equal to the count claimable), the seven-day rows (locked first, then
// taken), each page's claim and the answers that rebuild one row, a table
// with a gap in its ids, the hero's icon lists, the rebuild on the role's
// base values, and one receipt per topic after twenty showings.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BonusTestSupport.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"
#include "Common/DataTable/Recharge/DailyRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"
#include "frontend/shops/ActivityRewardPage.h"
#include "frontend/shops/BonusRechargeTabs.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/QiRiManager.h"

namespace FrontendTests {
namespace {

using R = std::int32_t;
using Claims = std::vector<std::pair<int, int>>;

constexpr const char* c_Columns = "Id\tDesc\tCount\tWarriorItemIdList\tWarriorItemCountList\tRogueItemIdList\t"
                                  "RogueItemCountList\tMageItemIdList\tMageItemCountList\n";

// Fixture for the three reward-row pages. Set-up fills the total, daily and weekly tables from
// text, and each test then stores role values, opens one page and reads its rows back as state
// names. A row is always identified by its position in the page, never by a table id.
class BonusRechargeTabsTest : public BonusFixture {
protected:
    // The base set-up runs first, then the tables are loaded before any window opens, because the
    // pages build their rows from them. Steps() is virtual and is called here rather than in a
    // constructor, so a derived fixture's rows are the ones loaded.
    void SetUp() override
    {
        BonusFixture::SetUp();
        LoadSteps(Steps());
        std::string week = c_Columns;
        // Each weekly row has Count 0, so what unlocks a day in these tests is the login count
        // stored in the role. Warrior counts equal the day number; the mage lists stay empty.
        for (int day = 1; day <= 7; ++day)
            week += std::to_string(day) + "\tDay" + std::to_string(day) + "\t0\t14101\t" + std::to_string(day) +
                    "\t43107\t1\t\t\n";
        std::istringstream weekly(week);
        WeeklyLoginConfigProvider::Instance().Load(&weekly);
    }
    // Steps at 10, 50 and 100. The rogue lists of step 1 differ in length on purpose (three ids,
    // two counts) and the mage lists are empty; the icon test depends on both.
    virtual std::string Steps() const
    {
        return "1\tStep1\t10\t14101\t1\t14101,43107,14101\t1,2\t\t\n"
               "2\tStep2\t50\t14101\t1\t43107\t3\t\t\n"
               "3\tStep3\t100\t14101\t1\t43107\t3\t\t\n";
    }
    // Loads the same rows into the total and the daily table, so one set of expected states serves
    // both pages. Each provider gets its own stream, since reading uses a stream up.
    static void LoadSteps(const std::string& rows)
    {
        std::istringstream total(c_Columns + rows);
        TotalRechargeRewardConfigProvider::Instacne().Load(&total);
        std::istringstream daily(c_Columns + rows);
        DailyRechargeRewardConfigProvider::Instacne().Load(&daily);
    }
    // Looks up "TotalPage", "DailyPage" or "WeekPage" under the window. A missing object gives
    // null, so callers assert on the result before reading rows.
    ActivityRewardPage* Page(BonusUI& window, const char* page)
    {
        Engine::GameObject* object = At(window, std::string(page) + "Page");
        return object ? object->GetComponent<ActivityRewardPage>() : nullptr;
    }
    // Each row as "taken", "claimable", "locked" or "template" (neither set).
    static std::vector<std::string> States(const ActivityRewardPage& page)
    {
        std::vector<std::string> states;
        for (const auto& ref : page.Rows()) {
            Engine::GameObject* row = ref.Get();
            const bool taken = Active(row, "Taken");
            const bool shown = Active(row, "Claim");
            // Both parts active has to be tested first: a row nobody has set up still shows Taken
            // and Claim together, and would otherwise be read as "taken". When Taken is off,
            // whether Claim can be clicked separates claimable from locked.
            states.push_back(taken && shown ? "template"
                             : taken        ? "taken"
                             : Clickable(Part(row, "Claim")) ? "claimable"
                                                            : "locked");
        }
        return states;
    }
    // A path such as "Icons/Icon0" is looked up from the row itself, not from the window. A null
    // row or a missing part gives null.
    static Engine::GameObject* Part(Engine::GameObject* row, const std::string& path)
    {
        Engine::Transform* found = row ? row->GetTransform().Find(path) : nullptr;
        return found ? &found->GetGameObject() : nullptr;
    }
    // Clicks the Claim part whatever state the row is in, so tests can show that taken and locked
    // rows send nothing. An index past the last row throws from at().
    static void ClickRow(const ActivityRewardPage& page, std::size_t row)
    {
        Click(Part(page.Rows().at(row).Get(), "Claim"));
    }
};

// Checks the prefabs against the paths the code uses, so a renamed object fails here by name
// rather than as a null somewhere in a page test. An empty list from CheckWindowTemplate means
// nothing is missing.
TEST_F(BonusRechargeTabsTest, TemplatesHoldEveryPathTheCodeLooksUp)
{
    const char* bonus = "UI/Recharge/BonusUI";
    EXPECT_EQ(CheckWindowTemplate<BonusUI>(bonus), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<LeiJiManager>(bonus, "TotalPage"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<ChongZhiManager>(bonus, "DailyPage"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<QiRiManager>(bonus, "WeekPage"), std::vector<std::string>());
    Engine::GameObject* window = LoadTemplate(bonus);
    ASSERT_NE(window, nullptr);
    for (const char* part : {"Tabs/TotalToggle", "Tabs/DailyToggle", "Tabs/WeekToggle", "TotalPage/Grid",
                             "DailyPage/Grid", "WeekPage/Grid"})
        EXPECT_NE(window->GetTransform().Find(part), nullptr) << part;
    // The row prefabs are separate from the window, so the window check does not cover them. All
    // three must offer the same parts, because the shared row component and the helpers above look
    // them up by the same names.
    for (std::string_view path : {LeiJiManager::c_RowTemplate, ChongZhiManager::c_RowTemplate, QiRiManager::c_RowTemplate}) {
        SCOPED_TRACE(path);
        Engine::GameObject* row = LoadTemplate(path);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->GetComponent<ActivityRewardRow>(), nullptr);
        for (const char* part : {"Title", "Icons", "Claim", "Taken"})
            EXPECT_NE(row->GetTransform().Find(part), nullptr) << part;
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(row->GetTransform().Find("Icons/Icon" + std::to_string(i) + "/Icon"), nullptr) << i;
    }
    EXPECT_NE(LoadTemplate("UI/News/LeiJiItem")->GetComponent<LeiJiItemManager>(), nullptr);
    EXPECT_NE(LoadTemplate("UI/News/ChongZhiItem")->GetComponent<ChongZhiItemManager>(), nullptr);
    EXPECT_NE(LoadTemplate("UI/News/QiRiItem")->GetComponent<QiRiItemManager>(), nullptr);
}

// Opens the total or daily page for a given amount and record byte, compares the row states, then
// clicks every row. Bit n of the record belongs to the row at position n. With amount 50 and
// record 0x01 against steps 10, 50 and 100, row 0 is taken, row 1 is claimable because 50 reaches
// 50, and row 2 is locked.
TEST_F(BonusRechargeTabsTest, RechargeRowsAreTakenFirstThenLockedBelowTheirCount)
{
    struct Case {
        const char* Name;
        const char* Page;
        int Amount;
        std::uint8_t Record;
        std::vector<std::string> States;
        // Pairs of activity type and zero-based row: 10 is the total page, 11 the daily one.
        // Reaching everything with record 0x02 gives {11, 0} and {11, 2}, skipping the taken
        // middle row.
        Claims Claim;  // from clicking every row
    };
    const Case cases[] = {
        {"cumulative, total equal to step 2", "Total", 50, 0x01, {"taken", "claimable", "locked"}, {{10, 1}}},
        {"cumulative, nothing recharged", "Total", 0, 0x00, {"locked", "locked", "locked"}, {}},
        {"cumulative, taken beats the amount", "Total", 500, 0x05, {"taken", "claimable", "taken"}, {{10, 1}}},
        {"daily, one below step 2", "Daily", 49, 0x00, {"claimable", "locked", "locked"}, {{11, 0}}},
        {"daily, all reached", "Daily", 100, 0x02, {"claimable", "taken", "claimable"}, {{11, 0}, {11, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Claims recorded in the previous case would otherwise be counted in this one.
        Recorder().Clear();
        const bool total = std::string(c.Page) == "Total";
        EnterRole([&](RoleInfo& role) {
            role.m_HeroId = 1;
            // The other page's values must not matter.
            role.Progress().m_RechargeInfo.TotalRecharge = total ? c.Amount : 1000;
            // The other page gets 1000, above every step, and an empty record. A page reading the
            // wrong field would show its rows as claimable, which no case here expects for all
            // three.
            role.Progress().m_RechargeInfo.TodayRecharge = total ? 1000 : c.Amount;
            role.Progress().m_RechargeInfo.TotalRechargeRewardRecord = std::vector<std::uint8_t>{total ? c.Record : std::uint8_t{0}};
            role.Progress().m_RechargeInfo.TodayRechargeRewardRecord = std::vector<std::uint8_t>{total ? std::uint8_t{0} : c.Record};
        });
        BonusUI* window = OpenOn(c.Page);
        ASSERT_NE(window, nullptr);
        ActivityRewardPage* page = Page(*window, c.Page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(States(*page), c.States);
        for (std::size_t row = 0; row < page->Rows().size(); ++row) {
            EXPECT_EQ(Text(page->Rows()[row].Get(), "Title"), "Step" + std::to_string(row + 1));
            ClickRow(*page, row);
        }
        EXPECT_EQ(ClaimsSent(), c.Claim);
        Close();
    }
}

// The week page tests the login count before the record bit. With count 3 and record 0x05, days 1
// and 3 are taken, day 2 is claimable and days 4 to 7 are locked. With count 1 and record 0x02,
// day 2 has its bit set but lies past the count, so it stays locked. The recharge pages decide in
// the opposite order.
TEST_F(BonusRechargeTabsTest, SevenDayRowsAreLockedFirstThenTaken)
{
    struct Case {
        const char* Name;
        int Count;
        std::uint8_t Record;
        std::vector<std::string> States;
        Claims Claim;
    };
    const Case cases[] = {
        {"count 3 with bits 0 and 2",
         3,
         0x05,
         {"taken", "claimable", "taken", "locked", "locked", "locked", "locked"},
         {{7, 1}}},
        {"a bit past the count stays locked",
         1,
         0x02,
         {"claimable", "locked", "locked", "locked", "locked", "locked", "locked"},
         {{7, 0}}},
        {"the whole week",
         7,
         0x3f,
         {"taken", "taken", "taken", "taken", "taken", "taken", "claimable"},
         {{7, 6}}},
        {"no login counted", 0, 0x00, std::vector<std::string>(7, "locked"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Recorder().Clear();
        EnterRole([&](RoleInfo& role) {
            role.m_HeroId = 1;
            role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount = c.Count;
            role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginRewardRecord = std::vector<std::uint8_t>{c.Record};
        });
        BonusUI* window = OpenOn("Week");
        ASSERT_NE(window, nullptr);
        ActivityRewardPage* page = Page(*window, "Week");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(States(*page), c.States);
        for (std::size_t row = 0; row < page->Rows().size(); ++row) {
            EXPECT_EQ(Text(page->Rows()[row].Get(), "Title"), "Day" + std::to_string(row + 1));
            // Day() counts from 1 while the claim argument counts from 0, so day 7 is claimed as
            // {7, 6}.
            EXPECT_EQ(page->Rows()[row].Get()->GetComponent<QiRiItemManager>()->Day(), static_cast<int>(row) + 1);
            ClickRow(*page, row);
        }
        EXPECT_EQ(ClaimsSent(), c.Claim);
        Close();
    }
}

// Shows that an answer carries a result code, a type and a row, and that only a zero code with the
// page's own type and a valid row changes anything. Even then one row is rebuilt, not the page.
TEST_F(BonusRechargeTabsTest, AnAnswerRebuildsOnlyTheRowItNames)
{
    EnterRole([](RoleInfo& role) {
        role.m_HeroId = 1;
        role.Progress().m_RechargeInfo.TotalRecharge = 100;
        role.Progress().m_RechargeInfo.TodayRecharge = 100;
        role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount = 3;
    });
    struct Case {
        const char* Page;
        R Type;
    };
    for (const Case& c : {Case{"Daily", 11}, Case{"Total", 10}, Case{"Week", 7}}) {
        SCOPED_TRACE(c.Page);
        BonusUI* window = OpenOn(c.Page);
        ASSERT_NE(window, nullptr);
        ActivityRewardPage* page = Page(*window, c.Page);
        ASSERT_NE(page, nullptr);
        // An amount of 100 reaches all three steps, while a login count of 3 opens only the first
        // three of seven days, so the week's remaining four are expected locked.
        const std::vector<std::string> claimable(page->Rows().size() > 3 ? 7 : 3, "claimable");
        std::vector<std::string> expected = claimable;
        if (expected.size() == 7)
            for (std::size_t i = 3; i < 7; ++i)
                expected[i] = "locked";
        ASSERT_EQ(States(*page), expected);
        // The lobby client records the claim before answering.
        EnterRole([](RoleInfo& role) {
            const std::vector<std::uint8_t> all{0xff};
            // Every record bit is set, so any row rebuilt from now on turns taken if it is within
            // reach. Rows that still look claimable prove they were not rebuilt.
            role.Progress().m_RechargeInfo.TotalRechargeRewardRecord = all;
            role.Progress().m_RechargeInfo.TodayRechargeRewardRecord = all;
            role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginRewardRecord = all;
        });
        // A refusal, another type, an argument out of range: nothing.
        Publish(GfxTopics::GeGetActivityReward, R{1}, c.Type, R{0});
        // A type that belongs to another page: 10 for the daily page, 11 for the other two.
        Publish(GfxTopics::GeGetActivityReward, R{0}, R{c.Type == 11 ? 10 : 11}, R{0});
        Publish(GfxTopics::GeGetActivityReward, R{0}, c.Type, R{-1});
        // The row count is the first index past the end, the upper counterpart of -1 above.
        Publish(GfxTopics::GeGetActivityReward, R{0}, c.Type, static_cast<R>(page->Rows().size()));
        EXPECT_EQ(States(*page), expected);
        Publish(GfxTopics::GeGetActivityReward, R{0}, c.Type, R{0});
        // Rows 1 and 2 stay claimable although their bits are set too, which shows the rebuild
        // touched row 0 alone.
        expected[0] = "taken";
        EXPECT_EQ(States(*page), expected);
        Close();
        // Clears the records so the next page in the loop opens with claimable rows again. The
        // amounts and the login count are left as they were.
        EnterRole([](RoleInfo& role) {
            role.Progress().m_RechargeInfo.TotalRechargeRewardRecord = std::vector<std::uint8_t>{0};
            role.Progress().m_RechargeInfo.TodayRechargeRewardRecord = std::vector<std::uint8_t>{0};
            role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginRewardRecord = std::vector<std::uint8_t>{0};
        });
    }
}

// A table holding ids 1, 2 and 5.
class BonusRechargeGapTest : public BonusRechargeTabsTest {
protected:
    // Set-up reaches this override through the virtual call, so both recharge tables have the gap.
    // The last row's count is 90.
    std::string Steps() const override
    {
        return "1\tStep1\t10\t14101\t1\t\t\t\t\n"
               "2\tStep2\t50\t14101\t1\t\t\t\t\n"
               "5\tStep5\t90\t14101\t1\t\t\t\t\n";
    }
};

// Three table rows make three page rows, but the third asks for id 3, which the table lacks, and
// is left as the prefab came. An amount of 60 tells the cases apart: had the row found id 5, it
// would read "locked" with the title "Step5", as 60 is below 90.
TEST_F(BonusRechargeGapTest, RowsAreKeyedByPositionSoAGapKeepsTheTemplateLook)
{
    EnterRole([](RoleInfo& role) {
        role.m_HeroId = 1;
        role.Progress().m_RechargeInfo.TotalRecharge = 60;
    });
    BonusUI* window = OpenOn("Total");
    ASSERT_NE(window, nullptr);
    ActivityRewardPage* page = Page(*window, "Total");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    EXPECT_EQ(States(*page), (std::vector<std::string>{"claimable", "claimable", "template"}));
    EXPECT_EQ(Text(page->Rows()[2].Get(), "Title"), "");
    EXPECT_EQ(page->Rows()[2].Get()->GetComponent<ActivityRewardRow>()->Key(), 3);
    // The row's Claim part is still showing here, yet clicking it must not send a claim for a step
    // that does not exist.
    ClickRow(*page, 2);
    EXPECT_TRUE(ClaimsSent().empty());
}

// The hero id picks the list pair, and the shorter of ids and counts sets how many icons show:
// three ids with two counts give two. A hero outside 1 to 3 has no list and shows none.
TEST_F(BonusRechargeTabsTest, IconsFollowTheHeroAndTheShortestList)
{
    struct Case {
        const char* Name;
        int Hero;
        int Icons;
    };
    // Step 1: warrior one item; rogue three ids with two counts; mage none.
    const Case cases[] = {{"warrior", 1, 1}, {"rogue", 2, 2}, {"mage", 3, 0}, {"hero 4", 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRole([&](RoleInfo& role) { role.m_HeroId = c.Hero; });
        BonusUI* window = OpenOn("Total");
        ASSERT_NE(window, nullptr);
        ActivityRewardPage* page = Page(*window, "Total");
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->Rows().empty());
        int icons = 0;
        // Probes one slot more than the three the template check requires, so an extra icon would
        // be counted as well.
        for (int i = 0; i < 4; ++i)
            icons += Active(page->Rows()[0].Get(), "Icons/Icon" + std::to_string(i)) ? 1 : 0;
        EXPECT_EQ(icons, c.Icons);
        Close();
    }
}

// The base-value message makes the total and daily pages rebuild at once. The week page does not
// react to it and picks up a new login count only when it is opened again.
TEST_F(BonusRechargeTabsTest, RechargePagesRebuildOnBaseValuesTheWeekWaitsForItsNextShowing)
{
    EnterRole([](RoleInfo& role) { role.m_HeroId = 1; });
    for (const char* name : {"Total", "Daily", "Week"}) {
        SCOPED_TRACE(name);
        BonusUI* window = OpenOn(name);
        ASSERT_NE(window, nullptr);
        ActivityRewardPage* page = Page(*window, name);
        ASSERT_NE(page, nullptr);
        const std::vector<std::string> before = States(*page);
        EXPECT_EQ(before.front(), "locked");
        EnterRole([](RoleInfo& role) {
            // Ten is exactly step 1's count and one login opens day 1, so the first row of each
            // page becomes claimable. All three values are set together so the loop body suits
            // every page.
            role.Progress().m_RechargeInfo.TotalRecharge = 10;
            role.Progress().m_RechargeInfo.TodayRecharge = 10;
            role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount = 1;
        });
        Publish(GfxTopics::GeRequestUserBaseInfoResult);
        const bool week = std::string(name) == "Week";
        EXPECT_EQ(States(*page).front(), week ? "locked" : "claimable");
        // A rebuild that added new rows without dropping the old ones would double this number.
        EXPECT_EQ(States(*page).size(), before.size()) << "the old rows are gone";
        Close();
        window = OpenOn(name);
        EXPECT_EQ(States(*Page(*window, name)).front(), "claimable");
        Close();
        // Back to zero, because the next page's "before" check expects a locked first row.
        EnterRole([](RoleInfo& role) {
            role.Progress().m_RechargeInfo.TotalRecharge = 0;
            role.Progress().m_RechargeInfo.TodayRecharge = 0;
            role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount = 0;
        });
    }
}

// Opens and closes each page twenty times and then counts what is held at the next showing. A
// subscription or row kept from an earlier showing would make the counts grow.
TEST_F(BonusRechargeTabsTest, TwentyShowingsLeaveOneReceiptPerTopic)
{
    EnterRole();
    for (const char* name : {"Total", "Daily", "Week"}) {
        SCOPED_TRACE(name);
        for (int cycle = 0; cycle < 20; ++cycle) {
            OpenOn(name);
            Close();
        }
        BonusUI* window = OpenOn(name);
        ASSERT_NE(window, nullptr);
        ActivityRewardPage* page = Page(*window, name);
        ASSERT_NE(page, nullptr);
        // The recharge pages hold two receipts, in line with their reacting to both the claim
        // answer and the base values. The week page reacts to the answer only and holds one.
        EXPECT_EQ(page->ReceiptCount(), std::string(name) == "Week" ? 1u : 2u);
        EXPECT_EQ(page->Rows().size(), std::string(name) == "Week" ? 7u : 3u);
        Close();
    }
}

}
}
