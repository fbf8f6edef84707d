// The battle robot of processes other than the client: the lane walk from
// point to point, the guard before a fight, the volleys with their magazine
// accounting and the way back to the lane.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicManager.h"
#include "AiSystem/AiLogic_PvpUser_Server.h"
#include "AiTestScene.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/MechaTestRows.h"

namespace {

using ScriptRuntime::Vector3;

constexpr int c_EnemyCamp = 3;  // blue: an enemy of the red robot

// One raised OnUserSkill event. With a single weapon equipped, Index is 0.
struct Shot {
    int Index = 0;
    int SkillId = 0;
};

// The robot at (4, 0, 4) carries one rifle, and the fixture records the skill and target events it
// raises. Tests drive time by hand through Run and usually go through StartWalking and then
// MeetAndGuard to reach Combat.
class PvpUserServer : public ::testing::Test {
protected:
    PvpUserServer()
        : m_Logic(AbstractUserStateLogic::MakeLogic<AiLogic_PvpUser_Server>())
        , m_Self(m_Scene.AddUser(1, 4, 4))
    {
        MechaTestRows::LoadTwoWeapons();
        // The red camp's lane: 4000 at the start, then 4001, then 4002 and back.
        std::istringstream points("Id\tCampId\tPos\tUnicomPosId\n"
                                  "4000\t4\t4,0,4\t4001\n"
                                  "4001\t4\t4,0,20\t4002\n"
                                  "4002\t4\t20,0,20\t4001\n");
        EXPECT_TRUE(m_Map.CollectAiPathPoint(&points));
        Ai().SetMapData(&m_Map);
        // Two distances follow from this 10: enemies are looked for within three quarters of it,
        // cut to the whole number 7, and a fight ends once the target is 10 or more away.
        m_Self.SetMaxAttackRange(10);
        m_Rifle.SetLevel(1);
        m_Rifle.LoadData(3001);  // a magazine of 3, attack range 50: shoots inside 5 units
        m_Self.SetEquipmentInfo({&m_Rifle});
        // Both events are static, so shots and target changes of any user logic run during the
        // test land in these lists.
        AbstractUserStateLogic::OnUserSkill += m_OnSkill;
        AbstractUserStateLogic::OnUserChangeTarget += m_OnChangeTarget;
        Run(0);  // start-up: Wait
    }
    ~PvpUserServer() override
    {
        // The handlers hold this, so they must be off the static events before the fixture's
        // members are destroyed.
        AbstractUserStateLogic::OnUserSkill -= m_OnSkill;
        AbstractUserStateLogic::OnUserChangeTarget -= m_OnChangeTarget;
    }

    void Run(std::int64_t dt = 101) { m_Logic->Execute(m_Self, m_Dispatcher, dt); }
    UserAiStateInfo& Ai() { return m_Self.GetAiStateInfo(); }
    MovementStateInfo& Move() { return m_Self.GetMovementStateInfo(); }
    // Gives the live record, not a copy: tests rewrite the lane progress through it to put the
    // robot back at the start or strand it.
    AiData_PvpUser_Server& Data() { return AiLogic_PvpUser_Server::GetAiData(m_Self); }
    // Wait, then Idle, leaves the robot in Pursuit looking for enemies.
    void StartWalking()
    {
        // One millisecond ends the wait of 0 ms, and the 101 ms of the next run pass the pace of
        // Idle.
        Run(1);
        Run(101);
        ASSERT_EQ(Ai().CurState(), AiStateId::Pursuit);
    }
    // From Pursuit with an enemy in sight: Guard for 1.5 s, then Combat.
    void MeetAndGuard()
    {
        // The search for enemies is paced too, so the tick has to be longer than 100 ms to find
        // one.
        Run(101);
        ASSERT_EQ(Ai().CurState(), AiStateId::Guard);
        // Exactly 1500 ms is not yet enough. The guard ends when the gathered time is more than
        // that, here at 1501.
        Run(1500);
        EXPECT_EQ(Ai().CurState(), AiStateId::Guard);
        Run(1);
        ASSERT_EQ(Ai().CurState(), AiStateId::Combat);
    }

    FreshDataTables m_Tables;
    AiTestScene m_Scene{64.0f};
    MapDataProvider m_Map;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogic_PvpUser_Server> m_Logic;
    MechaInfo& m_Self;
    EquipmentInfo m_Rifle{40000};
    std::vector<Shot> m_Shots;
    std::vector<int> m_TargetChanges;

private:
    UserSkillDelegation m_OnSkill{[this](MechaInfo*, int index, int skillId) { m_Shots.push_back({index, skillId}); }};
    UserChangeTargetDelegation m_OnChangeTarget{[this](MechaInfo*, int id) { m_TargetChanges.push_back(id); }};
};

TEST_F(PvpUserServer, WaitsThenIdlesThenLooksForEnemies)
{
    EXPECT_EQ(Ai().CurState(), AiStateId::Wait);
    Run(0);  // no time has passed: still waiting
    EXPECT_EQ(Ai().CurState(), AiStateId::Wait);
    Run(1);  // a wait of 0 ms ends on the first positive tick
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    Run(100);
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    Run(1);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    // A robot that comes from Idle looks for enemies from the start. One that comes back from an
    // empty magazine does not.
    EXPECT_TRUE(Ai().FindingTarget());
    EXPECT_FALSE(Move().IsMoving());
}

TEST_F(PvpUserServer, WalksTheLaneFromPointToPointAndLooksAgainOnArrival)
{
    StartWalking();
    Run(50);  // paced: nothing yet
    EXPECT_FALSE(Move().IsMoving());
    // 50 + 51 = 101 ms gathered, just past the pace, so the first lane point is taken now.
    Run(51);
    EXPECT_TRUE(Move().IsMoving());
    EXPECT_EQ(Move().TargetPosition(), Vector3(4, 0, 20));
    // The current id is that of the point being walked to, not of the one the robot came from. The
    // list holds this single destination.
    EXPECT_EQ(Data().FoundPath.CurAiPathId(), 4001);
    EXPECT_EQ(Data().FoundPath.PathPoints().size(), 1u);
    EXPECT_NEAR(Move().GetMoveDir(), 0.0f, 1e-5f);  // straight up the z axis
    EXPECT_NEAR(Move().GetFaceDir(), 0.0f, 1e-5f);

    // Switched off by hand so that the check below can show that arrival itself switches it on
    // again.
    Ai().SetFindingTarget(false);
    // The offsets of 0.3 along x and z give a distance of about 0.42, inside the half unit.
    Move().SetPosition(4.3f, 0, 19.7f);  // within half a unit of the point
    Run(101);
    EXPECT_TRUE(Ai().FindingTarget());
    // Arrival only empties the path. The next point, 4002, is fetched on the following paced tick.
    EXPECT_FALSE(Data().FoundPath.HavePathPoint());

    Run(101);  // the next pair starts at the point just taken
    EXPECT_EQ(Move().TargetPosition(), Vector3(20, 0, 20));
    EXPECT_EQ(Data().FoundPath.CurAiPathId(), 4002);
    EXPECT_TRUE(Move().IsMoving());
}

TEST_F(PvpUserServer, LooksForEnemiesWithinThreeQuartersOfTheAttackRange)
{
    MechaInfo& enemy = m_Scene.AddUser(2, 4, 11.5f, c_EnemyCamp);  // 7.5 away: beyond 7
    StartWalking();
    Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_TRUE(Move().IsMoving());

    // Three quarters of 10 is 7.5, but as a whole number it is 7. That is why 7.5 units was too
    // far and exactly 7 is found.
    enemy.GetMovementStateInfo().SetPosition(11, 0, 4);  // 7 away, along x
    Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Guard);
    EXPECT_EQ(Ai().Target(), 2);
    EXPECT_FALSE(Move().IsMoving());
    // Headings are measured from +z toward +x, so an enemy straight along x is a quarter turn,
    // half of pi.
    EXPECT_NEAR(Move().GetFaceDir(), 1.5707963f, 1e-5f);
    EXPECT_EQ(m_TargetChanges, std::vector<int>{2});
}

TEST_F(PvpUserServer, FightsInVolleysAndGoesBackToTheLaneWhenNothingCanShoot)
{
    m_Scene.AddUser(2, 4, 8, c_EnemyCamp);  // 4 away: inside the rifle's 5
    StartWalking();
    MeetAndGuard();

    // Combat steps come once per 100 ms, volleys once per 200 ms of combat time.
    Run(50);  // paced: no combat step
    Run(51);  // 101 ms of combat time
    EXPECT_TRUE(m_Shots.empty());
    // The volley gate is strict as well: after 101 ms nothing, after 202 ms the first shot.
    Run(101);  // 202 ms
    ASSERT_EQ(m_Shots.size(), 1u);
    EXPECT_EQ(m_Shots[0].Index, 0);
    EXPECT_EQ(m_Shots[0].SkillId, 1001);
    EXPECT_EQ(m_Self.TargetId(), 2);
    EXPECT_EQ(m_Rifle.GetCurBullet(), 2);

    // The gate starts again from zero after a volley, so two ticks of 101 ms make one. Four ticks
    // give two more shots, three in all, and empty the magazine.
    for (int i = 0; i < 4; ++i)
        Run(101);
    EXPECT_EQ(m_Shots.size(), 3u);
    EXPECT_EQ(m_Rifle.GetCurBullet(), 0);
    // The shot that empties the magazine stamps the reload time with the server clock. The second
    // of leeway covers the time that passes until this check.
    EXPECT_NEAR(static_cast<double>(m_Rifle.ReloadTime()), static_cast<double>(TimeUtility::GetServerMilliseconds()),
                1000.0);
    EXPECT_EQ(Ai().CurState(), AiStateId::Combat);

    // Empty and not yet reloaded: no shot, back to the lane without looking
    // for enemies until the next lane point.
    Run(101);
    Run(101);
    EXPECT_EQ(m_Shots.size(), 3u);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    // Were the search still on, the enemy 4 units away would be met again at once, and the robot
    // would swing between Guard and Combat without a bullet. The tick after this confirms that it
    // walks on instead.
    EXPECT_FALSE(Ai().FindingTarget());
    EXPECT_EQ(m_TargetChanges.back(), -1);
    Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_TRUE(Move().IsMoving());
}

TEST_F(PvpUserServer, CombatEndsWhenTheTargetLeavesTheAttackRangeOrDies)
{
    MechaInfo& enemy = m_Scene.AddUser(2, 4, 8, c_EnemyCamp);
    StartWalking();
    MeetAndGuard();
    enemy.GetMovementStateInfo().SetPosition(4, 0, 14);  // exactly 10 away: out of range
    // One combat step is enough: the range check does not wait for the 200 ms of a volley.
    Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_EQ(m_TargetChanges.back(), -1);

    Run(101);  // meets it again only once it is within 7
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    // After losing a target by distance the robot keeps looking, so it goes to Guard on the next
    // paced tick without first reaching a lane point. This differs from the return with an empty
    // magazine.
    enemy.GetMovementStateInfo().SetPosition(4, 0, 8);
    MeetAndGuard();
    // The target stays 4 units away, so only its death can end this fight.
    enemy.Vitals().SetHp(OT_Absolute, 0);
    Run(101);
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
}

TEST_F(PvpUserServer, ShotRuleUsesATenthOfTheWeaponRangeAndRefillsOnlyAfterTheReload)
{
    EquipmentInfo gun(40001);
    gun.LoadData(3001);
    // The division is a whole-number one: 59 gives 5, not 5.9.
    gun.Attributes().GetBaseProperty().SetAttackRange(OT_Absolute, 59);  // 59 / 10 = 5
    struct Case {
        float PowDist;
        bool Shoots;
    };
    // The distance is passed squared, so the limit is 5 * 5 = 25 and lies outside the range
    // itself. The case of 30 would shoot if 5.9 were used, whose square is 34.81.
    for (const Case& c : {Case{24.9f, true}, Case{25.0f, false}, Case{30.0f, false}}) {
        // A full magazine for each case, so that a refusal can come from the distance alone.
        gun.ResetBullet();
        EXPECT_EQ(AiLogic_PvpUser_Server::EquipCastSkill(gun, c.PowDist), c.Shoots) << c.PowDist;
    }

    gun.ResetBullet();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(AiLogic_PvpUser_Server::EquipCastSkill(gun, 1));
    EXPECT_EQ(gun.GetCurBullet(), 0);
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    EXPECT_GE(gun.ReloadTime(), now - 1000);

    // The reload of 2 s has not passed: nothing.
    EXPECT_FALSE(AiLogic_PvpUser_Server::EquipCastSkill(gun, 1));
    EXPECT_EQ(gun.GetCurBullet(), 0);
    // Passed: the magazine refills, still without a shot this time.
    gun.SetReloadTime(now - 2500);
    // A false result does not mean that nothing happened: this call fills the magazine and gives
    // up its own shot. The shot comes with the next call.
    EXPECT_FALSE(AiLogic_PvpUser_Server::EquipCastSkill(gun, 1));
    EXPECT_EQ(gun.GetCurBullet(), 3);
    EXPECT_TRUE(AiLogic_PvpUser_Server::EquipCastSkill(gun, 1));
}

TEST_F(PvpUserServer, ALaneThatCannotGoOnLeavesTheRobotStandingWithAnError)
{
    struct Case {
        const char* Name;
        const char* Points;
    };
    for (const Case& c : {Case{"no first point", "Id\tCampId\tPos\tUnicomPosId\n4001\t4\t4,0,20\t\n"},
                          Case{"no successor", "Id\tCampId\tPos\tUnicomPosId\n4000\t4\t4,0,4\t\n"},
                          Case{"unknown successor", "Id\tCampId\tPos\tUnicomPosId\n4000\t4\t4,0,4\t4999\n"}}) {
        SCOPED_TRACE(c.Name);
        MapDataProvider map;
        std::istringstream points(c.Points);
        ASSERT_TRUE(map.CollectAiPathPoint(&points));
        Ai().SetMapData(&map);
        // With no path points and an id of 0 the walk begins anew at the camp's first point, 4000
        // for camp 4. Otherwise the progress of the previous case would decide which point is
        // looked up.
        Data().FoundPath.Clear();
        Data().FoundPath.SetCurAiPathId(0);
        Ai().ChangeToState(AiStateId::Pursuit);
        LogCapture log;
        Run(101);
        Run(101);
        EXPECT_FALSE(Move().IsMoving());
        EXPECT_FALSE(Data().FoundPath.HavePathPoint());
        EXPECT_GE(log.CountContaining("PvP lane walk"), 1u);
        // The state record keeps a pointer to the map, and the map of this case ends with the loop
        // body. The fixture's map must be back before that.
        Ai().SetMapData(&m_Map);
    }
}

TEST_F(PvpUserServer, AStuckLaneIsLoggedOncePerRobotAndPointNotOnEveryTick)
{
    MechaInfo& other = m_Scene.AddUser(7, 8, 8);
    // The first run is the start-up and would put the robot in Wait, so it has to come before the
    // state is set by hand. Both robots share one logic object, which is what makes the count per
    // robot worth testing.
    m_Logic->Execute(other, m_Dispatcher, 0);
    struct Case {
        const char* Points;
        const char* Line;
    };
    for (const Case& c :
         {Case{"Id\tCampId\tPos\tUnicomPosId\n4001\t4\t4,0,20\t\n",
               "PvP lane walk: lane point 4000 of camp 4 is missing; the robot stands still"},
          Case{"Id\tCampId\tPos\tUnicomPosId\n4000\t4\t4,0,4\t4999\n",
               "PvP lane walk: lane point 4000 of camp 4 leads to no known point; the robot stands still"}}) {
        SCOPED_TRACE(c.Line);
        MapDataProvider broken;
        std::istringstream points(c.Points);
        ASSERT_TRUE(broken.CollectAiPathPoint(&points));
        for (MechaInfo* robot : {&m_Self, &other}) {
            robot->GetAiStateInfo().SetMapData(&broken);
            robot->GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
            // Both robots start from id 0 and so run into the same dead end at the same point. A
            // memory kept per point alone would log one line instead of two.
            AiLogic_PvpUser_Server::GetAiData(*robot).FoundPath.SetCurAiPathId(0);
        }
        LogCapture log;
        // Six ticks for two robots make twelve failed attempts, of which two may be logged.
        for (int tick = 0; tick < 6; ++tick) {
            Run(101);
            m_Logic->Execute(other, m_Dispatcher, 101);
        }
        EXPECT_FALSE(Move().IsMoving());
        EXPECT_EQ(log.CountContaining(c.Line), 2u);  // one line for each robot

        // Once the lane goes on again, the next dead end is logged anew.
        Ai().SetMapData(&m_Map);
        Data().FoundPath.SetCurAiPathId(0);
        Run(101);
        ASSERT_TRUE(Move().IsMoving());
        EXPECT_EQ(Data().FoundPath.CurAiPathId(), 4001);
        MapDataProvider lost;
        // The start is there and leads to 4001, but 4001 has no row. The robot's current id is
        // 4001 by now, so the lookup fails at a different point from before.
        std::istringstream onlyStart("Id\tCampId\tPos\tUnicomPosId\n4000\t4\t4,0,4\t4001\n");
        ASSERT_TRUE(lost.CollectAiPathPoint(&onlyStart));
        Ai().SetMapData(&lost);
        // Without this the robot would still have a destination and would not ask the map for the
        // next one. Clearing the path keeps the current id, as the message naming 4001 shows.
        Data().FoundPath.Clear();
        log.Clear();
        for (int tick = 0; tick < 4; ++tick)
            Run(101);
        EXPECT_EQ(log.CountContaining("PvP lane walk: lane point 4001 of camp 4 is missing"), 1u);
        // Together with the check above, this shows that the one line about 4001 is the only lane
        // message of the four ticks.
        EXPECT_EQ(log.CountContaining("PvP lane walk"), 1u);

        Ai().SetMapData(&m_Map);
    }
}

TEST_F(PvpUserServer, AMissingSceneMapIsLoggedOncePerRobotUntilItsMapIsBack)
{
    MechaInfo& other = m_Scene.AddUser(7, 8, 8);
    m_Logic->Execute(other, m_Dispatcher, 0);
    const std::string line = "PvP lane walk: camp 4 has no scene map data; the robot stands still";
    // Takes the map away, returns the robot to Pursuit and drops its path, so that the next paced
    // tick needs the map and finds none.
    auto loseMap = [this](MechaInfo& robot) {
        robot.GetAiStateInfo().SetMapData(nullptr);
        robot.GetAiStateInfo().ChangeToState(AiStateId::Pursuit);
        AiLogic_PvpUser_Server::GetAiData(robot).FoundPath.Clear();
    };
    loseMap(m_Self);
    loseMap(other);
    LogCapture log;
    for (int tick = 0; tick < 6; ++tick) {
        Run(101);
        m_Logic->Execute(other, m_Dispatcher, 101);
    }
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_EQ(log.CountContaining(line), 2u);  // one line for each robot

    // With its map back the robot walks; losing it again is logged anew, once.
    Ai().SetMapData(&m_Map);
    // Starts the lane over. A successful step in between is what allows the same message to be
    // logged a second time.
    Data().FoundPath.SetCurAiPathId(0);
    Run(101);
    ASSERT_TRUE(Move().IsMoving());
    log.Clear();
    loseMap(m_Self);
    for (int tick = 0; tick < 4; ++tick)
        Run(101);
    EXPECT_EQ(log.CountContaining(line), 1u);
    EXPECT_EQ(log.CountContaining("PvP lane walk"), 1u);

    Ai().SetMapData(&m_Map);
}

TEST_F(PvpUserServer, CommandStatesAreServed)
{
    for (int state : {AiStateId::Idle, AiStateId::Wait, AiStateId::Guard, AiStateId::Pursuit, AiStateId::Combat,
                      AiStateId::MoveCommand, AiStateId::PursuitCommand})
        EXPECT_TRUE(m_Logic->HasStateHandler(state)) << state;
}

TEST(PvpUserRegistry, TheServerRobotLogicIsRegisteredOnlyOutsideTheClient)
{
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient);
        const AiLogicManager registry(AiLogicManager::BuiltInLogics(), isClient);
        const IUserStateLogic* logic = registry.GetUserStateLogic(AiLogic_PvpUser_Server::c_Id);
        // The mirror image of the client's robot: this id is found only when the registry is built
        // for a process that is not the client.
        EXPECT_EQ(logic != nullptr, !isClient);
        if (logic) {
            EXPECT_NE(dynamic_cast<const AiLogic_PvpUser_Server*>(logic), nullptr);
        }
    }
}

}
