// The equipment manager: the id range with its cursor and wrap, given ids,
// refusals, the pool and the reset between scenes.

#include <gtest/gtest.h>

#include <vector>

#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/MechaTestRows.h"
#include "GameObjects/Characters/SceneContextInfo.h"

namespace {

using namespace MechaTestRows;

// Gives each test fresh tables with the weapon rows 3001 and 3003, and a manager and scene context
// that point at each other. The manager is declared last, so it is destroyed first, while the
// scene and the tables still exist.
class EquipmentManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadTwoWeapons();
        m_Manager.SetSceneContext(&m_Scene);
        m_Scene.SetEquipManager(&m_Manager);
    }

    // Lists the ids in the order the manager's collection visits them.
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        m_Manager.Equips().VisitValues([&](const std::unique_ptr<EquipmentInfo>& e) { ids.push_back(e->GetId()); });
        return ids;
    }

    FreshDataTables m_Tables;
    SceneContextInfo m_Scene;
    EquipmentManager m_Manager{48};
};

TEST_F(EquipmentManagerTest, AddsLoadedActorsWithIdsFromTheRangeStart)
{
    // The two-argument form lets the manager pick the id, and the range starts at 40000.
    EquipmentInfo* first = m_Manager.AddEquipment(3001, 4);
    EquipmentInfo* second = m_Manager.AddEquipment(3003, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetId(), 40000);
    EXPECT_EQ(second->GetId(), 40001);
    EXPECT_EQ(first->GetLevel(), 4);
    EXPECT_TRUE(first->Attributes().LevelChanged());
    EXPECT_EQ(first->GetLinkId(), 3001);
    EXPECT_EQ(first->MaxBullet(), 3);
    EXPECT_EQ(second->Attributes().GetBaseProperty().AttackBase(), 1);  // 0.5 per level at level 2
    // The manager hands its own scene context to the actors it adds, so the caller does not link
    // them.
    EXPECT_EQ(first->SceneContext(), &m_Scene);
    EXPECT_EQ(m_Manager.GetEquipmentInfo(40001), second);
    EXPECT_EQ(m_Manager.GetEquipmentInfo(40002), nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{40000, 40001}));
}

TEST_F(EquipmentManagerTest, EmptyResourceIdAddsNothing)
{
    // Both forms refuse the empty resource id, with and without a given id.
    EXPECT_EQ(m_Manager.AddEquipment(EquipmentManager::EMPTY_RESID, 3), nullptr);
    EXPECT_EQ(m_Manager.AddEquipment(45000, EquipmentManager::EMPTY_RESID, 3), nullptr);
    EXPECT_EQ(m_Manager.Equips().Count(), 0);
    // The cursor did not move.
    ASSERT_NE(m_Manager.AddEquipment(3001, 1), nullptr);
    EXPECT_EQ(m_Manager.GetEquipmentInfo(40000)->GetLinkId(), 3001);
}

TEST_F(EquipmentManagerTest, GivenIdIsUsedAndSkippedByTheSearch)
{
    // 40000 is also where the cursor stands, so the next search has to step over it and answers
    // 40001.
    EquipmentInfo* given = m_Manager.AddEquipment(40000, 3003, 1);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->GetId(), 40000);
    EXPECT_EQ(given->SceneContext(), &m_Scene);
    EXPECT_EQ(m_Manager.AddEquipment(3001, 1)->GetId(), 40001);
}

TEST_F(EquipmentManagerTest, DuplicateIdIsRefusedAndTheHolderKept)
{
    EquipmentInfo* holder = m_Manager.AddEquipment(45000, 3001, 4);
    // Capturing starts after the first add, so just the refused one is counted.
    LogCapture log;
    EXPECT_EQ(m_Manager.AddEquipment(45000, 3003, 1), nullptr);
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 1u);
    EXPECT_EQ(log.CountContaining("equipment id 45000 is already in use"), 1u);
    EXPECT_EQ(m_Manager.GetEquipmentInfo(45000), holder);
    EXPECT_EQ(holder->GetLinkId(), 3001);
    EXPECT_EQ(holder->GetLevel(), 4);
    EXPECT_EQ(m_Manager.Equips().Count(), 1);
}

TEST_F(EquipmentManagerTest, IdAfter59998Is40000)
{
    // Each add moves the cursor on; removal keeps the range free.
    for (int i = 0; i < EquipmentManager::c_MaxIdNum - 1; ++i)
        m_Manager.RemoveEquipment(m_Manager.AddEquipment(3001, 1)->GetId());
    // c_MaxIdNum is 19999, so the loop used the 19998 ids from 40000 to 59997 and the cursor now
    // stands at 59998, the last of the range.
    EquipmentInfo* last = m_Manager.AddEquipment(3001, 1);
    EXPECT_EQ(last->GetId(), 59998);
    EXPECT_EQ(m_Manager.AddEquipment(3001, 1)->GetId(), 40000);
    EXPECT_EQ(m_Manager.AddEquipment(3001, 1)->GetId(), 40001);
}

TEST_F(EquipmentManagerTest, SearchSkipsHeldIdsAcrossTheWrap)
{
    // The given ids hold both ends of the range, so the search meets one held id before the wrap
    // and another right after it.
    m_Manager.AddEquipment(59998, 3001, 1);
    m_Manager.AddEquipment(40000, 3001, 1);
    // These 19996 adds run from 40001 to 59996, since 40000 is held.
    for (int i = 0; i < EquipmentManager::c_MaxIdNum - 3; ++i)
        m_Manager.RemoveEquipment(m_Manager.AddEquipment(3001, 1)->GetId());
    // The cursor stands at 59997; 59998 and 40000 are held.
    EXPECT_EQ(m_Manager.AddEquipment(3001, 1)->GetId(), 59997);
    // From 59998 the search passes the held id, wraps, passes the held 40000 and stops at 40001.
    EXPECT_EQ(m_Manager.AddEquipment(3001, 1)->GetId(), 40001);
}

TEST_F(EquipmentManagerTest, FullRangeAnswersNullWithAnError)
{
    // No scene context is set on this manager, and adding works without one.
    EquipmentManager manager(0);
    for (int i = 0; i < EquipmentManager::c_MaxIdNum; ++i)
        ASSERT_NE(manager.AddEquipment(3001, 1), nullptr) << i;
    ASSERT_EQ(manager.Equips().Count(), EquipmentManager::c_MaxIdNum);
    LogCapture log;
    EXPECT_EQ(manager.AddEquipment(3001, 1), nullptr);
    EXPECT_EQ(log.CountContaining("all 19999 equipment ids"), 1u);
    EXPECT_EQ(manager.Equips().Count(), EquipmentManager::c_MaxIdNum);
    // One freed id is found again, wherever the cursor stands.
    manager.RemoveEquipment(51234);
    // With 51234 as the one free id, the search must reach it from any cursor position, so a pass
    // over the whole range is needed before giving up.
    EquipmentInfo* again = manager.AddEquipment(3003, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetId(), 51234);
}

TEST_F(EquipmentManagerTest, RemovingAnUnknownIdChangesNothing)
{
    m_Manager.AddEquipment(3001, 1);
    // 40005 lies inside the range but is not held, while 0 lies outside it.
    m_Manager.RemoveEquipment(40005);
    m_Manager.RemoveEquipment(0);
    EXPECT_EQ(Ids(), (std::vector<int>{40000}));
}

TEST_F(EquipmentManagerTest, PooledActorCarriesNothingOver)
{
    EquipmentInfo* used = m_Manager.AddEquipment(3001, 4);
    // Each of the values set here differs from what a new actor should show, so a forgotten reset
    // is caught below.
    used->SetSlot(2);
    used->SetUISlot(3);
    used->SetTargetId(9);
    used->Behaviour().SetAiFlags(true, 7);
    used->Shot(1);
    used->Shot(1);
    used->Shot(1);
    // The extra skill makes the later size check of 1 prove that the old list was cleared before
    // 1001 was added again.
    used->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(555, 1));
    m_Manager.RemoveEquipment(used->GetId());
    EXPECT_EQ(m_Manager.GetEquipmentInfo(40000), nullptr);

    EquipmentInfo* reused = m_Manager.AddEquipment(3001, 1);
    // Without this the checks below would say nothing about reuse, as a newly made actor would
    // pass them too.
    ASSERT_EQ(reused, used);  // the pooled object
    // 40000 is free again, but the cursor has moved past it, so the reused actor gets the next id.
    EXPECT_EQ(reused->GetId(), 40001);
    ASSERT_EQ(reused->GetSkillStateInfo().GetAllSkill().size(), 1u);
    EXPECT_EQ(reused->GetSkillStateInfo().GetAllSkill()[0]->SkillId, 1001);
    EXPECT_EQ(reused->GetSlot(), 0);
    EXPECT_EQ(reused->GetUISlot(), 0);
    EXPECT_EQ(reused->TargetId(), -1);
    EXPECT_FALSE(reused->Behaviour().IsAI());
    EXPECT_FALSE(reused->InReLoad());
    EXPECT_FALSE(reused->IsAddBulletStart());
    EXPECT_FALSE(reused->HasFlag(EquipmentInfo::Equip_Flag_Reload | EquipmentInfo::Equip_Flag_AddBullet |
                                 EquipmentInfo::Equip_Flag_SetBullet | EquipmentInfo::Equip_Flag_ReloadOver));
    EXPECT_EQ(reused->GetCurBullet(), 3);
    EXPECT_EQ(reused->GetLevel(), 1);
    EXPECT_EQ(reused->SceneContext(), &m_Scene);
}

TEST_F(EquipmentManagerTest, ResetEmptiesAndStartsTheIdsAgain)
{
    m_Manager.AddEquipment(3001, 1);
    m_Manager.AddEquipment(3003, 1);
    // Leaves one actor pooled and one active, so the reset meets both kinds.
    m_Manager.RemoveEquipment(40000);
    m_Manager.Reset();
    EXPECT_EQ(m_Manager.Equips().Count(), 0);
    EquipmentInfo* next = m_Manager.AddEquipment(3003, 1);
    // Had the cursor kept its place, this would be 40002.
    EXPECT_EQ(next->GetId(), 40000);
}

}
