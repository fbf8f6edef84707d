#pragma once
// The edges of static obstacle polygons for local avoidance, as a binary
// space partition: each node's edge splits the plane by its line, the left
// subtree holding the edges on its left and the right subtree those on its
// right; an edge that straddles a node's line is split in two.
//
// A query sees an edge only from its right, outer side.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/Obstacle.h"

class KdObstacleTree {
public:
    using Vector3 = ScriptRuntime::Vector3;
    using NeighborList = std::vector<std::pair<float, const Obstacle*>>;

    struct ObstacleTreeNode {
        ObstacleTreeNode* m_Left = nullptr;
        Obstacle* m_Obstacle = nullptr;
        ObstacleTreeNode* m_Right = nullptr;
    };

    // Bounds that keep a bad map from costing without limit: the vertices
    // that may be added, and the vertices that splitting may bring the list to.
    static constexpr std::size_t c_MaxObstacleVertices = 8192;
    static constexpr std::size_t c_MaxVerticesAfterSplits = 8 * c_MaxObstacleVertices;

    KdObstacleTree();
    KdObstacleTree(const KdObstacleTree&) = delete;
    KdObstacleTree& operator=(const KdObstacleTree&) = delete;

    // Adds one polygon, closed from its last vertex back to its first;
    // returns the index of its first vertex, or -1 when it has fewer than 2
    // distinct vertices.  Repeated consecutive vertices (a ring closed by
    // repeating its first point included) are taken once: an edge of no
    // length has no direction.
    std::int32_t AddObstacle(const std::vector<Vector3>& vertices);
    // Builds the tree over the obstacles added so far.
    void Build();
    // Empties the obstacle list and the tree.
    void Clear();
    // Adds every edge that faces pos within range, with its squared
    // distance, keeping the list sorted by distance (an equal distance goes
    // behind).  The list is not emptied first.
    void Query(const Vector3& pos, float range, NeighborList& list);

    const std::vector<std::unique_ptr<Obstacle>>& GetObstacles() const { return m_Obstacles; }
    const ObstacleTreeNode* GetRoot() const { return m_ObstacleTree; }

private:
    struct BuildItem {
        ObstacleTreeNode** slot;
        std::vector<Obstacle*> obstacles;
    };
    // False when splitting would grow the list beyond its bound.
    bool BuildNode(BuildItem& item, std::vector<BuildItem>& pending);
    static void InsertNeighbor(const Obstacle* obstacle, const Vector3& pos, float rangeSq, NeighborList& list);

    ObstacleTreeNode* m_ObstacleTree = nullptr;
    std::vector<std::unique_ptr<Obstacle>> m_Obstacles;
    std::vector<std::unique_ptr<ObstacleTreeNode>> m_Nodes;
    std::vector<const ObstacleTreeNode*> m_QueryStack;
};
