/*
 * Loads the sample data through the list that AllDataTables() returns and checks the life of the
 * tables: load, count, reset, load again. The first test walks the list once and wants rows, no
 * cut text and no logged error. The second records the row counts and the sizes of the look-ups
 * built beside the rows, resets in two ways, and compares again after the reload. The tables
 * belong to shared provider instances, so the order matters: sizes are taken after loading, and
 * zeros are checked before the next load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/Corps/CorpsShopItemConfigProvider.h"
#include "Common/DataTable/DBCCutWatch.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Skill/SkillDslConfigProvider.h"
#include "Common/DataTable/Skill/SkillUnionProvider.h"
#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"

namespace {

// The member is built before each test body runs and destroyed after it, so the body works on the
// shared providers within its lifetime.
class AllSampleTables : public ::testing::Test {
protected:
    FreshDataTables m_Fresh;
};

TEST_F(AllSampleTables, EveryTableLoadsFromTheSampleDataAndHoldsRows)
{
    const std::string root = DataRoot::Sample();
    DataRoot dataRoot(root);
    LogCapture capture;
    std::set<std::string> seen;
    for (const DataTableEntry& entry : AllDataTables()) {
        SCOPED_TRACE(entry.m_File);
        EXPECT_TRUE(std::filesystem::exists(root + "/" + entry.m_File));
        // A file that two tables share (the sound tables) loads once per table.
        seen.insert(entry.m_RootLabel);
        // A new watch is made for each entry before its load, so that a reported cut can be put
        // down to the table being loaded.
        DBCCutWatch cuts;
        EXPECT_NO_THROW(entry.m_Load(entry.m_File, entry.m_RootLabel));
        EXPECT_GT(entry.m_Count(), 0);
        // Every text ends as a table does.
        for (const DBCCutWatch::Cut& cut : cuts.Cuts())
            ADD_FAILURE() << cut.m_Source << " is cut short: " << cut.m_What;
    }
    // Checked once after the loop: a load can log an error without throwing, which the checks
    // inside the loop would not notice.
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Error).empty());
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Assert).empty());
}

// What the providers build beside their managers, which a reset must empty
// with the rows: a look-up that kept them would point at freed rows.
struct BuiltIndex {
    const char* m_Name;
    std::function<int()> m_Size;
};

// Pairs a name for failure messages with a function that asks the live provider on each call, so
// one list serves before a reset, after it and after the reload. The last two entries are look-ups
// by one key and give 1 when found and 0 when not, rather than a size. Their keys are captured by
// value and so outlive the rows they were taken from.
std::vector<BuiltIndex> BuiltIndexes(const std::string& chineseText, int sceneWithMapData)
{
    return {
        {"achievement list", [] { return int(AchievementConfigProvider::Instance().ConfigList().size()); }},
        {"robots by level", [] { return AiRobotConfigProvider::Instance().LevelDic().Count(); }},
        {"corps goods by shop level",
         [] { return CorpsShopItemConfigProvider::Instance().GetShopListLevelDic().Count(); }},
        {"skill script variants", [] { return SkillDslConfigProvider::Instance().SkillDslConfigDic().Count(); }},
        {"skill union prefixes", [] { return SkillUnionProvider::Instance().SkillUnionDic().Count(); }},
        {"skill unions by skill", [] { return SkillUnionProvider::Instance().EachSkillUnionDic().Count(); }},
        {"server list", [] { return ServerConfigProvider::Instance().GetDataCount(); }},
        {"texts by Chinese",
         [chineseText] { return I18NStringConfigProvider::Instance().GetDataByZhCn(chineseText) ? 1 : 0; }},
        {"cached map data",
         [sceneWithMapData] {
             return SceneConfigProvider::Instance().GetMapDataBySceneResId(sceneWithMapData) ? 1 : 0;
         }},
    };
}

TEST_F(AllSampleTables, AResetEmptiesEveryTableAndEachLoadsAgainWithTheSameRows)
{
    DataRoot dataRoot(DataRoot::Sample());
    const std::vector<DataTableEntry> entries = AllDataTables();
    std::vector<int> counts;
    for (const DataTableEntry& entry : entries) {
        SCOPED_TRACE(entry.m_RootLabel);
        // Checked here because the reset is called later without a test of its own.
        ASSERT_TRUE(entry.m_Reset);
        ASSERT_NO_THROW(entry.m_Load(entry.m_File, entry.m_RootLabel));
        // Counts are stored in the order of entries, and the reload loop compares them by
        // position.
        counts.push_back(entry.m_Count());
    }
    std::string chineseText;
    for (const auto& row : I18NStringConfigProvider::Instance().Manager().Rows())
        if (!row->Chinese.empty()) {
            // Takes a copy of the text, since the row it comes from goes away with the reset while
            // the key is still needed.
            chineseText = row->Chinese;
            break;
        }
    int sceneWithMapData = 0;
    for (const auto& scene : SceneConfigProvider::Instance().SceneConfigMgr().Rows())
        if (!scene->m_UnitFile.empty()) {
            sceneWithMapData = scene->m_Id;
            break;
        }
    // Kept as a function because the map data has to be asked for again after each reset.
    auto loadMapData = [sceneWithMapData] {
        return SceneConfigProvider::Instance().LoadSceneConfig(sceneWithMapData, "");
    };
    // Must follow the search for a scene with a unit file, and must come before the sizes are
    // taken, or the cached map data entry would measure 0.
    ASSERT_NE(loadMapData(), nullptr);
    const std::vector<BuiltIndex> indexes = BuiltIndexes(chineseText, sceneWithMapData);
    std::vector<int> sizes;
    for (const BuiltIndex& index : indexes) {
        // A look-up that is empty here would make the later check for 0 pass without proving
        // anything.
        EXPECT_GT(index.m_Size(), 0) << index.m_Name;
        sizes.push_back(index.m_Size());
    }

    // Each entry's own reset (a provider of several tables is then emptied
    // once per table), then all at once; both leave every table loadable.
    for (bool oneByOne : {true, false}) {
        SCOPED_TRACE(oneByOne ? "each entry's reset" : "ResetAllDataTables");
        if (oneByOne)
            for (const DataTableEntry& entry : entries)
                entry.m_Reset();
        else
            ResetAllDataTables();
        for (const DataTableEntry& entry : entries)
            EXPECT_EQ(entry.m_Count(), 0) << entry.m_RootLabel;
        for (const BuiltIndex& index : indexes)
            EXPECT_EQ(index.m_Size(), 0) << index.m_Name;

        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(entries[i].m_RootLabel);
            EXPECT_NO_THROW(entries[i].m_Load(entries[i].m_File, entries[i].m_RootLabel));
            EXPECT_EQ(entries[i].m_Count(), counts[i]);
        }
        // Loading the tables is followed by this request, as in the first round, so that the sizes
        // compared below were reached by the same steps.
        ASSERT_NE(loadMapData(), nullptr);
        for (std::size_t i = 0; i < indexes.size(); ++i)
            EXPECT_EQ(indexes[i].m_Size(), sizes[i]) << indexes[i].m_Name;
    }
}

}  // namespace
