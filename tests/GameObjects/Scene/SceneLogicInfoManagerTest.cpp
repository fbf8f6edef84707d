/*
 * Checks how the manager of a scene's logic records adds, finds, removes, pools and resets them,
 * and what state a record carries through that cycle. A record added by id takes its row and the
 * manager's current scene context, and joins the end of a linked list that look-ups search in
 * order. Removal moves it to a pool of limited size, from which a later add takes it again.
 * Records put on the waiting list join only when ExecuteDelayAdd runs. The last tests look at
 * single records outside a manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Scene/AreaDetectLogicInfo.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Scene/SceneLogicInfoManager.h"
#include "GameObjects/Scene/TimeoutLogicInfo.h"
#include "GameObjects/Scene/UserEnterAreaLogicInfo.h"

namespace {

// Records point to their row instead of copying it, so tests keep the result in a variable that
// stays alive while the records are used.
SceneLogicConfig Row(int id, int logicId)
{
    SceneLogicConfig row;
    row.m_Id = id;
    row.m_LogicId = logicId;
    row.m_IsClient = true;
    return row;
}

// Follows the list's own links, so the result shows insertion order and not id order. An empty
// list gives an empty vector.
std::vector<int> IdsInOrder(SceneLogicInfoManager& manager)
{
    std::vector<int> ids;
    for (auto* node = manager.SceneLogicInfos().FirstValue(); node; node = node->Next())
        ids.push_back(node->Value()->GetId());
    return ids;
}

class SceneLogicInfoManagerTest : public ::testing::Test {
protected:
    // The context has to be set before the first add, because a record takes the context the
    // manager holds at that moment.
    SceneLogicInfoManagerTest() { m_Manager.SetSceneContext(&m_Context); }

    // Declared before the manager and so destroyed after it, since the manager and its records
    // point here.
    SceneContextInfo m_Context;
    // The number is how many removed records the pool keeps, far more than any test here removes.
    SceneLogicInfoManager m_Manager{256};
    SceneLogicConfig m_Tower = Row(1, 20001);
    SceneLogicConfig m_Timer = Row(2, 3);
    // Shares logic id 3 with the row above but has its own row id, so a look-up by logic id has
    // two candidates and the list order decides.
    SceneLogicConfig m_SecondTimer = Row(3, 3);
};

TEST_F(SceneLogicInfoManagerTest, AddedRecordsCarryRowAndSceneInInsertionOrder)
{
    SceneLogicInfo* timer = m_Manager.AddSceneLogicInfo(7, &m_Timer);
    SceneLogicInfo* tower = m_Manager.AddSceneLogicInfo(2, &m_Tower);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(IdsInOrder(m_Manager), (std::vector<int>{7, 2}));
    EXPECT_EQ(m_Manager.GetSceneLogicInfo(2), tower);
    EXPECT_EQ(m_Manager.GetSceneLogicInfo(99), nullptr);
    EXPECT_EQ(tower->SceneContext(), &m_Context);
    EXPECT_EQ(tower->ConfigId(), 1);
    EXPECT_EQ(tower->LogicId(), 20001);
    EXPECT_TRUE(tower->IsFirstRun());
    EXPECT_FALSE(tower->IsLogicFinished());
}

TEST_F(SceneLogicInfoManagerTest, DuplicateIdIsRefusedAndTheRecordKept)
{
    LogCapture log;
    SceneLogicInfo* first = m_Manager.AddSceneLogicInfo(4, &m_Timer);
    // Marks the record: a refused add that had restarted it would leave the time at 0.
    first->SetTime(120);
    m_Manager.RemoveSceneLogicInfo(5);  // nothing to remove
    // Leaves one record in the pool. The count of 1 at the end shows that the refused add took
    // nothing from it.
    m_Manager.AddSceneLogicInfo(9, &m_Tower);
    m_Manager.RemoveSceneLogicInfo(9);  // one record in the pool

    EXPECT_EQ(m_Manager.AddSceneLogicInfo(4, &m_Tower), nullptr);
    // Exactly one error also means that removing the unknown id 5 logged none.
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 1u);
    EXPECT_EQ(log.CountContaining("id 4 is already in use"), 1u);
    EXPECT_EQ(m_Manager.GetSceneLogicInfo(4), first);
    EXPECT_EQ(first->GetSceneLogicConfig(), &m_Timer);
    EXPECT_EQ(first->Time(), 120);
    EXPECT_EQ(m_Manager.SceneLogicInfos().Count(), 1);
    EXPECT_EQ(m_Manager.PoolCount(), 1);
}

TEST_F(SceneLogicInfoManagerTest, LookUpByRowIdAndLogicIdFindsTheFirstInOrder)
{
    // The row with the higher id goes in first. Logic id 3 then finds record 10 by its place in
    // the list, while row id 2 finds record 12.
    SceneLogicInfo* second = m_Manager.AddSceneLogicInfo(10, &m_SecondTimer);
    SceneLogicInfo* rowless = m_Manager.AddSceneLogicInfo(11, nullptr);
    SceneLogicInfo* first = m_Manager.AddSceneLogicInfo(12, &m_Timer);
    m_Manager.AddSceneLogicInfo(13, nullptr);

    EXPECT_EQ(m_Manager.GetSceneLogicInfoByLogicId(3), second);
    EXPECT_EQ(m_Manager.GetSceneLogicInfoByConfigId(2), first);
    // A record without a row reports 0 for both ids, so a look-up for 0 finds record 11, the first
    // of the two rowless ones.
    EXPECT_EQ(m_Manager.GetSceneLogicInfoByConfigId(0), rowless);
    EXPECT_EQ(m_Manager.GetSceneLogicInfoByLogicId(0), rowless);
    EXPECT_EQ(m_Manager.GetSceneLogicInfoByLogicId(20001), nullptr);
    EXPECT_EQ(rowless->ConfigId(), 0);
    EXPECT_EQ(rowless->LogicId(), 0);
}

TEST_F(SceneLogicInfoManagerTest, PooledRecordStartsOverButKeepsItsPause)
{
    SceneLogicInfo* used = m_Manager.AddSceneLogicInfo(1, &m_Timer);
    // Each value set here differs from that of a new record, so whatever survives the trip through
    // the pool shows up below.
    used->SetIsLogicPaused(true);
    used->SetIsFirstRun(false);
    used->SetTime(450);
    used->LogicDatas().AddData(TimeoutLogicInfo{});
    m_Manager.RemoveSceneLogicInfo(1);
    EXPECT_EQ(m_Manager.GetSceneLogicInfo(1), nullptr);
    EXPECT_EQ(used->SceneContext(), nullptr);  // the pool keeps the object alive
    ASSERT_EQ(m_Manager.PoolCount(), 1);

    SceneContextInfo nextScene;
    // A second context proves that a reused record gets the scene of its new add and not the one
    // it was first used in.
    m_Manager.SetSceneContext(&nextScene);
    SceneLogicInfo* reused = m_Manager.AddSceneLogicInfo(8, &m_Tower);
    ASSERT_EQ(reused, used);
    EXPECT_EQ(m_Manager.PoolCount(), 0);
    EXPECT_EQ(reused->GetId(), 8);
    EXPECT_EQ(reused->LogicId(), 20001);
    EXPECT_EQ(reused->SceneContext(), &nextScene);
    EXPECT_TRUE(reused->IsFirstRun());
    EXPECT_EQ(reused->Time(), 0);
    EXPECT_EQ(reused->LogicDatas().Count(), 0);
    // The pause flag is the exception to the restart: whoever adds a record after a paused one was
    // pooled may get it paused.
    EXPECT_TRUE(reused->IsLogicPaused());
}

TEST_F(SceneLogicInfoManagerTest, PoolKeepsNoMoreThanItsSize)
{
    SceneLogicInfoManager small(1);
    small.AddSceneLogicInfo(1, &m_Timer);
    small.AddSceneLogicInfo(2, &m_Timer);
    // The first removal fills the pool of one. The second record leaves the list as well but is
    // not kept.
    small.RemoveSceneLogicInfo(1);
    small.RemoveSceneLogicInfo(2);
    EXPECT_EQ(small.PoolCount(), 1);
    EXPECT_EQ(small.SceneLogicInfos().Count(), 0);
}

TEST_F(SceneLogicInfoManagerTest, DelayedRecordsReplaceInPlaceOrAppend)
{
    m_Manager.AddSceneLogicInfo(1, &m_Timer);
    m_Manager.AddSceneLogicInfo(2, &m_Timer);
    auto replacement = std::make_unique<SceneLogicInfo>(1);
    replacement->SetSceneLogicConfig(&m_Tower);
    // Taken before the move below, after which the unique_ptr is null and the waiting list owns
    // the record.
    SceneLogicInfo* replacing = replacement.get();
    m_Manager.DelayAdd().push_back(std::move(replacement));
    m_Manager.DelayAdd().push_back(std::make_unique<SceneLogicInfo>(5));

    // Record 1 is already listed, so its replacement takes over its place at the front and the old
    // one goes to the pool. Id 5 is new and goes to the end: 1, 2, 5.
    m_Manager.ExecuteDelayAdd();
    EXPECT_TRUE(m_Manager.DelayAdd().empty());
    EXPECT_EQ(IdsInOrder(m_Manager), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(m_Manager.GetSceneLogicInfo(1), replacing);
    EXPECT_EQ(m_Manager.GetSceneLogicInfoByLogicId(20001), replacing);
    EXPECT_EQ(m_Manager.PoolCount(), 1);  // the replaced record
}

TEST_F(SceneLogicInfoManagerTest, ResetEmptiesRecordsWaitingListAndPool)
{
    // The steps before the reset put one record in each place that it must empty: the list, the
    // pool and the waiting list.
    m_Manager.AddSceneLogicInfo(1, &m_Timer);
    m_Manager.AddSceneLogicInfo(2, &m_Timer);
    m_Manager.RemoveSceneLogicInfo(2);
    m_Manager.DelayAdd().push_back(std::make_unique<SceneLogicInfo>(3));

    m_Manager.Reset();
    EXPECT_EQ(m_Manager.SceneLogicInfos().Count(), 0);
    EXPECT_TRUE(m_Manager.DelayAdd().empty());
    EXPECT_EQ(m_Manager.PoolCount(), 0);
    // A waiting record that had survived the reset would join the list here.
    m_Manager.ExecuteDelayAdd();
    EXPECT_EQ(m_Manager.SceneLogicInfos().Count(), 0);
    EXPECT_NE(m_Manager.AddSceneLogicInfo(1, &m_Timer), nullptr);
}

TEST(SceneLogicInfoTest, SceneSystemsComeFromTheSceneContext)
{
    SceneLogicInfo info(1);
    // A record without a scene context answers null for the systems it would get from there.
    EXPECT_EQ(info.SpatialSystem(), nullptr);
    EXPECT_EQ(info.UserManager(), nullptr);

    SceneContextInfo context;
    auto* spatial = reinterpret_cast<ISpatialSystem*>(0x10);  // never dereferenced
    auto* mechas = reinterpret_cast<MechaManager*>(0x20);
    context.SetSpatialSystem(spatial);
    context.SetMechaManager(mechas);
    info.SetSceneContext(&context);
    EXPECT_EQ(info.SpatialSystem(), spatial);
    // The user manager of a record is the mecha manager of its scene.
    EXPECT_EQ(info.UserManager(), mechas);
}

// A detection that started armed would fire its story at scene start.
TEST(SceneLogicRecordsTest, DetectionsAndTimersStartFired)
{
    EXPECT_TRUE(AreaDetectLogicInfo().m_IsTriggered);
    EXPECT_TRUE(UserEnterAreaLogicInfo().m_IsTriggered);
    TimeoutLogicInfo timer;
    EXPECT_TRUE(timer.m_IsTriggered);
    EXPECT_EQ(timer.m_StartCountDown, 15000);
    EXPECT_EQ(AreaDetectLogicInfo().m_TriggerType, AreaDetectLogicInfo::TiggerTypeEnum::Npc);
    EXPECT_EQ(UserEnterAreaLogicInfo().m_TriggerType, UserEnterAreaLogicInfo::TiggerTypeEnum::Any);
}

}  // namespace
