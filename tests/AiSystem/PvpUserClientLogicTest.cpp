// The battle robot of the client: its goal among the nearest enemy and the
// enemy power towers, the 30-unit combat rule, the predicted step and the
// hold while an attack is under way.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicManager.h"
#include "AiSystem/AiLogicPvpUserClient.h"
#include "AiTestScene.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/MechaTestRows.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"
#include "GameObjects/Scene/SceneLogicInfoManager.h"

namespace {

using ScriptRuntime::Vector3;

constexpr int c_EnemyCamp = 3;  // blue: an enemy of the red robot

// One robot, user 1 at (4, 0, 4), has already had its first Execute when a test body begins, so
// each test starts from Wait. Members are built in declaration order: the scene exists before
// m_Self is taken from it, whatever the order of the initialiser list.
class PvpUserClient : public ::testing::Test {
protected:
    PvpUserClient()
        : m_Logic(AbstractUserStateLogic::MakeLogic<AiLogicPvpUserClient>())
        , m_Self(m_Scene.AddUser(1, 4, 4))
    {
        MechaTestRows::LoadTwoWeapons();
        // The two points lead to each other, and the second lies 56 units up the z axis, so a lane
        // walk can be told from a walk toward an enemy by its end point.
        std::istringstream points("Id\tCampId\tPos\tUnicomPosId\n"
                                  "4000\t4\t4,0,4\t4001\n"
                                  "4001\t4\t4,0,60\t4000\n");
        EXPECT_TRUE(m_Map.CollectAiPathPoint(&points));
        Ai().SetMapData(&m_Map);
        m_Self.Attributes().GetActualProperty().SetWalkSpeed(OT_Absolute, 5);
        m_SceneLogics.SetSceneContext(&m_Scene.m_Context);
        m_Scene.m_Context.SetSceneLogicInfoManager(&m_SceneLogics);
        // The event is static and outlives the fixture. The destructor has to take the handler off
        // again, because its lambda holds this.
        AbstractUserStateLogic::OnUserChangeTarget += m_OnChangeTarget;
        Run(0);  // start-up: Wait
    }
    ~PvpUserClient() override { AbstractUserStateLogic::OnUserChangeTarget -= m_OnChangeTarget; }

    // The Idle step needs more than 100 ms gathered, so the default of 101 passes it in a single
    // call.
    void Run(std::int64_t dt = 101) { m_Logic->Execute(m_Self, m_Dispatcher, dt); }
    UserAiStateInfo& Ai() { return m_Self.GetAiStateInfo(); }
    MovementStateInfo& Move() { return m_Self.GetMovementStateInfo(); }
    AiData_PvpUser_Server& Data() { return AiLogicPvpUserClient::GetAiData(m_Self); }
    // Towers of the given camps, the i-th at (100 + 10 i, 0, 100).
    void AddTowers(std::initializer_list<CampIdEnum> camps)
    {
        SceneLogicInfo* info = m_SceneLogics.AddSceneLogicInfo(AiLogicPvpUserClient::c_PowerTowerLogicInfoId, nullptr);
        // A fatal assertion returns from this helper only, which is why the helper has to return
        // void. The test itself would run on.
        ASSERT_NE(info, nullptr);
        PowerTowerLogicInfo towers;
        float x = 100;
        for (CampIdEnum camp : camps) {
            // Camps and places are parallel lists: entry i of m_Tower belongs to entry i of
            // m_Area, so both must grow together.
            PowerTowerLogicInfo::TowerInfo tower;
            tower.campId = camp;
            towers.m_Tower.push_back(tower);
            towers.m_Area.emplace_back(x, 0, 100);
            x += 10;
        }
        info->LogicDatas().AddData(std::make_shared<PowerTowerLogicInfo>(towers));
    }

    FreshDataTables m_Tables;
    AiTestScene m_Scene{128.0f};
    MapDataProvider m_Map;
    SceneLogicInfoManager m_SceneLogics{4};
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogicPvpUserClient> m_Logic;
    MechaInfo& m_Self;
    std::vector<int> m_TargetChanges;

private:
    // Kept as a member so that the very same delegation can be added in the constructor and
    // removed in the destructor.
    UserChangeTargetDelegation m_OnChangeTarget{[this](MechaInfo*, int id) { m_TargetChanges.push_back(id); }};
};

TEST_F(PvpUserClient, LeavesWaitAtOnceAndIdlesIntoPursuitOfARandomEnemy)
{
    m_Scene.AddUser(2, 10, 10, c_EnemyCamp);  // in sight
    m_Scene.Update();
    EXPECT_EQ(Ai().CurState(), AiStateId::Wait);
    Run(1);
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    // The pace is strict: 100 ms gathered is not more than 100, and the one millisecond of the
    // next run tips it over.
    Run(100);
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    Run(1);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_EQ(Ai().Target(), 2);
    // This is the robot's own place at the time it left Idle, not the enemy's (10, 0, 10).
    EXPECT_EQ(Ai().TargetPos(), Vector3(4, 0, 4));
}

TEST_F(PvpUserClient, WithoutEnemyTowersOrEnemiesItStandsInPursuitAndKeepsLooking)
{
    // Towers are present but none is hostile, so the empty goal below shows that the camp is
    // checked and not merely the existence of towers.
    AddTowers({CampIdEnum::Red, CampIdEnum::Red});  // the robot's own camp
    Run(1);
    Run(101);
    ASSERT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_EQ(Ai().Target(), 0);
    for (int i = 0; i < 5; ++i)
        Run(250);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_FALSE(Move().IsMoving());
    // With no goal the position stays the zero vector, and the robot does not set off toward the
    // origin.
    EXPECT_EQ(Data().TergetPos, Vector3());

    // The enemy is about 50.9 units off (36 along x and 36 along z), so the choice of a goal is
    // not bound to the 30 units of the combat rule. No scene update comes between adding it and
    // finding it.
    m_Scene.AddUser(2, 40, 40, c_EnemyCamp);  // the next tick finds it
    Run(1);
    EXPECT_EQ(Ai().Target(), 2);
    EXPECT_EQ(Data().TergetPos, Vector3(40, 0, 40));
}

TEST_F(PvpUserClient, AboutOneGoalInTenIsAnEnemyTowerEvenWithAnEnemyNear)
{
    AddTowers({CampIdEnum::Red, CampIdEnum::Blue});
    m_Scene.AddUser(2, 10, 4, c_EnemyCamp);
    // A fixed seed makes the draws repeatable, so the bounds at the end cannot fail by chance from
    // run to run.
    Helper::Random::Seed(7);
    int towers = 0;
    for (int i = 0; i < 1000; ++i) {
        m_Logic->ChooseNewTarget(m_Self);
        // A tower goal has no character id, so the target stays 0 and only the position tells
        // where to go. The blue tower is the second in the list: 100 + 10 * 1 = 110.
        if (Ai().Target() == 0) {
            ++towers;
            EXPECT_EQ(Data().TergetPos, Vector3(110, 0, 100));  // the blue tower only
        } else {
            EXPECT_EQ(Data().TergetPos, Vector3(10, 0, 4));
        }
    }
    // One in ten of 1000 draws averages 100 with a standard deviation of about 9.5, so the limits
    // lie some five deviations away on both sides.
    EXPECT_GT(towers, 50);
    EXPECT_LT(towers, 150);
}

TEST_F(PvpUserClient, FightsOnlyCloserThanThirtyUnits)
{
    MechaInfo& enemy = m_Scene.AddUser(2, 4, 10, c_EnemyCamp);  // in sight
    m_Scene.Update();
    Run(1);
    Run(101);
    ASSERT_EQ(Ai().Target(), 2);
    // From z 4 to z 34 is 30 exactly, and the rule is "closer than", so this must not start a
    // fight.
    enemy.GetMovementStateInfo().SetPosition(4, 0, 34);  // exactly 30 away
    Run(201);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_TRUE(Move().IsMoving());  // walks its lane, not toward the target
    EXPECT_EQ(Move().TargetPosition(), Vector3(4, 0, 60));
    EXPECT_EQ(m_Self.TargetId(), 2);

    // Now 33.9 - 4 = 29.9 units. A tick of 1 ms is enough to go over to Combat and stop the walk.
    enemy.GetMovementStateInfo().SetPosition(4, 0, 33.9f);
    Run(1);
    EXPECT_EQ(Ai().CurState(), AiStateId::Combat);
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_EQ(m_TargetChanges.back(), 2);

    enemy.GetMovementStateInfo().SetPosition(4, 0, 34);
    Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    // Listeners are told of a dropped target by the id -1, not 0.
    EXPECT_EQ(m_TargetChanges.back(), -1);
}

TEST_F(PvpUserClient, WhileAnAttackIsUnderWayItNeitherShootsNorLeavesCombat)
{
    EquipmentInfo rifle(40000);
    rifle.LoadData(3001);
    m_Self.SetEquipmentInfo({&rifle});
    MechaInfo& enemy = m_Scene.AddUser(2, 4, 10, c_EnemyCamp);
    m_Scene.Update();
    Run(1);
    Run(101);
    // The enemy stands 6 units off, well inside 30, so the first tick in Pursuit already leads to
    // Combat.
    Run(1);
    ASSERT_EQ(Ai().CurState(), AiStateId::Combat);
    Ai().SetIsAttacked(true);
    // At 46 units the fight would end on the next combat step. Only the attack flag holds the
    // robot here.
    enemy.GetMovementStateInfo().SetPosition(4, 0, 50);
    for (int i = 0; i < 5; ++i)
        Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Combat);
    // The magazine is still at its full 3, which shows that the five ticks fired nothing.
    EXPECT_EQ(rifle.GetCurBullet(), 3);
    // Once the flag is down, the distance check that was held back takes effect on the next paced
    // tick.
    Ai().SetIsAttacked(false);
    Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
}

TEST_F(PvpUserClient, APredictedStepOfMoreThanThreeUnitsStaysAtTheMecha)
{
    struct Case {
        std::int64_t CostTime;
        Vector3 Expected;
    };
    // Walk speed 5: 200 ms make 1 unit, 1000 ms make 5.
    for (const Case& c : {Case{200, Vector3(4, 0, 5)}, Case{600, Vector3(4, 0, 7)}, Case{1000, Vector3(4, 0, 4)}}) {
        const Vector3 next = AiLogicPvpUserClient::calMoveNextPos(m_Self, Vector3(4, 0, 60), c.CostTime);
        EXPECT_NEAR(next.X, c.Expected.X, 1e-4f) << c.CostTime;
        EXPECT_NEAR(next.Z, c.Expected.Z, 1e-4f) << c.CostTime;
    }
    // Height does not count: the points are 5 apart in y but 1 apart on the ground, and 1 still
    // counts as reached. In the next line the ground distance is the root of 1.01, just over 1.
    EXPECT_TRUE(AiLogicPvpUserClient::IsReached(Vector3(0, 0, 0), Vector3(1, 5, 0)));
    EXPECT_FALSE(AiLogicPvpUserClient::IsReached(Vector3(0, 0, 0), Vector3(1, 0, 0.1f)));
}

TEST(PvpUserRegistry, TheClientRobotLogicIsRegisteredOnlyOnTheClient)
{
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient);
        const AiLogicManager registry(AiLogicManager::BuiltInLogics(), isClient);
        const IUserStateLogic* logic = registry.GetUserStateLogic(AiLogicPvpUserClient::c_Id);
        // An id that is not registered gives a null pointer, so the same lookup proves both
        // presence and absence.
        EXPECT_EQ(logic != nullptr, isClient);
        if (logic) {
            // The id alone could belong to another logic; the cast shows that it leads to this
            // class.
            EXPECT_NE(dynamic_cast<const AiLogicPvpUserClient*>(logic), nullptr);
        }
    }
}

}
