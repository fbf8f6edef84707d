#pragma once
// Geometry shared by the colliders, the character controller and rigid
// bodies (internal to the engine).

#include <algorithm>

#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Physics/Collider.h"

namespace Engine::Detail {

// (Inline: the contact tests call these a few times per neighbour.)
inline Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point)
{
    Vector3 ab = b - a;
    float lengthSq = ab.SqrMagnitude();
    if (lengthSq <= 1e-12f)
        return a;
    float t = std::clamp(Vector3::Dot(point - a, ab) / lengthSq, 0.0f, 1.0f);
    return a + ab * t;
}
// Nearest t >= 0 (and <= maxDistance) where the ray meets the sphere from
// outside; false when it starts inside or misses.
bool RaySphere(const Ray& ray, const Vector3& center, float radius, float maxDistance, float& t);
bool RayCapsule(const Ray& ray, const CapsuleShape& capsule, float maxDistance, float& t, Vector3& normal);
// An oriented box: centre, rotation, half extents.
bool RayBox(const Ray& ray, const Vector3& center, const Quaternion& rotation, const Vector3& half, float maxDistance,
            float& t, Vector3& normal);
Vector3 ClosestPointOnBox(const Vector3& center, const Quaternion& rotation, const Vector3& half, const Vector3& point);
inline Vector3 ClosestPointOnCapsule(const CapsuleShape& capsule, const Vector3& point)
{
    Vector3 core = ClosestPointOnSegment(capsule.Bottom, capsule.Top, point);
    Vector3 out = point - core;
    float distance = out.Magnitude();
    if (distance <= capsule.Radius)
        return point;
    return core + out * (capsule.Radius / distance);
}
// Two-sided; false for a degenerate triangle.
bool RayTriangle(const Ray& ray, const Vector3& a, const Vector3& b, const Vector3& c, float maxDistance, float& t);

// Where a capsule (or a sphere: bottom == top) touches a collider: the
// point of the capsule's core nearest the collider and the collider's point
// nearest to it.  Found by alternating closest points, which is exact for
// spheres and boxes against a segment to within a few iterations.
void NearestPoints(const CapsuleShape& capsule, const Collider& other, Vector3& onCore, Vector3& onOther);
// The same against a character controller's centre and shape as the index
// holds them: the same points as against the controller itself.
struct IndexedCapsule;
void NearestPoints(const CapsuleShape& capsule, const IndexedCapsule& other, Vector3& onCore, Vector3& onOther);
// Whether NearestPoints of two upright capsules (a controller's shape, the
// other's as the index holds it) surely gives points at least `reach` apart:
// their axes stand so far apart across that the rounding of those steps
// cannot bring them nearer.  False when unsure (or for anything not finite).
bool UprightCapsulesApart(const CapsuleShape& capsule, const CapsuleShape& other, float reach);
// The world box around a controller's shape.
Bounds CapsuleBounds(const CapsuleShape& shape);
// Whether two colliders overlap (used for trigger volumes).
bool Overlaps(const Collider& a, const Collider& b);
// The core segment and radius that stand for a collider in contacts.
CapsuleShape CoreShape(const Collider& collider);

}
