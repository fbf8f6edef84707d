#pragma once
// The spatial world of one scene: its cell map with patches, the objects
// that take part in spatial queries, the object tree rebuilt every tick,
// the static obstacles for local avoidance and the reachable points.
//
// Objects come and go through buffers that Tick applies, so that the tree
// is rebuilt once per tick and queries never see a half-updated set:
// queries see the world as of the last tick.  Between two ticks the last
// call for an object decides: one added and then removed is not in the
// world after the tick, one removed and then added again is.
//
// Logic thread only; visitors and predicates run inside the query, and the
// objects they add or remove take effect at the next tick.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Foundation/MyDictionary.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/ISpatialSystem.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/KdTree.h"
#include "SpatialSystem/PointKdTree.h"
#include "SpatialSystem/RvoAlgorithm.h"

class SpatialSystem : public ISpatialSystem {
public:
    // The map a scene gets when its cell map cannot be loaded: 2049 x 2049
    // open cells.
    static constexpr float c_DefaultMapSize = 1024.0f;
    static constexpr float c_DefaultCellWidth = 0.5f;

    SpatialSystem();
    SpatialSystem(const SpatialSystem&) = delete;
    SpatialSystem& operator=(const SpatialSystem&) = delete;

    // Scene loading, in this order.  map_file is relative to the data home
    // path; an empty name keeps the grid and the reachable set of the
    // previous scene.  reachableSet null keeps the previous reachable set.
    void Init(const std::string& map_file, const std::vector<Vector3>* reachableSet);
    // Applies the map patch of the scene.  A patch that cannot be read is
    // refused whole with an error; a record for a cell outside the grid is
    // skipped with a log line and the rest applies.
    void LoadPatch(const std::string& patch_file);
    // Outside the client, adds the obstacles of the scene's obstacle map;
    // then builds the obstacle tree (empty on the client).
    void LoadObstacle(const std::string& file, float scale);
    // Before a new scene: empties the world, the buffers, the grid's view
    // cache and both trees.  The grid and the reachable set stay.
    void Reset();
    void Tick();

    CellManager& GetCellManager() { return m_CellManager; }
    void SetCellStatus(std::int32_t row, std::int32_t col, std::uint8_t status)
    {
        m_CellManager.SetCellStatus(row, col, status);
    }
    const std::string& GetMapFile() const { return m_MapFile; }

    // ISpatialSystem
    RetCode AddObj(ISpaceObject* obj) override;
    bool RemoveObj(ISpaceObject* obj) override;
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& center, float radius) override;
    std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& center, float radius,
                                                 const ObjectPredicate& pred) override;
    void VisitObjectInCircle(const Vector3& center, float radius, const ObjectVisitor& visitor) override;
    // Users from a tree of their own, so that a search for them does not
    // walk the NPCs around; other types from the world's tree.
    void VisitObjectOfTypeInCircle(const Vector3& center, float radius, SpatialObjType type,
                                   const ObjectVisitor& visitor) override;
    void VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor) override;
    void VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectPredicate& visitor) override;
    void VisitObjectOutPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor) override;
    bool CanPass(const Vector3& pos, std::int32_t depth) override;
    std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to, std::int32_t bodysize) override;
    Vector3 ComputeVelocity(ISpaceObject& obj, const Vector3& prefDir, float stepTime, float maxSpeed,
                            float neighborDist, std::int32_t isUsingAvoidanceVelocity) override;
    bool CanPass(const ISpaceObject& obj, const Vector3& to) override;
    std::shared_ptr<ICellMapView> GetCellMapView(std::int32_t radius) override;
    Vector3 CalcNearstReachablePoint(const Vector3& src, const Vector3& target, float radius) override;
    std::uint64_t GetMapVersion() const override { return m_CellManager.GetVersion(); }

    // Whether a straight move is open on the grid: true within one cell and
    // from a blocked cell; otherwise false when the target cell or any cell
    // on the way between the two cell centres is blocked.
    bool CanPass(const Vector3& from, const Vector3& to);

    // The objects in the world (not those waiting in the buffers).
    int GetObjectCount() const { return m_SpaceObjCollectionDict.Count(); }
    bool IsInWorld(const ISpaceObject& obj) const { return m_SpaceObjCollectionDict.ContainsKey(SpaceObjectKey(obj)); }
    KdTree& GetKdTree() { return m_KdTree; }
    KdObstacleTree& GetKdObstacleTree() { return m_KdObstacleTree; }
    PointKdTree& GetReachableSet() { return m_ReachableSet; }

private:
    using ObjectDictionary = MyDictionary<std::uint32_t, ISpaceObject*>;

    template <class Visit>
    void VisitPolygon(const std::vector<Vector3>& polygon, bool inside, Visit&& visit);

    ObjectDictionary m_SpaceObjCollectionDict;
    ObjectDictionary m_AddObjBuffer;
    ObjectDictionary m_DeleteObjBuffer;
    // The buffer being applied by Tick, swapped with the waiting one.
    ObjectDictionary m_ApplyingBuffer;
    CellManager m_CellManager;
    std::string m_MapFile;
    KdTree m_KdTree;
    KdObstacleTree m_KdObstacleTree;
    RvoAlgorithm m_RvoAlgorithm;
    PointKdTree m_ReachableSet;
    std::int64_t m_LastCountTime = 0;
    // The world's objects as handed to the tree, reused between ticks.
    std::vector<ISpaceObject*> m_ObjectArray;
    // The users alone, by id, and their tree, rebuilt with the world's.
    std::vector<ISpaceObject*> m_UserArray;
    KdTree m_UserTree;
    // A typed search's finds before they are sorted, reused between searches.
    std::vector<std::pair<float, ISpaceObject*>> m_TypedFound;
};
