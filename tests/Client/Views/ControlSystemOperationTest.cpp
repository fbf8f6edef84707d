/*
 * Checks how turns and reported positions reach an npc that has a view. AdjustCharacterFaceDir
 * either sets the facing at once or starts a controller that Tick moves on by the world's local
 * clock, so a test advances LocalMs first and then ticks. AdjustCharacterPosition acts within the
 * call, and its result is read from the character, the graphics lines and the view's shared info.
 */
#include <cmath>

#include "Client/Views/ControlSystemOperation.h"
#include "Client/Views/ViewTestSupport.h"
#include "GameObjects/Characters/OperateType.h"

using namespace ViewTests;

namespace {

constexpr float c_Pi = 3.1415927f;

class ControlSystemOperationTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_Npc = &m_World.AddNpc(30);
        Entities().CreateNpcView(30);
        m_Gfx.Take();
    }
    // The turns are kept behind static calls and outlast a test, so Reset drops any still running,
    // such as the one from 1.11 to 1.0, before the world is torn down.
    void TearDown() override
    {
        ControlSystemOperation::Reset();
        ViewFixture::TearDown();
    }
    float Facing() const { return m_Npc->GetMovementStateInfo().GetFaceDir(); }
    void SetFacing(float dir) { m_Npc->GetMovementStateInfo().SetFaceDir(dir); }
    // World ticks of 5 ms until the turn ends; the milliseconds it took.
    int TurnTime()
    {
        // Needs a turn already started, otherwise the answer is 0. Counting in steps of 5 ms can
        // overshoot the true length by almost 5, and the limit of 10000 keeps an endless turn from
        // hanging the test.
        int elapsed = 0;
        while (ControlSystemOperation::Helper().System().Count() > 0 && elapsed < 10000) {
            m_World.LocalMs += 5;
            elapsed += 5;
            ControlSystemOperation::Tick();
        }
        return elapsed;
    }

    NpcInfo* m_Npc = nullptr;
};

TEST_F(ControlSystemOperationTest, ASmallTurnIsAppliedAtOnce)
{
    // From 6.25 to 0.05 is 0.083 rad across zero, although the plain difference is 6.2.
    SetFacing(6.25f);
    ControlSystemOperation::AdjustCharacterFaceDir(30, 0.05f);
    EXPECT_EQ(Facing(), 0.05f);
    EXPECT_EQ(ControlSystemOperation::Helper().System().Count(), 0);
    ControlSystemOperation::AdjustCharacterFaceDir(99, 2.0f);
    EXPECT_EQ(ControlSystemOperation::Helper().System().Count(), 0);
}

TEST_F(ControlSystemOperationTest, ATurnIsSmallByItsShortWayEitherSideOfZero)
{
    struct Case {
        float From, To;
        bool AtOnce;
    };
    // 0.1 rad or less the short way is applied at once; more is turned.
    for (const Case& c :
         {Case{6.25f, 0.05f, true}, Case{0.05f, 6.25f, true}, Case{1.0f, 1.09f, true}, Case{1.09f, 1.0f, true},
          Case{0.03f, 6.2f, false}, Case{6.2f, 0.03f, false}, Case{1.0f, 1.11f, false}, Case{1.11f, 1.0f, false}}) {
        // A started turn would still be counted in the next case. From 0.03 to 6.2, for example,
        // the short way is 0.113 rad, so a turn starts and the facing stays put until a tick.
        ControlSystemOperation::Reset();
        SetFacing(c.From);
        ControlSystemOperation::AdjustCharacterFaceDir(30, c.To);
        EXPECT_EQ(ControlSystemOperation::Helper().System().Count(), c.AtOnce ? 0 : 1) << c.From << " to " << c.To;
        EXPECT_EQ(Facing(), c.AtOnce ? c.To : c.From) << c.From << " to " << c.To;
    }
}

TEST_F(ControlSystemOperationTest, TurningTakesFiveHundredMillisecondsPerFullTurnTheShortWay)
{
    struct Case {
        float From, To;
        float Delta;
    };
    // Delta is the signed short way: 0.1 to 6.2 gives 6.1 - 2 pi = -0.183 rad, about 15 ms, while
    // 1.0 to 4.0 stays 3.0, being below pi, about 239 ms.
    for (const Case& c : {Case{0.0f, c_Pi / 2, c_Pi / 2}, Case{0.1f, 6.2f, 6.2f - 0.1f - 2 * c_Pi},
                          Case{3.0f, 0.2f, -2.8f}, Case{1.0f, 4.0f, 3.0f}}) {
        SetFacing(c.From);
        ControlSystemOperation::AdjustCharacterFaceDir(30, c.To);
        ASSERT_EQ(ControlSystemOperation::Helper().System().Count(), 1);
        const float planned = std::fabs(c.Delta) * 500.0f / (2 * c_Pi);
        const int took = TurnTime();
        EXPECT_NEAR(took, planned, 5.0f) << c.From << " to " << c.To;
        EXPECT_EQ(Facing(), c.To);
    }
}

TEST_F(ControlSystemOperationTest, AQuarterTurnPassesThroughTheMiddleOnTheWay)
{
    SetFacing(0.0f);
    ControlSystemOperation::AdjustCharacterFaceDir(30, c_Pi / 2);
    m_World.LocalMs += 60;
    ControlSystemOperation::Tick();
    // A quarter turn takes 125 ms, so 60 ms cover 48 percent of it, about 0.754 rad: the turn runs
    // evenly.
    EXPECT_NEAR(Facing(), c_Pi / 2 * 60.0f / 125.0f, 1e-4f);
}

TEST_F(ControlSystemOperationTest, ASecondTurnReplacesTheFirstAndRestartsItsTiming)
{
    SetFacing(0.0f);
    ControlSystemOperation::AdjustCharacterFaceDir(30, c_Pi / 2);
    m_World.LocalMs += 60;
    ControlSystemOperation::Tick();
    const int idleBefore = ControlSystemOperation::Helper().FaceControllerPool().Count();
    // The target is 3 pi / 2. From the 0.754 rad reached so far the short way leads back through
    // zero, 0.754 + 1.571 = 2.325 rad, about 185 ms from now.
    ControlSystemOperation::AdjustCharacterFaceDir(30, -c_Pi / 2 + 2 * c_Pi);
    EXPECT_EQ(ControlSystemOperation::Helper().System().Count(), 1);
    EXPECT_EQ(ControlSystemOperation::Helper().FaceControllerPool().Count(), idleBefore) << "one out, one back";
    const float from = Facing();
    const int took = TurnTime();
    EXPECT_NEAR(took, (from + c_Pi / 2) * 500.0f / (2 * c_Pi), 5.0f);
    EXPECT_EQ(Facing(), -c_Pi / 2 + 2 * c_Pi);
}

TEST_F(ControlSystemOperationTest, ACharacterThatLeavesEndsItsTurn)
{
    ControlSystemOperation::AdjustCharacterFaceDir(30, 2.0f);
    m_World.RemoveCharacter(30);
    m_World.LocalMs += 5;
    ControlSystemOperation::Tick();
    EXPECT_EQ(ControlSystemOperation::Helper().System().Count(), 0);
}

TEST_F(ControlSystemOperationTest, AnOldReportIsPlacedAtOnceWithoutPrediction)
{
    m_Npc->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 4.0f);
    m_Npc->GetMovementStateInfo().SetPosition(1, 7, 1);
    // At speed 4 a prediction over 2000 ms would lie 8 units further on. The reported point is
    // used as it is, and the height 7 stays because only x and z are given.
    ControlSystemOperation::AdjustCharacterPosition(30, 10, 20, 2000.0, 0.0f);
    EXPECT_EQ(m_Npc->GetMovementStateInfo().PositionX(), 10.0f);
    EXPECT_EQ(m_Npc->GetMovementStateInfo().PositionY(), 7.0f);
    EXPECT_EQ(m_Npc->GetMovementStateInfo().PositionZ(), 20.0f);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Position2D 1 10,20"}));
}

// A young report is placed at once too, unless the point it has moved on to
// by now is where the character stands: then only a smoothing request is left.
TEST_F(ControlSystemOperationTest, AYoungReportIsPlacedAtOnceUnlessItsPredictionIsWhereTheCharacterStands)
{
    m_Npc->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 4.0f);
    m_Npc->GetMovementStateInfo().SetPosition(10, 7, 20);
    SharedGameObjectInfo& info = *Entities().GetNpcViewById(30)->ObjectInfo();
    // 500 ms at speed 4 is 2 units, and pi / 2 points along x, so the prediction is (12, 20). The
    // character stands at (10, 20), so it is placed and no smoothing time is set.
    ControlSystemOperation::AdjustCharacterPosition(30, 10, 20, 500.0, c_Pi / 2);
    EXPECT_EQ(m_Npc->GetMovementStateInfo().PositionX(), 10.0f) << "the reported point, not the predicted 12";
    EXPECT_EQ(m_Npc->GetMovementStateInfo().PositionY(), 7.0f);
    EXPECT_EQ(m_Npc->GetMovementStateInfo().PositionZ(), 20.0f);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Position2D 1 10,20"}));
    EXPECT_EQ(info.TotalTime, 0.0f);

    // The report's point has moved on to (12, 20), where the character stands.
    m_Npc->GetMovementStateInfo().SetPosition(12, 0, 20);
    // Nonzero values go in first, so the zeros found afterwards must come from the call. TotalTime
    // is then the report's 500 ms in seconds.
    info.AdjustDx = info.AdjustDz = 5;
    info.CurTime = 3;
    ControlSystemOperation::AdjustCharacterPosition(30, 10, 20, 500.0, c_Pi / 2);
    EXPECT_EQ(m_Npc->GetMovementStateInfo().PositionX(), 12.0f);
    EXPECT_NEAR(info.AdjustDx, 0.0f, 1e-5f);
    EXPECT_NEAR(info.AdjustDz, 0.0f, 1e-5f);
    EXPECT_EQ(info.CurTime, 0.0f);
    EXPECT_EQ(info.TotalTime, 0.5f);
    EXPECT_TRUE(m_Gfx.Take().empty());
}

}  // namespace
