/*
 * Runs small tab-separated texts through the table containers: a keyed one that holds rows in file
 * order and stops at a repeated id, and a list that keeps equal rows. Each row goes through
 * TestRow::CollectDataFromDBC, whose return value decides whether the container holds it, and the
 * tests read the result back with GetData or GetDataById. The provider tests add the AfterLoad
 * hook, where a derived index is built, and check when it runs after a failed load. The last test
 * loads a registered table from a stream and checks the name its errors carry. A LogCapture has to
 * exist before the load whose messages it examines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/DataListMgr.h"
#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "TestPaths.h"

namespace {

// A row class that refuses rows whose Good column is 0.
struct TestRow : IData {
    int m_Id = 0;
    std::string m_Name;
    bool CollectDataFromDBC(const DBC_Row* node) override
    {
        m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
        m_Name = DBCUtil::ExtractString(node, "Name", "");
        // The default of 1 accepts a row whose table has no Good column, so the tests that give
        // only Id and Name load normally.
        return DBCUtil::ExtractNumeric<int>(node, "Good", 1) != 0;
    }
    int GetId() const override { return m_Id; }
};

// Returns the ids in the order GetData yields them, unsorted, so comparing the result checks the
// order of the rows as well as which ones are held.
std::vector<int> Ids(const DataDictionaryMgr<TestRow>& mgr)
{
    std::vector<int> ids;
    for (const auto& [id, row] : mgr.GetData())
        ids.push_back(row->m_Id);
    return ids;
}

TEST(DataDictionaryMgr, RowsInFileOrderFoundById)
{
    DataDictionaryMgr<TestRow> mgr;
    // The blank line and the line starting with # yield no row, which leaves three. The ids are
    // deliberately not ascending, so file order cannot be mistaken for sorted order.
    EXPECT_TRUE(mgr.CollectDataFromText("Id\tName\n30\tc\n\n10\ta\n#x\n20\tb\n"));
    EXPECT_EQ(Ids(mgr), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(mgr.GetDataCount(), 3);
    ASSERT_NE(mgr.GetDataById(10), nullptr);
    EXPECT_EQ(mgr.GetDataById(10)->m_Name, "a");
    EXPECT_EQ(mgr.GetDataById(99), nullptr);
}

TEST(DataDictionaryMgr, RefusedRowIsAssertedAndLeftOut)
{
    LogCapture capture;
    DataDictionaryMgr<TestRow> mgr;
    // A refused row makes the result false but does not end the load: id 5, after the refused id
    // 4, is still held.
    EXPECT_FALSE(mgr.CollectDataFromText("Id\tGood\n1\t1\n2\t1\n3\t1\n4\t0\n5\t1\n"));
    EXPECT_EQ(Ids(mgr), (std::vector<int>{1, 2, 3, 5}));
    // Rows are counted from 0 without the header, so id 4, the fourth row, is Row:3. The whole
    // list is compared, so a second assert would fail the test, and the spelling of the message
    // has to match exactly.
    EXPECT_EQ(capture.Texts(Log_Type::LT_Assert),
              std::vector<std::string>{"[Assert]:DataTempalteMgr.CollectDataFromDBC collectData Row:3 failed!"});
}

TEST(DataDictionaryMgr, RepeatedIdStopsTheTableAndNamesFileAndRow)
{
    DataDictionaryMgr<TestRow> mgr;
    try {
        // The third data row repeats id 1, which is row:2 counted from 0. The second argument is
        // only the name the error reports; the rows come from the text.
        mgr.CollectDataFromText("Id\tName\n1\ta\n2\tb\n1\tc\n3\td\n", "Public/Test.txt");
        FAIL() << "no error";
    } catch (const DataTableError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("An element with the same key already exists in the dictionary."), std::string::npos);
        EXPECT_NE(message.find("Public/Test.txt"), std::string::npos);
        EXPECT_NE(message.find("row:2"), std::string::npos);
    }
    // The rows before the repeated one are held; no half-built row.
    EXPECT_EQ(Ids(mgr), (std::vector<int>{1, 2}));
}

TEST(DataDictionaryMgr, MissingSourcesGiveAnEmptyTable)
{
    LogCapture capture;
    DataDictionaryMgr<TestRow> mgr;
    EXPECT_TRUE(mgr.CollectDataFromDBC("no/such/file.txt", "Nothing"));
    // A null stream is a failure here, while the missing file above counts as a successful load of
    // no rows.
    EXPECT_FALSE(mgr.CollectDataFromDBC(static_cast<std::istream*>(nullptr)));
    EXPECT_EQ(mgr.GetDataCount(), 0);
    EXPECT_EQ(mgr.GetDataById(0), nullptr);
    DataListMgr<TestRow> list;
    EXPECT_TRUE(list.CollectDataFromDBC("no/such/file.txt", "Nothing"));
    EXPECT_TRUE(list.GetData().empty());
    // A table the data lacks is no fault of its rows: nothing is logged.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(DataListMgr, KeepsEqualRowsTwiceInFileOrder)
{
    DataListMgr<TestRow> mgr;
    std::istringstream in("Id\tName\n1\ta\n1\ta\n2\tb\n");
    EXPECT_TRUE(mgr.CollectDataFromDBC(&in));
    ASSERT_EQ(mgr.GetData().size(), 3u);
    // Index 1 is the second copy of the row with id 1; the keyed container would have thrown at
    // it.
    EXPECT_EQ(mgr.GetData()[1]->m_Name, "a");

    DataListMgr<TestRow> none;
    // Unlike the keyed container, the list reports success for a null stream, so its result does
    // not tell a null source from an empty one.
    EXPECT_TRUE(none.CollectDataFromDBC(static_cast<std::istream*>(nullptr)));
    EXPECT_TRUE(none.GetData().empty());

    LogCapture capture;
    DataListMgr<TestRow> refused;
    EXPECT_FALSE(refused.CollectDataFromText("Id\tGood\n1\t0\n"));
    EXPECT_EQ(capture.CountContaining("[Assert]:DataTableMgr.CollectDataFromDBC collectData Row:0 failed!"), 1u);
}

// Counts the hook calls, to show that Load runs AfterLoad itself and does so once.
struct CountingProvider : DictionaryProvider<TestRow> {
    int m_AfterLoadCalls = 0;
    void AfterLoad() override { ++m_AfterLoadCalls; }
};

TEST(DictionaryProvider, StreamLoadThenOwnIndexes)
{
    CountingProvider provider;
    std::istringstream in("Id\tName\n7\tseven\n");
    provider.Load(&in);
    EXPECT_EQ(provider.m_AfterLoadCalls, 1);
    EXPECT_EQ(provider.GetCount(), 1);
    EXPECT_EQ(provider.GetDataById(7)->m_Name, "seven");
}

// Its index is the ids of the rows held, taken when AfterLoad runs.
struct ListingProvider : DictionaryProvider<TestRow> {
    explicit ListingProvider(bool indexRowsOfFailedLoad)
        : DictionaryProvider(indexRowsOfFailedLoad ? IndexOnFailedLoad::RowsRead : IndexOnFailedLoad::Skip)
    { }
    std::vector<int> m_Index;
    int m_AfterLoadCalls = 0;
    void AfterLoad() override
    {
        // The index is replaced, not appended to, so a second call would leave it unchanged. That
        // is why the calls are counted separately.
        m_Index = Ids(m_Mgr);
        ++m_AfterLoadCalls;
    }
};

TEST(DictionaryProvider, RepeatedIdIndexesTheRowsReadOnlyWhenOptedIn)
{
    // Rows 1 and 2, then 1 again before 3.
    const DataRoot root(ClientFixturePath("/Common/DataTable"));
    const std::string fileName = "RepeatedId.txt";
    std::ifstream probe(ClientFixturePath("/Common/DataTable/") + fileName, std::ios::binary);
    // Stops here when the fixture is absent, because a missing file loads as an empty table and
    // the expected exceptions would then fail for a misleading reason.
    ASSERT_TRUE(probe) << fileName;
    const std::string text((std::istreambuf_iterator<char>(probe)), std::istreambuf_iterator<char>());

    for (bool fromFile : {true, false}) {
        for (bool optedIn : {true, false}) {
            SCOPED_TRACE(std::string(fromFile ? "file" : "stream") + (optedIn ? ", opted in" : ", not opted in"));
            ListingProvider provider(optedIn);
            // Built anew in each pass, since a load consumes the stream.
            std::istringstream stream(text);
            if (fromFile)
                EXPECT_THROW(provider.Load(fileName, "RepeatedId"), DataTableError);
            else
                EXPECT_THROW(provider.Load(&stream), DataTableError);
            // The rows before the repeated id stay in the manager in all four cases. The option
            // only decides whether AfterLoad runs over them before the exception reaches the
            // caller.
            EXPECT_EQ(Ids(provider.Manager()), (std::vector<int>{1, 2}));
            EXPECT_EQ(provider.m_AfterLoadCalls, optedIn ? 1 : 0);
            EXPECT_EQ(provider.m_Index, optedIn ? (std::vector<int>{1, 2}) : std::vector<int>{});
        }
    }
}

TEST(DictionaryProvider, CleanLoadIndexesOnceWhetherOptedInOrNot)
{
    for (bool optedIn : {true, false}) {
        ListingProvider provider(optedIn);
        std::istringstream in("Id\n4\n5\n");
        provider.Load(&in);
        // RowsRead must not add a second call when nothing fails.
        EXPECT_EQ(provider.m_AfterLoadCalls, 1) << optedIn;
        EXPECT_EQ(provider.m_Index, (std::vector<int>{4, 5})) << optedIn;
    }
}

TEST(DataTableEntry, AStreamLoadNamesTheAssetInItsErrorsAndBadCells)
{
    const FreshDataTables fresh;
    const std::vector<DataTableEntry> entries = AllDataTables();
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [](const DataTableEntry& e) { return e.m_AssetName == "WeeklyLoginConfig"; });
    ASSERT_NE(entry, entries.end());

    LogCapture capture;
    // Two faults in one load: day2 is not a number, which is logged while reading goes on, and the
    // last row repeats id 1, which throws. The log counts file lines from 1 with the header,
    // giving line:3 for day2; the exception counts data rows from 0, giving row:2 for the repeat.
    std::istringstream rows("Id\tDesc\n1\ta\nday2\tb\n1\tc\n");
    try {
        entry->m_LoadStream(&rows);
        FAIL() << "no error";
    } catch (const DataTableError& e) {
        EXPECT_NE(std::string(e.what()).find("(table:WeeklyLoginConfig row:2 id:1)"), std::string::npos) << e.what();
    }
    EXPECT_EQ(capture.CountContaining("ExtractNumeric Error file:WeeklyLoginConfig line:3 key:day2 nodeName:Id "), 1u);
    // The name belongs to that load only.
    EXPECT_TRUE(DBCSourceScope::Current().empty());
}

}  // namespace
