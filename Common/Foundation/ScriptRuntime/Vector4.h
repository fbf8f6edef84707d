#pragma once
// The logic layer's own four-component float vector (apart from the engine's).

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/ScriptRuntime/FloatHash.h"

namespace ScriptRuntime {

struct Vector4 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    static const Vector4 Zero;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w)
        : X(x)
        , Y(y)
        , Z(z)
        , W(w)
    { }

    // Exact componentwise comparison: NaN equals nothing, 0 equals -0.
    bool Equals(const Vector4& other) const { return X == other.X && Y == other.Y && Z == other.Z && W == other.W; }
    // True only when obj holds a Vector4 equal to this one.
    bool Equals(const std::any& obj) const
    {
        const Vector4* other = std::any_cast<Vector4>(&obj);
        return other != nullptr && Equals(*other);
    }
    std::int32_t GetHashCode() const { return CombineFloatHashCodes(X, Y, Z, W); }
    std::string ToString() const { return StringFormat("{0}, {1}, {2}, {3}", X, Y, Z, W); }
};

inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};

inline void AppendFormatted(std::string& out, const Vector4& value, std::string_view) { out += value.ToString(); }

}
