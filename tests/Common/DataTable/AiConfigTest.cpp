/*
 * Feeds small tab-separated tables from strings to the AI config providers and checks the rows
 * they hold afterwards. Each test builds its own provider, loads it from a stream and only then
 * queries it, so no state passes between tests. The cases centre on empty or unusable cells, the
 * order of lists and rows, and a load that fails halfway.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Ai/AiActionConfigProvider.h"
#include "Common/DataTable/Ai/AiConfigProvider.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/Ai/AiSkillComboListProvider.h"
#include "Common/DataTable/DataTableError.h"

namespace {

TEST(AiActionConfig, OnlyIdGivesOpenRangesAndNoWeight)
{
    AiActionConfigProvider provider;
    // DisMax has a column but an empty cell, while the other fields have no column. Both must end
    // in the same default of -1.
    std::istringstream rows("Id\tDisMax\n3\t\n");
    provider.Load(&rows);
    const AiActionConfig* action = provider.GetDataById(3);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->AiActionType, 1);
    EXPECT_EQ(action->ActionParam, "");
    for (float bound : {action->DisMin, action->DisMax, action->TargetHpMin, action->TargetHpMax, action->SelfHpMin,
                        action->SelfHpMax, action->Cooldown})
        EXPECT_FLOAT_EQ(bound, -1.0f);
    EXPECT_FLOAT_EQ(action->Weight, 0.0f);
    EXPECT_FLOAT_EQ(action->LastTime, 0.0f);
    EXPECT_FALSE(action->CanInterrupt);
}

TEST(AiConfig, ControlTimeIsReadAsAnInt)
{
    AiConfigProvider provider;
    // Row 4 exceeds 2147483647, the largest 32-bit int, so it falls back to -1 just like the empty
    // cell of row 1. The negative -20 is kept.
    std::istringstream rows("Id\tMaxControlTime\tActionList\n1\t\t4,1\n2\t1500\t\n3\t-20\t\n4\t3000000000\t\n");
    provider.Load(&rows);
    const std::vector<std::pair<int, std::int64_t>> cases = {{1, -1}, {2, 1500}, {3, -20}, {4, -1}};
    for (auto [id, time] : cases) {
        ASSERT_NE(provider.GetDataById(id), nullptr);
        EXPECT_EQ(provider.GetDataById(id)->MaxControlTime, time) << id;
    }
    EXPECT_EQ(provider.GetDataById(1)->ActionList, (std::vector<int>{4, 1}));
}

TEST(AiSkillComboList, SkillsInOrder)
{
    AiSkillComboListProvider provider;
    std::istringstream rows("Id\tSkillCombo\n1\t5003,5001,5002\n");
    provider.Load(&rows);
    ASSERT_NE(provider.GetDataById(1), nullptr);
    EXPECT_EQ(provider.GetDataById(1)->SkillList, (std::vector<int>{5003, 5001, 5002}));
}

TEST(AiRobotConfigProvider, RandomRowOfALevel)
{
    AiRobotConfigProvider provider;
    // The two rows of level 5 are not adjacent, and must still form one group in file order.
    std::istringstream rows("Id\tLevel\tInitRobotId\n1\t5\t1001\n3\t7\t1003\n2\t5\t1002\n");
    provider.Load(&rows);
    const std::vector<const AiRobotConfig*>* five = provider.LevelDic().Find(5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->size(), 2u);
    EXPECT_EQ((*five)[0]->m_Id, 1);
    EXPECT_EQ((*five)[1]->m_Id, 2);
    std::set<int> seen;
    // If both rows are equally likely, 100 draws miss one of them with a chance of about 2 in
    // 2^100.
    for (int i = 0; i < 100; ++i) {
        const AiRobotConfig* row = provider.GetRandomAiRobotConfigByLevel(5);
        ASSERT_NE(row, nullptr);
        seen.insert(row->m_Id);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    ASSERT_NE(provider.GetRandomAiRobotConfigByLevel(7), nullptr);
    EXPECT_EQ(provider.GetRandomAiRobotConfigByLevel(7)->m_InitRobotIdList, std::vector<int>{1003});
    EXPECT_EQ(provider.GetRandomAiRobotConfigByLevel(6), nullptr);
}

TEST(AiRobotConfigProvider, RepeatedIdStillGroupsTheRowsHeld)
{
    AiRobotConfigProvider provider;
    // The second row repeats id 1 and makes Load throw. Row 1 with level 5 stays and is grouped,
    // while the last row is not held, so level 7 finds nothing.
    std::istringstream rows("Id\tLevel\n1\t5\n1\t6\n2\t7\n");
    EXPECT_THROW(provider.Load(&rows), DataTableError);
    EXPECT_NE(provider.GetRandomAiRobotConfigByLevel(5), nullptr);
    EXPECT_EQ(provider.GetRandomAiRobotConfigByLevel(7), nullptr);
}

}  // namespace
