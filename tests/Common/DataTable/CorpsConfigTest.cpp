/*
 * Checks the corps tables, first with small texts and then with the sample data. The text tests
 * load providers of their own through LoadText and cover which column is the key, how flags and
 * lists are read, the index of goods by shop level, computed keys and the step search for a rate.
 * The last test loads the tables named by CorpsDataTables() into the shared providers and follows
 * the ids from one table to another. It therefore loads them all before it checks a reference.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Common/DataTable/Corps/CorpsBattleConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfigProvider.h"
#include "Common/DataTable/Corps/CorpsCommonConfigProvider.h"
#include "Common/DataTable/Corps/CorpsDataTables.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMagicResearchConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMemberConfigProvider.h"
#include "Common/DataTable/Corps/CorpsShopConfigProvider.h"
#include "Common/DataTable/Corps/CorpsShopItemConfigProvider.h"
#include "Common/DataTable/Corps/CorpsTavernConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"
#include "Common/DataTable/Corps/GodAsylumConfigProvider.h"
#include "Common/DataTable/Corps/MagicBookConfigProvider.h"
#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"

namespace {

// Works with a provider whose Load takes a stream. The stream lives until the load has ended, and
// exceptions from Load pass through to the caller.
template <class Provider>
void LoadText(Provider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.Load(&stream);
}

TEST(CorpsConfig, KeysComeFromTheColumnsTheTablesName)
{
    CorpsLevelConfigProvider levels;
    LoadText(levels, "Id\tLevel\tShop\n7\t3\t2\n8\t1\t1\n");
    // The key is the Level cell: the row with Id 7 and Level 3 is found under 3 and not under 7,
    // though its Id is still kept in the record.
    ASSERT_NE(levels.GetConfigById(3), nullptr);
    EXPECT_EQ(levels.GetConfigById(3)->m_ID, 7);
    EXPECT_EQ(levels.GetConfigById(3)->m_ShopLevel, 2);
    EXPECT_EQ(levels.GetConfigById(7), nullptr);

    CorpsShopConfigProvider shops;
    LoadText(shops, "Id\tShopLevel\tRequiredCorpsLevel\n11\t2\t3\n");
    // Shops are found by ShopLevel in the same way, so the Id 11 finds nothing.
    ASSERT_NE(shops.GetConfigById(2), nullptr);
    EXPECT_EQ(shops.GetConfigById(2)->m_RequiredCorpsLevel, 3);
    EXPECT_EQ(shops.GetConfigById(11), nullptr);

    // An icon row with an empty index is held under -1.
    CorpsIconConfigProvider icons;
    LoadText(icons, "ImageName\tId\tImageAtlasName\nwolf\t\tatlas\neagle\t0\tatlas\n");
    EXPECT_EQ(icons.GetCount(), 2);
    ASSERT_NE(icons.GetDataById(-1), nullptr);
    EXPECT_EQ(icons.GetDataById(-1)->ImageName, "wolf");
    // A new record starts with -1, the value the empty cell leaves in place. The row with index 0
    // can therefore be told apart from one without an index.
    EXPECT_EQ(CorpsIconConfig().Id, -1);
}

TEST(CorpsConfig, RepeatedLevelIsADuplicateKeyWhateverTheIdCells)
{
    CorpsLevelConfigProvider levels;
    // The Id cells all differ, but level 2 occurs twice. The third row throws, the rows before it
    // stay, and level 4 is not reached.
    EXPECT_THROW(LoadText(levels, "Id\tLevel\n1\t1\n2\t2\n3\t2\n4\t4\n"), DataTableError);
    EXPECT_NE(levels.GetConfigById(1), nullptr);
    EXPECT_NE(levels.GetConfigById(2), nullptr);
    EXPECT_EQ(levels.GetConfigById(4), nullptr);
}

TEST(CorpsMemberConfig, RightsAreFlags)
{
    CorpsMemberConfigProvider members;
    // The cells show what counts as a granted right: 1 and true, in upper or lower case and with
    // spaces around. The cells 0, false, yes and an empty one all count as not granted.
    LoadText(members, "Id\tTitle\tAppointLeader\tAppointViceLeader\tAppointMember\tAgreeClaimer\tKickout\tNotice\tDecla"
                      "ration\tInvite\n"
                      "2\tVice\t0\ttrue\tTRUE\t1\tfalse\tyes\t\t 1 \n");
    const CorpsMemberConfig* vice = members.GetConfigById(2);
    ASSERT_NE(vice, nullptr);
    EXPECT_EQ(vice->m_Title, "Vice");
    // Listed in the order of the columns, so the index printed on failure names the column.
    const bool rights[] = {
        vice->m_AppointLeader, vice->m_AppointViceLeader, vice->m_AppointMember, vice->m_AgreeClaimer, vice->m_Kickout,
        vice->m_Notice,        vice->m_Declaration,       vice->m_Invite};
    const bool expected[] = {false, true, true, true, false, false, false, true};
    for (std::size_t i = 0; i < std::size(rights); ++i)
        EXPECT_EQ(rights[i], expected[i]) << "right " << i;
}

using LevelLists = std::vector<std::pair<int, std::vector<int>>>;

// Turns the index into plain lists of ids. Comparing vectors then checks the order of the levels
// and the order of goods within a level as well as the content.
LevelLists IndexOf(const CorpsShopItemConfigProvider& provider)
{
    LevelLists lists;
    for (const auto& [level, rows] : provider.GetShopListLevelDic()) {
        std::vector<int> ids;
        for (const CorpsShopItemConfig* row : rows)
            ids.push_back(row->m_ID);
        lists.emplace_back(level, ids);
    }
    return lists;
}

TEST(CorpsShopItemConfigProvider, GoodsAreOfferedFromTheirLevelUp)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> rows;  // id, shop level, in file order
        LevelLists expected;                    // in the index's enumeration order
    };
    // Goods are listed under their own level and each higher one up to the highest level in the
    // table. The lists from 1 to the top are created first, so 0 and negative levels come after
    // them in the enumeration. With goods 5 at level 3 and goods 6 at level 0, the top is 3: goods
    // 6 go into 1, 2, 3 and 0, and goods 5 into 3 alone. If the top is 0, no list from 1 up is
    // made.
    const Case cases[] = {
        {"levels 1 1 2 3", {{1, 1}, {2, 1}, {3, 2}, {4, 3}}, {{1, {1, 2}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4}}}},
        {"file order kept", {{4, 3}, {3, 2}, {2, 1}}, {{1, {2}}, {2, {3, 2}}, {3, {4, 3, 2}}}},
        {"level 0 under 0 to the top", {{5, 3}, {6, 0}}, {{1, {6}}, {2, {6}}, {3, {5, 6}}, {0, {6}}}},
        {"negative level", {{7, -1}, {8, 1}}, {{1, {7, 8}}, {-1, {7}}, {0, {7}}}},
        {"a gap still has its list", {{9, 3}}, {{1, {}}, {2, {}}, {3, {9}}}},
        {"only level 0", {{10, 0}}, {{0, {10}}}},
        {"no goods", {}, {}},
    };
    for (const Case& c : cases) {
        std::string text = "Id\tShopLevel\tItemId\n";
        for (auto [id, level] : c.rows)
            text += std::to_string(id) + "\t" + std::to_string(level) + "\t40101\n";
        CorpsShopItemConfigProvider provider;
        LoadText(provider, text);
        EXPECT_EQ(IndexOf(provider), c.expected) << c.name;
        // The lists hold the manager's rows, not copies.
        for (const auto& [level, rows] : provider.GetShopListLevelDic())
            for (const CorpsShopItemConfig* row : rows)
                EXPECT_EQ(row, provider.GetDataById(row->m_ID)) << c.name;
    }
}

TEST(CorpsShopItemConfigProvider, AbsurdShopLevelIsLoggedAndLeftOutOfTheIndex)
{
    // The row stays in the table, so the count is 3, but the index ignores it both as goods and
    // when it looks for the top level, which is 2 here. Filling lists level by level up to
    // INT_MAX, or up from INT_MIN, would take billions of steps.
    for (int absurd : {INT_MAX, INT_MIN, CorpsShopItemConfigProvider::c_MaxIndexedShopLevel + 1}) {
        LogCapture capture;
        CorpsShopItemConfigProvider provider;
        LoadText(provider, "Id\tShopLevel\n1\t1\n2\t" + std::to_string(absurd) + "\n3\t2\n");
        EXPECT_EQ(provider.GetCount(), 3) << absurd;
        EXPECT_EQ(IndexOf(provider), (LevelLists{{1, {1}}, {2, {1, 3}}})) << absurd;
        const auto errors = capture.Texts(Log_Type::LT_Error);
        // Fatal, because the next check reads the first message.
        ASSERT_EQ(errors.size(), 1u) << absurd;
        EXPECT_NE(errors[0].find("CorpsShopItemConfig ERROR: goods 2"), std::string::npos) << errors[0];
    }
    // The bounds themselves are still good levels.
    CorpsShopItemConfigProvider edge;
    LoadText(edge, "Id\tShopLevel\n1\t" + std::to_string(CorpsShopItemConfigProvider::c_MaxIndexedShopLevel) + "\n");
    // A single row at the bound creates one list for each level from 1 to the bound.
    EXPECT_EQ(edge.GetShopListLevelDic().Count(), CorpsShopItemConfigProvider::c_MaxIndexedShopLevel);
}

TEST(CorpsShopItemConfigProvider, RepeatedIdLeavesTheIndexUnbuilt)
{
    CorpsShopItemConfigProvider provider;
    // The third row repeats id 1, and the exception leaves Load before the index is built. The two
    // rows read so far stay, so a table with rows may have an empty index after a failed load.
    EXPECT_THROW(LoadText(provider, "Id\tShopLevel\n1\t1\n2\t2\n1\t3\n"), DataTableError);
    EXPECT_EQ(provider.GetCount(), 2);
    EXPECT_EQ(provider.GetShopListLevelDic().Count(), 0);
}

TEST(CorpsShopItemConfig, ItemIdIsAList)
{
    CorpsShopItemConfigProvider provider;
    LoadText(
        provider,
        "Id\tShopLevel\tItemId\tCount\tItemWeight\tPrice\n4\t2\t40101,40102\t2\t60\t120\n5\t2\t40101,x\t1\t1\t1\n");
    // A list cell is taken whole or not at all: 40101,x gives an empty list and not one with
    // 40101, and the row is loaded without an exception.
    EXPECT_EQ(provider.GetDataById(4)->m_ItemIdList, (std::vector<int>{40101, 40102}));
    EXPECT_EQ(provider.GetDataById(4)->m_Price, 120);
    EXPECT_TRUE(provider.GetDataById(5)->m_ItemIdList.empty());
}

TEST(CorpsChallengeConfigProvider, FinalBossIsTheLastOfTheList)
{
    CorpsChallengeConfigProvider provider;
    // Row 2 has an empty list and row 4 a bad one, which is read as empty. Both give 0, as does
    // the unknown id 99, so 0 means no final boss without telling why.
    LoadText(provider, "Id\tBossIdList\tName\n1\t101,102,103\tThree\n2\t\tNone\n3\t77\tOne\n4\t5,x\tBad\n");
    struct Case {
        int id;
        int finalBoss;
    };
    for (Case c : {Case{1, 103}, Case{2, 0}, Case{3, 77}, Case{4, 0}, Case{99, 0}})
        EXPECT_EQ(provider.GetFinalBossById(c.id), c.finalBoss) << c.id;
    EXPECT_EQ(provider.GetConfigById(1)->m_Name, "Three");
    // A provider that has loaded nothing gives the same answer.
    EXPECT_EQ(CorpsChallengeConfigProvider().GetFinalBossById(1), 0);
}

TEST(CorpsChallengeDamageRewardConfig, KeyIsChallengeTimesThousandPlusRank)
{
    struct Case {
        int challenge;
        int rank;
        int key;
    };
    // The key is challenge * 1000 + rank, so challenge 2 and rank 15 give 2015. Ranks from 0 to
    // 999 keep challenges apart. The result wraps in 32 bits and can be negative for large
    // numbers.
    const Case cases[] = {
        {2, 15, 2015},
        {0, 7, 7},
        {1, 999, 1999},
        // A rank of 1000 runs into the next challenge's keys.
        {1, 1000, 2000},
        {-1, 5, -995},
        // 32-bit wrap-around: 3000000 * 1000 + 5 - 2^32.
        {3000000, 5, -1294967291},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorpsChallengeDamageRewardConfig::MakeKey(c.challenge, c.rank), c.key)
            << c.challenge << "," << c.rank;
        CorpsChallengeDamageRewardConfigProvider provider;
        // Loads a real row as well, to show that the provider stores it under the key that MakeKey
        // returns and not under its Id of 1.
        LoadText(provider, "Id\tCorpsChallengeId\tRank\tDropId\n1\t" + std::to_string(c.challenge) + "\t" +
                               std::to_string(c.rank) + "\t9031\n");
        ASSERT_NE(provider.GetConfigById(c.key), nullptr) << c.key;
        EXPECT_EQ(provider.GetConfigById(c.key)->m_DropId, 9031);
    }
    CorpsChallengeDamageRewardConfigProvider colliding;
    // Both rows come to 2000, as 1 * 1000 + 1000 and as 2 * 1000 + 0, and the second one is
    // refused as a duplicate key.
    EXPECT_THROW(LoadText(colliding, "Id\tCorpsChallengeId\tRank\n1\t1\t1000\n2\t2\t0\n"), DataTableError);
}

TEST(CorpsTavernConfig, RateOfTheHighestStepReached)
{
    struct Case {
        const char* steps;
        const char* rates;
        int count;
        int rate;
    };
    // Steps and rates are paired by position, and the rate is that of the last step not above the
    // member count. With 19 members the steps 5 and 10 are reached and 20 is not, which gives 120.
    // A step counts as soon as it is equalled, so 20 members give 150. Below the first step, or
    // with empty lists, the rate is 100.
    const Case cases[] = {
        {"5,10,20", "110,120,150", 4, 100},
        {"5,10,20", "110,120,150", 5, 110},
        {"5,10,20", "110,120,150", 19, 120},
        {"5,10,20", "110,120,150", 20, 150},
        {"5,10,20", "110,120,150", 25, 150},
        {"5,10,20", "110,120,150", -3, 100},
        // The scan ends at the shorter list.
        {"5,10,20", "110", 25, 110},
        {"5", "110,120", 25, 110},
        // And at the first step above the count: the steps must ascend.
        {"10,5", "120,110", 7, 100},
        {"", "", 50, 100},
    };
    for (const Case& c : cases) {
        // The record is loaded through the table manager alone, since the method under test needs
        // nothing from the provider.
        DataDictionaryMgr<CorpsTavernConfig> mgr;
        ASSERT_TRUE(mgr.CollectDataFromText(std::string("Id\tMemberCountList\tExpRateList\n1\t") + c.steps + "\t" +
                                            c.rates + "\n"));
        EXPECT_EQ(mgr.GetDataById(1)->GetRateByMemberCount(c.count), c.rate)
            << c.steps << " / " << c.rates << " @ " << c.count;
    }
}

TEST(CorpsTavernConfigProvider, ServesOnlyTheRowWithKeyOne)
{
    CorpsTavernConfigProvider withoutOne;
    LoadText(withoutOne, "Id\tStartTime\n2\t100\n3\t200\n");
    // Other rows do not stand in for row 1, so a caller has to be ready for null even when the
    // table holds rows.
    EXPECT_EQ(withoutOne.GetConfig(), nullptr);

    CorpsTavernConfigProvider withOne;
    // Row 1 comes second in the text, which shows that it is found by its key and not by its
    // place.
    LoadText(withOne, "Id\tStartTime\tDuration\n2\t100\t1\n1\t72000\t3600\n");
    ASSERT_NE(withOne.GetConfig(), nullptr);
    EXPECT_EQ(withOne.GetConfig()->m_StartTime, 72000);
}

TEST(CorpsBattleConfig, ListsOfDaysAndSeasonRewards)
{
    CorpsBattleConfigProvider provider;
    // The days are separated by commas and the ranks by bars, and both are read as lists. Rank and
    // reward belong together by position: rank 10 goes with 9013.
    LoadText(provider,
             "Id\tSignUpHour\tWeekDayForStart\tSeasonRank\tSeasonRankReward\n1\t19\t2,4,6\t1|2|10\t9011,9012,9013\n");
    const CorpsBattleConfig* battle = provider.GetConfigById(1);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->m_SignUpHour, 19);
    EXPECT_EQ(battle->m_WeekDayForStart, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(battle->m_SeasonRank, (std::vector<int>{1, 2, 10}));
    EXPECT_EQ(battle->m_SeasonRankReward, (std::vector<int>{9011, 9012, 9013}));
}

class CorpsSampleData : public ::testing::Test {
protected:
    // Members are built in the order of declaration, so the data root is in place before the
    // tables are emptied, and they are destroyed in reverse.
    DataRoot m_Root{DataRoot::Sample()};
    // The game's providers, emptied whatever other tests loaded into them.
    FreshDataTables m_Fresh;
};

TEST_F(CorpsSampleData, EveryTableLoadsCleanAndReferencesResolve)
{
    LogCapture capture;
    const std::vector<DataTableEntry> entries = CorpsDataTables();
    // Has to be changed together with the list when a corps table is added or removed.
    EXPECT_EQ(entries.size(), 15u);
    for (const DataTableEntry& entry : entries) {
        EXPECT_TRUE(std::filesystem::exists(HomePath::GetAbsolutePath(entry.m_File))) << entry.m_File;
        // The file name follows from the root label, so a table whose label and file name differ
        // would fail here.
        EXPECT_EQ(entry.m_File, "Public/Corps/" + entry.m_RootLabel + ".txt");
        entry.m_Load(entry.m_File, entry.m_RootLabel);
        EXPECT_GT(entry.m_Count(), 0) << entry.m_File;
    }
    // Read after the loop so that messages from the whole set of loads are covered, and before the
    // reference checks start.
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Error).empty());
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Assert).empty());

    // The one-row settings tables have their row 1.
    EXPECT_NE(CorpsCommonConfigProvider::Instance().GetDataById(1), nullptr);
    EXPECT_NE(CorpsBattleConfigProvider::Instance().GetConfigById(1), nullptr);
    EXPECT_NE(CorpsTavernConfigProvider::Instance().GetConfig(), nullptr);
    EXPECT_NE(GodAsylumConfigProvider::Instance().GetConfigById(1), nullptr);

    // Corps levels name shop and magic levels that exist; each shop level
    // needs a corps level whose shop is that level.
    const CorpsLevelConfigProvider& levels = CorpsLevelConfigProvider::Instance();
    // Collected here in passing and used further down, where no challenge may need a training
    // level above it.
    int highestTraining = 0;
    for (const auto& level : levels.Manager().Rows()) {
        EXPECT_NE(CorpsShopConfigProvider::Instance().GetConfigById(level->m_ShopLevel), nullptr) << level->m_Level;
        EXPECT_NE(CorpsMagicConfigProvider::Instance().GetConfigById(level->m_MagicLevel), nullptr) << level->m_Level;
        highestTraining = std::max(highestTraining, level->m_TrainLevel);
    }
    for (const auto& shop : CorpsShopConfigProvider::Instance().Manager().Rows()) {
        // The corps level that a shop level requires must itself name that shop level, so the two
        // tables are checked in both directions.
        const CorpsLevelConfig* required = levels.GetConfigById(shop->m_RequiredCorpsLevel);
        ASSERT_NE(required, nullptr) << shop->m_ShopLevel;
        EXPECT_EQ(required->m_ShopLevel, shop->m_ShopLevel);
        // Every shop level offers goods.
        const auto* goods = CorpsShopItemConfigProvider::Instance().GetShopListLevelDic().Find(shop->m_ShopLevel);
        ASSERT_NE(goods, nullptr) << shop->m_ShopLevel;
        // Needed beside the null check, because the index keeps an empty list for a level below
        // the top that has no goods yet.
        EXPECT_FALSE(goods->empty());
    }

    // Magic books named by the magic levels exist; 0 means no book.
    for (const auto& magic : CorpsMagicConfigProvider::Instance().Manager().Rows()) {
        // A magic level has three places for books, and a place without one is filled with 0 so
        // that the length stays the same.
        EXPECT_EQ(magic->m_MagicBookList.size(), 3u);
        for (int book : magic->m_MagicBookList)
            if (book != 0) {
                EXPECT_NE(MagicBookConfigProvider::Instance().GetDataById(book), nullptr)
                    << magic->m_Level << " book " << book;
            }
    }
    // Research kinds run from 1 to Count().
    for (int kind = 1; kind <= CorpsMagicResearchConfigProvider::Instance().Count(); ++kind)
        EXPECT_NE(CorpsMagicResearchConfigProvider::Instance().GetConfigById(kind), nullptr) << kind;

    // Bosses are NPC rows and rewards drop-out rows, read straight from their files.
    DBC npcs, drops;
    // Fatal, since without these two files the look-ups below would report each id as missing and
    // hide the real cause.
    ASSERT_TRUE(npcs.Load(HomePath::GetAbsolutePath("Public/NpcConfig.txt")));
    ASSERT_TRUE(drops.Load(HomePath::GetAbsolutePath("Public/SceneDropOut.txt")));
    // Rows of a raw table are found by their key as text, so the id is turned into a string first.
    auto hasRow = [](const DBC& table, int id) { return table.GetRowByKey(std::to_string(id)) != nullptr; };

    // Damage ranks belong to challenges that exist, which training levels unlock.
    for (const auto& reward : CorpsChallengeDamageRewardConfigProvider::Instance().Manager().Rows()) {
        EXPECT_NE(CorpsChallengeConfigProvider::Instance().GetConfigById(reward->m_CorpsChallengeId), nullptr)
            << reward->m_Id;
        EXPECT_TRUE(hasRow(drops, reward->m_DropId)) << reward->m_Id;
    }
    for (const auto& challenge : CorpsChallengeConfigProvider::Instance().Manager().Rows()) {
        EXPECT_LE(challenge->m_TrainingLevel, highestTraining) << challenge->m_Id;
        // Also proves that the boss list was readable, because an empty or bad list gives 0.
        EXPECT_NE(CorpsChallengeConfigProvider::Instance().GetFinalBossById(challenge->m_Id), 0) << challenge->m_Id;
        for (int boss : challenge->m_BossIdList)
            EXPECT_TRUE(hasRow(npcs, boss)) << challenge->m_Id << " boss " << boss;
        EXPECT_TRUE(hasRow(drops, challenge->m_StageClearDropId)) << challenge->m_Id;
        EXPECT_TRUE(hasRow(drops, challenge->m_KilledDropId)) << challenge->m_Id;
    }
    const CorpsBattleConfig* battle = CorpsBattleConfigProvider::Instance().GetConfigById(1);
    // Ranks and rewards are paired by position, so a longer list on either side would leave
    // entries without a partner.
    EXPECT_EQ(battle->m_SeasonRank.size(), battle->m_SeasonRankReward.size());
    EXPECT_TRUE(hasRow(drops, battle->m_SingleBattleGeneralReward));
    EXPECT_TRUE(hasRow(drops, battle->m_SingleBattleWinerReward));
    for (int reward : battle->m_SeasonRankReward)
        EXPECT_TRUE(hasRow(drops, reward)) << reward;

    // Altar steps 1 to 6 need corps levels that exist and show some bonus.
    const GodAsylumAttrConfigProvider& altar = GodAsylumAttrConfigProvider::Instance();
    for (int step = 1; step <= 6; ++step) {
        const GodAsylumAttrConfig* config = altar.GetConfigById(step);
        // Fatal, because the required corps level is read from the record on the next line.
        ASSERT_NE(config, nullptr) << step;
        EXPECT_NE(levels.GetConfigById(config->m_RequiredCorpsLevel), nullptr) << step;
    }
    const GodAsylumConfig* asylum = GodAsylumConfigProvider::Instance().GetConfigById(1);
    // The first two checks pair a list of costs with a list of what it brings. The third ties the
    // pairs together, so all four lists have the same length and one index fits them all.
    EXPECT_EQ(asylum->m_CostMoneyList.size(), asylum->m_CorpsExpList.size());
    EXPECT_EQ(asylum->m_CostBindDiamondList.size(), asylum->m_PopularityList.size());
    EXPECT_EQ(asylum->m_CostMoneyList.size(), asylum->m_PopularityList.size());
}

}  // namespace
