/*
 * Feeds small tab-separated tables to the scene-related row types and checks the values, defaults
 * and errors that come out. The row tests parse text through a DataDictionaryMgr. The later ones
 * go through SceneConfigProvider, which needs its scene table loaded before it can build a scene's
 * map data from files or streams. The fixture for the file-based tests sets a process-wide home
 * path and read handler, and resets both afterwards. The last tests cover the loading-screen and
 * scroll-message tables.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/DataTable/Scene/LoadingChangeProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Scene/ScrollMessageConfigProvider.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/LogCapture.h"
#include "TestPaths.h"

namespace {

using ScriptRuntime::Vector3;

// The returned pointer comes from mgr, so the caller keeps mgr alive while using it. A failed
// parse is recorded without stopping the test, so callers still assert that the row is not null.
template <class T>
const T* ReadOne(DataDictionaryMgr<T>& mgr, const std::string& text, int id)
{
    EXPECT_TRUE(mgr.CollectDataFromText(text));
    return mgr.GetDataById(id);
}

// ---------------------------------------------------------------- scene rows

TEST(Data_SceneConfig, ReachableSetPairsAreXAndZ)
{
    struct Case {
        std::string m_Cell;
        std::optional<std::vector<Vector3>> m_Expected;
    };
    // Numbers are taken two at a time as x and z, with y set to 0. "1,2,3,4,5" gives (1,0,2) and
    // (3,0,4), and the unpaired 5 is dropped. An empty optional differs from an empty list: the
    // first means no usable cell, the second a number list too short for a point.
    const std::vector<Case> cases = {
        {"1,2,3,4,5", std::vector<Vector3>{{1, 0, 2}, {3, 0, 4}}},
        {"1 2|3 4", std::vector<Vector3>{{1, 0, 2}, {3, 0, 4}}},
        {"7", std::vector<Vector3>{}},  // one number: an array without points
        {"", std::nullopt},
        {"1,x", std::nullopt},  // not a number list: as empty
    };
    for (const Case& c : cases) {
        DataDictionaryMgr<Data_SceneConfig> mgr;
        const Data_SceneConfig* scene = ReadOne(mgr, "Id\tReachableSet\n1\t" + c.m_Cell + "\n", 1);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->m_ReachableSet, c.m_Expected) << c.m_Cell;
    }
}

TEST(Data_SceneConfig, CompletedRewardByStars)
{
    DataDictionaryMgr<Data_SceneConfig> mgr;
    const Data_SceneConfig* scene = ReadOne(mgr, "Id\tCompletedReward\n1\t101,102,103\n", 1);
    ASSERT_NE(scene, nullptr);
    // Stars count from 1, so 1 star reads the first entry, 101, and 3 stars the last, 103. Values
    // outside 1 to 3 give -1 instead of reading past the list.
    const std::vector<std::pair<int, int>> cases = {{-1, -1}, {0, -1}, {1, 101}, {3, 103}, {4, -1}};
    for (auto [stars, reward] : cases)
        EXPECT_EQ(scene->GetCompletedRewardId(stars), reward) << stars;
    // The header has none of these three columns, so the values checked are the defaults: -1 for
    // the link id, but 1 for the two factors.
    EXPECT_EQ(scene->m_BossLinkId, -1);
    EXPECT_FLOAT_EQ(scene->m_BkMusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(scene->m_RecoverHpCoefficient, 1.0f);
}

TEST(Data_SceneDropOut, SlotListsHaveOneEntryPerSlot)
{
    DataDictionaryMgr<Data_SceneDropOut> mgr;
    // Slot columns are numbered from 0 and may be missing. Row 1 has two slots, but the header
    // offers only WarriorItem0, RogueItem1 and Count0, so the other slot entries are filled with
    // 0.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tItemCount\tWarriorItem0\tRogueItem1\tCount0\n"
                                        "1\t2\t3001\t3002\t5\n"
                                        "2\t0\t3001\t\t\n"
                                        "3\t-4\t\t\t\n"));
    const Data_SceneDropOut* two = mgr.GetDataById(1);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->m_WarriorItemIdList, (std::vector<int>{3001, 0}));
    EXPECT_EQ(two->m_RogueItemIdList, (std::vector<int>{0, 3002}));
    EXPECT_EQ(two->m_MageItemIdList, (std::vector<int>{0, 0}));
    EXPECT_EQ(two->m_ItemWeightList, (std::vector<int>{0, 0}));
    EXPECT_EQ(two->m_ItemCountList, (std::vector<int>{5, 0}));
    // Addresses are compared, so the call must hand out the row's own list. Hero ids 1, 2 and 3
    // select warrior, rogue and mage; other ids give null.
    EXPECT_EQ(two->GetRewardItemByHeroId(1), &two->m_WarriorItemIdList);
    EXPECT_EQ(two->GetRewardItemByHeroId(2), &two->m_RogueItemIdList);
    EXPECT_EQ(two->GetRewardItemByHeroId(3), &two->m_MageItemIdList);
    EXPECT_EQ(two->GetRewardItemByHeroId(4), nullptr);
    EXPECT_EQ(two->GetRewardItemByHeroId(0), nullptr);
    // A count of 0 or -4 leaves the lists empty, even in row 2, where the WarriorItem0 cell is
    // filled.
    for (int id : {2, 3}) {
        const Data_SceneDropOut* none = mgr.GetDataById(id);
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(none->m_WarriorItemIdList.empty());
        EXPECT_TRUE(none->m_ItemCountList.empty());
    }
}

TEST(Data_SceneDropOut, SlotCountBeyondTheColumnsIsCut)
{
    LogCapture capture;
    DataDictionaryMgr<Data_SceneDropOut> mgr;
    // The header has two columns, so the count is cut from 2147483647 to 2 and the lists are sized
    // by the cut value. The log keeps the number as it stood in the cell.
    const Data_SceneDropOut* drop = ReadOne(mgr, "Id\tItemCount\n1\t2147483647\n", 1);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->m_ItemCount, 2);
    EXPECT_EQ(drop->m_WarriorItemIdList.size(), 2u);
    EXPECT_EQ(capture.CountContaining("\"ItemCount\" 2147483647"), 1u);
}

// ---------------------------------------------------------------- units

TEST(Data_Unit, FacingPositionsAndDefaults)
{
    DataDictionaryMgr<Data_Unit> mgr;
    const Data_Unit* unit = ReadOne(mgr, "Id\tRotAngle\tPos\tPos2\tIdleAnimSet\n5\t180\t\t1 2 3\t15,16\n", 5);
    ASSERT_NE(unit, nullptr);
    // The cell holds degrees and the field radians: 180 becomes pi.
    EXPECT_FLOAT_EQ(unit->m_RotAngle, 3.1415927f);
    EXPECT_EQ(unit->m_Pos, Vector3(0, 0, 0));
    // A vector cell may use spaces as well as commas, and an empty one, as in Pos, reads as the
    // zero vector.
    EXPECT_EQ(unit->m_Pos2, Vector3(1, 2, 3));
    EXPECT_EQ(unit->m_IdleAnims, (std::vector<int>{15, 16}));
    EXPECT_FALSE(unit->m_IsEnable);

    // A unit made without a table must be usable too: the parameter array already has its full
    // length, while the birth lists start empty.
    const Data_Unit made;
    EXPECT_EQ(made.m_Id, 0);
    EXPECT_EQ(made.m_Pos, Vector3(0, 0, 0));
    EXPECT_EQ(made.m_AiParam.size(), std::size_t(Data_Unit::c_MaxAiParamNum));
    EXPECT_TRUE(made.m_BirthPos.empty());
}

TEST(Data_Unit, BirthEntriesFromAiParameters)
{
    struct Case {
        std::string m_Param;
        bool m_IsBirth;
    };
    // A parameter is a birth entry when splitting it at single spaces gives exactly four parts: x,
    // y, z and direction. "1.5 0 -3 90" becomes position (1.5, 0, -3) with direction 90.
    const std::vector<Case> cases = {
        {"1.5 0 -3 90", true},  {"1  0 -3 90", false},  // two spaces: five parts
        {"1,0,-3,90", false},                           // one part
        {"1 0 -3", false},                              // three parts
        {"1 0 -3 90 5", false},                         // five parts
    };
    for (const Case& c : cases) {
        DataDictionaryMgr<Data_Unit> mgr;
        const Data_Unit* unit =
            ReadOne(mgr, "Id\tAiParam0\tAiParam2\tAiParam7\n1\tnot a birth\t" + c.m_Param + "\t\n", 1);
        ASSERT_NE(unit, nullptr);
        // The raw text is kept whether or not it parsed as a birth entry. "not a birth" splits
        // into three parts, so it adds nothing to the birth lists.
        EXPECT_EQ(unit->m_AiParam[2], c.m_Param);
        EXPECT_EQ(unit->m_AiParam[0], "not a birth");
        ASSERT_EQ(unit->m_BirthPos.size(), c.m_IsBirth ? 1u : 0u) << c.m_Param;
        // Positions and directions are parallel lists, so one index has to be valid for both.
        ASSERT_EQ(unit->m_BirthDir.size(), unit->m_BirthPos.size());
        if (c.m_IsBirth) {
            EXPECT_EQ(unit->GetBirthPosByIndex(0), Vector3(1.5f, 0, -3));
            // The direction stays at 90 as written, unlike RotAngle, which is converted to
            // radians.
            EXPECT_FLOAT_EQ(unit->GetBirthDirByIndex(0), 90.0f);
        }
        // An index outside the birth lists, negative ones included, gives a zero position and
        // direction, so callers get no signal that the entry is missing.
        EXPECT_EQ(unit->GetBirthPosByIndex(1), Vector3(0, 0, 0));
        EXPECT_FLOAT_EQ(unit->GetBirthDirByIndex(1), 0.0f);
        EXPECT_EQ(unit->GetBirthPosByIndex(-1), Vector3(0, 0, 0));
        EXPECT_FLOAT_EQ(unit->GetBirthDirByIndex(-1), 0.0f);
    }
}

TEST(Data_Unit, BadCellsEndTheTableAndKeepTheRowsBefore)
{
    // Having four parts commits a parameter to being a birth entry, so "1 2 x 45" is an error,
    // while text with another number of parts is simply not a birth.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Pos", "1,2"},
        {"Pos2", "a b c"},
        {"AiParam3", "1 2 x 45"},
        {"AiParam3", " 1 0 -3"},  // four parts, the first empty
    };
    for (const auto& [column, cell] : cases) {
        LogCapture capture;
        DataDictionaryMgr<Data_Unit> mgr;
        // The exception stops the parse at row 2: row 1 was stored before it, the bad row is not
        // stored, and row 3 is not reached.
        EXPECT_THROW(mgr.CollectDataFromText("Id\t" + column + "\n1\t\n2\t" + cell + "\n3\t\n"), DataTableError)
            << column;
        EXPECT_NE(mgr.GetDataById(1), nullptr);
        EXPECT_EQ(mgr.GetDataById(2), nullptr);
        EXPECT_EQ(mgr.GetDataById(3), nullptr);
        // The row number counts data rows from 1, leaving out the header. Text that did not come
        // from a file is named <stream>.
        EXPECT_EQ(capture.CountContaining("<stream> row 2: bad cell \"" + column + "\" '" + cell + "'"), 1u) << column;
    }
}

// ---------------------------------------------------------------- logic rows and path points

TEST(SceneLogicConfig, ParametersOnlyWithAPositiveCount)
{
    DataDictionaryMgr<SceneLogicConfig> mgr;
    // ParamNum decides the outcome, not the filled cells. Row 2 asks for three parameters while
    // the header has two, so the empty Param1 and the absent Param2 both become empty strings.
    // Rows 1 and 3 have no list at all, although Param0 is filled.
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tLogicId\tParamNum\tParam0\tParam1\n"
                                        "1\t20001\t0\tfirst\tsecond\n"
                                        "2\t20001\t3\tfirst\t\n"
                                        "3\t20001\t-1\tfirst\t\n"));
    EXPECT_FALSE(mgr.GetDataById(1)->m_Params.has_value());
    EXPECT_EQ(mgr.GetDataById(2)->m_Params, (std::vector<std::string>{"first", "", ""}));
    EXPECT_FALSE(mgr.GetDataById(3)->m_Params.has_value());
}

TEST(Data_AiPathPoint, NextIdIsOneOfTheSuccessorsOrNone)
{
    DataDictionaryMgr<Data_AiPathPoint> mgr;
    ASSERT_TRUE(mgr.CollectDataFromText("Id\tCampId\tPos\tUnicomPosId\n2000\t2\t1,0,1\t2001,2002\n2001\t2\t\t\n"));
    std::set<int> seen;
    // The successor varies between calls, so the test draws repeatedly. If both are equally
    // likely, the chance that 100 draws miss one of them is about 2 to the power -99.
    for (int i = 0; i < 100; ++i) {
        const std::optional<int> next = mgr.GetDataById(2000)->GetNextId();
        ASSERT_TRUE(next.has_value());
        seen.insert(*next);
    }
    EXPECT_EQ(seen, (std::set<int>{2001, 2002}));
    // A point without successors ends the path, so it reports no next id.
    EXPECT_EQ(mgr.GetDataById(2001)->GetNextId(), std::nullopt);
}

TEST(MapDataProvider, ExtractDataByTypeAndFirstPathPoint)
{
    MapDataProvider map;
    // All three tables hold the same id 5, so only the runtime type of the returned row shows
    // which table was searched.
    std::istringstream units("Id\n5\n"), logics("Id\n5\n"), points("Id\n5\n");
    EXPECT_TRUE(map.CollectUnitData(&units));
    EXPECT_TRUE(map.CollectLogicData(&logics));
    EXPECT_TRUE(map.CollectAiPathPoint(&points));
    EXPECT_NE(dynamic_cast<const Data_Unit*>(map.ExtractData(DataMap_Type::DT_Unit, 5)), nullptr);
    EXPECT_NE(dynamic_cast<const SceneLogicConfig*>(map.ExtractData(DataMap_Type::DT_SceneLogic, 5)), nullptr);
    EXPECT_NE(dynamic_cast<const Data_AiPathPoint*>(map.ExtractData(DataMap_Type::DT_AiPathPoint, 5)), nullptr);
    // DT_All and DT_None do not select one table, so a lookup with them gives null even though id
    // 5 exists. Collecting with DT_All is refused with false for the same reason.
    EXPECT_EQ(map.ExtractData(DataMap_Type::DT_All, 5), nullptr);
    EXPECT_EQ(map.ExtractData(DataMap_Type::DT_None, 5), nullptr);
    EXPECT_EQ(map.ExtractData(DataMap_Type::DT_Unit, 6), nullptr);
    EXPECT_FALSE(map.CollectData(DataMap_Type::DT_All, "Unit.txt", "UnitInfo"));
    // The first path id is the camp id times 1000, with the sign kept: 2 gives 2000 and -3 gives
    // -3000.
    EXPECT_EQ(MapDataProvider::GetAiFirstPathIdByCampId(2), 2000);
    EXPECT_EQ(MapDataProvider::GetAiFirstPathIdByCampId(-3), -3000);
}

// ---------------------------------------------------------------- map data of a scene

class SceneMapDataTest : public ::testing::Test {
protected:
    // The home path is set before any map file is read, because the file names in the scene rows
    // are relative to it.
    void SetUp() override
    {
        HomePath::SetCurHomePath(ClientFixturePath("/Common/DataTable/SceneMapData"));
        FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile(&ReadWholeFile));
        // Scene 1 is valid, 2 has a bad unit file, 3 climbs out of the folder with "..", 4 puts
        // the fixture directory in front of its logic file, and 5 names files that do not exist.
        // Loading these rows opens none of the files.
        std::istringstream scenes(std::string("Id\tType\tUnitFile\tSceneLogicFile\tAiPathFile\n"
                                  "1\t1\tGood/Unit.txt\tGood/SceneLogic.txt\tGood/AiPathPoint.txt\n"
                                  "2\t1\tBad/Unit.txt\tGood/SceneLogic.txt\tGood/AiPathPoint.txt\n"
                                  "3\t1\t../SceneMapData/Good/Unit.txt\tGood/SceneLogic.txt\tGood/AiPathPoint.txt\n"
                                  "4\t1\tGood/Unit.txt\t") + ClientFixtureDir() +
                                  "/Common/DataTable/SceneMapData/Good/SceneLogic.txt\tGood/AiPathPoint.txt\n"
                                  "5\t3\tMissing/Unit.txt\tMissing/SceneLogic.txt\tMissing/AiPathPoint.txt\n");
        m_Provider.Load(&scenes);
    }
    // Both settings are global to the process, so they are cleared to keep later tests from
    // inheriting them.
    void TearDown() override
    {
        FileReaderProxy::RegisterReadFileHandler({});
        HomePath::SetCurHomePath("");
    }

    // The test framework builds a new fixture for each test, so maps cached by one test are not
    // seen by another.
    SceneConfigProvider m_Provider;
};

TEST_F(SceneMapDataTest, LoadedOnceAndCached)
{
    // Map data is loaded on request: a scene row alone gives no map.
    EXPECT_EQ(m_Provider.GetMapDataBySceneResId(1), nullptr);
    const MapDataProvider* map = m_Provider.LoadSceneConfig(1, "");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetUnitMgr().GetDataCount(), 2);
    EXPECT_EQ(map->GetSceneLogicMgr().GetDataCount(), 1);
    EXPECT_EQ(map->GetSceneAiPathPointMgr().GetDataCount(), 2);
    const auto* spawn = dynamic_cast<const Data_Unit*>(map->ExtractData(DataMap_Type::DT_Unit, 20001));
    ASSERT_NE(spawn, nullptr);
    // The two positions come from this unit's birth parameters in the fixture file, which shows
    // that file loading runs the same parsing as the text tests.
    EXPECT_EQ(spawn->m_BirthPos, (std::vector<Vector3>{{1, 0, 2}, {3, 0, 2}}));
    // The second load must return the same object, since pointers handed out earlier refer to it.
    EXPECT_EQ(m_Provider.LoadSceneConfig(1, ""), map);
    EXPECT_EQ(m_Provider.GetMapDataBySceneResId(1), map);
}

TEST_F(SceneMapDataTest, SceneWithoutRowOrFilesOrWithBadData)
{
    LogCapture capture;
    // Without a scene row there are no file names to load, so the result is null and nothing is
    // cached. This differs from scene 5 below, which has a row.
    EXPECT_EQ(m_Provider.LoadSceneConfig(99, ""), nullptr);
    EXPECT_EQ(m_Provider.GetMapDataBySceneResId(99), nullptr);

    // Missing files: an empty map, cached like any other.
    const MapDataProvider* empty = m_Provider.LoadSceneConfig(5, "");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetUnitMgr().GetDataCount(), 0);
    EXPECT_EQ(m_Provider.GetMapDataBySceneResId(5), empty);

    // A bad birth entry fails the load and caches nothing.
    EXPECT_THROW(m_Provider.LoadSceneConfig(2, ""), DataTableError);
    EXPECT_EQ(m_Provider.GetMapDataBySceneResId(2), nullptr);
    EXPECT_EQ(capture.CountContaining("Bad/Unit.txt row 2: bad cell \"AiParam0\" '1 0 two 90'"), 1u);
}

TEST_F(SceneMapDataTest, FileNamesOutsideTheDataRootAreRefused)
{
    // Scene 3's path would lead back into the same folder and is still refused, because the ".."
    // itself is what counts. Scene 4 has a good unit file and a bad logic file name, so the check
    // has to cover more than the first file.
    for (int scene : {3, 4}) {
        LogCapture capture;
        EXPECT_THROW(m_Provider.LoadSceneConfig(scene, ""), DataTableError) << scene;
        EXPECT_EQ(m_Provider.GetMapDataBySceneResId(scene), nullptr);
        EXPECT_EQ(capture.CountContaining("is outside the data root"), 1u) << scene;
    }
}

TEST(SceneConfigProvider, FileUnderDataRootCases)
{
    // ".." is refused only as a whole path part, so "..Training" and "a..b" pass. Backslashes
    // separate parts just like slashes, and a leading separator or a drive letter is refused. An
    // empty name passes, since it leads nowhere outside the root.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Scene/Training/Unit.txt", true},
        {"Unit.txt", true},
        {"", true},
        {"Scene/..Training/Unit.txt", true},
        {"Scene/a..b/Unit.txt", true},
        {"../Unit.txt", false},
        {"Scene/../../Unit.txt", false},
        {"Scene\\..\\Unit.txt", false},
        {"Scene/..", false},
        {"..", false},
        {"/etc/Unit.txt", false},
        {"\\share\\Unit.txt", false},
        {"C:/Unit.txt", false},
    };
    for (const auto& [file, under] : cases)
        EXPECT_EQ(SceneConfigProvider::IsFileUnderDataRoot(file), under) << file;
}

TEST(SceneConfigProvider, MapDataFromStreams)
{
    SceneConfigProvider provider;
    std::istringstream scenes("Id\tType\n1\t1\n2\t0\n");
    provider.Load(&scenes);
    EXPECT_TRUE(provider.isSceneType(1, 1));
    EXPECT_FALSE(provider.isSceneType(1, 0));
    // A scene without a row matches no type and is not an error.
    EXPECT_FALSE(provider.isSceneType(7, 1));
    EXPECT_EQ(provider.GetAllSceneConfig().Count(), 2);

    std::istringstream units("Id\tPos\n1\t1,1,1\n");
    // A null stream leaves its table empty, so the map has one unit and no logic rows.
    const MapDataProvider* map = provider.LoadSceneConfig(1, nullptr, &units, nullptr, nullptr);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetUnitMgr().GetDataCount(), 1);
    EXPECT_EQ(map->GetSceneLogicMgr().GetDataCount(), 0);
    // A scene whose bundle failed gets an empty map, cached like any other.
    const MapDataProvider* none = provider.LoadSceneConfig(2, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetUnitMgr().GetDataCount(), 0);
    EXPECT_EQ(provider.GetMapDataBySceneResId(2), none);
    // Scene 3 has no row and gets null, while scene 2 above has a row and gets an empty map.
    EXPECT_EQ(provider.LoadSceneConfig(3, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(SceneConfigProvider, MapDataFromStreamsNamesTheSceneFileOfARepeatedId)
{
    SceneConfigProvider provider;
    // The data comes from the streams below; these file names serve to label errors. The logic
    // stream repeats id 1, so the message must carry the scene's logic file name and not that of
    // another table.
    std::istringstream scenes(
        "Id\tUnitFile\tSceneLogicFile\tAiPathFile\n4\tScenes/4/Unit.txt\tScenes/4/Logic.txt\tScenes/4/Path.txt\n");
    provider.Load(&scenes);
    std::istringstream units("Id\n1\n"), logics("Id\n1\n1\n");
    try {
        provider.LoadSceneConfig(4, nullptr, &units, &logics, nullptr);
        FAIL() << "no error";
    } catch (const DataTableError& e) {
        EXPECT_NE(std::string(e.what()).find("(table:Scenes/4/Logic.txt row:1 id:1)"), std::string::npos) << e.what();
    }
}

// ---------------------------------------------------------------- the smaller tables

TEST(LoadingChangeProvider, BackgroundsAndSceneTips)
{
    LoadingChangeProvider provider;
    // The first two rows leave StrID empty and the third leaves Path empty; all three still count
    // as rows.
    std::istringstream rows("Id\tName\tPath\tStrID\n1\tbg1\ta\t\n2\tbg2\tb\t\n1001\tno\t\t1101\n");
    provider.Load(&rows);
    EXPECT_EQ(provider.GetData().Count(), 3);
    ASSERT_NE(provider.GetDataById(1001), nullptr);
    EXPECT_EQ(provider.GetDataById(1001)->m_Name, "no");
    EXPECT_EQ(provider.GetDataById(1001)->m_strId, 1101);
}

TEST(ScrollMessageConfigProvider, KeepsEveryRowInFileOrder)
{
    ScrollMessageConfigProvider provider;
    // Id 2 appears twice on purpose. Messages are kept in a list and not keyed by id, so the
    // repeat is stored as a third entry and does not end the load as it would in a keyed table.
    std::istringstream rows("Id\tWeek\tMessage\n2\t-1\thello\n1\t6\tarena\n2\t-1\thello\n");
    provider.LoadForClient(&rows);
    const auto& messages = provider.ScrollMessageConfigMgr().GetData();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0]->m_Id, 2);
    EXPECT_EQ(messages[1]->m_Week, 6);
    EXPECT_EQ(messages[2]->m_Message, "hello");
}

}  // namespace
