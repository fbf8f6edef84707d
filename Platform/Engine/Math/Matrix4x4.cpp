/*
 * Builds transform and projection matrices, inverts them and applies them to points and vectors.
 * Elements are addressed as (row, column) through Get and Set, or directly as m[column * 4 + row],
 * and both forms must agree on that layout. Vectors stand on the right, so translation lives in
 * column 3 and in a product the right-hand matrix acts first. Operations return a new matrix and
 * leave their operands unchanged.
 */
#include "Platform/Engine/Math/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::Identity()
{
    Matrix4x4 r;
    // A new matrix is all zeros, so only the diagonal needs setting; row == column gives the
    // indices 0, 5, 10 and 15.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t)
{
    Matrix4x4 r = Identity();
    r.Set(0, 3, t.x);
    r.Set(1, 3, t.y);
    r.Set(2, 3, t.z);
    return r;
}

// Going through TRS also normalises q, so a quaternion that is not of unit length still gives a
// pure rotation.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::Zero(), q, Vector3::One()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& s)
{
    Matrix4x4 r;
    r.Set(0, 0, s.x);
    r.Set(1, 1, s.y);
    r.Set(2, 2, s.z);
    r.Set(3, 3, 1.0f);
    return r;
}

// Writes the product translation * rotation * scale directly, without two matrix multiplications.
// Scale acts first, so each rotation column is multiplied by its own axis's scale, and the
// translation is left unscaled.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& rotation, const Vector3& s)
{
    // The element formulas below hold only for a unit quaternion; a zero one becomes the identity
    // rotation here.
    Quaternion q = rotation.Normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.Set(0, 0, (1.0f - 2.0f * (yy + zz)) * s.x);
    r.Set(1, 0, 2.0f * (xy + wz) * s.x);
    r.Set(2, 0, 2.0f * (xz - wy) * s.x);
    r.Set(0, 1, 2.0f * (xy - wz) * s.y);
    r.Set(1, 1, (1.0f - 2.0f * (xx + zz)) * s.y);
    r.Set(2, 1, 2.0f * (yz + wx) * s.y);
    r.Set(0, 2, 2.0f * (xz + wy) * s.z);
    r.Set(1, 2, 2.0f * (yz - wx) * s.z);
    r.Set(2, 2, (1.0f - 2.0f * (xx + yy)) * s.z);
    r.Set(0, 3, t.x);
    r.Set(1, 3, t.y);
    r.Set(2, 3, t.z);
    r.Set(3, 3, 1.0f);
    return r;
}

// The camera looks along -z, and the planes are positive distances. With near 1 and far 3, the
// depth row is -2z - 3: z = -1 gives -1 over w = 1, and z = -3 gives 3 over w = 3, so depth runs
// from -1 to 1. aspect must not be zero and the two planes must differ.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane)
{
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r.Set(0, 0, f / aspect);
    r.Set(1, 1, f);
    r.Set(2, 2, (farPlane + nearPlane) / (nearPlane - farPlane));
    r.Set(2, 3, 2.0f * farPlane * nearPlane / (nearPlane - farPlane));
    // Makes clip w equal to -z, the distance in front of the camera, which the later divide by w
    // turns into perspective.
    r.Set(3, 2, -1.0f);
    return r;
}

// Maps each range linearly onto [-1, 1], with depth negated because the view looks along -z. For
// left 0 and right 10, x is scaled by 0.2 and shifted by -1, so 0 goes to -1 and 10 to 1. Opposite
// bounds must differ, or the divisions are by zero.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    Matrix4x4 r = Identity();
    r.Set(0, 0, 2.0f / (right - left));
    r.Set(1, 1, 2.0f / (top - bottom));
    r.Set(2, 2, -2.0f / (farPlane - nearPlane));
    r.Set(0, 3, -(right + left) / (right - left));
    r.Set(1, 3, -(top + bottom) / (top - bottom));
    r.Set(2, 3, -(farPlane + nearPlane) / (farPlane - nearPlane));
    return r;
}

Vector4 Matrix4x4::GetColumn(int column) const
{
    return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }

namespace {

// Cofactor expansion of a column-major 4x4 matrix; fills the adjugate.
float Adjugate(const std::array<float, 16>& a, std::array<float, 16>& inv)
{
    // Each entry is a signed 3x3 determinant, written already transposed, so dividing the result
    // by the determinant gives the inverse. The input is read throughout while the output is
    // filled, so the two arrays must not be the same one.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Expansion along the first column, a[0] to a[3], reusing the cofactors already computed for
    // it.
    return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}

float Matrix4x4::Determinant() const
{
    // Scratch space only: the determinant comes out of the same expansion as the inverse.
    std::array<float, 16> inv{};
    return Adjugate(m, inv);
}

Matrix4x4 Matrix4x4::Inverse() const
{
    Matrix4x4 r;
    float det = Adjugate(m, r.m);
    // Tested before dividing. The limit is absolute, so very small scales count as singular too:
    // 1e-7 on each axis has a determinant of about 1e-21 and yields the identity.
    if (std::fabs(det) < 1e-20f)
        return Identity();
    for (float& v : r.m)
        v /= det;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r.Set(row, column, Get(column, row));
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const
{
    // The point gets w = 1 so that translation applies to it.
    Vector4 v = *this * Vector4(p, 1.0f);
    // A point that lands on w = 0 has no finite image; its undivided coordinates are returned
    // instead of infinities.
    if (std::fabs(v.w) < 1e-20f)
        return v.XYZ();
    return {v.x / v.w, v.y / v.w, v.z / v.w};
}

// Skips the bottom row and the divide. It matches MultiplyPoint only while that row is (0, 0, 0,
// 1), which holds for TRS matrices but not for Perspective.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const
{
    return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
            Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
            Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
}

// Leaves out column 3, so translation has no effect. The result keeps the scale and is not
// normalised.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const
{
    return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z, Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
            Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // Row of the left matrix times column of the right one, gathered in a separate result
            // so that multiplying a matrix by itself works.
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += Get(row, k) * o.Get(k, column);
            r.Set(row, column, sum);
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const
{
    return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z + Get(0, 3) * v.w,
            Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z + Get(1, 3) * v.w,
            Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z + Get(2, 3) * v.w,
            Get(3, 0) * v.x + Get(3, 1) * v.y + Get(3, 2) * v.z + Get(3, 3) * v.w};
}

}
