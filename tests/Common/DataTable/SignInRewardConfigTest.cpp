// The activity and reward tables: sign-in by date, online-time steps, meal
// times, missions, function gates and achievements.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/Support/LogCapture.h"

namespace {

template <class Provider>
void LoadText(Provider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.Load(&stream);
}

// A header of the month column and every day column.
std::string SignInHeader()
{
    // Columns are numbered from 0 while days start at 1, so day d is found in ItemId(d-1) and
    // ItemNum(d-1).
    std::string header = "Month";
    for (int i = 0; i < SignInRewardConfig::c_MaxItemNum; ++i)
        header += "\tItemId" + std::to_string(i) + "\tItemNum" + std::to_string(i);
    return header + "\n";
}

// A month whose day d (1 to days) gives item 1000 + d, count d.
std::string SignInMonth(int month, int days)
{
    std::string row = std::to_string(month);
    // Days past the end of the month still get two empty cells, which keeps the row as wide as the
    // header.
    for (int d = 1; d <= SignInRewardConfig::c_MaxItemNum; ++d)
        row += d <= days ? "\t" + std::to_string(1000 + d) + "\t" + std::to_string(d) : "\t\t";
    return row + "\n";
}

TEST(SignInRewardConfigProvider, RewardOfADate)
{
    SignInRewardConfigProvider provider;
    LoadText(provider, SignInHeader() + SignInMonth(1, 31) + SignInMonth(2, 28));
    struct Case {
        int month, day;
        bool found;
        int itemId, itemCount;
    };
    // The result tells whether the month has a row and the day lies in 1 to 31, not whether a
    // reward exists. Day 31 of January reads index 30 and gives item 1031, count 31.
    const Case cases[] = {
        {1, 1, true, 1001, 1},
        {1, 31, true, 1031, 31},
        {2, 28, true, 1028, 28},
        // February leaves the columns of days 29 to 31 empty: found, with zeros.
        {2, 29, true, 0, 0},
        {2, 30, true, 0, 0},
        {2, 31, true, 0, 0},
        // Outside 1 to 31, or a month without a row.
        {2, 0, false, 0, 0},
        {2, 32, false, 0, 0},
        {2, -1, false, 0, 0},
        {3, 5, false, 0, 0},
        {0, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -7 shows that both outputs are overwritten even when the lookup fails, so
        // callers do not see old values.
        int itemId = -7, itemCount = -7;
        EXPECT_EQ(provider.GetDataByDate(c.month, c.day, itemId, itemCount), c.found) << c.month << "/" << c.day;
        EXPECT_EQ(itemId, c.itemId) << c.month << "/" << c.day;
        EXPECT_EQ(itemCount, c.itemCount) << c.month << "/" << c.day;
    }
}

TEST(SignInRewardConfig, EveryRowHasThirtyOneDaysEvenWithoutDayColumns)
{
    DataDictionaryMgr<SignInRewardConfig> mgr;
    // The header names just one day column. The lists still get 31 entries, with 77 at index 30
    // for day 31 and 0 where a column is missing, so any valid day can index them.
    ASSERT_TRUE(mgr.CollectDataFromText("Month\tItemId30\n5\t77\n"));
    const SignInRewardConfig* may = mgr.GetDataById(5);
    ASSERT_NE(may, nullptr);
    std::vector<int> ids(31, 0);
    ids[30] = 77;
    EXPECT_EQ(may->ItemIdList, ids);
    EXPECT_EQ(may->ItemNumList, std::vector<int>(31, 0));
}

TEST(SignInRewardConfigProvider, TwoRowsOfOneMonthEndTheLoad)
{
    SignInRewardConfigProvider provider;
    // The second January row has five days and would leave index 30 at 0. Finding 1031 there
    // afterwards proves that the first row was not replaced. March comes after the repeated row
    // and is not loaded.
    std::istringstream text(SignInHeader() + SignInMonth(1, 31) + SignInMonth(2, 28) + SignInMonth(1, 5) +
                            SignInMonth(3, 31));
    EXPECT_THROW(provider.Load(&text), DataTableError);
    EXPECT_NE(provider.GetDataById(2), nullptr);
    EXPECT_EQ(provider.GetDataById(1)->ItemIdList[30], 1031);
    EXPECT_EQ(provider.GetDataById(3), nullptr);
}

TEST(OnlineDurationRewardConfig, StepsFollowRewardCount)
{
    struct Case {
        const char* count;
        std::vector<int> times;
        std::vector<int> drops;
    };
    // RewardCount sets the length of both lists, whatever the cells hold. The header has Time3 but
    // no DropId3, so with a count of 5 the fourth step reads time 40 and drop 0, and the fifth
    // reads 0 for both. Zero, negative and empty counts give empty lists.
    const Case cases[] = {
        {"3", {10, 20, 30}, {501, 502, 503}},
        {"1", {10}, {501}},
        // Steps beyond the table's columns read 0.
        {"5", {10, 20, 30, 40, 0}, {501, 502, 503, 0, 0}},
        {"0", {}, {}},
        {"-2", {}, {}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        DataDictionaryMgr<OnlineDurationRewardConfig> mgr;
        ASSERT_TRUE(mgr.CollectDataFromText(
            std::string("Id\tRewardCount\tTime0\tDropId0\tTime1\tDropId1\tTime2\tDropId2\tTime3\n0\t") + c.count +
            "\t10\t501\t20\t502\t30\t503\t40\n"));
        const OnlineDurationRewardConfig* row = mgr.GetDataById(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TimeList, c.times) << c.count;
        EXPECT_EQ(row->DropIdList, c.drops) << c.count;
    }
}

// The lists are capped at the number of columns in the header, here four, so a huge count cannot
// force a huge allocation. RewardCount itself keeps the value from the cell, so code walking the
// steps must go by the list sizes.
TEST(OnlineDurationRewardConfig, AnAbsurdStepCountIsReportedAndCut)
{
    LogCapture capture;
    DataDictionaryMgr<OnlineDurationRewardConfig> mgr;
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tRewardCount\tTime0\tDropId0\n4\t2000000000\t10\t501\n"));
    const OnlineDurationRewardConfig* row = mgr.GetDataById(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RewardCount, 2000000000);
    EXPECT_EQ(row->TimeList.size(), 4u);  // the table's column count
    EXPECT_EQ(row->TimeList[0], 10);
    EXPECT_EQ(capture.CountContaining("\"RewardCount\" 2000000000"), 1u);
}

TEST(OnlineDurationRewardConfigProvider, StepOfAWeekDay)
{
    OnlineDurationRewardConfigProvider provider;
    LoadText(provider, "Id\tRewardCount\tTime0\tDropId0\tTime1\tDropId1\tTime2\tDropId2\n"
                       "0\t3\t10\t501\t30\t502\t60\t503\n"
                       "3\t1\t15\t601\n");
    struct Case {
        int weekDay, step, duration, dropId;
    };
    // Steps count from 0 and the row id is the day of the week. Day 3 has a single step, so step 0
    // gives 15 and 601 while step 1 gives zeros, the same answer as for a day without a row.
    const Case cases[] = {
        {0, 0, 10, 501},
        {0, 1, 30, 502},
        {0, 2, 60, 503},
        // A step the row does not have, a day without a row.
        {0, 3, 0, 0},
        {0, -1, 0, 0},
        {3, 1, 0, 0},
        {3, 0, 15, 601},
        {1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a miss writes zeros and does not leave the outputs
        // untouched.
        int duration = -1, dropId = -1;
        provider.GetOnlineRewardByCount(c.step, duration, dropId, c.weekDay);
        EXPECT_EQ(duration, c.duration) << c.weekDay << " step " << c.step;
        EXPECT_EQ(dropId, c.dropId) << c.weekDay << " step " << c.step;
    }
    EXPECT_EQ(provider.GetOnlineRewardConfigByDay(3)->RewardCount, 1);

    // Today's form agrees with the week-day form for the local day.
    const int today = OnlineDurationRewardConfigProvider::LocalWeekDay();
    ASSERT_GE(today, 0);
    ASSERT_LE(today, 6);
    int duration = -1, dropId = -1, expectedDuration = -1, expectedDrop = -1;
    provider.GetOnlineRewardByCount(0, duration, dropId);
    provider.GetOnlineRewardByCount(0, expectedDuration, expectedDrop, today);
    EXPECT_EQ(duration, expectedDuration);
    EXPECT_EQ(dropId, expectedDrop);
}

TEST(FoodTimeConfig, MealWindowIncludesItsEndHour)
{
    DataDictionaryMgr<FoodTimeConfig> mgr;
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tDesc\tStartTime0\tEndTime0\tVigorNum0\tStartTime1\tEndTime1\tVigorNum1\n1"
                                        "\tMeals\t12\t13\t50\t18\t20\t60\n"));
    const FoodTimeConfig& meals = *mgr.GetDataById(1);
    EXPECT_EQ(meals.VigorNum1, 60);
    struct Case {
        int meal, hour;
        bool open;
    };
    // Both ends of the window are inclusive and compared as whole hours. Lunch from 12 to 13 is
    // thus open throughout hour 13 and closed at 14.
    const Case cases[] = {{0, 11, false}, {0, 12, true}, {0, 13, true}, {0, 14, false},
                          {1, 17, false}, {1, 18, true}, {1, 20, true}, {1, 21, false}};
    for (const Case& c : cases)
        EXPECT_EQ(meals.IsMealOpen(c.meal, c.hour), c.open) << c.meal << " at " << c.hour;
    // The text shows the end hour as 13:00, although the check above still accepts hour 13.
    EXPECT_EQ(meals.GetMealTimeText(0), "12:00-13:00");
    EXPECT_EQ(meals.GetMealTimeText(1), "18:00-20:00");
}

TEST(MissionConfig, BornMissionFlagTakesDigitsAndWordsInAnyCase)
{
    struct Case {
        const char* cell;
        bool born;
    };
    // Surrounding spaces and letter case are ignored, so " TRUE " counts. Apart from the word,
    // only the digit 1 switches the flag on; "2" and "yes" do not.
    const Case cases[] = {{"1", true},      {"true", true}, {" TRUE ", true}, {"True", true}, {"0", false},
                          {"false", false}, {"yes", false}, {"2", false},     {"", false}};
    for (const Case& c : cases) {
        DataDictionaryMgr<MissionConfig> mgr;
        ASSERT_TRUE(mgr.CollectDataFromText(
            std::string("Id\tType\tFollowId\tTriggerGuide\tIsBornMission\n7\t3\t8,9\t4\t") + c.cell + "\n"));
        const MissionConfig* mission = mgr.GetDataById(7);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->IsBornAccept, c.born) << '"' << c.cell << '"';
        EXPECT_EQ(mission->MissionType, 3);
        // A list cell with a single number, like the 4 under TriggerGuide, becomes a list of one
        // entry.
        EXPECT_EQ(mission->FollowMissions, (std::vector<int>{8, 9}));
        EXPECT_EQ(mission->TriggerGuides, (std::vector<int>{4}));
    }
}

TEST(LevelLockProvider, GetDataWalksEveryGateInFileOrder)
{
    LevelLockProvider provider;
    // The ids are out of numeric order so that a walk sorted by id, which would give 3, 17, 21,
    // fails the test.
    LoadText(provider, "Id\tName\tOrder\tType\tLevel\tArea\tTier\n17\tArena\t5\t1\t16\t2\t2\n3\tPartner\t3\t1\t8\t1\t0"
                       "\n21\tMars3v3\t0\t3\t20\t0\t0\n");
    std::vector<int> ids;
    for (const auto& entry : provider.GetData())
        ids.push_back(entry.Value->m_Id);
    EXPECT_EQ(ids, (std::vector<int>{17, 3, 21}));
    EXPECT_EQ(provider.GetDataById(21)->m_Type, 3);
    EXPECT_EQ(provider.GetDataById(17)->m_Level, 16);
}

TEST(AchievementConfigProvider, ConfigListMirrorsTheRowsInFileOrder)
{
    AchievementConfigProvider provider;
    // The list can be read before any load and is then empty.
    EXPECT_TRUE(provider.ConfigList().empty());
    LoadText(provider,
             "Id\tType\tName\tStepConditionList\tStepDropId\n9\t1\tNine\t1,5,10\t3001,3001,1001\n2\t2\tTwo\t5\t3001\n");
    ASSERT_EQ(provider.ConfigList().size(), 2u);
    // Pointers are compared: the list refers to the same row objects as the lookup by id, so the
    // two views cannot drift apart.
    EXPECT_EQ(provider.ConfigList()[0], provider.GetConfigById(9));
    EXPECT_EQ(provider.ConfigList()[1], provider.GetConfigById(2));
    EXPECT_EQ(provider.GetCount(), 2);
    EXPECT_EQ(provider.GetConfigById(9)->m_StepConditionList, (std::vector<int>{1, 5, 10}));
    EXPECT_EQ(provider.GetConfigById(9)->m_StepDropIdList, (std::vector<int>{3001, 3001, 1001}));
}

TEST(AchievementConfigProvider, RepeatedIdKeepsTheEarlierRowsListed)
{
    AchievementConfigProvider provider;
    // The third row repeats id 1 and ends the load. Rows a and b were stored before it, and row d
    // is not reached.
    std::istringstream text("Id\tName\n1\ta\n2\tb\n1\tc\n3\td\n");
    EXPECT_THROW(provider.Load(&text), DataTableError);
    // The list has to match the stored rows even though Load left by an exception, so filling it
    // cannot depend on Load finishing normally.
    ASSERT_EQ(provider.ConfigList().size(), 2u);
    EXPECT_EQ(provider.ConfigList()[0]->m_Name, "a");
    EXPECT_EQ(provider.GetConfigById(3), nullptr);
}

TEST(ActivityProviders, MissingFilesLeaveEmptyTables)
{
    SignInRewardConfigProvider signIn;
    // A missing file is not an error here: Load returns without throwing, and lookups act as on a
    // table without rows, zeroing their outputs.
    signIn.Load("no/such/SignInRewardConfig.txt", "SignInRewardConfig");
    int itemId = -1, itemCount = -1;
    EXPECT_FALSE(signIn.GetDataByDate(1, 1, itemId, itemCount));
    EXPECT_EQ(itemId, 0);
    EXPECT_EQ(itemCount, 0);

    OnlineDurationRewardConfigProvider online;
    online.Load("no/such/OnlineDurationReward.txt", "OnlineDurationReward");
    int duration = -1, dropId = -1;
    // Without a day argument the current local day is used, and with no rows the result is zero on
    // whichever day the test runs.
    online.GetOnlineRewardByCount(0, duration, dropId);
    EXPECT_EQ(duration, 0);
    EXPECT_EQ(dropId, 0);

    AchievementConfigProvider achievements;
    achievements.Load("no/such/AchievementConfig.txt", "AchievementConfig");
    // Both the row count and the separate list must be empty, since they are two views of the same
    // table.
    EXPECT_EQ(achievements.GetCount(), 0);
    EXPECT_TRUE(achievements.ConfigList().empty());
}

}  // namespace
