#pragma once
// A 4x4 float matrix acting on column vectors (M * v), stored column by
// column.  Transforms compose as parent * child.

#include <array>
#include <string>

#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    // m[column * 4 + row]
    std::array<float, 16> m{};

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s);
    // Right-handed clip space with depth in [-1, 1]; fov is vertical, in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float Get(int row, int column) const { return m[column * 4 + row]; }
    void Set(int row, int column, float value) { m[column * 4 + row] = value; }
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;

    float Determinant() const;
    // The identity matrix stands in for the inverse of a singular matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: rotation, scale and translation only.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const { return m == o.m; }

    std::string ToString() const;
};

}
