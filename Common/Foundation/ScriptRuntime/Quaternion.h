#pragma once
// The logic layer's own quaternion.  W is the first field, but the
// constructor and the text form take the components in the order x, y, z, w.

#include <any>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/ScriptRuntime/FloatHash.h"

namespace ScriptRuntime {

struct Quaternion {
    float W = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w)
        : W(w)
        , X(x)
        , Y(y)
        , Z(z)
    { }

    // Yaw about the Y axis, pitch about X, roll about Z, in radians.  The
    // sines and cosines are taken in double precision and rounded to float.
    static Quaternion CreateFromYawPitchRoll(float yaw, float pitch, float roll)
    {
        const float halfRoll = roll * 0.5f;
        const float halfPitch = pitch * 0.5f;
        const float halfYaw = yaw * 0.5f;
        const float sr = static_cast<float>(std::sin(static_cast<double>(halfRoll)));
        const float cr = static_cast<float>(std::cos(static_cast<double>(halfRoll)));
        const float sp = static_cast<float>(std::sin(static_cast<double>(halfPitch)));
        const float cp = static_cast<float>(std::cos(static_cast<double>(halfPitch)));
        const float sy = static_cast<float>(std::sin(static_cast<double>(halfYaw)));
        const float cy = static_cast<float>(std::cos(static_cast<double>(halfYaw)));
        Quaternion result;
        result.W = cy * cp * cr + sy * sp * sr;
        result.X = cy * sp * cr + sy * cp * sr;
        result.Y = sy * cp * cr - cy * sp * sr;
        result.Z = cy * cp * sr - sy * sp * cr;
        return result;
    }

    // Exact componentwise comparison: NaN equals nothing, 0 equals -0.
    bool Equals(const Quaternion& other) const { return W == other.W && X == other.X && Y == other.Y && Z == other.Z; }
    // True only when obj holds a Quaternion equal to this one.
    bool Equals(const std::any& obj) const
    {
        const Quaternion* other = std::any_cast<Quaternion>(&obj);
        return other != nullptr && Equals(*other);
    }
    std::int32_t GetHashCode() const { return CombineFloatHashCodes(W, X, Y, Z); }
    std::string ToString() const { return StringFormat("{0}, {1}, {2}, {3}", X, Y, Z, W); }
};

inline void AppendFormatted(std::string& out, const Quaternion& value, std::string_view) { out += value.ToString(); }

}
