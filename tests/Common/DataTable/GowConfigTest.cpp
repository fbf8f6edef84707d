/*
 * Checks the prize, rank, time, constant and formula tables through small texts written in the
 * tests, then through the sample data files. Most tests build their own provider or list manager,
 * feed it tab-separated text whose first line names the columns, and compare the parsed rows field
 * by field. LogCapture counts the errors that bad cells leave behind, since a bad item does not
 * fail the load. The fixture at the end works on the shared GowConfigProvider instance instead, so
 * it needs a data root and emptied tables before it loads anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Pvp/GowConfigProvider.h"
#include "Common/DataTable/Pvp/PvpDataTables.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"

namespace {

// The stream lives only for this call, so the provider has to finish reading the rows before
// LoadGowPrize returns.
void LoadPrizes(GowConfigProvider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.LoadGowPrize(&stream);
}

TEST(GowConfigProvider, PrizeOfARankIsTheFirstRangeHoldingIt)
{
    GowConfigProvider provider;
    // [1,4), [4,10), an empty range, an overlap of the second, a reversed range.
    LoadPrizes(
        provider,
        "FitBegin\tFitEnd\tMoney\tGold\n1\t4\t100\t1\n4\t10\t200\t2\n20\t20\t300\t3\n5\t30\t400\t4\n50\t40\t500\t5\n");
    // Ranges include FitBegin and leave out FitEnd, and the first match in file order wins. Rank 9
    // lies in [4,10) and in [5,30) and gets 200 from the earlier row. Rank 10 has left [4,10) and
    // falls to [5,30), which pays 400.
    struct Case {
        int rank;
        int money;  // 0: no prize
    };
    // Rank 20 gets 400, not 300, because [20,20) holds no rank. Rank 45 gets nothing, because the
    // reversed row 50 to 40 matches nothing either.
    const Case cases[] = {{1, 100},  {3, 100}, {4, 200}, {9, 200}, {10, 400}, {20, 400},
                          {29, 400}, {30, 0},  {45, 0},  {0, 0},   {-1, 0}};
    for (Case c : cases) {
        const GowPrizeConfig* prize = provider.FindGowPrizeConfig(c.rank);
        if (c.money == 0) {
            EXPECT_EQ(prize, nullptr) << c.rank;
        } else {
            // A fatal check, because the next line reads through the pointer.
            ASSERT_NE(prize, nullptr) << c.rank;
            EXPECT_EQ(prize->Money, c.money) << c.rank;
        }
    }
    // A provider that has loaded nothing answers null, so callers need no loaded check before the
    // lookup.
    EXPECT_EQ(GowConfigProvider().FindGowPrizeConfig(1), nullptr);
}

TEST(GowPrizeConfig, ItemCellsAreIdAndCountJoinedByBar)
{
    struct Case {
        const char* name;
        const char* itemCount;
        const char* cells;  // Item_1 to Item_3
        std::vector<GowPrizeItem> items;
        std::size_t errors;
    };
    // ItemCount limits how many columns are read, and the columns limit ItemCount: two billion
    // still gives three items. An empty cell or one without a bar is dropped silently, while a bar
    // with a part that is no number logs one error. "x|2" and "12|" in one row therefore make two.
    const Case cases[] = {
        {"two items", "2", "40101|2\t40102|1\t40103|9", {{40101, 2}, {40102, 1}}, 0},
        {"empty cell and no bar add none", "3", "\t40101\t40102|3", {{40102, 3}}, 0},
        {"parts after the second are ignored", "1", "5|7|9\t\t", {{5, 7}}, 0},
        {"blanks and signs parse", "1", " 5 |-1\t\t", {{5, -1}}, 0},
        {"count 0 reads nothing", "0", "40101|2\t\t", {}, 0},
        {"negative count reads nothing", "-1", "40101|2\t\t", {}, 0},
        {"count beyond the columns", "2000000000", "1|1\t2|2\t3|3", {{1, 1}, {2, 2}, {3, 3}}, 0},
        {"bad item skipped, row kept", "3", "x|2\t40102|1\t12|", {{40102, 1}}, 2},
        {"bare bar", "1", "|\t\t", {}, 1},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so that the count holds the errors of this row alone.
        LogCapture capture;
        DataListMgr<GowPrizeConfig> mgr;
        // Each cells text carries two tabs, so that the row fills all three item columns even
        // where they are empty.
        ASSERT_TRUE(mgr.CollectDataFromText(std::string("FitBegin\tFitEnd\tItemCount\tItem_1\tItem_2\tItem_3\n1\t4\t") +
                                            c.itemCount + "\t" + c.cells + "\n"))
            << c.name;
        ASSERT_EQ(mgr.GetData().size(), 1u) << c.name;
        EXPECT_EQ(mgr.GetData()[0]->Items, c.items) << c.name;
        // FitEnd shows that the row itself survives when its items are rejected.
        EXPECT_EQ(mgr.GetData()[0]->FitEnd, 4) << c.name;
        EXPECT_EQ(capture.Texts(Log_Type::LT_Error).size(), c.errors) << c.name;
    }
}

TEST(GowPrizeConfig, BadItemIsReportedWithFileAndRow)
{
    LogCapture capture;
    DataListMgr<GowPrizeConfig> mgr;
    // Both parts of "gold|x" are bad, yet the cell is reported once.
    ASSERT_TRUE(mgr.CollectDataFromText("FitBegin\tFitEnd\tItemCount\tItem_1\n1\t4\t1\t40101|2\n7\t9\t1\tgold|x\n"));
    ASSERT_EQ(mgr.GetData().size(), 2u);
    const auto errors = capture.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    // The row is named by its first cell, FitBegin 7, and not by its position, which is second.
    EXPECT_NE(errors[0].find("row 7"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Item_1"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("gold|x"), std::string::npos) << errors[0];
}

TEST(GowRankConfig, EmptyRuleCellsGiveTheLadderDefaults)
{
    DataListMgr<GowRankConfig> mgr;
    ASSERT_TRUE(mgr.CollectDataFromText(
        "RankId\tRankName\tPoint\tIsTriggerAdvance\tTotalMatches\tWinMatches\tIsTriggerReduced\tLossesMatches\n"
        "1\tBronze\t\t\t\t\t\t\n"
        "2\tSilver\t150\tmaybe\t5\t3\tmaybe\t4\n"
        "3\tGold\t200\t0\t5\t4\tTRUE\t3\n"));
    ASSERT_EQ(mgr.GetData().size(), 3u);
    // Row 1 leaves all six rule cells empty, so the values below are the defaults themselves: two
    // wins in three matches to advance, six losses for the other rule.
    const GowRankConfig& empty = *mgr.GetData()[0];
    EXPECT_EQ(empty.m_Point, 100);
    EXPECT_TRUE(empty.m_IsTriggerAdvance);
    EXPECT_EQ(empty.m_TotalMatches, 3);
    EXPECT_EQ(empty.m_WinMatches, 2);
    EXPECT_FALSE(empty.m_IsTriggerReduced);
    EXPECT_EQ(empty.m_LossesMatches, 6);
    // Other words keep each flag's default.
    EXPECT_TRUE(mgr.GetData()[1]->m_IsTriggerAdvance);
    EXPECT_FALSE(mgr.GetData()[1]->m_IsTriggerReduced);
    // Row 3 turns both flags against their defaults, once with a digit and once with an upper-case
    // word.
    EXPECT_FALSE(mgr.GetData()[2]->m_IsTriggerAdvance);
    EXPECT_TRUE(mgr.GetData()[2]->m_IsTriggerReduced);
}

TEST(GowTimeConfig, RowsStayInFileOrderWithTypeDefaultOne)
{
    GowConfigProvider provider;
    // The list is not keyed, so the repeated Id 1 gives two rows, and Id 2 stays ahead of them
    // because nothing sorts by Id.
    std::istringstream text("Id\tType\tStartHour\tStartMinute\tEndHour\tEndMinute\n2\t\t0\t0\t24\t0\n1\t2\t9\t5\t22\t0"
                            "\n1\t2\t9\t5\t22\t0\n");
    provider.LoadGowTime(&text);
    const auto& rows = provider.GowTimeConfigMgr().GetData();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->m_Id, 2);
    EXPECT_EQ(rows[0]->m_Type, 1);
    EXPECT_EQ(rows[1]->m_StartMinute, 5);
    EXPECT_EQ(rows[2]->m_EndHour, 22);
}

TEST(GowConfigProvider, ServerTablesStayEmptyAndReadByName)
{
    GowConfigProvider provider;
    // A null stream is accepted and leaves the rank table empty.
    provider.LoadGowRank(static_cast<std::istream*>(nullptr));
    EXPECT_TRUE(provider.GowRankConfigMgr().GetData().empty());
    EXPECT_TRUE(provider.GowConstConfigMgr().GetData().empty());
    EXPECT_EQ(provider.GowFormulaConfigMgr().GetDataCount(), 0);

    // The formula and constant tables are parsed here by managers of their own, so the provider
    // above stays empty.
    DataDictionaryMgr<GowFormulaConfig> formula;
    ASSERT_TRUE(formula.CollectDataFromText("Index\tName\tValue\n3\tKFactor\t32\n4\t\t\n"));
    EXPECT_EQ(formula.GetDataById(3)->m_Name, "KFactor");
    EXPECT_EQ(formula.GetDataById(4)->m_Name, "");
    DataListMgr<GowConstConfig> constants;
    ASSERT_TRUE(constants.CollectDataFromText("TotalPoint\tHighRate\tLowRate\n1000\t1.5\t0.5\n"));
    // A constant row has no id column; GetId answers with TotalPoint.
    EXPECT_EQ(constants.GetData()[0]->GetId(), 1000);
    EXPECT_FLOAT_EQ(constants.GetData()[0]->m_HighRate, 1.5f);
}

class GowSampleData : public ::testing::Test {
protected:
    // Declared before m_Fresh, so the root is in place when the tables are emptied and goes away
    // after them.
    DataRoot m_Root{DataRoot::Sample()};
    // The game's providers, emptied whatever other tests loaded into them.
    FreshDataTables m_Fresh;
};

TEST_F(GowSampleData, EveryTableLoadsCleanAndEveryRankHasAPrize)
{
    // Must exist before the loop, or errors logged by the loads would be missed.
    LogCapture capture;
    for (const DataTableEntry& entry : PvpDataTables()) {
        EXPECT_TRUE(std::filesystem::exists(HomePath::GetAbsolutePath(entry.m_File))) << entry.m_File;
        EXPECT_EQ(entry.m_File, "Public/Gow/" + entry.m_RootLabel + ".txt");
        // Loads into the shared provider, which the rank and prize checks below read through
        // Instance().
        entry.m_Load(entry.m_File, entry.m_RootLabel);
        EXPECT_GT(entry.m_Count(), 0) << entry.m_File;
    }
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Error).empty());
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Assert).empty());

    const GowConfigProvider& gow = GowConfigProvider::Instance();
    for (const auto& rank : gow.GowRankConfigMgr().GetData()) {
        // The rank id itself is looked up in the prize ranges, so a gap between two ranges shows
        // up here as null.
        const GowPrizeConfig* prize = gow.FindGowPrizeConfig(rank->m_RankId);
        ASSERT_NE(prize, nullptr) << rank->m_RankId;
        // Dropped item cells make Items shorter than ItemCount, so equal sizes prove that every
        // announced item was read.
        EXPECT_EQ(prize->Items.size(), std::size_t(prize->ItemCount)) << rank->m_RankId;
    }
    // The PvP entrance shows the second time row.
    ASSERT_GE(gow.GowTimeConfigMgr().GetData().size(), 2u);
}

TEST(GowConfigProvider, LoadForClientReadsTheThreeFilesUnderTheDataRoot)
{
    GowConfigProvider provider;
    {
        // The root ends with this block, so the checks after it rest on rows the provider holds
        // and not on the files.
        DataRoot root(DataRoot::Sample());
        provider.LoadForClient();
    }
    EXPECT_FALSE(provider.GowPrizeConfigMgr().GetData().empty());
    EXPECT_FALSE(provider.GowTimeConfigMgr().GetData().empty());
    EXPECT_FALSE(provider.GowRankConfigMgr().GetData().empty());
}

}  // namespace
