#pragma once
// A node of the flat object and point trees: the half-open range of its
// entries, its bounding rectangle in (x, z) and its children.  A node of 4
// entries or fewer is a leaf; the root is node 0.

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

    // Squared distance from (x, z) to the rectangle; 0 inside.
    float DistSqTo(float x, float z) const
    {
        // Written as selects rather than branches: the signs vary from node
        // to node and defeat branch prediction.
        auto positive = [](float v) { return v > 0.0f ? v : 0.0f; };
        const float a = positive(m_MinX - x);
        const float b = positive(x - m_MaxX);
        const float c = positive(m_MinZ - z);
        const float e = positive(z - m_MaxZ);
        return a * a + b * b + c * c + e * e;
    }
};
