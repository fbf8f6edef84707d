// Users that other clients control: they head for the position the room
// reported, on a 10 ms pace, and wait once dead or idle.

#include <gtest/gtest.h>

#include <memory>

#include "AiSystem/AiCommandDispatcher.h"
#include "AiSystem/AiLogicManager.h"
#include "AiSystem/AiLogic_User_Client.h"
#include "AiTestScene.h"
#include "Common/Support/LogCapture.h"

namespace {

using ScriptRuntime::Vector3;

class UserClientLogic : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the scene has to exist before AddUser hands
    // out the reference kept in m_User.
    UserClientLogic()
        : m_Logic(AbstractUserStateLogic::MakeLogic<AiLogic_User_Client>())
        , m_User(m_Scene.AddUser(1, 0, 0))
    {
        m_User.GetAiStateInfo().SetAiLogic(10000);
    }
    // One call is one tick of dt milliseconds.
    void Run(std::int64_t dt) { m_Logic->Execute(m_User, m_Dispatcher, dt); }
    // What the room's move report does.
    void ReportMove(const Vector3& target)
    {
        m_User.GetMovementStateInfo().SetTargetPosition(target);
        m_User.GetAiStateInfo().ChangeToState(AiStateId::Move);
    }

    AiTestScene m_Scene;
    AiCommandDispatcher m_Dispatcher{4};
    std::unique_ptr<AiLogic_User_Client> m_Logic;
    MechaInfo& m_User;
};

TEST_F(UserClientLogic, StartsWaitingAndIdleFallsBackToWait)
{
    LogCapture log;
    // The first tick takes a new user to Wait. The other tests spend it before they report a move,
    // so that start-up does not mix with what they check.
    Run(16);
    EXPECT_EQ(m_User.GetAiStateInfo().CurState(), AiStateId::Wait);
    Run(16);
    // Set to true so that the false expected below can come from nothing but the Idle tick.
    m_User.GetMovementStateInfo().SetIsMoving(true);
    m_User.GetAiStateInfo().ChangeToState(AiStateId::Idle);
    Run(16);
    EXPECT_EQ(m_User.GetAiStateInfo().CurState(), AiStateId::Wait);
    EXPECT_FALSE(m_User.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(log.CountContaining("Illegal ai state"), 0u);
}

TEST_F(UserClientLogic, HeadsForTheReportedPositionOnTheTenMillisecondPace)
{
    Run(16);
    ReportMove(Vector3(3, 0, 0));
    // The gate opens once the summed time exceeds 10 ms and then starts over. With 5 ms ticks the
    // sums are 5, 10 and 15, so the third tick turns, and six ticks give 2 turns; a sum of exactly
    // 10 does not pass.
    struct Case {
        std::int64_t Tick;
        int TurnsInSixTicks;
    };
    // 16 ms passes the gate every tick, 5 ms every third.
    for (const Case c : {Case{16, 6}, Case{5, 2}}) {
        SCOPED_TRACE(c.Tick);
        int turns = 0;
        for (int i = 0; i < 6; ++i) {
            // 1.0 is a marker: the target along +x calls for about 1.57, so a changed direction
            // means that the logic took its turn.
            m_User.GetMovementStateInfo().SetMoveDir(1.0f);
            Run(c.Tick);
            if (m_User.GetMovementStateInfo().GetMoveDir() != 1.0f)
                ++turns;
        }
        EXPECT_EQ(turns, c.TurnsInSixTicks);
        // Clears the time gathered so far, so the next tick length starts from an empty sum.
        m_User.GetAiStateInfo().SetTime(0);
    }
    // Directions are measured from +z, so a target straight along +x lies a quarter turn away.
    EXPECT_NEAR(m_User.GetMovementStateInfo().GetMoveDir(), 1.5707963f, 1e-5f);  // along +x
    EXPECT_TRUE(m_User.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(m_User.GetAiStateInfo().CurState(), AiStateId::Move);
}

TEST_F(UserClientLogic, WithinHalfAUnitTheRoomsMovementIsLeftAlone)
{
    Run(16);
    // The distance is exactly 0.5, which shows that the limit itself still counts as near enough.
    ReportMove(Vector3(0, 0, 0.5f));
    m_User.GetMovementStateInfo().SetIsMoving(false);
    m_User.GetMovementStateInfo().SetMoveDir(2.0f);
    // 16 ms passes the pace, so it is the distance and not the gate that keeps the marker values
    // in place.
    Run(16);
    EXPECT_FALSE(m_User.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(m_User.GetMovementStateInfo().GetMoveDir(), 2.0f);
    EXPECT_EQ(m_User.GetAiStateInfo().CurState(), AiStateId::Move);
}

TEST_F(UserClientLogic, ADeadUserStopsAndWaitsWithoutThePace)
{
    Run(16);
    ReportMove(Vector3(3, 0, 0));
    m_User.GetMovementStateInfo().SetIsMoving(true);
    m_User.Vitals().SetHp(OT_Absolute, 0);
    // 1 ms is far below the pace, so the check for death has to come before the gate.
    Run(1);
    EXPECT_FALSE(m_User.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(m_User.GetAiStateInfo().CurState(), AiStateId::Wait);
}

}

namespace {

TEST(UserLogicRegistry, ClientOnlyUserLogicsAreRegisteredOnTheClientAndTheDropOutForEveryone)
{
    // Both roles run through the same checks; the first two lookups must succeed exactly when
    // isClient is true, the rest give the same answer in either role.
    for (const bool isClient : {true, false}) {
        SCOPED_TRACE(isClient);
        const AiLogicManager registry(AiLogicManager::BuiltInLogics(), isClient);
        EXPECT_EQ(registry.GetUserStateLogic(10000) != nullptr, isClient);
        EXPECT_EQ(registry.GetUserStateLogic(10002) != nullptr, isClient);
        EXPECT_NE(registry.GetUserStateLogic(10001), nullptr);
        EXPECT_NE(registry.GetUserStateLogic(11000), nullptr);
        // The same id is found in the always-client lookup and not in the ordinary one, so the two
        // NPC tables are kept apart.
        EXPECT_NE(registry.GetAlwaysClientNpcStateLogic(1001), nullptr);
        EXPECT_EQ(registry.GetNpcStateLogic(1001), nullptr);
    }
}

}
