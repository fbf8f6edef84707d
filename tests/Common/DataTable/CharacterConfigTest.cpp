/*
 * Feeds small table texts to the character providers and checks the records they build. The NPC
 * tests cover the shape built from a type, a count and parameter cells, the rows kept when a shape
 * is bad, and the values of absent columns. The player tests cover fixed arrays, optional lists
 * and the separate tables held by one provider. The last two check attribute scores and a cell
 * kept both as text and as numbers.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Character/AttributeScoreConfigProvider.h"
#include "Common/DataTable/Character/GrowingConfigProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DataTableError.h"
#include "Common/Shapes/Circle.h"
#include "Common/Shapes/Line.h"
#include "Common/Shapes/Rect.h"
#include "Common/Support/LogCapture.h"

namespace {

using ScriptRuntime::Vector3;

// Has three parameter columns, which limits the shapes in these tests to three points.
const std::string c_ShapeHeader = "Id\tShapeType\tShapeParamNum\tShapeParam0\tShapeParam1\tShapeParam2\n";

// Loads one row under the shared header and looks it up, so the row must have the id 1. The
// provider is passed in by the caller because the record is reached through it and is examined
// after this function returns.
const Data_NpcConfig* LoadNpc(NpcConfigProvider& provider, const std::string& row)
{
    std::istringstream text(c_ShapeHeader + row + "\n");
    provider.LoadNpcConfig(&text);
    return provider.GetNpcConfigById(1);
}

// The type names are written in mixed case on purpose: circle, LINE and Rect are all recognised.
// Rows may also stop before the last header column, as the circle row does with one of its three
// parameters.
TEST(Data_NpcConfig, ShapesByType)
{
    {
        NpcConfigProvider provider;
        const Data_NpcConfig* npc = LoadNpc(provider, "1\tcircle\t1\t2.5");
        ASSERT_NE(npc, nullptr);
        const auto* circle = dynamic_cast<const MerrowgateSpatial::Circle*>(npc->m_Shape.get());
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->GetRadius(), 2.5f);
        EXPECT_EQ(circle->GetRelateCenterPos(), Vector3(0, 0, 0));
    }
    {
        NpcConfigProvider provider;
        // The two ends use different separators, commas and spaces, and both are read as three
        // numbers.
        const Data_NpcConfig* npc = LoadNpc(provider, "1\tLINE\t2\t-5,0,0\t5 0 0");
        const auto* line = dynamic_cast<const MerrowgateSpatial::Line*>(npc->m_Shape.get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetStart(), Vector3(-5, 0, 0));
        EXPECT_EQ(line->GetEnd(), Vector3(5, 0, 0));
    }
    {
        NpcConfigProvider provider;
        const Data_NpcConfig* npc = LoadNpc(provider, "1\tRect\t2\t3\t2");
        const auto* rect = dynamic_cast<const MerrowgateSpatial::Rect*>(npc->m_Shape.get());
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->GetWidth(), 3.0f);
        EXPECT_FLOAT_EQ(rect->GetHeight(), 2.0f);
    }
    {
        NpcConfigProvider provider;
        const Data_NpcConfig* npc = LoadNpc(provider, "1\tPolygon\t3\t0,0,0\t1,0,0\t0,0,1");
        const auto* polygon = dynamic_cast<const MerrowgateSpatial::Polygon*>(npc->m_Shape.get());
        ASSERT_NE(polygon, nullptr);
        // Makes sure the polygon type does not yield the more special Rect.
        EXPECT_EQ(dynamic_cast<const MerrowgateSpatial::Rect*>(polygon), nullptr);
        EXPECT_EQ(polygon->GetRelationVertex(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
    }
    // No count, another type, or no type: no shape.
    for (const std::string row : {"1\tcircle\t0\t2.5", "1\tcircle\t\t2.5", "1\tHexagon\t1\t2", "1\t\t1\t2"}) {
        NpcConfigProvider provider;
        const Data_NpcConfig* npc = LoadNpc(provider, row);
        // The row itself is still loaded. A missing or unknown shape is no error, unlike a known
        // type whose parameters are bad, which the next test covers.
        ASSERT_NE(npc, nullptr) << row;
        EXPECT_EQ(npc->m_Shape, nullptr) << row;
    }
}

TEST(Data_NpcConfig, BadShapeEndsTheTableAndKeepsTheRowsBefore)
{
    // Here the type is known and the count is not zero, so the parameters must fit the type. The
    // count cell alone does not decide: a line with count 1 and a rectangle with count 1 fail for
    // want of their second parameter.
    const std::vector<std::string> bad = {
        "2\tCircle\t1\t\t\t",                           // no radius
        "2\tCircle\t1\twide\t\t",                       // radius not a number
        "2\tLine\t1\t0,0,0\t\t",                        // one end only
        "2\tLine\t2\t0,0,0\t1,0\t",                     // end with two numbers
        "2\tRect\t1\t3\t\t",                            // width only
        "2\tRect\t2\t3\tx\t",                           // height not a number
        "2\tPolygon\t3\t0,0,0\t1,0,0\t",                // third vertex missing
        "2\tPolygon\t2000000000\t0,0,0\t1,0,0\t0,0,1",  // more vertices than columns
    };
    for (const std::string& row : bad) {
        LogCapture capture;
        NpcConfigProvider provider;
        // The bad row stands between two good ones. Row 1 must remain, and row 3 must be absent
        // although nothing is wrong with it, because loading stops at the exception.
        std::istringstream text(c_ShapeHeader + "1\tCircle\t1\t1\n" + row + "\n3\tCircle\t1\t1\n");
        EXPECT_THROW(provider.LoadNpcConfig(&text), DataTableError) << row;
        EXPECT_NE(provider.GetNpcConfigById(1), nullptr) << row;
        EXPECT_EQ(provider.GetNpcConfigById(2), nullptr) << row;
        EXPECT_EQ(provider.GetNpcConfigById(3), nullptr) << row;
        // Rows are counted from 1 after the header, so the bad one is row 2, and it is reported
        // once.
        EXPECT_EQ(capture.CountContaining("<stream> row 2: bad cell"), 1u) << row;
    }
}

TEST(Data_NpcConfig, DefaultsAndLists)
{
    NpcConfigProvider provider;
    // The sound list is split at both the bar and the space. The health cell 150000 is absolute
    // and decodes to 1500.
    std::istringstream text("Id\tHitSound\tSkillList\tAddHpMax\n1\ta|b c\t5001,5003\t150000\n");
    provider.LoadNpcConfig(&text);
    const Data_NpcConfig* npc = provider.GetNpcConfigById(1);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->m_HitSounds, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(npc->m_SkillList, (std::vector<int>{5001, 5003}));
    EXPECT_FLOAT_EQ(npc->m_AttrData.GetAddHpMax(0, 1), 1500.0f);
    // From here on the fields have no column in the text, so these are the values a record keeps
    // when a table leaves the column out. They are not all zero: changing one alters NPCs in
    // tables without that column.
    EXPECT_EQ(npc->m_DeadSkill, -1);
    EXPECT_EQ(npc->m_BloodNum, 1);
    EXPECT_EQ(npc->m_BornAnimTime, 400);
    EXPECT_TRUE(npc->m_CauseStiff);
    EXPECT_TRUE(npc->m_CanHitMove);
    EXPECT_FALSE(npc->m_CanMove);
    EXPECT_FLOAT_EQ(npc->m_ViewRange, -1.0f);
    EXPECT_FLOAT_EQ(npc->m_DeadAnimTime, 1.4f);
}

TEST(Data_PlayerConfig, EquipmentAndAiSkillArrays)
{
    PlayerConfigProvider provider;
    // An equipment cell fills its array with exactly six numbers. Five in the first row and seven
    // in the second both leave six zeros instead of a partly filled array. The heading
    // Comabat2IdleTime has to stay spelled this way, as it is the name the loader finds: the first
    // row gets 4 from it, and the empty cell of the second leaves the default 5.
    std::istringstream text("Id\tRecommendEquipment\tAiEquipment\tAiAttackSkill\tAiMoveSkill\tComabat2IdleTime\n"
                            "1\t1,2,3,4,5\t1 2 3 4 5 6\t1001,1003\t\t4\n"
                            "2\t1,2,3,4,5,6,7\t\t9\t1,x\t\n");
    provider.LoadPlayerConfig(&text);
    const Data_PlayerConfig* one = provider.GetPlayerConfigById(1);
    const Data_PlayerConfig* two = provider.GetPlayerConfigById(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    using Six = std::array<int, 6>;
    EXPECT_EQ(one->m_RecommendEquipment, (Six{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(one->m_AiEquipment, (Six{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(two->m_RecommendEquipment, (Six{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(one->m_AiAttackSkill, (std::vector<int>{1001, 1003}));
    // An empty cell, a list with a bad entry and a column that is absent all leave the optional
    // without a value, so a reader must test it before use.
    EXPECT_FALSE(one->m_AiMoveSkill.has_value());
    EXPECT_FALSE(two->m_AiMoveSkill.has_value());  // not a number list
    EXPECT_FALSE(one->m_AiTeamAssitSkill.has_value());
    EXPECT_FLOAT_EQ(one->m_Combat2IdleTime, 4.0f);
    EXPECT_FLOAT_EQ(two->m_Combat2IdleTime, 5.0f);
    EXPECT_FLOAT_EQ(two->m_IndicatorShowDis, 10.0f);
}

TEST(PlayerConfigProvider, ThreeTablesApart)
{
    PlayerConfigProvider provider;
    // Both rows have the key 3, one from the Id column and the other from Level. They must not
    // show up in each other's table or in the player table, which stays empty.
    std::istringstream levels("Id\tAddAd\n3\t500\n"), exp("Level\tConsumeExp\tMechaPurchase\n3\t900\t1002,1003\n");
    provider.LoadPlayerLevelupConfig(&levels);
    provider.LoadPlayerLevelupExpConfig(&exp);
    ASSERT_NE(provider.GetPlayerLevelupConfigById(3), nullptr);
    EXPECT_FLOAT_EQ(provider.GetPlayerLevelupConfigById(3)->m_AttrData.GetAddAd(0, 1), 5.0f);
    ASSERT_NE(provider.GetPlayerLevelupExpConfigById(3), nullptr);
    EXPECT_EQ(provider.GetPlayerLevelupExpConfigById(3)->m_MechaPurchase, (std::vector<int>{1002, 1003}));
    EXPECT_EQ(provider.GetPlayerConfigById(3), nullptr);
}

TEST(AttributeScoreConfigProvider, ScoresByWeightAndBase)
{
    AttributeScoreConfigProvider provider;
    // A score is value / BaseValue * Score, so 50 as AD gives 50 / 200 * 10 = 2.5. A base value of
    // 0 would divide by zero and gives 0 instead, as does an attribute without a row.
    std::istringstream rows("Id\tName\tScore\tBaseValue\n3\tAD\t10\t200\n4\tADP\t8\t0\n");
    provider.Load(&rows);
    struct Case {
        AttributeScoreName m_Name;
        float m_Value;
        float m_Score;
    };
    const std::vector<Case> cases = {
        {AttributeScoreName::AD, 50.0f, 2.5f},
        {AttributeScoreName::AD, 0.0f, 0.0f},
        {AttributeScoreName::ADP, 50.0f, 0.0f},  // base value 0
        {AttributeScoreName::HP, 50.0f, 0.0f},   // no row
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(provider.GetAloneAttributeScore(c.m_Name, c.m_Value), c.m_Score) << int(c.m_Name);
    // The expected total equals the AD score of 400 under these rows: 400 / 200 * 10 = 20.
    EXPECT_FLOAT_EQ(provider.CalcAttributeScore(400.0f, 50.0f), 20.0f);
}

TEST(PLBPlayerConfig, RobotCellAsTextAndAsNumbers)
{
    PLBPlayerConfigProvider provider;
    // The robot cell is read twice, once as the plain text and once as a list of numbers, and both
    // fields must agree.
    std::istringstream rows("Id\tInitRobotId\tInitRobotSlotNum\n1\t1001,1002\t3\n");
    provider.Load(&rows);
    const PLBPlayerConfig* config = provider.GetPLBPlayerConfigById(1);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->m_InitRobotId, "1001,1002");
    EXPECT_EQ(config->m_InitRobotIdList, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(config->m_InitRobotSlotNum, 3);
    // Two calls must return the same object, so that a table loaded through one is seen through
    // the other.
    EXPECT_EQ(&GrowingConfigProvider::Instacne(), &GrowingConfigProvider::Instacne());
}

}  // namespace
