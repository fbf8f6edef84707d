/*
 * Stores four floats and does component-wise arithmetic on them, with each operator returning a
 * new value. The length methods build on Dot: SqrMagnitude is the vector's dot product with
 * itself, and Magnitude is the square root of that.
 */
#pragma once
// The engine's four-component float vector (shader parameters, matrix columns).

#include <cmath>
#include <string>

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
        , w(wValue)
    { }
    constexpr Vector4(const Vector3& v, float wValue)
        : x(v.x)
        , y(v.y)
        , z(v.z)
        , w(wValue)
    { }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Drops w without dividing by it, so (2, 4, 6, 2) gives (2, 4, 6).
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact comparison with no tolerance: results that differ by rounding are unequal, and a
    // vector holding a NaN does not equal even itself.
    constexpr bool operator==(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }

    std::string ToString() const;
};

}
