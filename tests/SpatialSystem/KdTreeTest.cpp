/*
 * Checks range queries on trees of discs, points and obstacle edges, mostly by comparing them with
 * plain scans over the same data. The random tests take fixed seeds and demand the same result set
 * as the scan; the others use small layouts whose distances can be worked out by hand. In the disc
 * and point trees a match at exactly the range counts, while the scan for obstacle edges uses a
 * strict limit. Obstacle polygons are added first and then built, which can add edges, so that
 * scan reads the obstacle list after Build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "Common/Shapes/PlaneVector.h"
#include "Common/Shapes/VectorMath.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/KdTree.h"
#include "SpatialSystem/PointKdTree.h"
#include "SpatialTestSupport.h"

namespace {

using namespace SpatialTest;
using ScriptRuntime::Vector3;

// Discs get height 3 while the random comparison queries at height 0, so a distance that counted
// height would disagree with the scan. C++ leaves the order of the draws within one constructor
// call open, so the sets may differ between compilers; the tests depend on no particular values.
std::vector<std::unique_ptr<TestSpaceObject>> RandomObjects(std::mt19937& random, int count, float extent)
{
    std::uniform_real_distribution<float> coordinate(0.0f, extent);
    std::uniform_real_distribution<float> radius(0.1f, 2.0f);
    std::vector<std::unique_ptr<TestSpaceObject>> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(std::make_unique<TestSpaceObject>(std::uint32_t(i + 1), SpatialObjType::kNPC,
                                                            Vector3(coordinate(random), 3.0f, coordinate(random)),
                                                            radius(random)));
    return objects;
}

// The pointers are borrowed: the vector of unique_ptr keeps ownership and has to outlive the use
// of any result that holds them.
std::vector<ISpaceObject*> Pointers(const std::vector<std::unique_ptr<TestSpaceObject>>& objects)
{
    std::vector<ISpaceObject*> pointers;
    for (const auto& obj : objects)
        pointers.push_back(obj.get());
    return pointers;
}

using Found = std::set<std::pair<ISpaceObject*, float>>;

// Distances arrive squared. A repeat visit with the same distance fails in the callback; one with
// another distance adds a second entry, which shows up when the set is compared with the scan.
Found Query(KdTree& tree, const Vector3& pos, float range)
{
    Found found;
    tree.Query(pos, range, MyAction<float, const KdTreeObject&>([&found](float distSq, const KdTreeObject& obj) {
                   EXPECT_TRUE(found.emplace(obj.SpaceObject, distSq).second) << "visited twice";
               }));
    return found;
}

// Measures in the x-z plane only. Found compares its floats exactly, so this sum of squares has to
// equal the tree's to the last bit; a rearranged formula could fail by rounding alone.
Found BruteForce(const std::vector<std::unique_ptr<TestSpaceObject>>& objects, const Vector3& pos, float range)
{
    Found found;
    for (const auto& obj : objects) {
        const float dx = obj->m_Position.X - pos.X;
        const float dz = obj->m_Position.Z - pos.Z;
        const float reach = obj->GetRadius() + range;
        // Inclusive, so touching discs count: radius 1 and range 9 reach 10, and a centre 10 away
        // gives 100 <= 100.
        if (dx * dx + dz * dz <= reach * reach)
            found.emplace(obj.get(), dx * dx + dz * dz);
    }
    return found;
}

TEST(KdTree, QueriesEqualBruteForceOnRandomSets)
{
    std::mt19937 random(7u);
    KdTree tree;
    for (int count : {1, 3, 4, 5, 17, 200, 1000}) {
        auto objects = RandomObjects(random, count, 100.0f);
        tree.Build(Pointers(objects));
        EXPECT_EQ(tree.GetObjectNum(), count);
        // Positions reach 10 beyond the square on each side, so some queries start outside it.
        // With a range near 0, little more than the discs covering the position remains.
        std::uniform_real_distribution<float> coordinate(-10.0f, 110.0f);
        std::uniform_real_distribution<float> range(0.0f, 25.0f);
        for (int q = 0; q < 50; ++q) {
            const Vector3 pos(coordinate(random), 0.0f, coordinate(random));
            const float r = range(random);
            EXPECT_EQ(Query(tree, pos, r), BruteForce(objects, pos, r)) << count << " objects";
        }
    }
}

TEST(KdTree, ATouchingDiscIsFoundInLeavesAndInDeeperTrees)
{
    for (int extra : {0, 40}) {
        std::vector<std::unique_ptr<TestSpaceObject>> objects;
        objects.push_back(std::make_unique<TestSpaceObject>(1, SpatialObjType::kNPC, Vector3(10, 0, 0), 1.0f));
        // The fillers stand at x from -100 to -139 and z 50, at least 111 from the origin, so they
        // enlarge the tree without coming within reach of the queries.
        for (int i = 0; i < extra; ++i)
            objects.push_back(std::make_unique<TestSpaceObject>(std::uint32_t(i + 2), SpatialObjType::kNPC,
                                                                Vector3(-100.0f - float(i), 0, 50), 1.0f));
        KdTree tree;
        tree.Build(Pointers(objects));
        // Centre distance 10 = radius 1 + range 9.
        EXPECT_EQ(Query(tree, Vector3(0, 0, 0), 9.0f).count({objects[0].get(), 100.0f}), 1u) << extra;
        // The reach is now 9.99, whose square, about 99.8, is below 100.
        EXPECT_EQ(Query(tree, Vector3(0, 0, 0), 8.99f).count({objects[0].get(), 100.0f}), 0u) << extra;
    }
}

TEST(KdTree, SnapshotsAreTakenAtBuild)
{
    TestSpaceObject obj(1, SpatialObjType::kNPC, Vector3(1, 0, 1), 0.5f);
    obj.m_Velocity = Vector3(2, 0, 0);
    obj.m_Avoidable = false;
    KdTree tree;
    tree.Build({&obj});
    // Moving the object after Build must not change what the next query reports: it still finds
    // the entry at (1, 1), about 1.41 from the origin.
    obj.m_Position = Vector3(50, 0, 50);
    std::vector<KdTreeObject> seen;
    tree.Query(Vector3(0, 0, 0), 2.0f,
               MyAction<float, const KdTreeObject&>([&seen](float, const KdTreeObject& o) { seen.push_back(o); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].SpaceObject, &obj);
    EXPECT_EQ(seen[0].Position.X, 1.0f);
    EXPECT_EQ(seen[0].Velocity.X, 2.0f);
    EXPECT_FALSE(seen[0].IsAvoidable);
    EXPECT_EQ(seen[0].MaxX, 1.5f);
    EXPECT_EQ(seen[0].MinZ, 0.5f);
    // Around the object itself: its live position.
    int aroundObject = 0;
    tree.Query(obj, 60.0f,
               MyAction<float, const KdTreeObject&>([&aroundObject](float, const KdTreeObject&) { ++aroundObject; }));
    EXPECT_EQ(aroundObject, 0) << "the snapshot at (1, 1) is 69 away from (50, 50)";
    KdTreeObject cleared(&obj);
    cleared.CopyFrom(nullptr);
    EXPECT_EQ(cleared.SpaceObject, nullptr);
    EXPECT_EQ(cleared.Radius, 0.0f);
}

TEST(KdTree, EmptyBuildClearAndStoppableQuery)
{
    KdTree tree;
    tree.Build({});
    EXPECT_TRUE(Query(tree, Vector3(), 1000.0f).empty());
    std::mt19937 random(3u);
    auto objects = RandomObjects(random, 100, 10.0f);
    tree.Build(Pointers(objects));
    int visits = 0;
    // The callback returns false on its seventh call, and that has to end the whole walk, not just
    // the current node. Range 100 covers all hundred objects, so the range cannot be what stops
    // the visits at seven.
    tree.Query(
        Vector3(5, 0, 5), 100.0f,
        MyFunc<float, const KdTreeObject&, bool>([&visits](float, const KdTreeObject&) { return ++visits < 7; }));
    EXPECT_EQ(visits, 7);
    tree.Clear();
    EXPECT_TRUE(Query(tree, Vector3(5, 0, 5), 100.0f).empty());
    // A smaller build reuses the arrays.
    objects.resize(10);
    // The resize destroyed ninety objects of the earlier build, so their pointers must not be used
    // again; a left-over entry would also push the result past ten.
    tree.Build(Pointers(objects));
    EXPECT_EQ(Query(tree, Vector3(5, 0, 5), 100.0f).size(), 10u);
}

// With all centres equal, no split by position can separate the objects, so Build must end without
// relying on one.
TEST(KdTree, ManyObjectsAtOnePositionStillBuild)
{
    std::vector<std::unique_ptr<TestSpaceObject>> objects;
    for (int i = 0; i < 300; ++i)
        objects.push_back(
            std::make_unique<TestSpaceObject>(std::uint32_t(i), SpatialObjType::kNPC, Vector3(4, 0, 4), 0.5f));
    KdTree tree;
    tree.Build(Pointers(objects));
    // Range 0 still matches because the position lies inside the discs. Entries differ by pointer,
    // so equal distances do not merge in the set.
    EXPECT_EQ(Query(tree, Vector3(4, 0, 4), 0.0f).size(), 300u);
    EXPECT_TRUE(Query(tree, Vector3(10, 0, 4), 5.0f).empty());
}

TEST(PointKdTree, QueriesEqualBruteForceAndIncludeTheBoundary)
{
    std::mt19937 random(11u);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    std::vector<Vector3> points;
    for (int i = 0; i < 500; ++i)
        points.emplace_back(coordinate(random), 0.0f, coordinate(random));
    // A 3-4-5 triangle puts this point exactly 5 from the origin, and 9 + 16 = 25 is exact in
    // float, so the boundary check below involves no rounding.
    points.emplace_back(3.0f, 0.0f, 4.0f);
    PointKdTree tree;
    tree.Build(points);
    for (int q = 0; q < 50; ++q) {
        const Vector3 pos(coordinate(random), 0.0f, coordinate(random));
        const float range = float(q);
        // Multisets keep duplicates, so a point visited twice makes the sizes differ, where a set
        // would hide it.
        std::multiset<std::pair<float, float>> found, expected;
        tree.Query(pos, range, MyAction<float, Vector3>([&found](float, Vector3 p) { found.emplace(p.X, p.Z); }));
        for (const auto& p : points) {
            const float dx = p.X - pos.X, dz = p.Z - pos.Z;
            if (dx * dx + dz * dz <= range * range)
                expected.emplace(p.X, p.Z);
        }
        EXPECT_EQ(found, expected);
    }
    int atRange = 0;
    tree.Query(Vector3(0, 0, 0), 5.0f, MyAction<float, Vector3>([&atRange](float distSq, Vector3 p) {
                   if (p.X == 3.0f && p.Z == 4.0f) {
                       ++atRange;
                       EXPECT_EQ(distSq, 25.0f);
                   }
               }));
    EXPECT_EQ(atRange, 1) << "a point at exactly the range is visited";
}

// This winding puts the interior on the left of each edge, which the facing and convexity checks
// rely on. Edge 0 is the bottom one, running towards larger x.
std::vector<Vector3> Square(float x0, float z0, float side)
{
    // Counter-clockwise in (x, z).
    return {Vector3(x0, 0, z0), Vector3(x0 + side, 0, z0), Vector3(x0 + side, 0, z0 + side), Vector3(x0, 0, z0 + side)};
}

// AddObstacle returns the index of the polygon's first vertex: 0 for the square, then 4 because
// the square took 0 to 3. Fewer than two vertices give -1 and store nothing.
TEST(KdObstacleTree, AddingPolygons)
{
    KdObstacleTree tree;
    EXPECT_EQ(tree.AddObstacle({Vector3(1, 0, 1)}), -1);
    EXPECT_EQ(tree.AddObstacle({}), -1);
    EXPECT_TRUE(tree.GetObstacles().empty());
    EXPECT_EQ(tree.AddObstacle(Square(0, 0, 2)), 0);
    EXPECT_EQ(tree.AddObstacle({Vector3(5, 0, 5), Vector3(8, 0, 5)}), 4);
    const auto& obstacles = tree.GetObstacles();
    ASSERT_EQ(obstacles.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(obstacles[std::size_t(i)]->m_IsConvex);
        // The links wrap round within the polygon: (i + 3) % 4 is the vertex before i, so vertex 0
        // has vertex 3 behind it.
        EXPECT_EQ(obstacles[std::size_t(i)]->m_NextObstacle, obstacles[std::size_t((i + 1) % 4)].get());
        EXPECT_EQ(obstacles[std::size_t(i)]->m_PrevObstacle, obstacles[std::size_t((i + 3) % 4)].get());
    }
    EXPECT_FLOAT_EQ(obstacles[0]->m_UnitDir.X, 1.0f);
    EXPECT_FLOAT_EQ(obstacles[1]->m_UnitDir.Z, 1.0f);
    // A two-vertex obstacle: each convex, each the other's previous and next.
    EXPECT_EQ(obstacles[4]->m_NextObstacle, obstacles[5].get());
    EXPECT_EQ(obstacles[4]->m_PrevObstacle, obstacles[5].get());
    EXPECT_EQ(obstacles[5]->m_NextObstacle, obstacles[4].get());
    EXPECT_TRUE(obstacles[4]->m_IsConvex && obstacles[5]->m_IsConvex);
    EXPECT_FLOAT_EQ(obstacles[5]->m_UnitDir.X, -1.0f);
}

TEST(KdObstacleTree, ARingClosedByItsFirstPointHasNoEdgeOfNoLength)
{
    KdObstacleTree tree;
    // An L-shaped ring whose first corner is concave, closed by repeating it.
    std::vector<Vector3> ring = {Vector3(4, 0, 4),  Vector3(4, 0, 10), Vector3(0, 0, 10), Vector3(0, 0, 0),
                                 Vector3(10, 0, 0), Vector3(10, 0, 4), Vector3(4, 0, 4)};
    // Seven points give six vertices, since the repeated last point is dropped. Kept, it would
    // make an edge from (4, 4) to itself, which has no direction.
    ASSERT_EQ(tree.AddObstacle(ring), 0);
    const auto& obstacles = tree.GetObstacles();
    ASSERT_EQ(obstacles.size(), 6u);
    // The ring reaches (4, 4) heading for smaller x and leaves towards larger z, a right turn in a
    // counter-clockwise ring, hence concave.
    EXPECT_FALSE(obstacles[0]->m_IsConvex) << "the inner corner of the L";
    EXPECT_EQ(obstacles[0]->m_PrevObstacle, obstacles[5].get());
    for (const auto& o : obstacles)
        EXPECT_FLOAT_EQ(VectorMath::abs(o->m_UnitDir), 1.0f);
}

TEST(KdObstacleTree, AStraddlingEdgeIsSplit)
{
    // Four bars in a pinwheel: the line of every edge crosses another bar,
    // so whichever edge splits first cuts one in two.
    KdObstacleTree tree;
    tree.AddObstacle({Vector3(-6, 0, 1), Vector3(-6, 0, 0), Vector3(1, 0, 0), Vector3(1, 0, 1)});
    tree.AddObstacle({Vector3(2, 0, -6), Vector3(3, 0, -6), Vector3(3, 0, 1), Vector3(2, 0, 1)});
    tree.AddObstacle({Vector3(-1, 0, 2), Vector3(6, 0, 2), Vector3(6, 0, 3), Vector3(-1, 0, 3)});
    tree.AddObstacle({Vector3(-3, 0, -1), Vector3(-2, 0, -1), Vector3(-2, 0, 6), Vector3(-3, 0, 6)});
    ASSERT_EQ(tree.GetObstacles().size(), 16u);
    tree.Build();
    const auto& obstacles = tree.GetObstacles();
    ASSERT_GT(obstacles.size(), 16u);
    // Build appends split vertices behind the sixteen originals, so this loop covers just the new
    // ones, whose ids continue the numbering.
    for (std::size_t i = 16; i < obstacles.size(); ++i) {
        const Obstacle& split = *obstacles[i];
        // A split vertex lies inside a straight edge, so it counts as convex and keeps the
        // direction of the piece before it.
        EXPECT_TRUE(split.m_IsConvex);
        EXPECT_EQ(split.m_Id, int(i));
        EXPECT_EQ(split.m_PrevObstacle->m_NextObstacle, &split);
        EXPECT_EQ(split.m_NextObstacle->m_PrevObstacle, &split);
        EXPECT_FLOAT_EQ(split.m_UnitDir.X, split.m_PrevObstacle->m_UnitDir.X);
        EXPECT_FLOAT_EQ(split.m_UnitDir.Z, split.m_PrevObstacle->m_UnitDir.Z);
        // The split point lies on the original edge.
        const Vector3 a = split.m_PrevObstacle->m_Point;
        const Vector3 b = split.m_NextObstacle->m_Point;
        // The determinant is twice the area of the triangle of a, b and the split point, so it is
        // near 0 when the three lie on one line.
        EXPECT_NEAR(VectorMath::det(PlaneVector::Sub(b, a), PlaneVector::Sub(split.m_Point, a)), 0.0f, 1e-3f);
    }
}

TEST(KdObstacleTree, AQuerySeesOnlyTheEdgesThatFaceIt)
{
    KdObstacleTree tree;
    tree.AddObstacle(Square(0, 0, 2));
    tree.Build();
    KdObstacleTree::NeighborList list;
    // Below the square: only the bottom edge faces it.
    tree.Query(Vector3(1, 0, -1), 1.5f, list);
    // The side edges end at corners about 1.41 away, also within 1.5, so it is the facing test and
    // not the range that leaves them out.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].second, tree.GetObstacles()[0].get());
    EXPECT_FLOAT_EQ(list[0].first, 1.0f);
    // Off a corner: the two edges that meet there, nearest first; the list
    // is not emptied between queries.
    tree.Query(Vector3(3, 0, -0.5f), 2.0f, list);
    ASSERT_EQ(list.size(), 3u);
    // Both new edges are nearest at their common corner (2, 0), at the same squared distance 1 +
    // 0.25 = 1.25, so the order check has to allow ties.
    EXPECT_LE(list[0].first, list[1].first);
    EXPECT_LE(list[1].first, list[2].first);
    list.clear();
    tree.Query(Vector3(1, 0, 1), 5.0f, list);
    EXPECT_TRUE(list.empty()) << "from inside no edge faces the position";
    tree.Clear();
    EXPECT_EQ(tree.GetRoot(), nullptr);
    tree.Query(Vector3(1, 0, -1), 1.5f, list);
    EXPECT_TRUE(list.empty());
}

TEST(KdObstacleTree, QueriesEqualBruteForceOverManyObstacles)
{
    std::mt19937 random(5u);
    std::uniform_real_distribution<float> coordinate(0.0f, 100.0f);
    KdObstacleTree tree;
    for (int i = 0; i < 40; ++i)
        tree.AddObstacle(Square(coordinate(random), coordinate(random), 3.0f));
    tree.Build();
    for (int q = 0; q < 100; ++q) {
        const Vector3 pos(coordinate(random), 0.0f, coordinate(random));
        const float range = 8.0f;
        KdObstacleTree::NeighborList list;
        tree.Query(pos, range, list);
        for (std::size_t i = 1; i < list.size(); ++i)
            EXPECT_LE(list[i - 1].first, list[i].first);
        // Every edge (split pieces included) that faces pos within range.
        std::set<const Obstacle*> expected, found;
        for (const auto& o : tree.GetObstacles()) {
            const Vector3 p1 = o->m_Point, p2 = o->m_NextObstacle->m_Point;
            // leftOf is negative when pos is to the right of the edge, the outer side of a
            // counter-clockwise polygon. Both tests are strict: an edge in line with pos, or one
            // exactly 8 away, is not expected.
            if (VectorMath::leftOf(p1, p2, pos) < 0.0f &&
                VectorMath::distSqPointLineSegment(p1, p2, pos) < range * range)
                expected.insert(o.get());
        }
        for (const auto& entry : list)
            found.insert(entry.second);
        EXPECT_EQ(found, expected);
    }
}

}
