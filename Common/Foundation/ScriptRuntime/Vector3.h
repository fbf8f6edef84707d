#pragma once
// The logic layer's own three-component float vector (apart from the engine's).
// All arithmetic is single precision, sums formed in component order.

#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/ScriptRuntime/FloatHash.h"

namespace ScriptRuntime {

struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static const Vector3 Zero;
    // Below this squared length Normalize leaves a vector as it is.
    static constexpr float epsilon = 1e-5f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z)
        : X(x)
        , Y(y)
        , Z(z)
    { }

    float LengthSquared() const { return X * X + Y * Y + Z * Z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    static float Distance(const Vector3& value1, const Vector3& value2) { return (value1 - value2).Length(); }

    // In place; a vector too short to have a direction is left unchanged.
    void Normalize()
    {
        const float lengthSquared = LengthSquared();
        if (lengthSquared < epsilon)
            return;
        const float inverse = 1.0f / std::sqrt(lengthSquared);
        X *= inverse;
        Y *= inverse;
        Z *= inverse;
    }

    // Exact componentwise comparison: NaN equals nothing, 0 equals -0.
    bool Equals(const Vector3& other) const { return X == other.X && Y == other.Y && Z == other.Z; }
    // True only when obj holds a Vector3 equal to this one.
    bool Equals(const std::any& obj) const
    {
        const Vector3* other = std::any_cast<Vector3>(&obj);
        return other != nullptr && Equals(*other);
    }
    std::int32_t GetHashCode() const { return CombineFloatHashCodes(X, Y, Z); }
    std::string ToString() const { return StringFormat("{0}, {1}, {2}", X, Y, Z); }

    friend Vector3 operator-(const Vector3& value) { return Vector3(-value.X, -value.Y, -value.Z); }
    friend bool operator==(const Vector3& a, const Vector3& b) { return a.Equals(b); }
    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return Vector3(a.X + b.X, a.Y + b.Y, a.Z + b.Z); }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return Vector3(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
    friend Vector3 operator*(const Vector3& value, float scaleFactor)
    {
        return Vector3(value.X * scaleFactor, value.Y * scaleFactor, value.Z * scaleFactor);
    }
    friend Vector3 operator*(float scaleFactor, const Vector3& value) { return value * scaleFactor; }
    // Multiplies by the reciprocal, as the logic layer always has: a divider
    // of 0 gives infinities (or NaN for a zero component).
    friend Vector3 operator/(const Vector3& value, float divider)
    {
        const float factor = 1.0f / divider;
        return Vector3(value.X * factor, value.Y * factor, value.Z * factor);
    }
};

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};

inline void AppendFormatted(std::string& out, const Vector3& value, std::string_view) { out += value.ToString(); }

}
