/*
 * Runs the velocity solver against small hand-placed scenes and checks the velocity it returns,
 * together with the neighbours and constraint lines it leaves behind. The fixture owns the space
 * objects, a tree over them, a tree of obstacles and the solver. A scene adds its objects, builds
 * the trees and then asks for a velocity, and the multi-step tests feed that velocity back into
 * the objects and rebuild before each step. The last two tests call the linear programs directly
 * with hand-made lines and need no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Common/Shapes/Geometry.h"
#include "Common/Shapes/PlaneVector.h"
#include "Common/Shapes/VectorMath.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/KdTree.h"
#include "SpatialSystem/RvoAlgorithm.h"
#include "SpatialTestSupport.h"

namespace {

using namespace SpatialTest;
using ScriptRuntime::Vector3;

// Neighbours, obstacle neighbours and lines are read back from m_Rvo after a call, so they
// describe the latest velocity computed.
class Avoidance : public ::testing::Test {
protected:
    // The returned reference stays valid while more objects are added, because the vector holds
    // pointers and the object itself does not move when the vector grows.
    TestSpaceObject& Add(std::uint32_t id, Vector3 position, float radius = 0.5f,
                         SpatialObjType type = SpatialObjType::kNPC)
    {
        m_Objects.push_back(std::make_unique<TestSpaceObject>(id, type, position, radius));
        return *m_Objects.back();
    }
    // Must run after the last Add, and again after positions change, so that the tree is built
    // from where the objects are now.
    void Rebuild()
    {
        std::vector<ISpaceObject*> all;
        for (const auto& obj : m_Objects)
            all.push_back(obj.get());
        m_Tree.Build(all);
    }
    // prefDir is a direction and is scaled by maxSpeed, so callers pass a unit vector or zero. The
    // solver's step is fixed at 0.1 here.
    Vector3 Velocity(TestSpaceObject& obj, Vector3 prefDir, float maxSpeed, int useCurrent = 0)
    {
        return m_Rvo.ComputeNewVelocity(obj, prefDir, 0.1f, m_Tree, m_Obstacles, maxSpeed, 5.0f, useCurrent);
    }

    // Declared before the tree, so the tree, which is built from raw pointers to these objects, is
    // destroyed first.
    std::vector<std::unique_ptr<TestSpaceObject>> m_Objects;
    KdTree m_Tree;
    KdObstacleTree m_Obstacles;
    RvoAlgorithm m_Rvo;
};

TEST_F(Avoidance, WithNothingAroundThePreferredVelocityComesBack)
{
    TestSpaceObject& self = Add(1, Vector3(0, 0, 0));
    Rebuild();
    m_Obstacles.Build();
    // (0.6, 0.8) has length 1, so at speed 5 the expected velocity is (3, 4).
    const Vector3 v = Velocity(self, Vector3(0.6f, 0, 0.8f), 5.0f);
    EXPECT_FLOAT_EQ(v.X, 3.0f);
    EXPECT_FLOAT_EQ(v.Z, 4.0f);
    // A zero direction must give exactly zero and not the result of dividing by a zero length.
    const Vector3 still = Velocity(self, Vector3(0, 0, 0), 5.0f);
    EXPECT_EQ(still.X, 0.0f);
    EXPECT_EQ(still.Z, 0.0f);
    EXPECT_TRUE(m_Rvo.GetOrcaLines().empty()) << "the character itself adds no line";
}

TEST_F(Avoidance, OnlyAvoidableNpcsAreNeighbours)
{
    TestSpaceObject& self = Add(1, Vector3(0, 0, 0));
    // Both others stand 1.2 away with radii of 0.5, close enough to matter if they counted. One is
    // ruled out by its type and the other by its avoidable flag.
    Add(2, Vector3(1.2f, 0, 0), 0.5f, SpatialObjType::kUser);
    Add(3, Vector3(0, 0, 1.2f)).m_Avoidable = false;
    Rebuild();
    const Vector3 v = Velocity(self, Vector3(1, 0, 0), 5.0f);
    EXPECT_FLOAT_EQ(v.X, 5.0f);
    EXPECT_TRUE(m_Rvo.GetOrcaLines().empty());
    ASSERT_EQ(m_Rvo.GetObjNeighbors().size(), 1u) << "the character itself is found and then skipped";
}

TEST_F(Avoidance, AnOverlappingTwinWithTheSameVelocityAddsNoLine)
{
    TestSpaceObject& self = Add(1, Vector3(2, 0, 2));
    // Position and velocity both match, so there is no relative direction from which a line could
    // be made.
    Add(2, Vector3(2, 0, 2));
    Rebuild();
    Velocity(self, Vector3(1, 0, 0), 3.0f);
    EXPECT_TRUE(m_Rvo.GetOrcaLines().empty());
}

TEST_F(Avoidance, AnApproachingNeighbourBendsTheVelocity)
{
    TestSpaceObject& self = Add(1, Vector3(0, 0, 0));
    self.m_Velocity = Vector3(3, 0, 0);
    // The discs are only about 0.2 apart and close at 6 units per second. The offset of 0.05 in z
    // keeps the meeting from being perfectly symmetric.
    TestSpaceObject& other = Add(2, Vector3(1.2f, 0, 0.05f));
    other.m_Velocity = Vector3(-3, 0, 0);
    Rebuild();
    const Vector3 v = Velocity(self, Vector3(1, 0, 0), 3.0f);
    ASSERT_EQ(m_Rvo.GetOrcaLines().size(), 1u);
    EXPECT_LT(v.X, 3.0f);
    EXPECT_GT(std::fabs(v.Z), 0.1f) << "steers sideways";
    EXPECT_LE(VectorMath::abs(v), 3.0f + 1e-4f);
}

// Two agents walking at each other, each stepping by the velocity ORCA
// gives it: they pass without their discs overlapping.
TEST_F(Avoidance, TwoAgentsHeadOnDoNotOverlap)
{
    // The offsets of 0.01 to opposite sides break the tie of an exact head-on approach.
    TestSpaceObject& a = Add(1, Vector3(-4, 0, 0.01f));
    TestSpaceObject& b = Add(2, Vector3(4, 0, -0.01f));
    const float speed = 2.0f, step = 0.05f;
    float closest = 1e9f;
    // 200 steps of 0.05 at speed 2 allow up to 20 units of travel. The goals at x = 8 and x = -8
    // lie beyond the finish marks at 4 and -4, so the agents still have a reason to move when they
    // cross those marks.
    for (int i = 0; i < 200; ++i) {
        Rebuild();
        const Vector3 toB = VectorMath::normalize(PlaneVector::Sub(Vector3(8, 0, 0), a.m_Position));
        const Vector3 toA = VectorMath::normalize(PlaneVector::Sub(Vector3(-8, 0, 0), b.m_Position));
        // Both velocities are computed before either agent moves, so each one decides from the
        // same state of the world.
        const Vector3 va = m_Rvo.ComputeNewVelocity(a, toB, step, m_Tree, m_Obstacles, speed, 5.0f, 0);
        const Vector3 vb = m_Rvo.ComputeNewVelocity(b, toA, step, m_Tree, m_Obstacles, speed, 5.0f, 0);
        a.m_Velocity = va;
        b.m_Velocity = vb;
        a.m_Position = PlaneVector::Add(a.m_Position, PlaneVector::Scale(va, step));
        b.m_Position = PlaneVector::Add(b.m_Position, PlaneVector::Scale(vb, step));
        closest = std::min(closest, Geometry::Distance(a.m_Position, b.m_Position));
    }
    EXPECT_GE(closest, 1.0f - 0.02f) << "the two radii are 0.5 each";
    EXPECT_GT(a.m_Position.X, 4.0f) << "a got past b";
    EXPECT_LT(b.m_Position.X, -4.0f) << "b got past a";
}

TEST_F(Avoidance, AWallAheadIsNotCrossed)
{
    TestSpaceObject& self = Add(1, Vector3(0, 0, 0));
    // A wall along x = 1 (a thin counter-clockwise box).
    m_Obstacles.AddObstacle({Vector3(1, 0, -5), Vector3(1.2f, 0, -5), Vector3(1.2f, 0, 5), Vector3(1, 0, 5)});
    m_Obstacles.Build();
    float x = 0.0f;
    // Without the wall the body would travel 60 * 2 * 0.05 = 6 units, far past x = 1. The furthest
    // x of all steps is kept, so a crossing followed by a return would still be noticed.
    for (int i = 0; i < 60; ++i) {
        Rebuild();
        const Vector3 v = Velocity(self, Vector3(1, 0, 0), 2.0f);
        self.m_Velocity = v;
        self.m_Position = PlaneVector::Add(self.m_Position, PlaneVector::Scale(v, 0.05f));
        x = std::max(x, self.m_Position.X);
    }
    EXPECT_LE(x, 1.0f - 0.5f + 0.01f) << "the body stops at the wall";
    EXPECT_FALSE(m_Rvo.GetObstacleNeighbors().empty());
}

// The near side of a box drawn as two edges in one line: the first edge's
// line already keeps the velocity clear of the second, which adds none.
TEST_F(Avoidance, AnObstacleEdgeThatEarlierLinesCoverAddsNoLine)
{
    TestSpaceObject& self = Add(1, Vector3(0, 0, 0));
    // The last corner, (0.6, 0), splits the near side between z = 1 and z = -1 into two collinear
    // edges.
    m_Obstacles.AddObstacle(
        {Vector3(0.6f, 0, -1), Vector3(1, 0, -1), Vector3(1, 0, 1), Vector3(0.6f, 0, 1), Vector3(0.6f, 0, 0)});
    m_Obstacles.Build();
    Rebuild();
    const Vector3 v = Velocity(self, Vector3(1, 0, 0), 2.0f);
    ASSERT_EQ(m_Rvo.GetObstacleNeighbors().size(), 2u) << "both halves of the near side face the character";
    EXPECT_EQ(m_Rvo.GetOrcaLines().size(), 1u);
    EXPECT_LE(v.X, 1.0f + 1e-4f) << "(0.6 - 0.5) / 0.1: no faster toward the box than the horizon allows";
}

TEST_F(Avoidance, ALinearProgramWithoutACommonVelocityFallsBackToTheLeastViolation)
{
    // Two lines whose permitted sides do not meet inside the speed circle.
    const std::vector<OrcaLine> lines = {
        {Vector3(0, 0, 1), Vector3(1, 0, 0)},    // z >= 1... permitted on the left of +x: z >= 1
        {Vector3(0, 0, -1), Vector3(-1, 0, 0)},  // permitted: z <= -1
    };
    Vector3 result;
    // The first line can be met and the second cannot, so the result is index 1. LinearProgram3
    // takes that index as the place to start from.
    const std::size_t fail = RvoAlgorithm::LinearProgram2(lines, 2.0f, Vector3(1, 0, 0), Vector3(), false, result);
    EXPECT_EQ(fail, 1u);
    RvoAlgorithm::LinearProgram3(lines, 0, fail, 2.0f, Vector3(), result);
    // At z = 0 each line is violated by 1. At z = 0.5 the violations would be 0.5 and 1.5, and the
    // larger one counts.
    EXPECT_NEAR(result.Z, 0.0f, 1e-4f) << "halfway between the two lines";
    EXPECT_LE(VectorMath::abs(result), 2.0f + 1e-4f);
}

TEST_F(Avoidance, TheFallbackFollowsTheCurrentVelocityWhenAsked)
{
    const std::vector<OrcaLine> lines = {
        {Vector3(0, 0, 1), Vector3(1, 0, 0)},
        {Vector3(0, 0, -1), Vector3(-1, 0, 0)},
    };
    // The lines are parallel, so every velocity with z = 0 violates them equally and the current
    // velocity has to pick the end. The result starts at x = 1 both times, so the run with -1 must
    // change its sign. A product above 1 means the same sign as curX and a magnitude above 1.
    for (float curX : {-1.0f, 1.0f}) {
        Vector3 result(1, 0, 0);
        RvoAlgorithm::LinearProgram3(lines, 0, 1, 2.0f, Vector3(curX, 0, 0), result);
        EXPECT_GT(result.X * curX, 1.0f) << "the end the current velocity points to, whatever the preference";
    }
}

}
