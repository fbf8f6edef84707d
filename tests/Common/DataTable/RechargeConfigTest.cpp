// The recharge and VIP tables: offers keyed by price, numbered VIP rewards,
// the month card shortcuts and the payment rebate records.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableError.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Recharge/PaymentRebateConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/Foundation/Format.h"
#include "Common/Support/LogCapture.h"

namespace {

// Load finishes with the stream inside this call. Tests that expect an exception call Load
// themselves, to wrap just that step.
template <class Provider>
void LoadText(Provider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.Load(&stream);
}

TEST(RechargeConfigProvider, OffersAreKeyedByPrice)
{
    RechargeConfigProvider offers;
    // Ids and prices differ in both rows, so each lookup shows which column is the key: 30 finds
    // the offer with Id 3, and 3 finds nothing.
    LoadText(offers, "Id\tPrice\tDiamond\tFirstReward\tUnFirstReward\n3\t30\t300\t300\t30\n1\t6\t60\t60\t6\n");
    ASSERT_NE(offers.GetDataById(30), nullptr);
    EXPECT_EQ(offers.GetDataById(30)->Id, 3);
    EXPECT_EQ(offers.GetDataById(30)->Diamond, 300);
    EXPECT_EQ(offers.GetDataById(3), nullptr);
    EXPECT_EQ(offers.GetDataById(6)->UnFirstReward, 6);
}

TEST(RechargeConfigProvider, TwoOffersOfOnePriceCollide)
{
    RechargeConfigProvider offers;
    // The Ids are all different, but 5 repeats the price 30 of offer 2. The load throws at that
    // row, offer 2 keeps the price, and the 648 offer after it is never read.
    std::istringstream text("Id\tPrice\n1\t6\n2\t30\n5\t30\n7\t648\n");
    EXPECT_THROW(offers.Load(&text), DataTableError);
    EXPECT_EQ(offers.GetDataById(30)->Id, 2);
    EXPECT_EQ(offers.GetDataById(648), nullptr);
}

TEST(VipConfig, NumberedRewardsStartAtOne)
{
    // WarriorItemId_0 is there to be ignored, as numbering starts at _1; its 99 must not turn up
    // in a list. Rogue and mage have no _2 column.
    const std::string header =
        "VipLevel\tItemCount\tWarriorItemId_0\tWarriorItemId_1\tRogueItemId_1\tMageItemId_1\tItemNum_1\tWarriorItemId_"
        "2\tItemNum_2\t"
        "RelationSceneIdList\tRelationSceneTimeList\tBuyStaminaTime\tBuyGoldTime\tIsOpenVipSweep\tIsOpenVipTenSweep\n";
    struct Case {
        const char* count;
        std::vector<int> warrior, rogue, mage, nums;
    };
    // ItemCount sets the length of all four lists together, so one index fits them all. With a
    // count of 2 the rogue list is 12 and then 0 for its absent second column. A count of 0 or
    // less gives empty lists.
    const Case cases[] = {
        {"2", {11, 21}, {12, 0}, {13, 0}, {5, 6}},
        {"1", {11}, {12}, {13}, {5}},
        // Beyond the numbered columns the entries read 0.
        {"3", {11, 21, 0}, {12, 0, 0}, {13, 0, 0}, {5, 6, 0}},
        {"0", {}, {}, {}, {}},
        {"-1", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // The row always has VIP level 2, which is the key, so the cases cannot share a manager.
        DataDictionaryMgr<VipConfig> mgr;
        ASSERT_TRUE(mgr.CollectDataFromText(header + "2\t" + c.count +
                                            "\t99\t11\t12\t13\t5\t21\t6\t1001,3001\t2,1\t3\t4\ttrue\t0\n"));
        const VipConfig& vip = *mgr.GetDataById(2);
        EXPECT_EQ(vip.m_WarriorItemIdList, c.warrior) << c.count;
        EXPECT_EQ(vip.m_RogueItemIdList, c.rogue) << c.count;
        EXPECT_EQ(vip.m_MageItemIdList, c.mage) << c.count;
        EXPECT_EQ(vip.GetRewardItemCountList(), c.nums) << c.count;
        EXPECT_EQ(vip.m_RelationSceneIdList, (std::vector<int>{1001, 3001}));
        EXPECT_EQ(vip.m_RelationSceneTimeList, (std::vector<int>{2, 1}));
        EXPECT_EQ(vip.m_Stamina, 3);
        EXPECT_EQ(vip.m_BuyGold, 4);
        // The two flags are written as a word and as a digit to cover both spellings.
        EXPECT_TRUE(vip.m_IsOpenVipSweep);
        EXPECT_FALSE(vip.m_isOpenVipTenSweep);
    }
}

TEST(VipConfigProvider, CountAndManager)
{
    VipConfigProvider vip;
    LoadText(vip, "VipLevel\tDiamondsRequired\n0\t0\n1\t60\n2\t300\n");
    // Level 0 is an ordinary row and is counted.
    EXPECT_EQ(vip.GetDataCount(), 3);
    EXPECT_EQ(vip.GetDataById(2)->m_DiamondsRequired, 300);
    // Compares addresses: both accessors must give the same manager and not two copies.
    EXPECT_EQ(&vip.VipConfigMgr(), &vip.Manager());
}

TEST(MonthCardConfigProvider, ShortcutsReadRowOne)
{
    MonthCardConfigProvider cards;
    // Without row 1 the shortcuts give 0 and do not fail, so they can be called before the table
    // is loaded.
    EXPECT_EQ(cards.GetRewardDiamond(), 0);
    EXPECT_EQ(cards.GetDuration(), 0);
    // Row 1 stands second in the text, so the shortcuts must go by Id and not by position. Its
    // empty Duration cell gives the default of 30 checked below.
    LoadText(cards, "Id\tDuration\tPrice\tDiamond\tDailyDiamond\n2\t7\t12\t120\t30\n1\t\t25\t300\t100\n");
    EXPECT_EQ(cards.GetRewardDiamond(), 300);
    EXPECT_EQ(cards.GetDuration(), 30);
    EXPECT_EQ(cards.GetDataById(2)->Duration, 7);

    MonthCardConfigProvider withoutMonthCard;
    // Only row 2 is present, and the shortcuts do not fall back to it. The duration is then 0 and
    // not 30, because the column default needs a row to apply to.
    LoadText(withoutMonthCard, "Id\tDuration\tDiamond\n2\t7\t120\n");
    EXPECT_EQ(withoutMonthCard.GetRewardDiamond(), 0);
    EXPECT_EQ(withoutMonthCard.GetDuration(), 0);
}

TEST(RechargeRewardConfigProviders, StepsByIdAndCount)
{
    TotalRechargeRewardConfigProvider total;
    // Id 3 is skipped, so the count of 3 is the number of rows and not the highest id. Code that
    // walks the ids from 1 to GetCount would meet a gap and miss row 4.
    LoadText(total, "Id\tDesc\tCount\tWarriorItemIdList\tWarriorItemCountList\n"
                    "1\tSixty\t60\t101,40101\t20000,5\n"
                    "2\tThree hundred\t300\t3003\t1\n"
                    "4\tMore\t980\t\t\n");
    EXPECT_EQ(total.GetCount(), 3);
    EXPECT_EQ(total.GetDataById(2)->Count, 300);
    EXPECT_EQ(total.GetDataById(1)->WarriorItemIdList, (std::vector<int>{101, 40101}));
    EXPECT_EQ(total.GetDataById(1)->WarriorItemCountList, (std::vector<int>{20000, 5}));
    // Empty for lack of any mage column in this text, not because of an empty cell.
    EXPECT_TRUE(total.GetDataById(4)->MageItemIdList.empty());

    FirstRechargeRewardConfigProvider first;
    LoadText(first, "Id\tDesc\tRogueItemIdList\tRogueItemCountList\n1\tGift\t1002|3002\t1 1\n");
    EXPECT_EQ(first.GetDataById(1)->RogueItemIdList, (std::vector<int>{1002, 3002}));
    EXPECT_EQ(first.GetDataById(1)->RogueItemCountList, (std::vector<int>{1, 1}));
}

TEST(PaymentRebateConfigProvider, NothingLoadsIt)
{
    // Looks at the shared instance, so it holds only while no other test in the same program loads
    // that provider.
    EXPECT_TRUE(PaymentRebateConfigProvider::Instacne().GetData().empty());
}

TEST(PaymentRebateConfig, TimesReadInTheExactForm)
{
    struct Case {
        const char* text;
        bool ok;
        TableDateTime time;
    };
    // Month, day and hour may have one digit or two, but the year needs four and the minute two,
    // so 9:5 fails where 9:05 would pass. The calendar is checked too: 29 February passes in 2024
    // and fails in 2023. Nothing is trimmed, so one trailing blank is enough to reject the text.
    // Seconds cannot be written and read as 0.
    const Case cases[] = {
        {"2024/3/9 8:05", true, {2024, 3, 9, 8, 5, 0}},
        {"2024/03/09 08:05", true, {2024, 3, 9, 8, 5, 0}},
        {"2024/12/31 23:59", true, {2024, 12, 31, 23, 59, 0}},
        {"2024/2/29 0:00", true, {2024, 2, 29, 0, 0, 0}},
        {"2023/2/29 0:00", false, {}},
        {"2024/13/1 0:00", false, {}},
        {"2024/1/1 24:00", false, {}},
        {"2024/1/1 9:5", false, {}},
        {"2024/1/1 9:60", false, {}},
        {"24/1/1 9:00", false, {}},
        {"2024-1-1 9:00", false, {}},
        {"2024/1/1 9:00 ", false, {}},
        {"2024/1/1", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        auto time = PaymentRebateConfig::ParseTime(c.text);
        // Fatal, because the optional is dereferenced just below when a time is expected.
        ASSERT_EQ(time.has_value(), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(*time, c.time) << c.text;
        }
    }
}

TEST(PaymentRebateConfig, RowsFromTextAndTheirDump)
{
    const std::string header = "Id\tGroup\tDescribe\tAnnounceTime\tStartTime\tEndTime\tTotalDiamond\tGold\tBindDiamond"
                               "\tExp\tItemCount\tItemId_0\tItemNum_0\tItemId_1\tItemNum_1\n";
    DataListMgr<PaymentRebateConfig> mgr;
    // The EndTime cell is empty, which is allowed and gives the minimum date, unlike a text that
    // cannot be read. Item columns are numbered from _0 here, whereas the VIP rewards start at _1.
    ASSERT_TRUE(mgr.CollectDataFromText(
        header + "4\t1\tSpring rebate\t2024/3/1 0:00\t2024/3/2 10:00\t\t100\t50\t5\t20\t2\t40101\t3\t104\t1\n"));
    ASSERT_EQ(mgr.GetData().size(), 1u);
    const PaymentRebateConfig& rebate = *mgr.GetData().front();
    EXPECT_EQ(rebate.StartTime, (TableDateTime{2024, 3, 2, 10, 0, 0}));
    EXPECT_EQ(rebate.EndTime, TableDateTime::MinValue());
    EXPECT_EQ(rebate.ItemIdList, (std::vector<int>{40101, 104}));
    EXPECT_EQ(rebate.ItemNumList, (std::vector<int>{3, 1}));
    // The header has no Diamond column, and the 100 in TotalDiamond and the 5 in BindDiamond do
    // not spill into this field.
    EXPECT_EQ(rebate.Diamond, 0);

    // Started after the parse, so it holds just the lines that Dump writes.
    LogCapture capture;
    rebate.Dump();
    // The whole list is compared, so the number and order of the lines count: one for the record,
    // then one for each item. Dates are written month first, and the unset end shows as year 1.
    EXPECT_EQ(
        capture.Texts(Log_Type::LT_Debug),
        (std::vector<std::string>{
            "[Debug]:Id = 4, Group = 1, Describe = Spring rebate, AnnounceTime = 03/01/2024 00:00:00, StartTime = "
            "03/02/2024 10:00:00, EndTime = 01/01/0001 00:00:00, TotalDiamond = 100, Gold = 50, Exp = 20",
            "[Debug]:ItemId = 40101, ItemNum = 3", "[Debug]:ItemId = 104, ItemNum = 1"}));
}

TEST(PaymentRebateConfig, ATimeInAnotherFormIsReportedWithItsRow)
{
    LogCapture capture;
    DataListMgr<PaymentRebateConfig> mgr;
    // The bad time in row 5 ends the load with an exception. Row 4 stays in the list, and row 6 is
    // not read although its time is good.
    EXPECT_THROW(mgr.CollectDataFromText("Id\tStartTime\n4\t2024/3/1 10:00\n5\tMarch first\n6\t2024/3/1 10:00\n"),
                 DataTableError);
    ASSERT_EQ(mgr.GetData().size(), 1u);
    EXPECT_EQ(mgr.GetData().front()->Id, 4);
    // The message names the row by its Id, 5, and has <stream> where a file name would stand,
    // since the table came from text.
    EXPECT_EQ(capture.CountContaining("<stream> row 5: bad cell \"StartTime\" 'March first'"), 1u);
}

TEST(TableDateTime, TextForms)
{
    const TableDateTime time{2024, 3, 9, 8, 5, 7};
    EXPECT_EQ(time.ToString(), "03/09/2024 08:05:07");
    // Single letters M, d and H write no leading zero, while mm always writes two digits.
    EXPECT_EQ(time.ToString("yyyy/M/d H:mm"), "2024/3/9 8:05");
    EXPECT_EQ(StringFormat("{0}", time), "03/09/2024 08:05:07");
    // A boxed date, as a window passes it in an argument array.
    EXPECT_EQ(StringFormat("{0:yyyy-MM-dd} to {1:HH:mm}", MakeArgs(time, TableDateTime{2024, 4, 1, 21, 30, 0})),
              "2024-03-09 to 21:30");
    EXPECT_EQ(TableDateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    // The date changes from day to day, so only its validity can be checked.
    EXPECT_TRUE(TableDateTime::Today().IsValid());
    // A century year is a leap year only if 400 divides it: 2000 has 29 days in February and 1900
    // has 28.
    EXPECT_EQ(TableDateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(TableDateTime::DaysInMonth(1900, 2), 28);
}

}  // namespace
