#include <gtest/gtest.h>

#include <algorithm>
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
            EXPECT_TRUE(seen.insert(name).second) << name << " is scheduled twice";
        }
}

TEST(TableLoadScheduleTest, TheSoundConfigurationReadsTheSkillSoundFile)
{
    auto entries = AllDataTables();
    auto sound = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.m_RootLabel == "SoundConfig"; });
    ASSERT_NE(sound, entries.end());
    EXPECT_EQ(sound->m_File, "Public/Skill/SoundData.txt");
    auto ai = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.m_RootLabel == "AiConfig"; });
    ASSERT_NE(ai, entries.end());
    EXPECT_EQ(ai->m_File, "Public/AI/AIConfig.txt");
}

TEST(TableLoadScheduleTest, OneBadTableNeverStopsTheOthers)
{
    std::vector<std::string> loaded;
    std::vector<std::string> errors;
    LogSystem::SetOnOutput(LogSystemOutputDelegation([&](Log_Type type, std::string text) {
        if (type == Log_Type::LT_Error)
            errors.push_back(text);
    }));
    HomePath::SetCurHomePath("/data");
    auto entry = [&](std::string name, bool throws) {
        return DataTableEntry{"Public/" + name + ".txt", name,
                              [&loaded, throws](const std::string& file, const std::string& root) {
                                  if (throws)
                                      throw std::runtime_error("bad cell in " + file);
                                  loaded.push_back(root + "@" + file);
                              },
                              [] { return 0; }};
    };
    std::vector<DataTableEntry> entries = {entry("A", false), entry("B", true), entry("C", false)};
    InitData::Result result;
    InitData::LoadStep({"A", "B", "Missing", "C"}, entries, result);
    LogSystem::SetOnOutput({});

    EXPECT_EQ(loaded, (std::vector<std::string>{"A@/data/Public/A.txt", "C@/data/Public/C.txt"}));
    EXPECT_EQ(result.TablesLoaded, 2);
    EXPECT_EQ(result.TablesFailed, 2);
    EXPECT_EQ(result.Order, (std::vector<std::string>{"A", "B", "Missing", "C"}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("InitData: table B (Public/B.txt) failed:bad cell in /data/Public/B.txt"), std::string::npos);
    EXPECT_NE(errors[1].find("no table named Missing"), std::string::npos);
    EXPECT_FALSE(LaunchMng::Problems().empty());
}

}
