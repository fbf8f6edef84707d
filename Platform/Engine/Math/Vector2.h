/*
 * Supplies two-component arithmetic as a plain value type, with lengths, distances and clamped
 * interpolation built on the same few operations. Comparison is exact, while normalising treats
 * very short vectors as zero.
 */
#pragma once
// The engine's two-component float vector (screen points, touch positions,
// sprite rectangles).  Apart from the logic layer's ScriptRuntime vectors.

#include <cmath>
#include <string>

#include "Platform/Engine/Math/Mathf.h"

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue)
        : x(xValue)
        , y(yValue)
    { }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    // Avoids the square root; enough for comparing lengths, provided the other side is squared
    // too.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const
    {
        float length = Magnitude();
        // A length of 1e-5 or less yields exactly Zero(), so the result has length 1 or 0 and
        // there is no division by zero.
        return length > Mathf::Epsilon ? Vector2(x / length, y / length) : Zero();
    }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
    {
        // Clamping keeps the result on the segment: t = 1.5 gives b.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so zero gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison, without a tolerance for rounding.
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    std::string ToString() const;
};

// Lets the scalar stand on the left, which a member operator cannot offer.
inline constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

}
