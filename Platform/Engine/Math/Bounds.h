/*
 * Stores a box as centre and full size, and works out its corners from them on each query. The
 * point and overlap tests compare against those corners, while the growing methods take the
 * corners, widen them and rebuild the box through FromMinMax. Size is expected to be non-negative:
 * with a negative axis Min would exceed Max, and std::clamp requires low <= high.
 */
#pragma once
// An axis-aligned box in world space, given by its centre and size.

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 Center;
    // Full size on each axis (twice the extents).
    Vector3 Size;

    // A zero-sized box at the origin, not an "empty" one: encapsulating points into it keeps the
    // origin inside. Start from the first point instead.
    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : Center(center)
        , Size(size)
    { }
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return Size * 0.5f; }
    Vector3 Min() const { return Center - Extents(); }
    Vector3 Max() const { return Center + Extents(); }

    bool Contains(const Vector3& p) const
    {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    Vector3 ClosestPoint(const Vector3& p) const
    {
        Vector3 lo = Min(), hi = Max();
        return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    }
    // Zero for a point inside or on the surface, since ClosestPoint then returns the point itself.
    float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }
    bool Intersects(const Bounds& o) const
    {
        Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        // Boxes overlap only if their ranges meet on all three axes; touching faces count.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    void Encapsulate(const Vector3& p)
    {
        Vector3 lo = Min(), hi = Max();
        *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    void Encapsulate(const Bounds& b)
    {
        // The two opposite corners are enough, because the box is axis-aligned.
        Encapsulate(b.Min());
        Encapsulate(b.Max());
    }
    // The amount is added to the full size, so Expand(2) moves each face out by 1.
    void Expand(float amount) { Size += Vector3(amount, amount, amount); }
    constexpr bool operator==(const Bounds& o) const { return Center == o.Center && Size == o.Size; }
};

}
