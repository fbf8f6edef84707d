/*
 * Provides a float pair with length, distance, sum and difference, plus exact equality, hashing
 * and a text form. Hashing agrees with equality, because zeros of either sign hash alike.
 */
#pragma once
// The logic layer's own two-component float vector (apart from the engine's).

#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/ScriptRuntime/FloatHash.h"

namespace ScriptRuntime {

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    // Only declared here, since the type is still incomplete inside its own body; the constexpr
    // definition follows the struct.
    static const Vector2 Zero;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y)
        : X(x)
        , Y(y)
    { }

    float Length() const { return std::sqrt(X * X + Y * Y); }

    static float Distance(const Vector2& value1, const Vector2& value2)
    {
        const float dx = value1.X - value2.X;
        const float dy = value1.Y - value2.Y;
        return std::sqrt(dx * dx + dy * dy);
    }

    // Exact componentwise comparison: NaN equals nothing, 0 equals -0.
    bool Equals(const Vector2& other) const { return X == other.X && Y == other.Y; }
    // True only when obj holds a Vector2 equal to this one.
    bool Equals(const std::any& obj) const
    {
        // The pointer form of any_cast gives null for an empty any or another type instead of
        // throwing.
        const Vector2* other = std::any_cast<Vector2>(&obj);
        return other != nullptr && Equals(*other);
    }
    // The hash is a sum, so (1, 2) and (2, 1) share one.
    std::int32_t GetHashCode() const { return CombineFloatHashCodes(X, Y); }
    std::string ToString() const { return StringFormat("{0}, {1}", X, Y); }

    friend Vector2 operator+(const Vector2& a, const Vector2& b) { return Vector2(a.X + b.X, a.Y + b.Y); }
    friend Vector2 operator-(const Vector2& a, const Vector2& b) { return Vector2(a.X - b.X, a.Y - b.Y); }
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};

// The format specifier is ignored.
inline void AppendFormatted(std::string& out, const Vector2& value, std::string_view) { out += value.ToString(); }

}
