/*
 * Checks three kinds of corps tables by feeding short tab-separated texts to their loaders and
 * reading the rows back. A text goes through an in-memory stream into a provider's Load, and the
 * tests then look rows up by id and compare fields, list lengths or the finished attribute text.
 * The argument test goes through DataDictionaryMgr directly, one new manager per case. The
 * attribute test also depends on the process-wide string dictionary, which must hold its labels
 * before an expected text is put together.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Corps/CorpsMagicConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicResearchConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/LogCapture.h"

namespace {

template <class Provider>
void LoadText(Provider& provider, const std::string& text)
{
    // The stream is gone when this function returns, so the rows read later must not depend on it.
    std::istringstream stream(text);
    provider.Load(&stream);
}

TEST(CorpsMagicConfig, ThreeBooksAndCostsEvenWhenCellsAreEmpty)
{
    CorpsMagicConfigProvider provider;
    LoadText(provider, "Level\tLowMagicBookId\tLowMagicBookCost\tMiddleMagicBookId\tMiddleMagicBookCost\tHighMagicBookI"
                       "d\tHighMagicBookCost\t"
                       "WarriorPreviewIdList\tRoguePreviewIdList\tMagePreviewIdList\n"
                       "2\t1\t50\t\t\t3\t250\t40101,40102\t\t40013\n"
                       "3\t\t\t\t\t\t\t\t\t\n");
    const CorpsMagicConfig* level2 = provider.GetConfigById(2);
    ASSERT_NE(level2, nullptr);
    // Slots stand in the order low, middle, high, and an empty cell keeps its slot as 0. Were it
    // dropped, book 3 would move into the middle slot and no longer match its cost of 250.
    EXPECT_EQ(level2->m_MagicBookList, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(level2->m_MagicBookCostList, (std::vector<int>{50, 0, 250}));
    EXPECT_EQ(level2->m_WarriorPreviewIdList, (std::vector<int>{40101, 40102}));
    EXPECT_TRUE(level2->m_RoguePreviewIdList.empty());
    EXPECT_EQ(level2->m_MagePreviewIdList, (std::vector<int>{40013}));
    ASSERT_NE(provider.GetConfigById(3), nullptr);
    EXPECT_EQ(provider.GetConfigById(3)->m_MagicBookList, (std::vector<int>{0, 0, 0}));
}

TEST(CorpsMagicResearchConfig, ArgumentFamilyFollowsArgNum)
{
    struct Case {
        const char* name;
        const char* header;  // after "Level\tType\tArgNum"
        const char* cells;   // after "1\t1\t"
        int argNum;
        std::vector<int> args;
    };
    const Case cases[] = {
        {"three of four columns", "\tArg0\tArg1\tArg2\tArg3", "3\t10\t11\t12\t13", 3, {10, 11, 12}},
        {"missing column gives 0", "\tArg0\tArg2", "3\t10\t12", 3, {10, 0, 12}},
        {"empty cell gives 0", "\tArg0\tArg1", "2\t\t11", 2, {0, 11}},
        {"bad cell gives 0", "\tArg0", "1\tten", 1, {0}},
        {"zero", "\tArg0", "0\t10", 0, {}},
        {"negative", "\tArg0", "-2\t10", -2, {}},
        {"empty count", "\tArg0", "\t10", 0, {}},
        // A count beyond the table's columns is cut to the column count.
        {"absurd count", "\tArg0\tArg1", "1000000000\t10\t11", 5, {10, 11, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        DataDictionaryMgr<CorpsMagicResearchConfig> mgr;
        ASSERT_TRUE(
            mgr.CollectDataFromText(std::string("Level\tType\tArgNum") + c.header + "\n1\t1\t" + c.cells + "\n"))
            << c.name;
        const CorpsMagicResearchConfig* row = mgr.GetDataById(1);
        ASSERT_NE(row, nullptr) << c.name;
        // m_ArgNum holds the count after the cut, while a negative count stays as written and
        // gives an empty list. The last case has five columns, Level, Type, ArgNum, Arg0 and Arg1,
        // so 1000000000 becomes 5 and the three arguments without a column read 0.
        EXPECT_EQ(row->m_ArgNum, c.argNum) << c.name;
        EXPECT_EQ(row->m_ArgList, c.args) << c.name;
        if (std::string(c.name) == "absurd count") {
            EXPECT_EQ(capture.CountContaining("\"ArgNum\" 1000000000"), 1u);
        }
    }
}

TEST(CorpsMagicResearchConfigProvider, KeyedByTypeNotByLevel)
{
    CorpsMagicResearchConfigProvider provider;
    LoadText(provider, "Level\tType\tDesc\tResearchPower\n1\t2\tDiamonds\t30\n1\t1\tMoney\t10\n");
    ASSERT_NE(provider.GetConfigById(2), nullptr);
    EXPECT_EQ(provider.GetConfigById(2)->m_Desc, "Diamonds");
    // The row was found by its Type, 2, yet m_Id holds its Level, so m_Id is not the lookup key
    // here.
    EXPECT_EQ(provider.GetConfigById(2)->m_Id, 1);
    EXPECT_EQ(provider.Count(), 2);

    // Two rows of one kind are duplicates even at different levels.
    CorpsMagicResearchConfigProvider repeated;
    EXPECT_THROW(LoadText(repeated, "Level\tType\n1\t1\n2\t1\n"), DataTableError);
    // The error comes at the second row and the first one stays, so a caller that catches it holds
    // a partly filled provider.
    EXPECT_EQ(repeated.Count(), 1);
}

// The attribute labels: the game's string dictionary when it is loaded, else
// labels of the test's own.
void EnsureAttrLabels()
{
    StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    // The dictionary is a singleton that outlives the test, so one already filled is left alone
    // and the expectations use whatever labels it holds.
    if (dict.GetCount() > 0)
        return;
    std::string text = "Id\tString\n";
    for (int id = 600; id <= 617; ++id)
        text += std::to_string(id) + "\tAttr" + std::to_string(id) + "\n";
    LoadText(dict, text);
}

std::string Label(int id) { return StrDictionaryProvider::Instance().GetDictString(id); }

TEST(GodAsylumAttrConfigProvider, AttrStrShowsFixedBonusesTwoToALine)
{
    // Must run before the cases are built, because their expected texts call Label at once.
    EnsureAttrLabels();
    struct Case {
        const char* name;
        const char* columns;
        const char* cells;
        std::string expected;
    };
    // Plain cells such as 50000 print as a hundredth, 500, while AddCri and AddPow print unscaled
    // with a percent sign. An entry that opens a line ends in a space and one that closes it ends
    // in a line feed. Absent attributes take no place in the pairing: label 601 opens a line
    // although 600 is missing.
    const Case cases[] = {
        {"hp, magic defence, critical", "AddHpMax\tAddMDp\tAddCri", "50000\t3000\t5",
         Label(600) + "+500 " + Label(604) + "+30\n" + Label(605) + "+5% "},
        {"table order, fractions, second percentage", "AddPoisonErd\tAddSpd\tAddPow\tAddEpMax", "1200\t50\t3\t12345",
         Label(601) + "+123.45 " + Label(606) + "+3%\n" + Label(611) + "+0.5 " + Label(617) + "+12\n"},
        {"relative bonuses are not shown", "AddAd\tAddMDp", "1000000500\t2000000100", ""},
        {"negative and zero are not shown", "AddHpMax\tAddADp\tAddAd", "-50000\t0\t100", Label(602) + "+1 "},
        {"attributes outside the text", "AddRageMax\tAddWalkSpd\tAddWeight\tAddRps", "5000\t100\t100\t100", ""},
        // The rage column decides the type that the hit-point maximum shares,
        // an empty rage cell included.
        {"rage type decides hp", "AddHpMax\tAddRageMax", "50000\t1000000100", ""},
        {"empty rage makes hp fixed", "AddHpMax", "1000000500", Label(600) + "+0.05 "},
    };
    for (const Case& c : cases) {
        GodAsylumAttrConfigProvider provider;
        LoadText(provider, std::string("Id\tRequiredCorpsLevel\t") + c.columns + "\n3\t4\t" + c.cells + "\n");
        ASSERT_NE(provider.GetConfigById(3), nullptr) << c.name;
        EXPECT_EQ(provider.GetConfigById(3)->m_RequiredCorpsLevel, 4) << c.name;
        EXPECT_EQ(provider.GetAttrStr(3), c.expected) << c.name;
        // An id without a row gives an empty text, not an error.
        EXPECT_EQ(provider.GetAttrStr(4), "") << c.name;
    }
    EXPECT_EQ(GodAsylumAttrConfigProvider().GetAttrStr(1), "");
    EXPECT_EQ(GodAsylumAttrConfigProvider().Count(), 0);
}

}  // namespace
