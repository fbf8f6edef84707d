// Movement along paths over a cell map built in the test: goal repair,
// straight and searched paths, the paced direction refresh, arrival, and
// searching again only when the goal strayed from its planned cell or the
// map changed.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogicUtility.h"
#include "AiTestScene.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "TestLogics.h"

namespace {

using V = ScriptRuntime::Vector3;

// Counts the NPC move and face events while it lives.
class MoveEvents {
public:
    MoveEvents()
    {
        AbstractNpcStateLogic::OnNpcMove += m_Move;
        AbstractNpcStateLogic::OnNpcFace += m_Face;
    }
    ~MoveEvents()
    {
        AbstractNpcStateLogic::OnNpcMove -= m_Move;
        AbstractNpcStateLogic::OnNpcFace -= m_Face;
    }
    int Moves = 0;
    int Faces = 0;

private:
    NpcMoveDelegation m_Move{[this](NpcInfo*) { ++Moves; }};
    NpcFaceDelegation m_Face{[this](NpcInfo*) { ++Faces; }};
};

class AiPaths : public ::testing::Test {
protected:
    AiPaths()
        : m_Logic(AbstractNpcStateLogic::MakeLogic<RecordingNpcLogic>())
        , m_Npc(m_Scene.AddNpc(5, 5))
    { }
    ~AiPaths() override { AiLogicUtility::SetReplanEveryStep(false); }

    // A wall along x = 10 from z = 0 to z = 28, with a gap above.
    void BuildWall()
    {
        for (int row = 0; row < 56; ++row)
            m_Scene.Block(row, 20);
    }
    void Step(AiPathData* data, const V& goal, std::int64_t dt = 100)
    {
        AiLogicUtility::PathToTargetWithoutObstacle(m_Npc, data, goal, dt, true, *m_Logic);
    }
    std::shared_ptr<ICellMapView> View() { return m_Scene.m_Spatial.GetCellMapView(1); }

    AiTestScene m_Scene;
    std::unique_ptr<RecordingNpcLogic> m_Logic;
    NpcInfo& m_Npc;
};

TEST_F(AiPaths, AWalkablePositionIsSoughtOnTheSideFacingTheSource)
{
    // The blocked target cell (10, 10) has its centre at (5.25, 5.25).
    const V target(5.25f, 0, 5.25f);
    m_Scene.Block(10, 10);
    struct Case {
        V source;
        int row, col;
    };
    const Case cases[] = {
        {V(9, 0, 5.25f), 10, 11},  // toward +x
        {V(5.25f, 0, 1), 9, 10},   // toward -z
        {V(1, 0, 5.25f), 10, 9},   // toward -x
        {V(5.25f, 0, 9), 11, 10},  // toward +z
        {target, 11, 10},          // no direction: heading 0, the +z row
    };
    for (const Case& c : cases) {
        V pos(-1, -1, -1);
        ASSERT_TRUE(AiLogicUtility::GetWalkablePosition(*View(), target, c.source, pos));
        EXPECT_EQ(pos, View()->GetCellCenter(c.row, c.col)) << c.source.ToString();
        EXPECT_EQ(pos.Y, 0.0f);
    }
    // The +z row's next candidates alternate right and left of the column.
    m_Scene.Block(11, 10);
    V pos;
    ASSERT_TRUE(AiLogicUtility::GetWalkablePosition(*View(), target, V(5.25f, 0, 9), pos));
    EXPECT_EQ(pos, View()->GetCellCenter(11, 11));
    m_Scene.Block(11, 11);
    ASSERT_TRUE(AiLogicUtility::GetWalkablePosition(*View(), target, V(5.25f, 0, 9), pos));
    EXPECT_EQ(pos, View()->GetCellCenter(11, 9));
}

TEST_F(AiPaths, NoWalkablePositionLeavesTheOutputAlone)
{
    for (int row = 6; row <= 14; ++row)
        for (int col = 6; col <= 14; ++col)
            m_Scene.Block(row, col);
    V pos(7, 7, 7);
    EXPECT_FALSE(AiLogicUtility::GetWalkablePosition(*View(), V(5.25f, 0, 5.25f), V(9, 0, 5.25f), pos));
    EXPECT_EQ(pos, V(7, 7, 7));
}

TEST_F(AiPaths, EscapeTriesAwayFromTheTargetFirstAndTowardItLast)
{
    MechaInfo& enemy = m_Scene.AddUser(1, 5, 2);  // south of the NPC
    V pos;
    ASSERT_TRUE(AiLogicUtility::GetEscapeTargetPos(m_Npc, enemy, 3, pos));
    EXPECT_GT(pos.Z, 7.5f);  // north
    // Block everything north, east and west: only toward the enemy is left.
    for (int row = 0; row < 65; ++row)
        for (int col = 0; col < 65; ++col)
            if (row >= 8 || col < 8 || col > 12)
                m_Scene.Block(row, col);
    ASSERT_TRUE(AiLogicUtility::GetEscapeTargetPos(m_Npc, enemy, 3, pos));
    EXPECT_LT(pos.Z, 5.0f);
    std::int32_t row = 0, col = 0;
    View()->GetCell(pos, row, col);
    EXPECT_TRUE(View()->CanPass(row, col));
}

TEST_F(AiPaths, ANullRecordLeavesTheNpcUntouched)
{
    MoveEvents events;
    m_Npc.GetMovementStateInfo().SetIsMoving(true);
    Step(nullptr, V(20, 0, 5));
    EXPECT_TRUE(m_Npc.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(events.Moves, 0);
}

TEST_F(AiPaths, AnOpenLineIsATwoPointPathWalkedWithPacedDirectionRefreshes)
{
    MoveEvents events;
    AiPathData data;
    const V goal(5, 0, 15);
    Step(&data, goal);  // UpdateTime 100 then 200: not refreshed yet
    EXPECT_EQ(m_Scene.m_Counting.FindPathCount, 0);
    ASSERT_EQ(data.PathPoints().size(), 1u);
    EXPECT_EQ(data.CurPathPoint(), goal);
    EXPECT_EQ(data.UpdateTime(), 200);
    EXPECT_EQ(events.Moves, 0);
    Step(&data, goal);  // 300 > 100: the direction is refreshed
    EXPECT_EQ(data.UpdateTime(), 0);
    EXPECT_TRUE(m_Npc.GetMovementStateInfo().IsMoving());
    EXPECT_NEAR(m_Npc.GetMovementStateInfo().GetMoveDir(), 0.0f, 1e-5f);
    EXPECT_NEAR(m_Npc.GetMovementStateInfo().GetWantFaceDir(), 0.0f, 1e-5f);
    EXPECT_EQ(m_Npc.GetMovementStateInfo().TargetPosition(), goal);
    EXPECT_EQ(events.Moves, 1);
    EXPECT_EQ(events.Faces, 1);
}

TEST_F(AiPaths, ArrivingAtTheLastPointStopsAndClearsWithoutAnEvent)
{
    MoveEvents events;
    AiPathData data;
    m_Npc.GetMovementStateInfo().SetIsMoving(true);
    Step(&data, V(5.3f, 0, 5.3f));
    EXPECT_FALSE(m_Npc.GetMovementStateInfo().IsMoving());
    EXPECT_FALSE(data.HavePathPoint());
    EXPECT_EQ(events.Moves, 0);
}

TEST_F(AiPaths, AGoalInABlockedCellIsReplacedByItsNeighbourFacingTheNpc)
{
    AiPathData data;
    m_Npc.GetMovementStateInfo().SetPosition(5.25f, 2, 1);
    m_Scene.Block(10, 10);
    Step(&data, V(5.25f, 0, 5.25f));
    ASSERT_TRUE(data.HavePathPoint());
    EXPECT_EQ(data.PathPoints().back(), View()->GetCellCenter(9, 10));
    EXPECT_EQ(data.PathPoints().back().Y, 0.0f);
}

TEST_F(AiPaths, AnUnreachableGoalStopsTheNpc)
{
    MoveEvents events;
    AiPathData data;
    // Walled in: nothing but the NPC's own cell is open.
    for (int row = 0; row < 65; ++row)
        for (int col = 0; col < 65; ++col)
            if (row != 10 || col != 10)
                m_Scene.Block(row, col);
    m_Npc.GetMovementStateInfo().SetIsMoving(true);
    Step(&data, V(5, 0, 25));
    EXPECT_FALSE(m_Npc.GetMovementStateInfo().IsMoving());
    EXPECT_EQ(events.Moves, 1);
}

TEST_F(AiPaths, APathIsSearchedAgainOnlyWhenTheGoalLeavesASmallSquareOrTheMapChanges)
{
    BuildWall();
    AiPathData data;
    // Cells of 0.5: the goal's column is 30, and the path holds for a goal
    // up to two cells from the cell it was planned for.
    const V goal(15, 0, 5);
    for (int i = 0; i < 5; ++i)
        Step(&data, goal);
    EXPECT_EQ(m_Scene.m_Counting.FindPathCount, 1);
    ASSERT_GE(data.PathPoints().size(), 2u);
    struct Case {
        const char* what;
        V goal;
        int searches;
    };
    const Case cases[] = {
        {"inside its cell", V(15.1f, 0, 5.1f), 1},
        {"two cells on", V(16, 0, 5), 1},
        {"two cells on the diagonal", V(14, 0, 4), 1},
        {"three cells from the planned one", V(16.5f, 0, 5), 2},
        {"two cells back from the new plan", V(15.5f, 0, 5), 2},
        // The drift counts from the planned cell, not from the last goal.
        {"three cells from the new plan", V(15, 0, 5), 3},
    };
    for (const Case& c : cases) {
        Step(&data, c.goal);
        EXPECT_EQ(m_Scene.m_Counting.FindPathCount, c.searches) << c.what;
    }
    // A cell of the map changes, far from the path.
    m_Scene.Block(60, 60);
    Step(&data, goal);
    EXPECT_EQ(m_Scene.m_Counting.FindPathCount, 4);
    // Setting a cell to the status it has is no change.
    m_Scene.Block(60, 60);
    Step(&data, goal);
    EXPECT_EQ(m_Scene.m_Counting.FindPathCount, 4);
    // A caller that clears the record asks for a new path.
    data.Clear();
    Step(&data, goal);
    EXPECT_EQ(m_Scene.m_Counting.FindPathCount, 5);
}

// A chaser whose target walks on behind the wall keeps its path while the
// target stays near the planned goal, and still ends at the target.
TEST_F(AiPaths, AChaserOfAWalkingTargetKeepsItsPathAndReachesTheTarget)
{
    BuildWall();
    AiPathData data;
    V goal(15, 0, 2);
    const float step = 0.5f;
    int steps = 0;
    for (; steps < 400; ++steps) {
        if (steps < 60)
            goal.Z += 0.1f;  // a cell every fifth step
        Step(&data, goal);
        MovementStateInfo& m = m_Npc.GetMovementStateInfo();
        const V p = m.GetPosition3D();
        if (Geometry::DistanceSquare(p, goal) <= 0.25f)
            break;
        if (!m.IsMoving())
            continue;
        const V d = m.TargetPosition() - p;
        const float len = std::sqrt(d.X * d.X + d.Z * d.Z);
        if (len <= step)
            m.SetPosition2D(m.TargetPosition().X, m.TargetPosition().Z);
        else
            m.SetPosition2D(p.X + d.X / len * step, p.Z + d.Z / len * step);
    }
    EXPECT_LT(steps, 400) << "the chaser never reached its target";
    // A search per goal cell would be twelve while the target walks.
    EXPECT_LT(m_Scene.m_Counting.FindPathCount, 8);
    EXPECT_GE(m_Scene.m_Counting.FindPathCount, 2);
}

TEST_F(AiPaths, AKeptPathIsWalkedPointByPointAsTheSearchedOneWouldBe)
{
    BuildWall();
    const V goal(15, 0, 5);
    AiPathData kept, replanned;
    Step(&kept, goal);
    const std::deque<V> first = kept.PathPoints();
    ASSERT_GE(first.size(), 2u);
    // Walk to each point in turn; the kept path and a fresh search per step
    // head for the same point, and the kept one searches no more.
    int keptSearches = 0;
    for (std::size_t i = 0; i + 1 < first.size(); ++i) {
        m_Npc.GetMovementStateInfo().SetPosition(first[i]);
        const int before = m_Scene.m_Counting.FindPathCount;
        Step(&kept, goal);
        keptSearches += m_Scene.m_Counting.FindPathCount - before;
        const V keptTarget = m_Npc.GetMovementStateInfo().TargetPosition();
        AiLogicUtility::SetReplanEveryStep(true);
        Step(&replanned, goal);
        AiLogicUtility::SetReplanEveryStep(false);
        EXPECT_EQ(m_Npc.GetMovementStateInfo().TargetPosition(), keptTarget) << i;
    }
    EXPECT_EQ(keptSearches, 0);
}

TEST_F(AiPaths, AKeptPathWhoseNextLegIsBlockedIsSearchedAgain)
{
    BuildWall();
    AiPathData data;
    const V goal(15, 0, 5);
    Step(&data, goal);
    ASSERT_EQ(m_Scene.m_Counting.FindPathCount, 1);
    // Pushed behind a new block, away from its path, by something else.
    m_Npc.GetMovementStateInfo().SetPosition(2, 0, 20);
    for (int col = 0; col < 19; ++col)
        m_Scene.m_Spatial.GetCellManager().SetCellStatus(38, col, 1);
    Step(&data, goal);
    EXPECT_EQ(m_Scene.m_Counting.FindPathCount, 2);
}

TEST_F(AiPaths, TheReferenceModeSearchesOnEveryStep)
{
    BuildWall();
    AiLogicUtility::SetReplanEveryStep(true);
    AiPathData data;
    for (int i = 0; i < 4; ++i)
        Step(&data, V(15, 0, 5));
    EXPECT_EQ(m_Scene.m_Counting.FindPathCount, 4);
}

TEST_F(AiPaths, TheUserFormAlsoTurnsTheUserAndRaisesNoEvent)
{
    MoveEvents events;
    MechaInfo& user = m_Scene.AddUser(1, 5, 5);
    m_Scene.Update();
    auto logic = AbstractUserStateLogic::MakeLogic<RecordingUserLogic>();
    AiPathData data;
    for (int i = 0; i < 2; ++i)
        AiLogicUtility::PathToTargetWithoutObstacle(user, &data, V(15, 0, 5), 100, true, *logic);
    const float east = std::numbers::pi_v<float> / 2;
    EXPECT_TRUE(user.GetMovementStateInfo().IsMoving());
    EXPECT_NEAR(user.GetMovementStateInfo().GetFaceDir(), east, 1e-3f);
    EXPECT_NEAR(user.GetMovementStateInfo().GetMoveDir(), east, 1e-3f);
    EXPECT_EQ(events.Moves + events.Faces, 0);
}

TEST(AiMoveCommandTest, AWalkFinishesByTheEstimatedTimeAndASpeedOfZeroEndsAtOnce)
{
    NpcInfo npc(1);
    npc.GetMovementStateInfo().SetPosition(0, 0, 0);
    struct Case {
        float speed;
        double expectedWalkMs;
    };
    for (const Case& c : {Case{5, 2000}, Case{0, 0}}) {
        npc.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, c.speed);
        AiData_ForMoveCommand data({V(0, 0, 0), V(0, 0, 10)});
        TimeUtility::SetLocalMillisecondsForTest(50000);
        V target;
        AiLogicUtility::MoveToNext(npc, data, target);
        EXPECT_EQ(target, V(0, 0, 10));
        EXPECT_FALSE(data.IsFinish);
        EXPECT_TRUE(npc.GetMovementStateInfo().IsMoving());
        EXPECT_NEAR(data.EstimateFinishTime, 50000 + c.expectedWalkMs, 50) << c.speed;
        TimeUtility::SetLocalMillisecondsForTest(50000 + static_cast<std::int64_t>(c.expectedWalkMs) + 100);
        EXPECT_TRUE(AiLogicUtility::WayPointArrived(npc, data)) << c.speed;
        AiLogicUtility::MoveToNext(npc, data, target);
        EXPECT_TRUE(data.IsFinish) << c.speed;
    }
}

}  // namespace
