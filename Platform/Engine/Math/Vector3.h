/*
 * Supplies the vector arithmetic that the boxes, rays, rotations and matrices are built on. Values
 * are plain floats with exact comparison, and methods that divide by a length first deal with a
 * vector too short to have a direction. Interpolation comes in clamped and unclamped forms, the
 * first calling the second.
 */
#pragma once
// The engine's three-component float vector: positions, directions, Euler
// angles in degrees and scales, in world coordinates with y up and z forward.

#include <cmath>
#include <string>

#include "Platform/Engine/Math/Mathf.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
    { }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const
    {
        float length = Magnitude();
        // Short vectors give exactly Zero(). The Quaternion factories compare the result with
        // Zero() to detect a missing direction, so returning something merely tiny would get past
        // their checks.
        return length > Mathf::Epsilon ? Vector3(x / length, y / length, z / length) : Zero();
    }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        // Operand order sets the sign: Cross(Right(), Up()) is Forward(), and swapping them gives
        // Back(). LookRotation relies on Cross(Up(), Forward()) being Right().
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // Component by component, not a dot product.
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance)
    {
        Vector3 delta = target - current;
        float length = delta.Magnitude();
        // Returning the target itself makes arrival exact, so a caller can test with ==. The
        // second condition keeps a zero length out of the division when maxDistance is negative.
        if (length <= maxDistance || length <= Mathf::Epsilon)
            return target;
        // Moves along delta by exactly maxDistance: from the origin towards (10, 0, 0) with 3, the
        // result is (3, 0, 0). A negative distance moves away.
        return current + delta * (maxDistance / length);
    }
    // Unsigned angle in degrees between two directions; 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to)
    {
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f)
            return 0.0f;
        // Dividing by both lengths means the inputs need not be normalised. The clamp absorbs
        // rounding that would make acos return NaN for parallel vectors.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal)
    {
        float sqr = onNormal.SqrMagnitude();
        if (sqr < Mathf::Epsilon * Mathf::Epsilon)
            return Zero();
        // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0)
        // is 6 / 4 = 1.5 times it, or (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // Removes the part of v along the normal. With a zero normal that part is zero, and v comes
    // back unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Exact on each component; results of different calculations may differ by rounding, for which
    // Distance with a tolerance is the better test.
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vector3& o) const { return !(*this == o); }

    std::string ToString() const;
};

inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}
