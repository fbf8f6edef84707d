/*
 * Keeps its own copy of a set of points and lets KdTreeBuild build a tree over it. Each Build
 * replaces the previous points, and m_PointNum, not the size of the vectors, tells how many are
 * live.
 */
#include "SpatialSystem/PointKdTree.h"

#include <algorithm>
#include <utility>

// Presents a point to KdTreeBuild as a box without extent, so centre, minimum and maximum
// coincide. Swap moves the points themselves, so their order may differ from the caller's.
struct PointKdTree::Entries {
    std::vector<Vector3>& points;
    float CentreX(std::int32_t i) const { return points[std::size_t(i)].X; }
    float CentreZ(std::int32_t i) const { return points[std::size_t(i)].Z; }
    float MinX(std::int32_t i) const { return points[std::size_t(i)].X; }
    float MaxX(std::int32_t i) const { return points[std::size_t(i)].X; }
    float MinZ(std::int32_t i) const { return points[std::size_t(i)].Z; }
    float MaxZ(std::int32_t i) const { return points[std::size_t(i)].Z; }
    void Swap(std::int32_t i, std::int32_t j) { std::swap(points[std::size_t(i)], points[std::size_t(j)]); }
};

PointKdTree::PointKdTree()
{
    m_BuildStack.reserve(4096);
    m_QueryStack.reserve(4096);
}

void PointKdTree::Build(const std::vector<Vector3>& pts)
{
    const std::size_t count = pts.size();
    // Doubling leaves room for a somewhat larger set next time; entries past m_PointNum hold no
    // current point.
    if (m_Points.size() < count)
        m_Points.resize(2 * count);
    std::copy(pts.begin(), pts.end(), m_Points.begin());
    m_PointNum = std::int32_t(count);
    if (m_PointNum == 0)
        return;
    if (m_KdTree.size() < 3 * count)
        m_KdTree.assign(3 * count, KdTreeNode());
    m_MaxNodeNum = 2 * m_PointNum;
    Entries entries{m_Points};
    KdTreeBuild::BuildNodes(
        m_KdTree, m_PointNum, m_MaxNodeNum, m_BuildStack, entries,
        "PointKdTree Error, node:{0} left:{1} right:{2} leftSize:{3} begin:{4} end:{5} maxNodeNum:{6}");
}

void PointKdTree::Query(const Vector3& pos, float range, const MyAction<float, Vector3>& visitor)
{
    QueryWith(pos, range, [&visitor](float distSq, const Vector3& p) { visitor(distSq, p); });
}
