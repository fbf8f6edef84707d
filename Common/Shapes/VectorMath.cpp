/*
 * Computes planar products, lengths and distances from X and Z; Y matters only where whole vectors
 * are scaled or passed on.
 */
#include "Common/Shapes/VectorMath.h"

#include <cmath>

#include "Common/Shapes/Geometry.h"

using ScriptRuntime::Vector3;

float VectorMath::det(const Vector3& a, const Vector3& b) { return a.X * b.Z - a.Z * b.X; }

float VectorMath::dot(const Vector3& a, const Vector3& b) { return a.X * b.X + a.Z * b.Z; }

float VectorMath::absSq(const Vector3& v) { return v.X * v.X + v.Z * v.Z; }

float VectorMath::abs(const Vector3& v) { return std::sqrt(absSq(v)); }

float VectorMath::sqr(float p) { return p * p; }

float VectorMath::sqrt(float a) { return std::sqrt(a); }

float VectorMath::fabs(float a) { return std::fabs(a); }

// The divisor ignores Y although Y is scaled too: (3, 10, 4) has length 5 and becomes (0.6, 2,
// 0.8).
Vector3 VectorMath::normalize(const Vector3& v)
{
    const float lenSq = absSq(v);
    if (lenSq < 0.0001f)
        return v;
    const float len = std::sqrt(lenSq);
    return Vector3(v.X / len, v.Y / len, v.Z / len);
}

// With a = (0, 0), b = (1, 0) and c = (0, 1) in (x, z), the result is 1.
float VectorMath::leftOf(const Vector3& a, const Vector3& b, const Vector3& c)
{
    return det(Vector3(a.X - c.X, a.Y - c.Y, a.Z - c.Z), Vector3(b.X - a.X, b.Y - a.Y, b.Z - a.Z));
}

float VectorMath::distSqPointLineSegment(const Vector3& a, const Vector3& b, const Vector3& c)
{
    Vector3 nearest;
    const float d = Geometry::PointToLineSegmentDistance(c, a, b, nearest);
    return d * d;
}
