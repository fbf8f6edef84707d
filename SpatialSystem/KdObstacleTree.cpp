/*
 * Keeps obstacles as rings of linked vertices, where a vertex also stands for the edge to its next
 * one, and sorts those edges into a binary tree that splits the plane along edge lines.
 * AddObstacle fills the rings, Build makes the tree from them, and Query walks it to collect
 * nearby edges; an obstacle added after Build is not found until the next Build. Build may cut an
 * edge in two, which adds vertices to the rings. Tree nodes and ring links are plain pointers to
 * objects owned by m_Nodes and m_Obstacles.
 */
#include "SpatialSystem/KdObstacleTree.h"

#include <algorithm>

#include "Common/Foundation/LogSystem.h"
#include "Common/Shapes/PlaneVector.h"
#include "Common/Shapes/VectorMath.h"

using ScriptRuntime::Vector3;

namespace {
constexpr float c_Epsilon = 0.0001f;

// Two floats compared lexicographically.
struct FloatPair {
    float m_A;
    float m_B;
    friend bool operator<(const FloatPair& a, const FloatPair& b)
    {
        return a.m_A < b.m_A || (!(b.m_A < a.m_A) && a.m_B < b.m_B);
    }
    friend bool operator>=(const FloatPair& a, const FloatPair& b) { return !(a < b); }
};

// The larger side comes first, so a 5/5 split beats 7/1, and between equal larger sides the
// smaller other side wins: 5/3 beats 5/5, having fewer edges in total.
FloatPair Cost(std::size_t left, std::size_t right)
{
    return FloatPair{float(std::max(left, right)), float(std::min(left, right))};
}
}

// Query reuses this one stack from call to call, so two queries on the same tree must not overlap.
KdObstacleTree::KdObstacleTree() { m_QueryStack.reserve(4096); }

// Returns the index of the obstacle's first vertex, or -1 when fewer than two distinct points
// remain or the vertex limit would be passed. Nothing is stored in the failing cases.
std::int32_t KdObstacleTree::AddObstacle(const std::vector<Vector3>& vertices)
{
    // Repeated vertices are dropped, the ring's closing copy of the first
    // among them: an edge of zero length has no direction, and the query's
    // distance to its line would divide by zero.
    std::vector<Vector3> points;
    points.reserve(vertices.size());
    for (const Vector3& v : vertices) {
        if (points.empty() || points.back().X != v.X || points.back().Z != v.Z)
            points.push_back(v);
    }
    // A ring given as A, B, C, A becomes A, B, C; one point is left at the least.
    while (points.size() > 1 && points.back().X == points.front().X && points.back().Z == points.front().Z)
        points.pop_back();
    const std::size_t n = points.size();
    if (n < 2)
        return -1;
    if (m_Obstacles.size() + n > c_MaxObstacleVertices) {
        LogSystem::Error("KdObstacleTree: an obstacle of {0} vertices would pass the limit of {1} (now {2}); not added",
                         n, c_MaxObstacleVertices, m_Obstacles.size());
        return -1;
    }
    const std::int32_t first = std::int32_t(m_Obstacles.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto obstacle = std::make_unique<Obstacle>();
        obstacle->m_Point = points[i];
        if (i > 0) {
            obstacle->m_PrevObstacle = m_Obstacles.back().get();
            obstacle->m_PrevObstacle->m_NextObstacle = obstacle.get();
        }
        // The last vertex closes the ring. Two points give two opposite edges, so a plain wall has
        // one facing each side.
        if (i == n - 1) {
            Obstacle* head = m_Obstacles[std::size_t(first)].get();
            obstacle->m_NextObstacle = head;
            head->m_PrevObstacle = obstacle.get();
        }
        obstacle->m_UnitDir = VectorMath::normalize(PlaneVector::Sub(points[(i + 1) % n], points[i]));
        // In a two-point ring the previous and next corner are the same point, so there is no turn
        // to measure and both ends count as convex.
        obstacle->m_IsConvex =
            n == 2 || VectorMath::leftOf(points[(i + n - 1) % n], points[i], points[(i + 1) % n]) >= 0.0f;
        obstacle->m_Id = std::int32_t(m_Obstacles.size());
        m_Obstacles.push_back(std::move(obstacle));
    }
    return first;
}

void KdObstacleTree::Clear()
{
    m_ObstacleTree = nullptr;
    m_Nodes.clear();
    m_Obstacles.clear();
}

// Works from a list of pending edge sets instead of recursing, so a deep tree cannot exhaust the
// call stack. Each item carries the address of the pointer its node is to be stored in. A repeated
// Build starts from the rings as they stand, with vertices from earlier splits included.
void KdObstacleTree::Build()
{
    m_ObstacleTree = nullptr;
    m_Nodes.clear();
    std::vector<BuildItem> pending;
    BuildItem root{&m_ObstacleTree, {}};
    root.obstacles.reserve(m_Obstacles.size());
    for (const auto& obstacle : m_Obstacles)
        root.obstacles.push_back(obstacle.get());
    pending.push_back(std::move(root));
    // Depth first, left before right, as a recursive build would go.
    while (!pending.empty()) {
        BuildItem item = std::move(pending.back());
        pending.pop_back();
        // Giving up drops the whole tree, and Query then finds nothing; cuts already made stay in
        // the rings, which remain linked.
        if (!BuildNode(item, pending)) {
            LogSystem::Error("KdObstacleTree: splitting edges passed {0} vertices; the obstacle tree stays empty",
                             c_MaxVerticesAfterSplits);
            m_ObstacleTree = nullptr;
            m_Nodes.clear();
            return;
        }
    }
}

bool KdObstacleTree::BuildNode(BuildItem& item, std::vector<BuildItem>& pending)
{
    std::vector<Obstacle*>& obstacles = item.obstacles;
    if (obstacles.empty()) {
        *item.slot = nullptr;
        return true;
    }
    const std::size_t n = obstacles.size();

    // The splitting edge that balances the two sides best.
    std::size_t optimalSplit = 0;
    // No candidate can put more than n - 1 edges on a side, so n/n loses to the first one fully
    // counted, even when n is 1.
    std::size_t minLeft = n;
    std::size_t minRight = n;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t leftSize = 0;
        std::size_t rightSize = 0;
        const Obstacle* o1 = obstacles[i];
        const Obstacle* o2 = o1->m_NextObstacle;
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j)
                continue;
            const Obstacle* o3 = obstacles[j];
            const Obstacle* o4 = o3->m_NextObstacle;
            const float a = VectorMath::leftOf(o1->m_Point, o2->m_Point, o3->m_Point);
            const float b = VectorMath::leftOf(o1->m_Point, o2->m_Point, o4->m_Point);
            // The tolerance lets an edge that merely touches the line, such as a neighbour sharing
            // a corner, stay whole. An edge lying along the line passes both tests and goes left.
            if (a >= -c_Epsilon && b >= -c_Epsilon) {
                ++leftSize;
            } else if (a <= c_Epsilon && b <= c_Epsilon) {
                ++rightSize;
            } else {
                ++leftSize;
                ++rightSize;
            }
            // The counts only grow, so a candidate that is already no better cannot recover, and
            // the check after the loop turns it down as well.
            if (Cost(leftSize, rightSize) >= Cost(minLeft, minRight))
                break;
        }
        if (Cost(leftSize, rightSize) < Cost(minLeft, minRight)) {
            minLeft = leftSize;
            minRight = rightSize;
            optimalSplit = i;
        }
    }

    BuildItem left{nullptr, {}};
    BuildItem right{nullptr, {}};
    left.obstacles.reserve(minLeft);
    right.obstacles.reserve(minRight);
    Obstacle* o1 = obstacles[optimalSplit];
    const Obstacle* o2 = o1->m_NextObstacle;
    // Sorts the edges with the same tests as the count above, so the reserved sizes fit.
    for (std::size_t j = 0; j < n; ++j) {
        if (j == optimalSplit)
            continue;
        Obstacle* o3 = obstacles[j];
        Obstacle* o4 = o3->m_NextObstacle;
        const float a = VectorMath::leftOf(o1->m_Point, o2->m_Point, o3->m_Point);
        const float b = VectorMath::leftOf(o1->m_Point, o2->m_Point, o4->m_Point);
        if (a >= -c_Epsilon && b >= -c_Epsilon) {
            left.obstacles.push_back(o3);
        } else if (a <= c_Epsilon && b <= c_Epsilon) {
            right.obstacles.push_back(o3);
        } else {
            if (m_Obstacles.size() >= c_MaxVerticesAfterSplits)
                return false;
            const Vector3 edge = PlaneVector::Sub(o2->m_Point, o1->m_Point);
            // The fraction of the way from o3 to o4 at which the line is crossed: with o3 3 units
            // off on one side and o4 1 unit off on the other, t is 3/4. The divisor is not zero,
            // as the two ends lie on opposite sides beyond the tolerance.
            const float t = VectorMath::det(edge, PlaneVector::Sub(o3->m_Point, o1->m_Point)) /
                            VectorMath::det(edge, PlaneVector::Sub(o3->m_Point, o4->m_Point));
            auto created = std::make_unique<Obstacle>();
            created->m_Point =
                PlaneVector::Add(o3->m_Point, PlaneVector::Scale(PlaneVector::Sub(o4->m_Point, o3->m_Point), t));
            created->m_PrevObstacle = o3;
            created->m_NextObstacle = o4;
            // The new vertex lies in the middle of a straight edge, so it makes no inward corner
            // and keeps the edge's direction.
            created->m_IsConvex = true;
            created->m_UnitDir = o3->m_UnitDir;
            created->m_Id = std::int32_t(m_Obstacles.size());
            Obstacle* splitVertex = created.get();
            m_Obstacles.push_back(std::move(created));
            // The ring now runs o3, splitVertex, o4. Edge o3 is the half that begins at o3 and
            // goes to that point's side; splitVertex stands for the other half.
            o3->m_NextObstacle = splitVertex;
            o4->m_PrevObstacle = splitVertex;
            if (a > 0.0f) {
                left.obstacles.push_back(o3);
                right.obstacles.push_back(splitVertex);
            } else {
                right.obstacles.push_back(o3);
                left.obstacles.push_back(splitVertex);
            }
        }
    }

    m_Nodes.push_back(std::make_unique<ObstacleTreeNode>());
    ObstacleTreeNode* node = m_Nodes.back().get();
    node->m_Obstacle = o1;
    *item.slot = node;
    // These addresses stay good while m_Nodes grows, because each node is allocated on its own and
    // only the owning pointers move.
    right.slot = &node->m_Right;
    left.slot = &node->m_Left;
    pending.push_back(std::move(right));
    pending.push_back(std::move(left));
    return true;
}

// Adds to list the edges closer than range that have pos on their negative side. The list is not
// emptied first, so entries already in it are ordered together with the new ones.
void KdObstacleTree::Query(const Vector3& pos, float range, NeighborList& list)
{
    if (m_ObstacleTree == nullptr)
        return;
    const float rangeSq = range * range;
    m_QueryStack.clear();
    m_QueryStack.push_back(m_ObstacleTree);
    while (!m_QueryStack.empty()) {
        const ObstacleTreeNode* node = m_QueryStack.back();
        m_QueryStack.pop_back();
        if (node == nullptr)
            continue;
        const Obstacle* o1 = node->m_Obstacle;
        const Obstacle* o2 = o1->m_NextObstacle;
        const float agentLeftOfLine = VectorMath::leftOf(o1->m_Point, o2->m_Point, pos);
        m_QueryStack.push_back(agentLeftOfLine >= 0.0f ? node->m_Left : node->m_Right);
        // leftOf grows with both the edge's length and the distance, so its square is divided by
        // the squared length: 3 units from an edge of length 4 gives 12, and 144 / 16 = 9.
        const float distSqLine =
            VectorMath::sqr(agentLeftOfLine) / VectorMath::absSq(PlaneVector::Sub(o2->m_Point, o1->m_Point));
        if (distSqLine < rangeSq) {
            if (agentLeftOfLine < 0.0f)
                InsertNeighbor(o1, pos, rangeSq, list);
            // Whatever lies across the line is at least as far away as the line itself, so the
            // other side is searched only when the line is in range.
            m_QueryStack.push_back(agentLeftOfLine >= 0.0f ? node->m_Right : node->m_Left);
        }
    }
}

void KdObstacleTree::InsertNeighbor(const Obstacle* obstacle, const Vector3& pos, float rangeSq, NeighborList& list)
{
    const Obstacle* next = obstacle->m_NextObstacle;
    const float distSq = VectorMath::distSqPointLineSegment(obstacle->m_Point, next->m_Point, pos);
    // The line may be in range while the edge itself is not. Written as a negated test, this also
    // drops a NaN distance.
    if (!(distSq < rangeSq))
        return;
    list.emplace_back(distSq, obstacle);
    std::size_t i = list.size() - 1;
    while (i != 0 && distSq < list[i - 1].first) {
        // Shifts farther entries up by one to keep the list ascending: 5 put into 1, 4, 9 gives 1,
        // 4, 5, 9. An equal distance stays behind the earlier entry.
        list[i] = list[i - 1];
        --i;
    }
    list[i] = std::make_pair(distSq, obstacle);
}
