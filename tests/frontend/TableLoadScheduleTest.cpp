/*
 * Pins the table loading schedule and checks how one step copes with tables that fail. Three of
 * the tests only read the built-in schedule and table list; the last makes its own entries and
 * files and runs InitData::LoadStep over them. That one changes the process-wide log output and
 * home path, and clears both before its expectations, so a failed check cannot leave them set.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "frontend/InitData.h"
#include "frontend/LaunchMng.h"
#include "frontend/TableLoadSchedule.h"

namespace {

TEST(TableLoadScheduleTest, FortyEightStepsOfNinetyTwoTablesEndingWithTheWordList)
{
    const auto& schedule = TableLoadSchedule();
    // This has to be a fatal check: steps 46 and 47 are indexed below, and a shorter schedule
    // would be read past its end.
    ASSERT_EQ(schedule.size(), 48u);
    std::size_t tables = 0;
    for (const auto& step : schedule)
        tables += step.Tables.size();
    EXPECT_EQ(tables, 92u);
    EXPECT_TRUE(schedule[46].HandScrollMessagesToWorld);
    EXPECT_TRUE(schedule[46].Tables.empty());
    EXPECT_TRUE(schedule[47].LoadSensitiveWords);
    EXPECT_EQ(schedule[47].Tables, (std::vector<std::string>{"AiRobotConfig", "AdvertisementConfig"}));
    EXPECT_EQ(schedule[0].Tables, (std::vector<std::string>{"SceneConfig", "SceneDropOut"}));
    EXPECT_EQ(schedule[9].Tables, (std::vector<std::string>{"SkillData", "ImpactData", "EffectData", "SoundData"}));
}

TEST(TableLoadScheduleTest, EveryScheduledTableIsAKnownTableAndEachLoadsOnce)
{
    std::set<std::string> known;
    for (const auto& entry : AllDataTables())
        known.insert(entry.m_RootLabel);
    std::set<std::string> seen;
    for (const auto& step : TableLoadSchedule())
        for (const auto& name : step.Tables) {
            EXPECT_TRUE(known.count(name)) << name << " is not a data table";
            // insert reports false for a name already in the set, so a repeat is found within one
            // step as well as across steps.
            EXPECT_TRUE(seen.insert(name).second) << name << " is scheduled twice";
        }
}

TEST(TableLoadScheduleTest, TheSoundConfigurationReadsTheSkillSoundFile)
{
    // Kept in a local so that begin, end and the iterators found all belong to the same container.
    auto entries = AllDataTables();
    auto sound =
        std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.m_RootLabel == "SoundConfig"; });
    ASSERT_NE(sound, entries.end());
    EXPECT_EQ(sound->m_File, "Public/Skill/SoundData.txt");
    auto ai = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.m_RootLabel == "AiConfig"; });
    ASSERT_NE(ai, entries.end());
    EXPECT_EQ(ai->m_File, "Public/AI/AIConfig.txt");
}

TEST(TableLoadScheduleTest, OneBadTableNeverStopsTheOthers)
{
    // A data root of three table files; "D" has none.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tables-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    std::filesystem::create_directories(root / "Public");
    for (const char* name : {"A", "B", "C"})
        std::ofstream(root / "Public" / (std::string(name) + ".txt")) << "Id\n1\n";
    std::vector<std::string> loaded;
    std::vector<std::string> errors;
    LogSystem::SetOnOutput(LogSystemOutputDelegation([&](Log_Type type, std::string text) {
        if (type == Log_Type::LT_Error)
            errors.push_back(text);
    }));
    HomePath::SetCurHomePath(root.string());
    // Makes an entry whose loader either throws or notes its two arguments, label first: table A
    // leaves "A@Public/A.txt".
    auto entry = [&](std::string name, bool throws) {
        return DataTableEntry{"Public/" + name + ".txt", name,
                              [&loaded, throws](const std::string& file, const std::string& root) {
                                  if (throws)
                                      throw std::runtime_error("bad cell in " + file);
                                  loaded.push_back(root + "@" + file);
                              },
                              [] { return 0; }};
    };
    std::vector<DataTableEntry> entries = {entry("A", false), entry("B", true), entry("C", false), entry("D", false)};
    // The problem list outlives a single test, so only its growth is compared.
    std::size_t problemsBefore = LaunchMng::Problems().size();
    InitData::Result result;
    InitData::LoadStep({"A", "B", "Missing", "C", "D"}, entries, result);
    LogSystem::SetOnOutput({});
    HomePath::SetCurHomePath("");
    std::filesystem::remove_all(root);

    // The providers get the name relative to the data root, which they resolve themselves.
    EXPECT_EQ(loaded, (std::vector<std::string>{"A@Public/A.txt", "C@Public/C.txt", "D@Public/D.txt"}));
    // A and C count as loaded. B throws, Missing has no entry and D has no file, which makes three
    // failures, although D's loader was still called.
    EXPECT_EQ(result.TablesLoaded, 2);
    EXPECT_EQ(result.TablesFailed, 3);
    EXPECT_EQ(result.Order, (std::vector<std::string>{"A", "B", "Missing", "C", "D"}));
    // Three failures give only two error lines: the missing file of D is noted as a problem and
    // not logged as an error.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("InitData: table B (Public/B.txt) failed:bad cell in Public/B.txt"), std::string::npos);
    EXPECT_NE(errors[1].find("no table named Missing"), std::string::npos);
    ASSERT_EQ(LaunchMng::Problems().size(), problemsBefore + 3);
    EXPECT_EQ(LaunchMng::Problems().back().Text, "table D: no file " + (root / "Public/D.txt").string());
}

}
