#pragma once
// Small component-wise helpers on the logic layer's vectors, used by the
// spatial code.  They are plain functions with their own names so that they
// never clash with operators the vector types may grow.

#include "Common/Foundation/ScriptRuntime/Vector3.h"

namespace PlaneVector {

using ScriptRuntime::Vector3;

// A ground-plane vector (x, 0, z).
inline Vector3 XZ(float x, float z) { return Vector3(x, 0.0f, z); }

inline Vector3 Add(const Vector3& a, const Vector3& b) { return Vector3(a.X + b.X, a.Y + b.Y, a.Z + b.Z); }
inline Vector3 Sub(const Vector3& a, const Vector3& b) { return Vector3(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
inline Vector3 Scale(const Vector3& v, float s) { return Vector3(v.X * s, v.Y * s, v.Z * s); }
inline Vector3 Neg(const Vector3& v) { return Vector3(-v.X, -v.Y, -v.Z); }

}
