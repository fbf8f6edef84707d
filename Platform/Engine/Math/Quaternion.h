#pragma once
// The engine's rotation type.  Euler angles are degrees, applied about z
// first, then x, then y, so that a turn about y alone faces forward (+z)
// towards +x at 90 degrees.

#include <string>

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
        , w(wValue)
    { }

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Angles in degrees, each in [0, 360); a pitch of +-90 degrees puts the
    // whole turn about y, with no roll.
    Vector3 EulerAngles() const;

    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // The shortest turn that takes one direction onto the other.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // The rotation whose forward axis is `forward` and whose up axis is as
    // close to `up` as the forward axis allows; identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());

    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees of the turn between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    Quaternion Normalized() const;

    // Composition: (a * b) turns by b first, then by a.
    Quaternion operator*(const Quaternion& o) const
    {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(const Vector3& v) const
    {
        Vector3 axis(x, y, z);
        Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * w + Vector3::Cross(axis, t);
    }
    constexpr bool operator==(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    constexpr bool operator!=(const Quaternion& o) const { return !(*this == o); }

    std::string ToString() const;
};

}
