/*
 * Exercises the spatial world as a whole: object membership, circle and polygon queries,
 * passability and paths on a cell grid, and the loading of maps, patches and obstacles. Additions
 * and removals are queued and take effect in Tick, so a test adds, ticks and only then queries.
 * The fixtures hold the objects and one world, while the scene tests create their own world and
 * read files written to a scratch directory. Log output is captured where a failed load or a
 * periodic message is the expected result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Support/LogCapture.h"
#include "SpatialSystem/SpatialSystem.h"
#include "SpatialTestSupport.h"

namespace {

using namespace SpatialTest;
using ScriptRuntime::Vector3;

// Owns the objects and one world. Making an object does not put it into the world; a test does
// that with AddObj and Tick.
class SpatialWorld : public ::testing::Test {
protected:
    TestSpaceObject& Make(std::uint32_t id, Vector3 position, SpatialObjType type = SpatialObjType::kNPC,
                          float radius = 0.5f)
    {
        m_Objects.push_back(std::make_unique<TestSpaceObject>(id, type, position, radius));
        return *m_Objects.back();
    }
    // Sorted by address, since the order in which a query finds objects is not part of what is
    // tested. Expected lists with several objects need the same sort.
    std::vector<ISpaceObject*> InCircle(Vector3 centre, float radius)
    {
        auto found = m_World.GetObjectInCircle(centre, radius);
        std::sort(found.begin(), found.end());
        return found;
    }

    // Declared before the world, so the world, which is given raw pointers to these objects, is
    // destroyed while they still exist.
    std::vector<std::unique_ptr<TestSpaceObject>> m_Objects;
    SpatialSystem m_World;
};

TEST_F(SpatialWorld, AdditionsAndRemovalsWaitForTheTick)
{
    TestSpaceObject& a = Make(1, Vector3(1, 0, 1));
    EXPECT_EQ(m_World.AddObj(&a), RetCode::SUCCESS);
    EXPECT_TRUE(InCircle(Vector3(1, 0, 1), 1).empty()) << "not before the tick";
    m_World.Tick();
    EXPECT_EQ(InCircle(Vector3(1, 0, 1), 1), std::vector<ISpaceObject*>{&a});
    // The return value reports that the removal was accepted; the object stays visible to queries
    // until the next tick.
    EXPECT_TRUE(m_World.RemoveObj(&a));
    EXPECT_EQ(InCircle(Vector3(1, 0, 1), 1), std::vector<ISpaceObject*>{&a}) << "still there until the tick";
    m_World.Tick();
    EXPECT_TRUE(InCircle(Vector3(1, 0, 1), 1).empty());
    EXPECT_EQ(m_World.GetObjectCount(), 0);
}

TEST_F(SpatialWorld, TheLastCallBeforeATickDecides)
{
    // Each string in calls is played in order between two ticks. The outcome depends on the last
    // letter alone, whatever the starting state: "ara" ends inside, "rar" ends outside.
    struct Case {
        const char* what;
        bool inWorldFirst;
        const char* calls;  // a: AddObj, r: RemoveObj
        bool inWorldAfter;
    };
    const Case cases[] = {
        {"added then removed", false, "ar", false},
        {"added, removed, added", false, "ara", true},
        {"removed then added again", true, "ra", true},
        {"removed, added, removed", true, "rar", false},
        {"added while in the world, then removed", true, "ar", false},
        {"added twice", false, "aa", true},
        {"removed twice", true, "rr", false},
    };
    for (const auto& c : cases) {
        SpatialSystem world;
        TestSpaceObject obj(7, SpatialObjType::kNPC, Vector3(2, 0, 2));
        // The tick here empties the queue, so the calls that follow start from an object that is
        // really in the world.
        if (c.inWorldFirst) {
            world.AddObj(&obj);
            world.Tick();
            ASSERT_TRUE(world.IsInWorld(obj));
        }
        for (const char* call = c.calls; *call; ++call) {
            if (*call == 'a')
                world.AddObj(&obj);
            else
                world.RemoveObj(&obj);
        }
        world.Tick();
        // Membership and the circle query are checked separately, because a change has to reach
        // both the object table and the search structure.
        EXPECT_EQ(world.IsInWorld(obj), c.inWorldAfter) << c.what;
        EXPECT_EQ(world.GetObjectInCircle(Vector3(2, 0, 2), 1).size(), c.inWorldAfter ? 1u : 0u) << c.what;
    }
}

TEST_F(SpatialWorld, ReturnCodes)
{
    TestSpaceObject& a = Make(1, Vector3());
    EXPECT_EQ(m_World.AddObj(nullptr), RetCode::NULL_POINTER);
    EXPECT_FALSE(m_World.RemoveObj(nullptr));
    EXPECT_EQ(m_World.AddObj(&a), RetCode::SUCCESS);
    // The first addition is still queued, and a second one for the same key is refused until the
    // tick has consumed it.
    EXPECT_EQ(m_World.AddObj(&a), RetCode::OBJECT_EXIST);
    m_World.Tick();
    EXPECT_EQ(m_World.AddObj(&a), RetCode::SUCCESS) << "the world itself is not checked";
    m_World.Tick();
    // The repeated addition replaced the entry under the same key, so the count stays at 1.
    EXPECT_EQ(m_World.GetObjectCount(), 1);
    EXPECT_TRUE(m_World.RemoveObj(&a));
    // A removal is already pending for this key, so the second call has nothing to add.
    EXPECT_FALSE(m_World.RemoveObj(&a));
    // Same id, other type: another key.
    TestSpaceObject user(1, SpatialObjType::kUser, Vector3());
    // The removal of a is still pending. As the type is part of the key, this addition does not
    // cancel it: after the tick a is gone and user is in, which again makes 1.
    EXPECT_EQ(m_World.AddObj(&user), RetCode::SUCCESS);
    m_World.Tick();
    EXPECT_EQ(m_World.GetObjectCount(), 1);
    EXPECT_TRUE(m_World.IsInWorld(user));
}

TEST_F(SpatialWorld, LeavingTellsTheContacts)
{
    TestSpaceObject& a = Make(1, Vector3());
    TestSpaceObject& b = Make(2, Vector3(1, 0, 0));
    m_World.AddObj(&a);
    m_World.AddObj(&b);
    m_World.Tick();
    // Contacts are set by hand in both directions, so the tick has two lists to clean up.
    a.m_Contacts = {&b};
    b.m_Contacts = {&a};
    m_World.RemoveObj(&a);
    m_World.Tick();
    // b is told through OnDepartObject, which records a and erases it from b's contacts. The
    // single entry shows that b is told once. The leaving object's own list is emptied as well.
    EXPECT_EQ(b.m_Departed, std::vector<ISpaceObject*>{&a});
    EXPECT_TRUE(b.m_Contacts.empty());
    EXPECT_TRUE(a.m_Contacts.empty());
}

TEST_F(SpatialWorld, CircleQueriesUseDiscsAndPredicates)
{
    TestSpaceObject& near = Make(1, Vector3(2, 0, 0), SpatialObjType::kNPC, 0.5f);
    // The centre is 5 away and the radius is 2, so the disc begins at exactly 3. Touching the
    // query circle counts as being inside it.
    TestSpaceObject& far = Make(2, Vector3(5, 0, 0), SpatialObjType::kUser, 2.0f);
    Make(3, Vector3(20, 0, 0));
    for (auto& obj : m_Objects)
        m_World.AddObj(obj.get());
    m_World.Tick();
    std::vector<ISpaceObject*> both = {&near, &far};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(InCircle(Vector3(0, 0, 0), 3.0f), both) << "the far disc reaches within 3";
    // With a predicate, an object for which it returns false is left out of the result. Both
    // objects lie in this circle, so the predicate alone removes the NPC.
    const auto users =
        m_World.GetObjectInCircle(Vector3(0, 0, 0), 3.0f, ISpatialSystem::ObjectPredicate([](float, ISpaceObject* obj) {
                                      return obj->GetObjType() == SpatialObjType::kUser;
                                  }));
    EXPECT_EQ(users, std::vector<ISpaceObject*>{&far});
    std::vector<float> distances;
    m_World.VisitObjectInCircle(
        Vector3(0, 0, 0), 1.6f,
        ISpatialSystem::ObjectVisitor([&distances](float d, ISpaceObject*) { distances.push_back(d); }));
    // Only the near disc, which begins at 2 - 0.5 = 1.5, reaches into 1.6. The visitor receives
    // the squared distance between the centres, 2 * 2 = 4, and not the distance to the disc's rim.
    EXPECT_EQ(distances, std::vector<float>{4.0f});
}

TEST_F(SpatialWorld, PolygonQueries)
{
    TestSpaceObject& inside = Make(1, Vector3(1, 0, 1));
    // Its centre lies exactly on the edge x = 2, which counts as inside.
    TestSpaceObject& onEdge = Make(2, Vector3(2, 0, 1));
    // The circle around the square has its centre at (1, 1) and a radius of about 1.41. This
    // object's centre is about 1.77 from there, so it is found only because its radius of 0.5
    // reaches into the circle.
    TestSpaceObject& outsideNear = Make(3, Vector3(2.3f, 0, 2.2f));
    Make(4, Vector3(30, 0, 30));
    for (auto& obj : m_Objects)
        m_World.AddObj(obj.get());
    m_World.Tick();
    const std::vector<Vector3> square = {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 2), Vector3(0, 0, 2)};
    std::vector<ISpaceObject*> in, out;
    m_World.VisitObjectInPolygon(square,
                                 ISpatialSystem::ObjectVisitor([&in](float, ISpaceObject* o) { in.push_back(o); }));
    m_World.VisitObjectOutPolygon(square,
                                  ISpatialSystem::ObjectVisitor([&out](float, ISpaceObject* o) { out.push_back(o); }));
    std::sort(in.begin(), in.end());
    std::vector<ISpaceObject*> expectedIn = {&inside, &onEdge};
    std::sort(expectedIn.begin(), expectedIn.end());
    EXPECT_EQ(in, expectedIn);
    EXPECT_EQ(out, std::vector<ISpaceObject*>{&outsideNear}) << "only objects within the polygon's circle";
    // Two objects lie inside the square, so a single visit proves that the walk ended early.
    int visits = 0;
    m_World.VisitObjectInPolygon(square, ISpatialSystem::ObjectPredicate([&visits](float, ISpaceObject*) {
                                     ++visits;
                                     return false;
                                 }));
    EXPECT_EQ(visits, 1) << "false stops the visit";
    visits = 0;
    // The point is exactly where the inside object stands, so the zero comes from the polygon's
    // lack of extent and not from an empty place.
    m_World.VisitObjectInPolygon({Vector3(1, 0, 1)},
                                 ISpatialSystem::ObjectVisitor([&visits](float, ISpaceObject*) { ++visits; }));
    EXPECT_EQ(visits, 0) << "a polygon without extent visits nothing";
}

// Adds a grid of 7 by 7 cells to the world. Row 4 is blocked over its whole width and separates
// rows 0 to 3 from rows 5 and 6.
class SpatialGrid : public SpatialWorld {
protected:
    void SetUp() override
    {
        DrawGrid(m_World.GetCellManager(), {
                                               ".......",
                                               "..#....",
                                               "..#.###",
                                               ".......",
                                               "#######",
                                               ".......",
                                               ".......",
                                           });
    }
    // Rows run along z and columns along x, so Centre(3, 0) is (0.5, 0, 3.5).
    static Vector3 Centre(int row, int col) { return Vector3(float(col) + 0.5f, 0, float(row) + 0.5f); }
};

TEST_F(SpatialGrid, StraightMoves)
{
    struct Case {
        const char* what;
        Vector3 from, to;
        bool open;
    };
    // A start in a blocked cell makes the move open whatever lies ahead, even another blocked
    // cell. From an open cell, a blocked cell on the way or at the end closes it, and so does a
    // target outside the grid.
    const Case cases[] = {
        {"within one cell", Vector3(0.2f, 0, 0.2f), Vector3(0.8f, 0, 0.8f), true},
        {"between open cells", Centre(0, 0), Centre(0, 6), true},
        {"from a blocked cell into a blocked cell", Centre(4, 0), Centre(4, 6), true},
        {"from a blocked cell anywhere", Centre(1, 2), Centre(6, 6), true},
        {"into a blocked cell", Centre(3, 0), Centre(4, 3), false},
        {"across a blocked cell", Centre(1, 0), Centre(1, 4), false},
        {"across the wall", Centre(3, 3), Centre(5, 3), false},
        {"to outside the map", Centre(0, 0), Vector3(50, 0, 0.5f), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_World.CanPass(c.from, c.to), c.open) << c.what;
    // The overload that takes an object starts from the object's position, here row 3, and the
    // move to row 5 has to cross the wall in row 4.
    TestSpaceObject& obj = Make(1, Centre(3, 0));
    EXPECT_FALSE(m_World.CanPass(obj, Centre(5, 0)));
    EXPECT_TRUE(m_World.CanPass(Centre(0, 0), 1));
    EXPECT_FALSE(m_World.CanPass(Centre(4, 4), 1));
}

TEST_F(SpatialGrid, PathsAreCellCentres)
{
    // One passable cell: its centre once.
    auto path = m_World.FindPath(Vector3(0.2f, 0, 0.3f), Vector3(0.7f, 0, 0.9f), 1);
    // Start and target share cell (0, 0), so the two positions give one waypoint and not two equal
    // ones.
    ASSERT_EQ(path.size(), 1u);
    EXPECT_FLOAT_EQ(path[0].X, 0.5f);
    // Across the open top rows: ends at the target cell's centre.
    path = m_World.FindPath(Centre(0, 0), Vector3(6.9f, 0, 3.2f), 1);
    ASSERT_GE(path.size(), 2u);
    // The target (6.9, 3.2) falls into column 6 and row 3, whose centre is (6.5, 3.5). The exact
    // target position is not part of the path.
    EXPECT_FLOAT_EQ(path.back().X, 6.5f);
    EXPECT_FLOAT_EQ(path.back().Z, 3.5f);
    EXPECT_FLOAT_EQ(path.front().X, 0.5f);
    for (const auto& p : path)
        EXPECT_EQ(p.Y, 0.0f);
    // Beyond the wall of row 4 from an open cell: no route, no waypoint.
    path = m_World.FindPath(Centre(0, 0), Centre(6, 6), 1);
    EXPECT_TRUE(path.empty());
}

TEST_F(SpatialGrid, PathsFromABlockedCell)
{
    // From the wall toward row 0: the blocked start's centre, then the
    // first open cell toward the target, then on.
    auto path = m_World.FindPath(Centre(4, 0), Centre(0, 0), 1);
    ASSERT_GE(path.size(), 3u);
    // The z values trace the way out of the wall: 4.5 is the blocked start in row 4, 3.5 the open
    // cell in row 3, and 0.5 the target's row.
    EXPECT_FLOAT_EQ(path[0].Z, 4.5f);
    EXPECT_FLOAT_EQ(path[1].Z, 3.5f);
    EXPECT_FLOAT_EQ(path.back().Z, 0.5f);
    // Toward a target less than one cell away: no open cell on the way,
    // the two centres.
    path = m_World.FindPath(Centre(4, 3), Vector3(3.9f, 0, 4.9f), 1);
    ASSERT_EQ(path.size(), 2u);
    // The target (3.9, 4.9) is in the same blocked cell as the start, so the same centre appears
    // twice. A passable cell gives its centre once.
    EXPECT_FLOAT_EQ(path[0].X, 3.5f);
    EXPECT_FLOAT_EQ(path[1].X, 3.5f);
    // From the wall into the closed bottom rows from the top: only the start.
    path = m_World.FindPath(Centre(4, 2), Centre(1, 2), 1);
    // The target, row 1 and column 2, is a blocked cell. Stepping up from the wall reaches the
    // open cell in row 3, but no route leads on from there, so the start's centre is all that
    // remains.
    ASSERT_EQ(path.size(), 1u) << "the first open cell lies toward a blocked target";
}

TEST(SpatialSystemScene, InitLoadsTheMapOrFallsBackToAnOpenOne)
{
    // Lets the world open files by their bare names. It has to live as long as files are being
    // read, since its destructor removes both the read handler and the directory.
    ScratchFiles files;
    // Extents of 4 by 2 with cells of width 1 give 5 columns and 3 rows, hence 15 status bytes.
    files.Write("scene.map", CellMapBytes(4, 2, 1, Bytes(15, 0)));
    // Thirty zero bytes read as three zero doubles and six statuses, which describe no usable
    // grid.
    files.Write("broken.map", Bytes(30, 0));
    SpatialSystem world;
    const std::vector<Vector3> reachable = {Vector3(1, 0, 1)};
    world.Init("scene.map", &reachable);
    EXPECT_EQ(world.GetCellManager().GetMaxCol(), 5);
    EXPECT_EQ(world.GetReachableSet().GetPointNum(), 1);
    // An empty name keeps grid and reachable set; none keeps the set.
    world.Init("", nullptr);
    EXPECT_EQ(world.GetCellManager().GetMaxCol(), 5);
    world.Init("scene.map", nullptr);
    EXPECT_EQ(world.GetReachableSet().GetPointNum(), 1);
    LogCapture log;
    world.Init("broken.map", nullptr);
    // A failed load does not keep the previous grid of 5 columns: it is replaced by an open one of
    // 2049 by 2049 cells.
    EXPECT_EQ(world.GetCellManager().GetMaxRow(), 2049);
    EXPECT_EQ(world.GetCellManager().GetMaxCol(), 2049);
    EXPECT_EQ(log.CountContaining("Init SpatialSystem from map file failed: broken.map"), 1u);
    log.Clear();
    world.Init("missing.map", nullptr);
    EXPECT_EQ(world.GetCellManager().GetMaxCol(), 2049);
    EXPECT_EQ(log.CountContaining("Init SpatialSystem from map file failed: missing.map"), 1u);
}

TEST(SpatialSystemScene, PatchesApplyTheirRealChanges)
{
    ScratchFiles files;
    files.Write("scene.map", CellMapBytes(4, 2, 1, Bytes(15, 0)));
    // A record holds row, column, new status and old status. The second one has equal statuses and
    // therefore describes no change.
    files.Write("scene.map.patch", PatchBytes({{1, 1, 0x01, 0x00}, {2, 4, 0x03, 0x03}, {0, 4, 0x0D, 0x00}}));
    SpatialSystem world;
    world.Init("scene.map", nullptr);
    // Set to a value that is in neither field of the record for (2, 4), so applying that record
    // would show as 0x03.
    world.GetCellManager().SetCellStatus(2, 4, 0x05);
    LogCapture log;
    world.LoadPatch("scene.map.patch");
    EXPECT_EQ(world.GetCellManager().GetCellStatus(1, 1), 0x01);
    EXPECT_EQ(world.GetCellManager().GetCellStatus(0, 4), 0x0D);
    EXPECT_EQ(world.GetCellManager().GetCellStatus(2, 4), 0x05) << "equal statuses change nothing";
    world.LoadPatch("none.patch");
    // A patch that does not exist is normal and leaves no log line, unlike a map that is missing.
    EXPECT_TRUE(log.Lines().empty());
}

// A patch cell outside the grid is ignored by the grid and the other
// records apply; a record that names no cell at all ends the patch's load,
// and what came before it applies.
TEST(SpatialSystemScene, PatchRecordsTheGridCannotPlace)
{
    struct Case {
        const char* what;
        PatchRecord outside;
        bool laterApplies;
        std::size_t errorLines;
    };
    // The grid has 3 rows and 5 columns, so row 3 and column 5 are the first ones past its end.
    // Those records are skipped silently, while the last two stop the load and log one error.
    const Case cases[] = {
        {"a row past the grid", {3, 0, 0x01, 0x00}, true, 0},
        {"a column past the grid", {0, 5, 0x01, 0x00}, true, 0},
        {"a negative row", {-1, 2, 0x01, 0x00}, false, 1},
        {"a row no grid has", {10000, 2, 0x01, 0x00}, false, 1},
    };
    for (const auto& c : cases) {
        ScratchFiles files;
        files.Write("scene.map", CellMapBytes(4, 2, 1, Bytes(15, 0)));
        // The odd record stands between two good ones: cell (1, 2) shows that earlier records
        // apply, and cell (2, 3) shows whether the load went on.
        files.Write("outside.patch", PatchBytes({{1, 2, 0x01, 0x00}, c.outside, {2, 3, 0x0D, 0x00}}));
        SpatialSystem world;
        world.Init("scene.map", nullptr);
        LogCapture log;
        world.LoadPatch("outside.patch");
        EXPECT_EQ(world.GetCellManager().GetCellStatus(1, 2), 0x01) << c.what;
        EXPECT_EQ(world.GetCellManager().GetCellStatus(2, 3), c.laterApplies ? 0x0D : 0x00) << c.what;
        // Cell (0, 0) must stay untouched, which would reveal an outside position being clamped to
        // the corner.
        EXPECT_EQ(world.GetCellManager().GetCellStatus(0, 0), 0x00) << c.what;
        EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), c.errorLines) << c.what;
    }
}

TEST(SpatialSystemScene, ResetKeepsTheGridAndTheReachableSet)
{
    SpatialSystem world;
    ASSERT_TRUE(world.GetCellManager().Init(10, 10, 1));
    const std::vector<Vector3> reachable = {Vector3(3, 0, 3)};
    ScratchFiles files;
    files.Write("m.map", CellMapBytes(10, 10, 1, Bytes(11 * 11, 0)));
    world.Init("m.map", &reachable);
    TestSpaceObject obj(1, SpatialObjType::kNPC, Vector3(1, 0, 1));
    world.AddObj(&obj);
    world.Tick();
    // Kept for comparison: after the reset the same request must produce a new view and not this
    // one.
    auto view = world.GetCellMapView(2);
    world.GetKdObstacleTree().AddObstacle({Vector3(0, 0, 0), Vector3(1, 0, 0)});
    world.Reset();
    // Everything placed at run time goes, in the table, the queries and the obstacles alike, while
    // the loaded map data checked further down stays.
    EXPECT_EQ(world.GetObjectCount(), 0);
    EXPECT_TRUE(world.GetObjectInCircle(Vector3(1, 0, 1), 5).empty());
    EXPECT_TRUE(world.GetKdObstacleTree().GetObstacles().empty());
    EXPECT_NE(world.GetCellMapView(2), view);
    EXPECT_EQ(world.GetCellManager().GetMaxRow(), 11);
    EXPECT_EQ(world.GetReachableSet().GetPointNum(), 1);
}

TEST(SpatialSystemScene, NearestReachablePointBetweenSourceAndTarget)
{
    ScratchFiles files;
    files.Write("m.map", CellMapBytes(20, 20, 1, Bytes(21 * 21, 0)));
    // The segment from source to target has its midpoint at (5, 0) and a half length of 5. The
    // first two points lie in the circle over it, about 5.10 and 3.04 from the source, so the
    // second wins.
    const std::vector<Vector3> reachable = {Vector3(5, 0, 1), Vector3(3, 0, 0.5f), Vector3(-2, 0, 0), Vector3(9, 0, 9)};
    SpatialSystem world;
    world.Init("m.map", &reachable);
    const Vector3 src(0, 0, 0), target(10, 0, 0);
    const Vector3 nearest = world.CalcNearstReachablePoint(src, target, 20.0f);
    EXPECT_EQ(nearest.X, 3.0f) << "(-2, 0) lies behind the source, (9, 9) outside the circle over the segment";
    // A limit of 2 admits neither of the two points between source and target.
    const Vector3 none = world.CalcNearstReachablePoint(src, target, 2.0f);
    EXPECT_EQ(none.X, 10.0f);
    EXPECT_EQ(none.Z, 0.0f) << "no reachable point: the target unchanged";
}

// The client flag belongs to a process-wide instance, so it is saved before each test and put back
// afterwards. Otherwise the tests here would change the behaviour of later ones.
class ObstacleScene : public ::testing::Test {
protected:
    void SetUp() override { m_WasClient = GlobalVariables::Instance().IsClient(); }
    void TearDown() override { GlobalVariables::Instance().SetIsClient(m_WasClient); }
    bool m_WasClient = false;
};

TEST_F(ObstacleScene, ObstaclesLoadOnlyOutsideTheClient)
{
    ScratchFiles files;
    files.Write("m.map", CellMapBytes(100, 100, 1, Bytes(101 * 101, 0)));
    files.Write("m.xml", std::string(R"(<?xml version="1.0"?>
<map><objectgroup name="obstacle">
  <object x="10" y="10"><polygon points="0,0 4,0 4,4 0,4"/></object>
</objectgroup></map>)"));
    for (bool client : {true, false}) {
        GlobalVariables::Instance().SetIsClient(client);
        SpatialSystem world;
        world.Init("m.map", nullptr);
        world.LoadObstacle("m.xml", 1.0f);
        EXPECT_EQ(world.GetKdObstacleTree().GetObstacles().empty(), client);
        // A root exists only once the tree has been built, so this checks that loading also builds
        // it and does not merely collect the obstacles.
        EXPECT_EQ(world.GetKdObstacleTree().GetRoot() == nullptr, client);
    }
    GlobalVariables::Instance().SetIsClient(false);
    // The text is well-formed XML with the wrong root element. The client flag is cleared first,
    // since a client would skip the load and log nothing.
    files.Write("bad.xml", std::string("<root/>"));
    LogCapture log;
    SpatialSystem world;
    world.Init("m.map", nullptr);
    world.LoadObstacle("bad.xml", 1.0f);
    EXPECT_TRUE(world.GetKdObstacleTree().GetObstacles().empty());
    EXPECT_EQ(log.CountContaining("not \"map\""), 1u);
}

TEST_F(ObstacleScene, TickLogsCountsOutsideTheClient)
{
    GlobalVariables::Instance().SetIsClient(false);
    // The clock is set to a fixed value, so both ticks happen at the same moment and the second
    // falls inside the 10 s interval.
    TimeUtility::SetLocalMillisecondsForTest(1000000);
    SpatialSystem world;
    TestSpaceObject user(1, SpatialObjType::kUser, Vector3());
    TestSpaceObject npc(2, SpatialObjType::kNPC, Vector3());
    world.AddObj(&user);
    world.AddObj(&npc);
    LogCapture log;
    world.Tick();
    EXPECT_EQ(log.CountContaining("[Info]:SpatialSystem object count:2 user:1 npc:1 [time] add/remove "), 1u);
    world.Tick();
    // The capture still holds the line of the first tick, so a total of 1 means that the second
    // tick logged no counts.
    EXPECT_EQ(log.CountContaining("user:1 npc:1"), 1u) << "counted every 10 s only";
}

}
