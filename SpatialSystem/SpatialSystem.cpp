/*
 * Holds the objects of a scene and answers circle, polygon, movement, path and avoidance queries
 * about it. AddObj and RemoveObj only fill waiting buffers; Tick applies them to the dictionary,
 * copies that into an array and rebuilds two trees from it, one of the whole world and one of the
 * users. Object searches read those trees, while movement and path questions read the cell grid
 * that Init sets up and LoadPatch changes. Objects are held as plain pointers and are not deleted
 * here, so each must stay alive until the Tick that applies its removal has run.
 */
#include "SpatialSystem/SpatialSystem.h"

#include <algorithm>
#include <utility>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/JumpPointFinder.h"
#include "SpatialSystem/MapParser.h"
#include "SpatialSystem/MapPatchParser.h"

using ScriptRuntime::Vector3;

SpatialSystem::SpatialSystem() = default;

// The name is stored before the test for an empty one, so GetMapFile then returns an empty name
// although the old grid stays in use. In that case a reachableSet passed along is not looked at
// either.
void SpatialSystem::Init(const std::string& map_file, const std::vector<Vector3>* reachableSet)
{
    m_MapFile = map_file;
    if (map_file.empty())
        return;
    // A failed load does not stop the scene: it gets the open default grid, so that the later
    // loading steps and queries still have cells to work on.
    if (!m_CellManager.Init(HomePath::GetAbsolutePath(map_file))) {
        m_CellManager.Init(c_DefaultMapSize, c_DefaultMapSize, c_DefaultCellWidth);
        LogSystem::Error("Init SpatialSystem from map file failed: {0}", map_file);
    }
    if (reachableSet != nullptr) {
        m_ReachableSet.Clear();
        m_ReachableSet.Build(*reachableSet);
    }
}

// Records are written into whatever grid is present at the time of the call, so Init has to come
// first.
void SpatialSystem::LoadPatch(const std::string& patch_file)
{
    MapPatchParser patch;
    // What a load kept before a bad record still applies; a cell outside
    // this grid is ignored by the grid.
    patch.Load(HomePath::GetAbsolutePath(patch_file));
    patch.VisitPatches(MyAction<int, int, std::uint8_t>(
        [this](int row, int col, std::uint8_t status) { m_CellManager.SetCellStatus(row, col, status); }));
}

void SpatialSystem::LoadObstacle(const std::string& file, float scale)
{
    if (!GlobalVariables::Instance().IsClient() && !file.empty()) {
        MapParser parser;
        try {
            if (parser.ParseTiledData(HomePath::GetAbsolutePath(file), m_CellManager.GetMapWidth() * scale,
                                      m_CellManager.GetMapHeight() * scale))
                parser.GenerateObstacleInfo(m_KdObstacleTree, scale);
        } catch (const ClientException& e) {
            // A malformed map costs the scene its obstacles, not its load.
            LogSystem::Error("{0}\n{1}", e.Message(), e.StackTrace());
        }
    }
    // Stands outside the condition so that the tree is also built on the client, for an empty file
    // name and after a caught ClientException.
    m_KdObstacleTree.Build();
}

// Objects are dropped without OnDepartObject being called on their contacts. Waiting removals are
// discarded too, so a later Tick does not touch the pointers they held.
void SpatialSystem::Reset()
{
    m_SpaceObjCollectionDict.Clear();
    m_AddObjBuffer.Clear();
    m_DeleteObjBuffer.Clear();
    m_CellManager.Reset();
    m_KdTree.Clear();
    m_KdObstacleTree.Clear();
    m_ObjectArray.clear();
    m_UserTree.Clear();
    m_UserArray.clear();
}

// Only the waiting additions are checked for a duplicate; an object already in the world is
// accepted here as well. A waiting removal of the same key is left in place on purpose: Tick
// applies removals first, so remove followed by add ends with the object in the world.
RetCode SpatialSystem::AddObj(ISpaceObject* obj)
{
    if (obj == nullptr)
        return RetCode::NULL_POINTER;
    const std::uint32_t key = SpaceObjectKey(*obj);
    if (m_AddObjBuffer.ContainsKey(key))
        return RetCode::OBJECT_EXIST;
    m_AddObjBuffer.Add(key, obj);
    return RetCode::SUCCESS;
}

// True when this call changed something: it queued a removal, cancelled an addition, or both. For
// example, remove, add, remove within one tick returns true for the last call, because the
// addition is cancelled, while a fourth call that removes again returns false.
bool SpatialSystem::RemoveObj(ISpaceObject* obj)
{
    if (obj == nullptr)
        return false;
    const std::uint32_t key = SpaceObjectKey(*obj);
    // A removal cancels an addition still waiting, so that an object added
    // and removed before the tick does not enter the world: it would stay
    // there for good, a pointer to an object its owner has already let go.
    const bool cancelledAddition = m_AddObjBuffer.Remove(key);
    if (m_DeleteObjBuffer.ContainsKey(key))
        return cancelledAddition;
    // Queued even when an addition was just cancelled, since an object with this key may also be
    // in the world from an earlier tick.
    m_DeleteObjBuffer.Add(key, obj);
    return true;
}

// The order matters: removals, additions, array, then trees. Each stage reads what the one before
// it left, and the time stamps between them give the log its cost per stage in microseconds.
void SpatialSystem::Tick()
{
    const std::int64_t t0 = TimeUtility::GetElapsedTimeUs();
    // Taken out first: contact callbacks may add or remove objects, which
    // then wait for the next tick.
    ObjectDictionary& removals = m_ApplyingBuffer;
    removals.Swap(m_DeleteObjBuffer);
    for (const auto& entry : removals) {
        ISpaceObject* removed = entry.Value;
        std::vector<ISpaceObject*> contacts;
        // The contact list is moved into a local first, so a callback that edits the removed
        // object's own list cannot disturb this loop. It also leaves the removed object with no
        // contacts.
        contacts.swap(removed->GetCollideObjects());
        for (ISpaceObject* contact : contacts)
            if (contact != nullptr)
                contact->OnDepartObject(removed);
        m_SpaceObjCollectionDict.Remove(entry.Key);
    }
    // Must be emptied before the next swap: additions use the same buffer, and whatever remained
    // in it would land in m_AddObjBuffer and be added to the world.
    removals.Clear();
    ObjectDictionary& additions = m_ApplyingBuffer;
    additions.Swap(m_AddObjBuffer);
    for (const auto& entry : additions)
        m_SpaceObjCollectionDict.TryAdd(entry.Key, entry.Value);
    additions.Clear();
    const std::int64_t t1 = TimeUtility::GetElapsedTimeUs();

    m_ObjectArray.clear();
    for (const auto& entry : m_SpaceObjCollectionDict)
        m_ObjectArray.push_back(entry.Value);
    const std::int64_t t2 = TimeUtility::GetElapsedTimeUs();

    if (m_ObjectArray.empty())
        m_KdTree.Clear();
    else
        m_KdTree.Build(m_ObjectArray);
    m_UserArray.clear();
    for (ISpaceObject* obj : m_ObjectArray)
        if (obj->GetObjType() == SpatialObjType::kUser)
            m_UserArray.push_back(obj);
    // Sorting by id makes the input of the user tree independent of the order in which the
    // dictionary yields its entries.
    std::sort(m_UserArray.begin(), m_UserArray.end(),
              [](const ISpaceObject* a, const ISpaceObject* b) { return a->GetID() < b->GetID(); });
    if (m_UserArray.empty())
        m_UserTree.Clear();
    else
        m_UserTree.Build(m_UserArray);
    const std::int64_t t3 = TimeUtility::GetElapsedTimeUs();

    bool counted = false;
    int userCount = 0, npcCount = 0;
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    // Counting walks all objects, so it is done at most once in ten seconds of server time rather
    // than on each tick.
    if (now - m_LastCountTime > 10000) {
        m_LastCountTime = now;
        counted = true;
        for (ISpaceObject* obj : m_ObjectArray) {
            if (obj->GetObjType() == SpatialObjType::kUser)
                ++userCount;
            else if (obj->GetObjType() == SpatialObjType::kNPC)
                ++npcCount;
        }
    }
    const std::int64_t t4 = TimeUtility::GetElapsedTimeUs();

    const int objectCount = m_SpaceObjCollectionDict.Count();
    // The periodic line with counts is for non-client processes. Otherwise a line appears only for
    // a tick of more than 20000 microseconds, or 20 ms, and it leaves out the user and NPC counts,
    // which may not have been taken.
    if (counted && !GlobalVariables::Instance().IsClient()) {
        LogSystem::Info(
            "SpatialSystem object count:{0} user:{1} npc:{2} [time] add/remove {3} copy {4} kdtree {5} stat {6}",
            objectCount, userCount, npcCount, t1 - t0, t2 - t1, t3 - t2, t4 - t3);
    } else if (t4 - t0 > 20000) {
        LogSystem::Info("SpatialSystem object count:{0} [time] add/remove {1} copy {2} kdtree {3} stat {4}",
                        objectCount, t1 - t0, t2 - t1, t3 - t2, t4 - t3);
    }
}

std::vector<ISpaceObject*> SpatialSystem::GetObjectInCircle(const Vector3& center, float radius)
{
    std::vector<ISpaceObject*> found;
    m_KdTree.QueryWith(center, radius, [&found](float, const KdTreeObject& obj) {
        if (obj.SpaceObject != nullptr)
            found.push_back(obj.SpaceObject);
    });
    return found;
}

// The predicate gets the squared distance, so a limit it compares with must be squared as well: 5
// units is 25.
std::vector<ISpaceObject*> SpatialSystem::GetObjectInCircle(const Vector3& center, float radius,
                                                            const ObjectPredicate& pred)
{
    std::vector<ISpaceObject*> found;
    m_KdTree.QueryWith(center, radius, [&found, &pred](float distSq, const KdTreeObject& obj) {
        if (obj.SpaceObject != nullptr && pred(distSq, obj.SpaceObject))
            found.push_back(obj.SpaceObject);
    });
    return found;
}

void SpatialSystem::VisitObjectInCircle(const Vector3& center, float radius, const ObjectVisitor& visitor)
{
    m_KdTree.QueryWith(center, radius, [&visitor](float distSq, const KdTreeObject& obj) {
        if (obj.SpaceObject != nullptr)
            visitor(distSq, obj.SpaceObject);
    });
}

void SpatialSystem::VisitObjectOfTypeInCircle(const Vector3& center, float radius, SpatialObjType type,
                                              const ObjectVisitor& visitor)
{
    // Taken out while the visitor runs: a visitor that searches again gets a buffer of its own.
    std::vector<std::pair<float, ISpaceObject*>> found;
    // Swapping keeps the capacity gained by earlier searches. A nested search finds m_TypedFound
    // empty and grows its own, and the outer one swaps its buffer back in at the end.
    found.swap(m_TypedFound);
    found.clear();
    KdTree& tree = type == SpatialObjType::kUser ? m_UserTree : m_KdTree;
    tree.QueryWith(center, radius, [&found, type](float distSq, const KdTreeObject& obj) {
        if (obj.SpaceObject != nullptr && obj.SpaceObject->GetObjType() == type)
            found.emplace_back(distSq, obj.SpaceObject);
    });
    // Visiting in id order keeps the outcome independent of the tree's layout. The visitor runs
    // only after the tree query has finished.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.second->GetID() < b.second->GetID(); });
    for (const auto& [distSq, obj] : found)
        visitor(distSq, obj);
    found.swap(m_TypedFound);
}

// Searches the circle around the polygon's centroid, then tests each object against the polygon
// itself. With inside false it therefore reports only objects within that circle but outside the
// polygon; anything farther away is not visited. The distance handed on is measured from the
// centroid and squared.
template <class Visit>
void SpatialSystem::VisitPolygon(const std::vector<Vector3>& polygon, bool inside, Visit&& visit)
{
    const int count = int(polygon.size());
    Vector3 centroid;
    const float radius = Geometry::CalcPolygonCentroidAndRadius(polygon, 0, count, centroid);
    // Written as a negated comparison so that a NaN radius is turned away together with a
    // degenerate polygon.
    if (!(radius > Geometry::c_FloatPrecision))
        return;
    float minX, maxX, minZ, maxZ;
    Geometry::CalcPolygonBound(polygon, 0, count, minX, maxX, minZ, maxZ);
    m_KdTree.QueryWith(centroid, radius, [&](float distSq, const KdTreeObject& obj) {
        if (obj.SpaceObject == nullptr)
            return true;
        const bool isInside = Geometry::PointInPolygon(obj.Position, polygon, 0, count, minX, maxX, minZ, maxZ) >= 0;
        if (isInside != inside)
            return true;
        // The visitor's own answer goes back to the tree query; the overloads taking an
        // ObjectVisitor supply a constant true.
        return visit(distSq, obj.SpaceObject);
    });
}

void SpatialSystem::VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor)
{
    VisitPolygon(polygon, true, [&visitor](float distSq, ISpaceObject* obj) {
        visitor(distSq, obj);
        return true;
    });
}

void SpatialSystem::VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectPredicate& visitor)
{
    VisitPolygon(polygon, true, [&visitor](float distSq, ISpaceObject* obj) { return visitor(distSq, obj); });
}

void SpatialSystem::VisitObjectOutPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor)
{
    VisitPolygon(polygon, false, [&visitor](float distSq, ISpaceObject* obj) {
        visitor(distSq, obj);
        return true;
    });
}

bool SpatialSystem::CanPass(const Vector3& pos, std::int32_t depth) { return GetCellMapView(depth)->CanPass(pos); }

bool SpatialSystem::CanPass(const ISpaceObject& obj, const Vector3& to) { return CanPass(obj.GetPosition(), to); }

bool SpatialSystem::CanPass(const Vector3& from, const Vector3& to)
{
    std::int32_t fromRow = 0, fromCol = 0, toRow = 0, toCol = 0;
    m_CellManager.GetCell(from, fromRow, fromCol);
    m_CellManager.GetCell(to, toRow, toCol);
    // Comes before the status tests, so moving within one cell is allowed even if that cell is
    // blocked.
    if (fromRow == toRow && fromCol == toCol)
        return true;
    // A body standing on blocked ground may always move.
    if (!BlockType::CanPass(m_CellManager.GetCellStatus(fromRow, fromCol)))
        return true;
    if (!BlockType::CanPass(m_CellManager.GetCellStatus(toRow, toCol)))
        return false;
    bool open = true;
    // The line runs between cell centres, not the exact positions, so all moves between the same
    // two cells get the same answer. Returning false ends the walk at the first blocked cell.
    m_CellManager.VisitCellsCrossByLineWith(m_CellManager.GetCellCenter(fromRow, fromCol),
                                            m_CellManager.GetCellCenter(toRow, toCol), [this, &open](int row, int col) {
                                                if (BlockType::CanPass(m_CellManager.GetCellStatus(row, col)))
                                                    return true;
                                                open = false;
                                                return false;
                                            });
    return open;
}

// Returns cell centres, not the exact from and to. When the search starts from another walkable
// cell, the start cell's centre is put in front.
std::vector<Vector3> SpatialSystem::FindPath(const Vector3& from, const Vector3& to, std::int32_t bodysize)
{
    const std::shared_ptr<ICellMapView> view = GetCellMapView(bodysize);
    std::int32_t startRow = 0, startCol = 0, targetRow = 0, targetCol = 0;
    view->GetCell(from, startRow, startCol);
    view->GetCell(to, targetRow, targetCol);
    const CellPos start(startRow, startCol);
    const CellPos target(targetRow, targetCol);
    std::vector<Vector3> waypoints;
    const CellPos walkable = view->GetFirstWalkableCell(from, to);
    // With no walkable cell to begin from, the result is the straight pair of start and target
    // centres, with no search made.
    if (walkable.IsNone()) {
        waypoints.push_back(view->GetCellCenter(start.row, start.col));
        waypoints.push_back(view->GetCellCenter(target.row, target.col));
        return waypoints;
    }
    const std::vector<CellPos> route = PathFinder::FindPath(*view, walkable, target);
    waypoints.reserve(route.size() + 1);
    if (!(start == walkable))
        waypoints.push_back(view->GetCellCenter(start.row, start.col));
    // The route is read from its end because it is listed target first: a route of T, J, W with a
    // different start S gives S, W, J, T. An empty route adds nothing.
    for (auto it = route.rbegin(); it != route.rend(); ++it)
        waypoints.push_back(view->GetCellCenter(it->row, it->col));
    return waypoints;
}

Vector3 SpatialSystem::ComputeVelocity(ISpaceObject& obj, const Vector3& prefDir, float stepTime, float maxSpeed,
                                       float neighborDist, std::int32_t isUsingAvoidanceVelocity)
{
    // Neighbours come from the tree of the last Tick and obstacles from the last LoadObstacle.
    return m_RvoAlgorithm.ComputeNewVelocity(obj, prefDir, stepTime, m_KdTree, m_KdObstacleTree, maxSpeed, neighborDist,
                                             isUsingAvoidanceVelocity);
}

std::shared_ptr<ICellMapView> SpatialSystem::GetCellMapView(std::int32_t radius)
{
    return m_CellManager.GetCellMapView(radius);
}

// Of the set's points within radius of src, picks the nearest to src that lies between src and
// target, or returns target if none qualifies.
Vector3 SpatialSystem::CalcNearstReachablePoint(const Vector3& src, const Vector3& target, float radius)
{
    bool found = false;
    float bestDistSq = 0.0f;
    Vector3 best = target;
    m_ReachableSet.QueryWith(src, radius, [&](float distSq, const Vector3& p) {
        // p lies strictly inside the circle over the segment src-target.
        const float dot = (src.X - p.X) * (target.X - p.X) + (src.Z - p.Z) * (target.Z - p.Z);
        // With src (0,0) and target (10,0), p (3,1) gives -21 + 1 = -20 and is kept, while p
        // (-1,0), behind src, gives 11 and is dropped. A point equal to src or target gives 0 and
        // is dropped too.
        if (!(dot < 0.0f))
            return;
        if (!found || distSq < bestDistSq) {
            found = true;
            bestDistSq = distSq;
            best = p;
        }
    });
    return best;
}
