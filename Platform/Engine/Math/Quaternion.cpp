/*
 * Converts rotations to and from Euler angles, axis and angle, and direction pairs, and blends
 * between them. Most methods first bring their input to unit length, because the matrix and angle
 * formulas depend on it. A quaternion and its negation stand for the same turn, so the blending
 * and angle methods look at the sign of the dot product to take the shorter way. Degenerate input
 * such as a zero axis or direction falls back to the identity.
 */
#include "Platform/Engine/Math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Brings an angle into [0, 360): -90 becomes 270.
float NormalizedDegrees(float degrees)
{
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    // Rounding noise just below a full turn reads as zero.
    return wrapped > 359.9999f ? 0.0f : wrapped;
}

// Rotation matrix elements as rows and columns of the turn's 3x3 matrix.
struct Rotation3 {
    // Indexed [row][column], unlike the flat column-by-column array of Matrix4x4.
    float m[3][3];
};

// Expects a unit quaternion; EulerAngles normalises before calling.
Rotation3 ToMatrix(const Quaternion& q)
{
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{{1.0f - 2.0f * (yy + zz), 2.0f * (xy - wz), 2.0f * (xz + wy)},
             {2.0f * (xy + wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz - wx)},
             {2.0f * (xz - wy), 2.0f * (yz + wx), 1.0f - 2.0f * (xx + yy)}}};
}

Quaternion FromMatrix(const Rotation3& r)
{
    const auto& m = r.m;
    float trace = m[0][0] + m[1][1] + m[2][2];
    Quaternion q;
    // Each branch takes the root for a component that is large enough to divide by; using w alone
    // would divide by nearly zero for half turns. A half turn about y has the diagonal (-1, 1, -1)
    // and trace -1, so the y branch runs with s = 4 and gives y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25f * s};
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        float s = std::sqrt(1.0f + m[0][0] - m[1][1] - m[2][2]) * 2.0f;
        q = {0.25f * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
    } else if (m[1][1] > m[2][2]) {
        float s = std::sqrt(1.0f + m[1][1] - m[0][0] - m[2][2]) * 2.0f;
        q = {(m[0][1] + m[1][0]) / s, 0.25f * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
    } else {
        float s = std::sqrt(1.0f + m[2][2] - m[0][0] - m[1][1]) * 2.0f;
        q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25f * s, (m[1][0] - m[0][1]) / s};
    }
    return q.Normalized();
}

}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor acts first, giving the order z, x, y. EulerAngles reads its matrix
    // elements on the basis of this order, so the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const
{
    Rotation3 r = ToMatrix(Normalized());
    const auto& m = r.m;
    // In the y * x * z product, element [1][2] is -sin(x). Rounding can push it just past 1, where
    // asin would return NaN.
    float sinX = Mathf::Clamp(-m[1][2], -1.0f, 1.0f);
    float xAngle = std::asin(sinX);
    float yAngle;
    float zAngle;
    if (std::fabs(sinX) < 0.99999f) {
        // Both arguments carry the same factor cos(x), which is positive here and so cancels out
        // in atan2.
        yAngle = std::atan2(m[0][2], m[2][2]);
        zAngle = std::atan2(m[1][0], m[1][1]);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; give it all to yaw.
        yAngle = std::atan2(-m[2][0], m[0][0]);
        zAngle = 0.0f;
    }
    return {NormalizedDegrees(xAngle * Mathf::Rad2Deg), NormalizedDegrees(yAngle * Mathf::Rad2Deg),
            NormalizedDegrees(zAngle * Mathf::Rad2Deg)};
}

// The axis may have any length, but one too short to normalise gives no turn.
Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero())
        return Identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    Quaternion q = Normalized();
    // The negated quaternion is the same turn with w >= 0, which keeps the angle within [0, 180].
    // A turn of 270 degrees about +y is reported as 90 about -y.
    if (q.w < 0.0f)
        q = {-q.x, -q.y, -q.z, -q.w};
    float halfAngle = std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f));
    float s = std::sin(halfAngle);
    degrees = 2.0f * halfAngle * Mathf::Rad2Deg;
    // With almost no turn the axis is undefined and s is close to zero, so a fixed unit axis is
    // returned.
    axis = s > 1e-6f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::Right();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero())
        return Identity();
    float d = Vector3::Dot(a, b);
    if (d > 1.0f - 1e-6f)
        return Identity();
    // Opposite directions have a zero cross product and no unique axis. Any axis perpendicular to
    // a will do: it is taken from Right, or from Up when a itself lies along x.
    if (d < -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Normalising (a x b, 1 + a.b) yields the half-angle quaternion without trigonometry. At 90
    // degrees the cross product has length 1 and w is 1, so both become 0.707, the sine and cosine
    // of 45 degrees.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero())
        return Identity();
    Vector3 right = Vector3::Cross(up, f);
    // An up that is zero or parallel to forward leaves roll undetermined, so the shortest turn
    // from +z is used.
    if (right.SqrMagnitude() < 1e-10f)
        return FromToRotation(Vector3::Forward(), f);
    right = right.Normalized();
    Vector3 u = Vector3::Cross(f, right);
    // The columns are where the x, y and z axes end up. u needs no normalising, being the cross
    // product of two perpendicular unit vectors.
    Rotation3 r{{{right.x, u.x, f.x}, {right.y, u.y, f.y}, {right.z, u.z, f.z}}};
    return FromMatrix(r);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A t outside [0, 1] continues the turn beyond either end. The formula expects unit inputs.
Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    Quaternion end = b;
    float d = Dot(a, b);
    // A negative dot means b is the far-side form of its rotation; negating it makes the blend
    // take the shorter arc.
    if (d < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero, so a normalised straight blend
    // replaces the division.
    if (d > 0.9995f) {
        Quaternion mix(a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                       a.w + (end.w - a.w) * t);
        return mix.Normalized();
    }
    float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb)
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    t = Mathf::Clamp01(t);
    // Same shorter-arc choice as in SlerpUnclamped. The straight blend ends at the same rotations,
    // but its turning speed is not constant along the way.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion mix(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                   a.w + (sign * b.w - a.w) * t);
    return mix.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    float angle = Angle(from, to);
    // Returning early also avoids dividing by a zero angle.
    if (angle < 1e-4f)
        return to;
    // Capping at 1 prevents overshoot: with 90 degrees to go and a limit of 30, t is 1/3. A
    // negative limit turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::Inverse(const Quaternion& q)
{
    float n = Dot(q, q);
    if (n < 1e-20f)
        return Identity();
    // Dividing by the squared length makes this the true inverse for non-unit quaternions as well.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The absolute value treats q and -q as one rotation, so the result stays within [0, 180]; the
    // cap keeps acos in its domain.
    float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return d > 1.0f - 1e-7f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const
{
    float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-20f)
        return Identity();
    return {x / n, y / n, z / n, w / n};
}

}
