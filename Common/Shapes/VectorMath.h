#pragma once
// Planar vector helpers of the avoidance code, all in (x, z).

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class VectorMath {
public:
    using Vector3 = ScriptRuntime::Vector3;

    static float det(const Vector3& a, const Vector3& b);
    static float dot(const Vector3& a, const Vector3& b);
    static float absSq(const Vector3& v);
    static float abs(const Vector3& v);
    static float sqr(float p);
    static float sqrt(float a);
    static float fabs(float a);
    // v divided by its (x, z) length on all three components; a vector
    // shorter than 0.01 comes back unchanged.
    static Vector3 normalize(const Vector3& v);
    // Positive when c lies to the left of the directed line a -> b.
    static float leftOf(const Vector3& a, const Vector3& b, const Vector3& c);
    // Squared distance from c to the segment ab.
    static float distSqPointLineSegment(const Vector3& a, const Vector3& b, const Vector3& c);
};
