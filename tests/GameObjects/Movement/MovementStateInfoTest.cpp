/*
 * Checks MovementStateInfo by itself, with no scene or data tables: the direction vector made from
 * the move angle, the position setters, the link between the moving and obstacle flags, and the
 * reset. Each test builds its own object, so none relies on another having run.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "GameObjects/Movement/MovementStateInfo.h"

namespace {

TEST(MovementStateInfoTest, MoveDirectionVector)
{
    MovementStateInfo m;
    // Angle 0 points along +Z and a quarter turn along +X, so X follows the sine of the angle and
    // Z its cosine.
    auto d = m.GetMoveDir3D();
    EXPECT_NEAR(d.X, 0.0f, 1e-6f);
    EXPECT_NEAR(d.Y, 0.0f, 1e-6f);
    EXPECT_NEAR(d.Z, 1.0f, 1e-6f);
    m.SetMoveDir(std::numbers::pi_v<float> / 2);
    d = m.GetMoveDir3D();
    EXPECT_NEAR(d.X, 1.0f, 1e-6f);
    EXPECT_NEAR(d.Z, 0.0f, 1e-6f);
}

TEST(MovementStateInfoTest, PositionsAndGroundDistance)
{
    MovementStateInfo m;
    m.SetPosition(1, 2, 9);
    // The 2D setter writes the ground plane and leaves the height alone: (1, 2, 9) becomes (3, 2,
    // 4). The Y of a 2D position is therefore the world Z.
    m.SetPosition2D(3, 4);
    EXPECT_FLOAT_EQ(m.PositionX(), 3);
    EXPECT_FLOAT_EQ(m.PositionY(), 2);
    EXPECT_FLOAT_EQ(m.PositionZ(), 4);
    EXPECT_FLOAT_EQ(m.GetPosition2D().Y, 4);

    MovementStateInfo t;
    t.SetTargetPosition({3, 10, 4});
    // Height is left out: from the origin 3*3 + 4*4 = 25, where counting the height of 10 would
    // give 125.
    EXPECT_FLOAT_EQ(t.CalcDistancSquareToTarget(), 25);
}

TEST(MovementStateInfoTest, MovingFlagClearsObstacleOnlyWhenStarting)
{
    MovementStateInfo m;
    m.SetIsMoveMeetObstacle(true);
    // Setting the flag to false must keep the obstacle mark; only a start wipes it.
    m.SetIsMoving(false);
    EXPECT_TRUE(m.IsMoveMeetObstacle());
    m.SetIsMoving(true);
    EXPECT_FALSE(m.IsMoveMeetObstacle());
    m.SetIsMoveMeetObstacle(true);
    m.StopMove();
    EXPECT_FALSE(m.IsMoving());
    EXPECT_TRUE(m.IsMoveMeetObstacle());
    m.StartMove();
    EXPECT_TRUE(m.IsMoving());
    EXPECT_FALSE(m.IsMoveMeetObstacle());
}

TEST(MovementStateInfoTest, ResetClearsAllButBodyDirection)
{
    MovementStateInfo m;
    m.SetFaceDir(1.5f);
    m.SetWantFaceDir(0.5f);
    m.SetMoveDir(2.0f);
    m.SetMovementMode(MovementMode::HighSpeed);
    m.SetPosition(1, 2, 3);
    m.SetTargetPosition({4, 5, 6});
    m.StartMove();
    m.SetIsSkillMoving(true);
    m.Reset();
    EXPECT_EQ(m.GetFaceDir(), 0);
    EXPECT_EQ(m.GetWantFaceDir(), 0);
    EXPECT_EQ(m.GetMoveDir(), 0);
    EXPECT_EQ(m.GetMovementMode(), MovementMode::Normal);
    EXPECT_EQ(m.PositionX(), 0);
    EXPECT_EQ(m.TargetPosition().Z, 0);
    EXPECT_FALSE(m.IsMoving());
    EXPECT_FALSE(m.IsSkillMoving());
}

}
