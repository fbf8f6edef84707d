#pragma once
// A node of the flat object and point trees: the half-open range of its
// entries, its bounding rectangle in (x, z) and its children.  A node of 4
// entries or fewer is a leaf; the root is node 0.

#include <algorithm>
#include <cstdint>

struct KdTreeNode {
    std::int32_t m_Begin = 0;
    std::int32_t m_End = 0;
    std::int32_t m_Left = 0;
    float m_MaxX = 0.0f;
    float m_MaxZ = 0.0f;
    float m_MinX = 0.0f;
    float m_MinZ = 0.0f;
    std::int32_t m_Right = 0;

    static constexpr std::int32_t c_MaxLeafSize = 4;

    // Squared distance from (x, z) to the rectangle; 0 inside.  On each
    // axis at most one of the two sides lies beyond the point, so the
    // larger of the two differences and 0 is the distance on that axis.
    // Written with max so that it compiles to selects: the signs vary from
    // node to node and defeat branch prediction.
    float DistSqTo(float x, float z) const
    {
        const float dx = std::max(std::max(m_MinX - x, x - m_MaxX), 0.0f);
        const float dz = std::max(std::max(m_MinZ - z, z - m_MaxZ), 0.0f);
        return dx * dx + dz * dz;
    }
};
