/*
 * Checks the partner tables: how cells become fields and lists, how lookups by level or id answer
 * at their edges, and what a provider holds after a failed load. The first tests parse one-row
 * texts through a DataDictionaryMgr, and later ones go through providers to see file order,
 * repeated ids and a missing file. The last test loads the sample files into the shared provider
 * instances and follows the ids from partners to levels, stages, skills and NPCs. It relies on its
 * fixture for the data root and for tables that start out empty.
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

#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerDataTables.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"

namespace {

// The returned row belongs to mgr, so the manager must outlive every use of the reference. A text
// with more or fewer rows than one fails the count check.
const PartnerConfig& OnlyPartner(DataDictionaryMgr<PartnerConfig>& mgr, std::string_view text)
{
    EXPECT_TRUE(mgr.CollectDataFromText(text));
    EXPECT_EQ(mgr.GetDataCount(), 1);
    return *mgr.Rows().front();
}

TEST(PartnerConfig, ReadsEveryColumnIncludingTheDefenceSpelling)
{
    DataDictionaryMgr<PartnerConfig> mgr;
    // Column and field names differ in places: InheritDefenseAttrPercent fills
    // InheritDefenceAttrPercentList, AiLogicId fills Ailogic and Desc2 fills StageDescription2. A
    // column is found by its exact name, so respelling one here or in a file would leave its field
    // at the default. The lists are split by comma, bar and blank in turn, since all three
    // separators are accepted.
    const PartnerConfig& row =
        OnlyPartner(mgr, "Id\tName\tLinkId\tInheritAttackAttrPercent\tInheritDefenseAttrPercent\tBornSkill\tAttrAppend"
                         "\tCoolDown\tAiLogicId\tDesc2\tIcon3\n"
                         "7\tAria\t2001\t0.1,0.2\t0.3|0.4\t320101\t1 2 3\t12.5\t4\tThird stage\taria_3\n");
    EXPECT_EQ(row.GetId(), 7);
    EXPECT_EQ(row.Name, "Aria");
    EXPECT_EQ(row.LinkId, 2001);
    EXPECT_EQ(row.InheritAttackAttrPercentList, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(row.InheritDefenceAttrPercentList, (std::vector<float>{0.3f, 0.4f}));
    EXPECT_EQ(row.BornSkill, 320101);
    EXPECT_EQ(row.AttrAppendList, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(row.CoolDown, 12.5f);
    EXPECT_EQ(row.Ailogic, 4);
    EXPECT_EQ(row.StageDescription2, "Third stage");
    EXPECT_EQ(row.Icon3, "aria_3");
}

TEST(PartnerConfig, MissingCellsGiveTheColumnDefaults)
{
    DataDictionaryMgr<PartnerConfig> mgr;
    // Three ways to have no value: the BornSkill cell is empty, CoolDown holds a word, and the
    // Duration column is absent. None of them fails the load.
    const PartnerConfig& row = OnlyPartner(mgr, "Id\tName\tBornSkill\tCoolDown\n3\t\t\tfast\n");
    // -1 stands for no born skill; the sample data test below skips the skill lookup on it.
    EXPECT_EQ(row.BornSkill, -1);
    EXPECT_EQ(row.CoolDown, 0.0f);
    EXPECT_EQ(row.Duration, 0.0f);
    EXPECT_TRUE(row.InheritAttackAttrPercentList.empty());
    EXPECT_TRUE(row.AttrAppendList.empty());
    // A row read from a table has four lists even if all are empty, so indexes 0 to 3 can be used
    // on it. A PartnerConfig that was only constructed has none.
    EXPECT_EQ(row.SkillList, (std::vector<std::vector<int>>(4)));
    EXPECT_EQ(PartnerConfig().BornSkill, -1);
    EXPECT_TRUE(PartnerConfig().SkillList.empty());
}

TEST(PartnerConfig, SkillListsKeepTheirPlaces)
{
    struct Case {
        const char* cells;  // SkillList0 to SkillList3
        std::vector<std::vector<int>> expected;
    };
    // The index of a list carries meaning, so an empty cell keeps its place. With only the second
    // cell filled, 5 and 6 stay at index 1 and do not move up to 0.
    const Case cases[] = {
        {"\t5,6\t\t", {{}, {5, 6}, {}, {}}},
        {"1\t2\t3\t4", {{1}, {2}, {3}, {4}}},
        {"\t\t\t9|8", {{}, {}, {}, {9, 8}}},
        // A list with a part that does not convert is empty as a whole.
        {"1,x\t2\t\t", {{}, {2}, {}, {}}},
    };
    for (const Case& c : cases) {
        DataDictionaryMgr<PartnerConfig> mgr;
        // The joined text is a temporary that ends with this statement; the row stays valid
        // because it lives in mgr.
        const PartnerConfig& row =
            OnlyPartner(mgr, std::string("Id\tSkillList0\tSkillList1\tSkillList2\tSkillList3\n1\t") + c.cells + "\n");
        EXPECT_EQ(row.SkillList, c.expected) << c.cells;
    }
}

TEST(PartnerConfig, InheritedShareByAdditionLevel)
{
    DataDictionaryMgr<PartnerConfig> mgr;
    const PartnerConfig& row =
        OnlyPartner(mgr, "Id\tInheritAttackAttrPercent\tInheritDefenseAttrPercent\n1\t0.1,0.2,0.3\t0.5\n");
    struct Case {
        int level;
        float attack;
        float defence;
    };
    // Levels count from one, so level 2 reads the second entry, 0.2. Levels outside a list give 0
    // and never read past its end. Each list is checked against its own length: defence has one
    // entry and gives 0 from level 2 on, where attack still has values.
    const Case cases[] = {{1, 0.1f, 0.5f}, {2, 0.2f, 0.0f}, {3, 0.3f, 0.0f},
                          {4, 0.0f, 0.0f}, {0, 0.0f, 0.0f}, {-1, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(row.GetInheritAttackAttrPercent(c.level), c.attack) << c.level;
        EXPECT_FLOAT_EQ(row.GetInheritDefenceAttrPercent(c.level), c.defence) << c.level;
    }
}

TEST(PartnerLevelUpConfig, FailedDemoteTakesDigitsAndWordsInAnyCase)
{
    struct Case {
        const char* cell;
        bool expected;
    };
    // Blanks around the word and its case do not matter. Anything but 1 or true reads as false,
    // and that includes 2 and yes.
    const Case cases[] = {{"1", true},      {"true", true}, {"TRUE", true}, {" True ", true}, {"0", false},
                          {"false", false}, {"yes", false}, {"2", false},   {"", false}};
    for (const Case& c : cases) {
        // Every case uses id 1, so each needs a manager of its own.
        DataDictionaryMgr<PartnerLevelUpConfig> mgr;
        ASSERT_TRUE(
            mgr.CollectDataFromText(std::string("Id\tLevel\tRate\tFailedDemote\n1\t1\t0.75\t") + c.cell + "\n"));
        ASSERT_EQ(mgr.GetDataCount(), 1);
        EXPECT_EQ(mgr.GetDataById(1)->IsFailedDemote, c.expected) << '"' << c.cell << '"';
        EXPECT_FLOAT_EQ(mgr.GetDataById(1)->Rate, 0.75f);
    }
}

TEST(PartnerConfigProvider, GetAllDataIsAFreshListInFileOrder)
{
    PartnerConfigProvider empty;
    EXPECT_TRUE(empty.GetAllData().empty());

    PartnerConfigProvider provider;
    // The ids are out of order on purpose: a list sorted by id would start with 10 and not 30.
    std::istringstream text("Id\tName\n30\tc\n10\ta\n20\tb\n");
    provider.Load(&text);
    std::vector<const PartnerConfig*> first = provider.GetAllData();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->Id, 30);
    EXPECT_EQ(first[1]->Id, 10);
    EXPECT_EQ(first[2]->Id, 20);
    // Clearing the returned list must not touch the provider. The second call gives the same row
    // pointers again, so only the list is new and the rows are shared.
    first.clear();
    EXPECT_EQ(provider.GetAllData(),
              (std::vector<const PartnerConfig*>{provider.GetDataById(30), provider.GetDataById(10),
                                                 provider.GetDataById(20)}));
    EXPECT_EQ(provider.GetCount(), 3);
}

TEST(PartnerConfigProvider, RepeatedIdReachesTheCallerAndKeepsEarlierRows)
{
    PartnerLevelUpConfigProvider provider;
    // Id 1 comes back in the third row. The load stops there with an exception: the first row
    // keeps Level 1, id 2 stays, and id 3 is never reached. A caller that catches the error is
    // left with a partly filled provider.
    std::istringstream text("Id\tLevel\n1\t1\n2\t2\n1\t3\n3\t3\n");
    EXPECT_THROW(provider.Load(&text), DataTableError);
    ASSERT_NE(provider.GetDataById(1), nullptr);
    EXPECT_EQ(provider.GetDataById(1)->Level, 1);
    EXPECT_NE(provider.GetDataById(2), nullptr);
    EXPECT_EQ(provider.GetDataById(3), nullptr);
}

TEST(PartnerConfigProvider, MissingFileLeavesTheProviderEmpty)
{
    PartnerStageUpConfigProvider provider;
    // A missing file does not throw, unlike a repeated id, so a caller learns of it only from the
    // empty table.
    provider.Load("no/such/PartnerStageUpConfig.txt", "PartnerStageUpConfig");
    EXPECT_EQ(provider.GetCount(), 0);
    EXPECT_EQ(provider.GetDataById(1), nullptr);
}

class PartnerSampleData : public ::testing::Test {
protected:
    // Comes before m_Fresh so that the root outlasts it; members are destroyed in reverse order.
    DataRoot m_Root{DataRoot::Sample()};
    // The game's providers, emptied whatever other tests loaded into them.
    FreshDataTables m_Fresh;
};

TEST_F(PartnerSampleData, EveryTableLoadsCleanAndReferencesResolve)
{
    // Starts before the first load so that no error or assert from the tables goes unseen.
    LogCapture capture;
    for (const DataTableEntry& entry : PartnerDataTables()) {
        EXPECT_TRUE(std::filesystem::exists(HomePath::GetAbsolutePath(entry.m_File))) << entry.m_File;
        EXPECT_EQ(std::filesystem::path(entry.m_File).stem().string(), entry.m_RootLabel);
        // Fills the shared instances that the reference checks below read; those checks mean
        // nothing before this loop is done.
        entry.m_Load(entry.m_File, entry.m_RootLabel);
        EXPECT_GT(entry.m_Count(), 0) << entry.m_File;
    }
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Error).empty());
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Assert).empty());

    // The NPC and skill rows the partners name, read straight from their files.
    DBC npcs, skills;
    // Fatal checks, because without these two tables every reference below would be reported as
    // missing.
    ASSERT_TRUE(npcs.Load(HomePath::GetAbsolutePath("Public/NpcConfig.txt")));
    ASSERT_TRUE(skills.Load(HomePath::GetAbsolutePath("Public/Skill/SkillData.txt")));
    // DBC finds rows by the text of the key, so the number is turned into a string first.
    auto hasRow = [](const DBC& table, int id) { return table.GetRowByKey(std::to_string(id)) != nullptr; };

    const PartnerLevelUpConfigProvider& levelUp = PartnerLevelUpConfigProvider::Instance();
    const PartnerStageUpConfigProvider& stageUp = PartnerStageUpConfigProvider::Instance();
    for (const PartnerConfig* partner : PartnerConfigProvider::Instance().GetAllData()) {
        // One inherited share and one level-up cost per addition level.
        EXPECT_EQ(partner->InheritAttackAttrPercentList.size(), std::size_t(partner->MaxImproveLevel)) << partner->Id;
        EXPECT_EQ(partner->InheritDefenceAttrPercentList.size(), std::size_t(partner->MaxImproveLevel)) << partner->Id;
        // Addition levels run from 1 to MaxImproveLevel, and the level serves as the row id of its
        // cost. A partner with a maximum of 3 needs rows 1, 2 and 3.
        for (int level = 1; level <= partner->MaxImproveLevel; ++level) {
            const PartnerLevelUpConfig* cost = levelUp.GetDataById(level);
            ASSERT_NE(cost, nullptr) << partner->Id << " level " << level;
            // Id and Level are separate columns, and a lookup by level is right only while they
            // agree.
            EXPECT_EQ(cost->Level, level);
        }
        EXPECT_TRUE(hasRow(npcs, partner->LinkId)) << partner->Id;
        if (partner->BornSkill != -1) {
            EXPECT_TRUE(hasRow(skills, partner->BornSkill)) << partner->Id;
        }
        for (const std::vector<int>& list : partner->SkillList)
            for (int skill : list)
                EXPECT_TRUE(hasRow(skills, skill)) << partner->Id << " skill " << skill;
        // The size comes from the number of SkillList columns and not from how many of them are
        // filled.
        EXPECT_EQ(partner->SkillList.size(), 4u);
        // One stage-up cost for each stage the partner's skill lists reach.
        for (std::size_t stage = 1; stage < partner->SkillList.size(); ++stage)
            if (!partner->SkillList[stage].empty()) {
                // The list index is the row id of the stage-up table: skills in the third list
                // need row 2. Index 0 needs no row, because the loop starts at 1.
                EXPECT_NE(stageUp.GetDataById(int(stage)), nullptr) << partner->Id << " stage " << stage;
            }
    }
}

}  // namespace
