/*
 * Tests three table singletons that are filled from tab-separated text with a header row: a
 * version table, a client list and a cache table. A test passes text as a string_view, or a file
 * path as a std::string, to CollectDataFromDBC and then checks the rows, their order and the
 * lookups. Since the singletons outlive a test, the shared fixture empties them on both sides of
 * it. One test also goes the other way, saving the client list through ResVersionLoader and
 * reading it back.
 */
#include <gtest/gtest.h>

#include "Common/Support/LogCapture.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResVersionLoader.h"
#include "frontend/resupdate/ResVersionProvider.h"
#include <filesystem>

namespace {
const char* c_Header = "Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n";

// Clearing in the constructor guards a test against rows left by earlier code; clearing in the
// destructor keeps its own rows from leaking out, even when an ASSERT ends it early. The aliases
// below share this behaviour while giving each table its own suite name.
struct FreshTables : ::testing::Test {
    FreshTables() { Clear(); }
    ~FreshTables() override { Clear(); }
    static void Clear()
    {
        ResVersionProvider::Instance().Clear();
        ClientResVersionProvider::Instance().Clear();
        ResCacheProvider::Instance().Clear();
    }
};
using ResVersionTableTest = FreshTables;
using ClientResVersionListTest = FreshTables;
using ResCacheTableTest = FreshTables;
}

TEST_F(ResVersionTableTest, RowsKeepFileOrderAndAreFoundByIdAndName)
{
    ResVersionProvider& table = ResVersionProvider::Instance();
    // The view points into a temporary string that lives until the end of this statement, so it is
    // valid for the length of the call but not after it.
    ASSERT_TRUE(
        table.CollectDataFromDBC(std::string_view(std::string(c_Header) + "9\tui/a.ab\tui/a.prefab\ta\tABC\t100\n"
                                                                          "# comment\n"
                                                                          "\tskipped\n"
                                                                          "2\tui/b.ab\tui/b.prefab\tb\tdef\tbig\n")));
    // Four lines give two rows: the one starting with # and the one with an empty first cell are
    // dropped without failing the load.
    ASSERT_EQ(table.GetData().size(), 2u);
    EXPECT_EQ(table.GetData()[0]->m_Id, 9);
    EXPECT_EQ(table.GetData()[1]->m_Id, 2);
    EXPECT_EQ(table.GetData()[1]->m_Size, 0);  // not a number: the default
    EXPECT_EQ(table.GetDataByAssetName("ui/a.prefab")->m_Id, 9);
    // Name lookup is case-sensitive, and a miss gives null rather than an error.
    EXPECT_EQ(table.GetDataByAssetName("UI/A.prefab"), nullptr);
    EXPECT_EQ(table.GetDataByAssetBundleName("ui/b.ab")->m_MD5, "def");
    EXPECT_EQ(table.GetDataById(3), nullptr);
}

TEST_F(ResVersionTableTest, ARepeatedKeyFailsTheLoadVisiblyAndKeepsTheTableAsItWas)
{
    ResVersionProvider& table = ResVersionProvider::Instance();
    ASSERT_TRUE(table.CollectDataFromDBC(std::string_view(std::string(c_Header) + "1\ta.ab\ta\ta\tm\t1\n")));
    const char* repeats[] = {
        "5\tx.ab\tx\tx\tm\t1\n5\ty.ab\ty\ty\tm\t1\n",        // id
        "5\tx.ab\tx\tx\tm\t1\n6\tx.ab\ty\ty\tm\t1\n",        // bundle name
        "5\tx.ab\t\tx\tm\t1\n6\ty.ab\t\ty\tm\t1\n",          // empty asset names
        "bad\tx.ab\tx\tx\tm\t1\nworse\ty.ab\ty\ty\tm\t1\n",  // both ids fall back to -1
    };
    // Each text collides within itself, not with the loaded row 1. Its first row is good on its
    // own, yet a.ab is still the sole row afterwards, so a load replaces the table as a whole or
    // not at all.
    for (const char* rows : repeats) {
        LogCapture log;
        EXPECT_FALSE(table.CollectDataFromDBC(std::string_view(std::string(c_Header) + rows))) << rows;
        EXPECT_EQ(log.CountContaining("repeats the"), 1u) << rows;
        ASSERT_EQ(table.GetData().size(), 1u);
        EXPECT_EQ(table.GetData()[0]->m_AssetBundleName, "a.ab");
    }
}

TEST_F(ResVersionTableTest, ALowerCaseMd5HeaderIsNotTheMd5Column)
{
    ResVersionProvider& table = ResVersionProvider::Instance();
    // Header names are matched with their case, so the cell c lands in no field and m_MD5 keeps
    // its empty default. Absent columns, here the size among them, do not fail the load.
    ASSERT_TRUE(table.CollectDataFromDBC(std::string_view("Id\tAssetBundleName\tAssetName\tmd5\n1\ta\tb\tc\n")));
    EXPECT_EQ(table.GetDataById(1)->m_MD5, "");
}

TEST_F(ClientResVersionListTest, ReadsFlagsAndResolvesRepeatedNamesByItsSource)
{
    auto folder = FrontendTests::FreshFolder("client-list");
    // The text starts with a UTF-8 byte order mark, which must be skipped for the Name column to
    // be recognised. The last hex escape ends at N because that is no hex digit; a header starting
    // with A to F would be swallowed by it.
    std::string text = "\xEF\xBB\xBFName\tMD5\tIsBuildIn\n"
                       "a.ab\tm1\ttrue\n"
                       "b.ab\t\t False\n"
                       "c.ab\tm3\t TRUE \n"
                       "d.ab\tm4\tyes\n"
                       "\tm5\tTrue\n"
                       "a.ab\tm1\tFalse\n"
                       "e.ab\tm6\t1\n";
    std::string path = (folder / "list.txt").string();
    EngineTests::WriteFile(path, text);
    ClientResVersionProvider& list = ClientResVersionProvider::Instance();
    list.CollectDataFromDBC(path);
    // Seven lines leave five entries: the line without a name is dropped and the two a.ab lines
    // become one.
    ASSERT_EQ(list.GetArray().size(), 5u);
    EXPECT_FALSE(list.GetDataByName("a.ab")->m_IsBuildIn);  // the later line wins
    EXPECT_EQ(list.GetDataByName("b.ab")->m_MD5, "");
    EXPECT_TRUE(list.GetDataByName("c.ab")->m_IsBuildIn);
    // The flag is trimmed and read without regard to case; true and 1 set it, while an unknown
    // word such as yes counts as false.
    EXPECT_FALSE(list.GetDataByName("d.ab")->m_IsBuildIn);
    EXPECT_TRUE(list.GetDataByName("e.ab")->m_IsBuildIn);
    // The later a.ab line changed the entry but not its place, which is still the first.
    EXPECT_EQ(list.GetArray()[0]->m_Name, "a.ab");
    list.Clear();
    // The same content passed as text instead of a path follows another rule for repeated names,
    // so the list is emptied first to judge this load on its own.
    list.CollectDataFromDBC(std::string_view(text));
    EXPECT_TRUE(list.GetDataByName("a.ab")->m_IsBuildIn);  // same MD5: the first line stays
}

TEST_F(ClientResVersionListTest, AddDataKeepsAnEntryAlreadyThere)
{
    ClientResVersionProvider& list = ClientResVersionProvider::Instance();
    auto first = std::make_unique<ClientResVersionData>();
    first->m_Name = "a.ab";
    first->m_MD5 = "one";
    list.AddData(std::move(first));
    auto second = std::make_unique<ClientResVersionData>();
    second->m_Name = "a.ab";
    second->m_MD5 = "two";
    list.AddData(std::move(second));
    EXPECT_EQ(list.GetDataByName("a.ab")->m_MD5, "one");
    list.Clear();
    // A std::string is taken as a path, and a file that cannot be read leaves the list empty
    // without throwing.
    list.CollectDataFromDBC(std::string("/no/such/file"));
    EXPECT_TRUE(list.GetArray().empty());
}

TEST_F(ClientResVersionListTest, ASavedListReadsBackInItsOrderAndAFailedSaveSetsItsCode)
{
    auto folder = FrontendTests::FreshFolder("client-list-save");
    FrontendTests::ResetEngine(folder);
    ResUpdateControler::Reset();
    ClientResVersionProvider& list = ClientResVersionProvider::Instance();
    // The names are out of alphabetical order and one MD5 is upper case, so sorting or case
    // folding on the way to disk and back would show.
    const struct {
        const char* name;
        const char* md5;
        bool buildIn;
    } entries[] = {{"z.ab", "m1", true}, {"ResVersion.ab", "", false}, {"a.ab", "M3", false}};
    for (const auto& e : entries) {
        auto data = std::make_unique<ClientResVersionData>();
        data->m_Name = e.name;
        data->m_MD5 = e.md5;
        data->m_IsBuildIn = e.buildIn;
        list.AddData(std::move(data));
    }
    std::filesystem::create_directories(folder / "persistent" / "ResFile");
    ASSERT_TRUE(ResVersionLoader::SaveClientResVersion());
    // The comparison is byte for byte: byte order mark, plain line feeds, capitalised True and
    // False, and an empty MD5 kept as two adjacent tabs so the columns stay aligned.
    EXPECT_EQ(EngineTests::ReadFile(ResVersionLoader::ClientResVersionPath()),
              "\xEF\xBB\xBFName\tMD5\tIsBuildIn\nz.ab\tm1\tTrue\nResVersion.ab\t\tFalse\na.ab\tM3\tFalse\n");
    list.Clear();
    list.CollectDataFromDBC(ResVersionLoader::ClientResVersionPath());
    ASSERT_EQ(list.GetArray().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetArray()[i]->m_Name, entries[i].name);
        EXPECT_EQ(list.GetArray()[i]->m_MD5, entries[i].md5);
        EXPECT_EQ(list.GetArray()[i]->m_IsBuildIn, entries[i].buildIn);
    }
    // A save that cannot write keeps the list and leaves its code.
    std::filesystem::remove_all(folder / "persistent" / "ResFile");
    // A plain file in place of the directory makes any path beneath it impossible to open.
    EngineTests::WriteFile(folder / "persistent" / "ResFile", "a file where the folder belongs");
    LogCapture log;
    EXPECT_FALSE(ResVersionLoader::SaveClientResVersion());
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::ClientResVersion_Save_Error);
    EXPECT_GE(log.CountContaining("SaveClientResVersion file failed!"), 1u);
    EXPECT_EQ(list.GetArray().size(), 3u);
    // The fixture clears just the tables, so the error code and the engine set up here are reset
    // by hand.
    ResUpdateControler::Reset();
    Engine::Reset();
}

TEST_F(ResCacheTableTest, CacheTypesAndIdLists)
{
    // Names are trimmed, matched without case and joined by commas into a bit set; a number is
    // accepted too. An empty or unknown name throws instead of falling back to a default.
    EXPECT_EQ(ResCacheProvider::ParseCacheType(" LEVEL,ASYNC "), level | async);
    EXPECT_EQ(ResCacheProvider::ParseCacheType("all"), all);
    EXPECT_EQ(ResCacheProvider::ParseCacheType("1024"), level);
    EXPECT_THROW(ResCacheProvider::ParseCacheType(""), std::exception);
    EXPECT_THROW(ResCacheProvider::ParseCacheType("levels"), std::exception);
    // Both ; and | separate ids, and empty pieces are dropped, so a blank cell is an empty list. A
    // piece that is not a number throws.
    EXPECT_EQ(ResCacheProvider::ParseIdList("3;4|5"), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(ResCacheProvider::ParseIdList("3;;4"), (std::vector<int>{3, 4}));
    EXPECT_TRUE(ResCacheProvider::ParseIdList("  ").empty());
    EXPECT_THROW(ResCacheProvider::ParseIdList("3;x"), std::exception);
}

TEST_F(ResCacheTableTest, LevelRowsAndTheLinkWalk)
{
    ResCacheProvider& table = ResCacheProvider::Instance();
    ASSERT_TRUE(table.CollectDataFromDBC(std::string_view("Id\tChapter\tCacheType\tResId\tAssets\tLinks\n"
                                                          "1\t1\tlevel\t10\t100;101\t2\n"
                                                          "2\t1\tui\t-1\t\t3\n"
                                                          "3\t1\tui\t-1\t102\t2;1;99\n"
                                                          "4\t1\tall\t10\t\t\n"
                                                          "5\t1\tall\t11\t\t5\n")));
    const ResCacheData* levelRow = nullptr;
    ResCacheContainer container;
    table.SearchCacheDataByLevelId(10, container, levelRow);
    ASSERT_NE(levelRow, nullptr);
    EXPECT_EQ(levelRow->m_Id, 1);  // the earlier of two rows for one level
    std::vector<int> ids;
    for (const ResCacheData* row : container.Rows)
        ids.push_back(row->m_Id);
    // The walk starts from the links of row 1, not from row 1 itself: 2 is added, then 3 through
    // it, then 1 because row 3 links back. The second link to 2 is ignored as already visited, and
    // 99 is skipped because no such row exists.
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 1}));
    ResCacheContainer self;
    table.SearchCacheDataByLevelId(11, self, levelRow);
    EXPECT_EQ(levelRow->m_Id, 5);
    // Row 5 links to itself, so it is collected, but just once. Its type all also makes it count
    // as a level row.
    ASSERT_EQ(self.Rows.size(), 1u);
    EXPECT_EQ(table.GetDataByLevelId(12), nullptr);
}

TEST_F(ResCacheTableTest, ALongChainOfLinksIsWalkedWithoutDeepRecursion)
{
    std::string text = "Id\tCacheType\tResId\tLinks\n1\tlevel\t7\t2\n";
    const int length = 200000;
    // Row 1 leads into a chain where each id links to the next, and the last one points at 200001,
    // which does not exist. One stack frame per link could exhaust the stack at this length.
    for (int id = 2; id <= length; ++id)
        text += std::to_string(id) + "\tui\t-1\t" + std::to_string(id + 1) + "\n";
    ResCacheProvider& table = ResCacheProvider::Instance();
    ASSERT_TRUE(table.CollectDataFromDBC(std::string_view(text)));
    const ResCacheData* levelRow = nullptr;
    ResCacheContainer container;
    table.SearchCacheDataByLevelId(7, container, levelRow);
    // Nothing links back to row 1, so the result is 199999 rows, ids 2 to 200000.
    EXPECT_EQ(container.Rows.size(), static_cast<std::size_t>(length - 1));
}

TEST_F(ResCacheTableTest, ABadRowOrARepeatedIdFailsTheLoad)
{
    ResCacheProvider& table = ResCacheProvider::Instance();
    // The three texts fail on an empty cache type, a repeated id and an id list that is not
    // numeric. Parse errors end in a false return and one log line, not in an exception, and the
    // good first row of the first two texts is not kept.
    for (const char* rows : {"1\tlevel\t1\n2\t\t2\n", "1\tlevel\t1\n1\tui\t2\n", "1\tlevel\tx;y\n"}) {
        LogCapture log;
        EXPECT_FALSE(table.CollectDataFromDBC(std::string_view(std::string("Id\tCacheType\tAssets\n") + rows)));
        EXPECT_EQ(log.CountContaining("the table is not loaded"), 1u) << rows;
        EXPECT_TRUE(table.GetArray().empty());
    }
}
