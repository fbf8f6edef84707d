// The player's own mecha under orders: pursuit hands over to combat a unit
// inside the attack range, combat attacks once, point orders plan their
// goal, and the ranged twin repeats its attack from Idle.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiSystem/AiLogic_UserSelf_General.h"
#include "AiTestScene.h"
#include "Common/Support/LogCapture.h"
#include "SpatialSystem/ICellMapView.h"

namespace {

using ScriptRuntime::Vector3;

constexpr int c_EnemyCamp = 3;  // blue: an enemy of the red player

struct Attack {
    int User = 0;
    Vector3 Aim;
};

// Runs the same scene and orders against either logic. The mecha is user 1 at x 8, z 4, and
// start-up is already behind it when a test body begins.
template <class Logic>
class UserSelfFixture : public ::testing::Test {
protected:
    UserSelfFixture()
        : m_Logic(AbstractUserStateLogic::MakeLogic<Logic>())
        , m_Self(m_Scene.AddUser(1, 8, 4))
    {
        // The event is static and shared by all user logics, so the destructor has to take the
        // handler off again; otherwise a later attack would call into a fixture that is gone.
        AbstractUserStateLogic::OnUserStartAttack += m_OnAttack;
        Run();  // start-up
    }
    ~UserSelfFixture() override { AbstractUserStateLogic::OnUserStartAttack -= m_OnAttack; }

    // The default of 101 ms passes the pace in a single call, so a plain Run() amounts to one full
    // decision of the logic.
    void Run(std::int64_t dt = 101) { m_Logic->Execute(m_Self, m_Dispatcher, dt); }
    UserAiStateInfo& Ai() { return m_Self.GetAiStateInfo(); }
    MovementStateInfo& Move() { return m_Self.GetMovementStateInfo(); }
    void OrderPursuit(int target, float range)
    {
        // Target and range are in place before the state changes, since the next Pursuit tick
        // reads them. Pass the full attack range; the logic takes its own margin of 1 off it.
        Ai().SetTarget(target);
        Ai().SetAttackRange(range);
        Ai().ChangeToState(AiStateId::Pursuit);
    }
    void OrderMove(const Vector3& pos)
    {
        Ai().SetTargetPos(pos);
        // The changed flag goes with the new position, and both are set before the state, so the
        // first Move tick finds a complete order.
        Ai().SetIsTargetPosChanged(true);
        Ai().ChangeToState(AiStateId::Move);
    }

    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<Logic> m_Logic;
    // Refers to the mecha created through m_Scene, which is declared first and therefore destroyed
    // after the logic.
    MechaInfo& m_Self;
    std::vector<Attack> m_Attacks;

private:
    // Keeps the attacker's id and the aim point by value, so a test can look at them after the
    // tick that raised the event.
    UserStartAttackDelegation m_OnAttack{[this](MechaInfo* user, float x, float y, float z) {
        m_Attacks.push_back({user->GetId(), Vector3(x, y, z)});
    }};
};

using UserSelfGeneral = UserSelfFixture<AiLogic_UserSelf_General>;
using UserSelfRange = UserSelfFixture<AiLogic_UserSelfRange_General>;

TEST_F(UserSelfGeneral, StartsIdleWithoutLoggingAnUnservedState)
{
    LogCapture log;
    // The constructor's start-up tick ran before the log capture began; these two are ordinary
    // Idle ticks.
    Run();
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

TEST_F(UserSelfGeneral, PursuitHandsOverToCombatAtRangeMinusOneAndCombatAttacks)
{
    m_Scene.AddUser(2, 8, 16, c_EnemyCamp);
    m_Scene.Update();
    OrderPursuit(2, 5);
    // The mecha walks up along +z half a unit per paced tick.
    float z = 4;
    // The bound on z ends the walk if the hand-over never comes, so a failure shows in the
    // assertion below and not as an endless loop.
    while (Ai().CurState() == AiStateId::Pursuit && z < 16) {
        Run();
        // Leaving before z grows keeps the position at which the logic decided.
        if (Ai().CurState() != AiStateId::Pursuit)
            break;
        EXPECT_TRUE(Move().IsMoving());
        EXPECT_NEAR(Move().GetMoveDir(), 0.0f, 1e-5f);
        z += 0.5f;
        // The logic sets direction and moving flag but the test does the walking. From z 4 it
        // takes 17 steps of 0.5 to reach 12.5, which is 3.5 units from the enemy at 16.
        Move().SetPosition(8, 0, z);
    }
    ASSERT_EQ(Ai().CurState(), AiStateId::Combat);
    // 4.5 units away was still chased; 4 units is not below range minus 1,
    // so the hand-over came at 3.5.
    EXPECT_FLOAT_EQ(16 - z, 3.5f);
    EXPECT_FALSE(Move().IsMoving());
    // The hand-over and the attack take separate ticks: this one runs the Combat state.
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    ASSERT_EQ(m_Attacks.size(), 1u);
    EXPECT_EQ(m_Attacks[0].User, 1);
    EXPECT_EQ(m_Attacks[0].Aim, Vector3(8, 0, 16));
    // After the attack the flag stays set and the range is cleared to 0, so a new attack order has
    // to bring its own range.
    EXPECT_TRUE(Ai().IsAttacked());
    EXPECT_EQ(Ai().AttackRange(), 0.0f);
    EXPECT_NEAR(Move().GetWantFaceDir(), 0.0f, 1e-5f);
}

TEST_F(UserSelfGeneral, APursuitOfAVanishedTargetReturnsToIdle)
{
    // No user 9 was added to the scene, so the lookup of the target comes back empty.
    OrderPursuit(9, 5);
    Move().SetIsMoving(true);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_FALSE(Move().IsMoving());
}

TEST_F(UserSelfGeneral, ACombatTickWithAnAttackUnderWayOnlyPaces)
{
    // The enemy stands 2 units away with a range of 5, so the flag set below is the one thing that
    // holds the attack back.
    m_Scene.AddUser(2, 8, 6, c_EnemyCamp);
    m_Scene.Update();
    Ai().SetTarget(2);
    Ai().SetAttackRange(5);
    Ai().SetIsAttacked(true);
    Ai().ChangeToState(AiStateId::Combat);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Combat);
    EXPECT_TRUE(m_Attacks.empty());
    // A time of 0 shows that the tick did pass the pace and restarted it, even though no attack
    // followed.
    EXPECT_EQ(Ai().Time(), 0);
}

TEST_F(UserSelfGeneral, CombatOutOfRangeGoesBackToPursuit)
{
    // 10 units lie between the two, twice the range, so Combat gives the target back to Pursuit
    // and raises no attack.
    m_Scene.AddUser(2, 8, 14, c_EnemyCamp);
    m_Scene.Update();
    Ai().SetTarget(2);
    Ai().SetAttackRange(5);
    Ai().ChangeToState(AiStateId::Combat);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Pursuit);
    EXPECT_TRUE(m_Attacks.empty());
}

TEST_F(UserSelfGeneral, APointOrderGoesStraightWithinTwentyUnitsAndArrives)
{
    // The point is 6 units ahead, inside the limit of 20, so the ordered point itself becomes the
    // goal.
    OrderMove(Vector3(8, 0, 10));
    Run();
    EXPECT_EQ(Move().TargetPosition(), Vector3(8, 0, 10));
    EXPECT_TRUE(Move().IsMoving());
    // Already heading there: the step changes nothing.
    Move().SetFaceDir(2.0f);
    Run();
    EXPECT_EQ(Move().GetFaceDir(), 2.0f);
    // 0.4 units are left, which this logic counts as arrived; the ranged twin would walk on.
    Move().SetPosition(8, 0, 9.6f);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_FALSE(Move().IsMoving());
}

TEST_F(UserSelfGeneral, AFarPointOrderHeadsForTheNearestReachablePointFirst)
{
    const Vector3 far(8, 0, 30);
    OrderMove(far);
    Run();
    // The goal is 26 units off, beyond the 20 allowed for one stretch. The expected point comes
    // from the same spatial query, so the test holds whatever point that query picks.
    const Vector3 expected = m_Scene.m_Spatial.CalcNearstReachablePoint(Vector3(8, 0, 4), far, 20.0f);
    EXPECT_EQ(Move().TargetPosition(), expected);
}

TEST_F(UserSelfGeneral, APointOrderOntoABlockedCellGoesBesideItOrNowhere)
{
    // Cells of 0.5 units: (8, 10) lies in row 20, column 16.
    m_Scene.Block(20, 16);
    OrderMove(Vector3(8, 0, 10));
    Run();
    Vector3 walkable;
    // The view depends on the avoidance radius, so the expected point has to be worked out with
    // the mecha's own radius.
    const auto view = m_Scene.m_Spatial.GetCellMapView(m_Self.Behaviour().AvoidanceRadius());
    // An assertion and not an expectation, because without a result the comparison below would
    // mean nothing.
    ASSERT_TRUE(AiLogicUtility::GetWalkablePosition(*view, Vector3(8, 0, 10), Vector3(8, 0, 4), walkable));
    EXPECT_EQ(Move().TargetPosition(), walkable);
    EXPECT_TRUE(Move().IsMoving());
}

TEST_F(UserSelfRange, ArrivesWithinATenthOfAUnitAndForgetsTheOrder)
{
    // A target is set although the order is for a point, so that its clearing on arrival can be
    // seen.
    Ai().SetTarget(5);
    OrderMove(Vector3(8, 0, 10));
    Run();
    Move().SetPosition(8, 0, 9.8f);  // inside half a unit, outside a tenth
    // 0.2 units are left: the general logic would stop here, this one stays in Move.
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Move);
    Move().SetPosition(8, 0, 9.95f);
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_EQ(Ai().Target(), 0);
    EXPECT_EQ(Ai().TargetPos(), Vector3());
}

TEST_F(UserSelfRange, IdleRepeatsTheAttackWithTheRememberedRange)
{
    // 3 units away with a range of 6, so the first Combat tick attacks without a pursuit.
    m_Scene.AddUser(2, 8, 7, c_EnemyCamp);
    m_Scene.Update();
    Ai().SetTarget(2);
    Ai().SetAttackRange(6);
    Ai().ChangeToState(AiStateId::Combat);
    Run();
    ASSERT_EQ(m_Attacks.size(), 1u);
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
    EXPECT_EQ(m_Logic->AttackRangeLast(), 6.0f);
    // The Idle tick moves the remembered 6 back into the attack range, empties the memory and
    // clears the attacked flag, without which Combat would merely pace. The attack itself follows
    // in the next tick.
    Run();
    EXPECT_EQ(Ai().CurState(), AiStateId::Combat);
    EXPECT_EQ(Ai().AttackRange(), 6.0f);
    EXPECT_FALSE(Ai().IsAttacked());
    EXPECT_EQ(m_Logic->AttackRangeLast(), 0.0f);
    Run();
    EXPECT_EQ(m_Attacks.size(), 2u);
}

TEST_F(UserSelfRange, AnAttackOnAPointRaisesNothingAndLeavesNoAttackUnderWay)
{
    // Target 0 names no unit, so the point 2 units ahead is what is attacked; it lies well inside
    // the range of 5.
    Ai().SetTarget(0);
    Ai().SetTargetPos(Vector3(8, 0, 6));
    Ai().SetAttackRange(5);
    Ai().ChangeToState(AiStateId::Combat);
    Run();
    EXPECT_TRUE(m_Attacks.empty());
    EXPECT_FALSE(Ai().IsAttacked());
    EXPECT_EQ(Ai().CurState(), AiStateId::Idle);
}

}

namespace {

// Stories and the world put a player mecha into the command states; the
// general logic serves them through the shared handlers.
TEST_F(UserSelfGeneral, CommandStatesAreServed)
{
    LogCapture log;
    // The path starts at the mecha's own position and is stored before the state changes, as the
    // command's handler needs it from its first tick.
    Ai().AiDatas().AddData(AiData_ForMoveCommand({Move().GetPosition3D(), Vector3(20, 0, 20)}));
    Ai().ChangeToState(AiStateId::MoveCommand);
    Run();
    Run();
    Ai().ChangeToState(AiStateId::PursuitCommand);
    Run();
    Run();
    // What is checked is that both states have a handler, not where the mecha goes.
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

}
