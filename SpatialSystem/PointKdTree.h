#pragma once
// A tree over a fixed set of points in (x, z), such as a scene's reachable
// points.  A query visits each point within range (squared distance at
// most range^2) with its squared distance.

#include <cstdint>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/KdTreeBuild.h"
#include "SpatialSystem/KdTreeNode.h"

class PointKdTree {
public:
    using Vector3 = ScriptRuntime::Vector3;

    PointKdTree();

    void Build(const std::vector<Vector3>& pts);
    void Clear() { m_PointNum = 0; }
    void Query(const Vector3& pos, float range, const MyAction<float, Vector3>& visitor);

    template <class F>
    void QueryWith(const Vector3& pos, float range, F&& visitor);

    std::int32_t GetPointNum() const { return m_PointNum; }

private:
    struct Entries;

    std::vector<Vector3> m_Points;
    std::int32_t m_PointNum = 0;
    std::vector<KdTreeNode> m_KdTree;
    std::int32_t m_MaxNodeNum = 0;
    std::vector<std::int32_t> m_BuildStack;
    std::vector<std::int32_t> m_QueryStack;
};

template <class F>
void PointKdTree::QueryWith(const Vector3& pos, float range, F&& visitor)
{
    const float x = pos.X;
    const float z = pos.Z;
    const float rangeSq = range * range;
    KdTreeBuild::Search(m_KdTree, m_PointNum, x, z, range, m_QueryStack, [&](std::int32_t i) {
        const Vector3& p = m_Points[std::size_t(i)];
        const float dx = p.X - x;
        const float dz = p.Z - z;
        const float distSq = dx * dx + dz * dz;
        if (distSq <= rangeSq)
            visitor(distSq, p);
        return true;
    });
}
