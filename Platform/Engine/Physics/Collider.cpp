/*
 * Works out the world-space shape of each collider kind and answers bounds, closest-point and ray
 * questions from it. Nothing is cached here: each call reads the transform afresh, and most of the
 * geometry is left to the Detail functions. Enabling and disabling enter and remove a collider in
 * the physics index, which keeps its own copy of the bounds, so setters that change a shape call
 * Touch to have it placed again. Box, sphere and capsule read the base fields first, then their
 * own.
 */
#include "Platform/Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Physics/ShapeMath.h"

namespace Engine {

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float MaxComponent(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// The world box around an oriented box.
Bounds OrientedBounds(const Vector3& center, const Quaternion& rotation, const Vector3& half)
{
    // Each rotated half axis adds its absolute reach along the world axes. A box with half extents
    // of 1 turned 45 degrees about up reaches 0.707 + 0.707 = 1.414 along x, so the box is about
    // 2.83 wide there.
    Vector3 x = Abs(rotation * Vector3(half.x, 0.0f, 0.0f));
    Vector3 y = Abs(rotation * Vector3(0.0f, half.y, 0.0f));
    Vector3 z = Abs(rotation * Vector3(0.0f, 0.0f, half.z));
    return {center, (x + y + z) * 2.0f};
}

}

// The index finds colliders by address, so a copy is not in it until its own OnEnable registers
// it.
Collider::Collider(const Collider& other) = default;

Vector3 Collider::WorldCenter() const { return GetTransform().TransformPoint(m_Center); }

// Searched for on each call rather than remembered, so the answer follows changes to the
// hierarchy.
Rigidbody* Collider::AttachedRigidbody() const { return GetGameObject().GetComponentInParent<Rigidbody>(); }

// Only queues the collider; the index reads the shape at its next sync, so several changes in a
// row are fine. A disabled collider needs no notice, because registering queues it as well.
void Collider::Touch()
{
    if (IsActiveAndEnabled())
        Detail::TouchCollider(*this);
}

void Collider::OnEnable() { Detail::RegisterCollider(*this); }
void Collider::OnDisable() { Detail::UnregisterCollider(*this); }

void Collider::ReadFields(FieldReader& fields)
{
    fields.Read("center", m_Center);
    fields.Read("isTrigger", m_IsTrigger);
}

// ---- box -------------------------------------------------------------------

Vector3 BoxCollider::WorldHalfExtents() const
{
    // The absolute value keeps the extents positive under a mirroring scale: size (2, 1, 1) at
    // scale (-3, 1, 1) gives (3, 0.5, 0.5).
    return Abs(Vector3::Scale(m_Size, GetTransform().LossyScale())) * 0.5f;
}

Bounds BoxCollider::WorldBounds() const
{
    return OrientedBounds(WorldCenter(), GetTransform().Rotation(), WorldHalfExtents());
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const
{
    return Detail::ClosestPointOnBox(WorldCenter(), GetTransform().Rotation(), WorldHalfExtents(), point);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    float t = 0.0f;
    Vector3 normal;
    if (!Detail::RayBox(ray, WorldCenter(), GetTransform().Rotation(), WorldHalfExtents(), maxDistance, t, normal))
        return false;
    // A hit carries a non-const collider pointer, while the query itself is const, hence the cast.
    hit = {const_cast<BoxCollider*>(this), ray.GetPoint(t), normal, t};
    return true;
}

void BoxCollider::ReadFields(FieldReader& fields)
{
    Collider::ReadFields(fields);
    fields.Read("size", m_Size);
}

// ---- sphere ----------------------------------------------------------------

float SphereCollider::WorldRadius() const { return std::fabs(m_Radius) * MaxComponent(GetTransform().LossyScale()); }

Bounds SphereCollider::WorldBounds() const
{
    float r = WorldRadius();
    return {WorldCenter(), Vector3(r, r, r) * 2.0f};
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const
{
    Vector3 c = WorldCenter();
    // A sphere is passed as a capsule whose two ends coincide.
    return Detail::ClosestPointOnCapsule({c, c, WorldRadius()}, point);
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    Vector3 c = WorldCenter();
    float t = 0.0f;
    if (!Detail::RaySphere(ray, c, WorldRadius(), maxDistance, t))
        return false;
    Vector3 point = ray.GetPoint(t);
    // RaySphere yields only the distance, so the normal is taken from the centre out to the hit
    // point.
    hit = {const_cast<SphereCollider*>(this), point, (point - c).Normalized(), t};
    return true;
}

void SphereCollider::ReadFields(FieldReader& fields)
{
    Collider::ReadFields(fields);
    fields.Read("radius", m_Radius);
}

// ---- capsule ---------------------------------------------------------------

void CapsuleCollider::SetDirection(int axis)
{
    // A refused axis leaves the old direction in place and does not touch the index.
    if (axis < 0 || axis > 2) {
        Console::LogError("CapsuleCollider '" + Name() + "': direction must be 0, 1 or 2, got " + std::to_string(axis));
        return;
    }
    m_Direction = axis;
    Touch();
}

CapsuleShape CapsuleCollider::WorldShape() const
{
    Vector3 scale = Abs(GetTransform().LossyScale());
    // Scale along the chosen axis stretches the height, and the larger of the other two scales the
    // radius, so the cross-section stays round.
    float along = m_Direction == 0 ? scale.x : (m_Direction == 1 ? scale.y : scale.z);
    float across = m_Direction == 0 ? std::max(scale.y, scale.z)
                                    : (m_Direction == 1 ? std::max(scale.x, scale.z) : std::max(scale.x, scale.y));
    float radius = std::fabs(m_Radius) * across;
    // Height 2 and radius 0.5 along y at scale (1, 2, 1) give 2 - 0.5 = 1.5, for a full length of
    // 4. Too small a height ends at 0, a sphere.
    float half = std::max(0.0f, std::fabs(m_Height) * along * 0.5f - radius);
    Vector3 axis = m_Direction == 0 ? Vector3::Right() : (m_Direction == 1 ? Vector3::Up() : Vector3::Forward());
    // The axis is rotated but not scaled, because half already includes the scale.
    Vector3 offset = GetTransform().Rotation() * axis * half;
    Vector3 c = WorldCenter();
    return {c - offset, c + offset, radius};
}

Bounds CapsuleCollider::WorldBounds() const
{
    CapsuleShape shape = WorldShape();
    // Rotation can put Bottom above Top or beside it, so the two ends are sorted on each axis
    // before the box is made.
    Bounds bounds = Bounds::FromMinMax({std::min(shape.Bottom.x, shape.Top.x), std::min(shape.Bottom.y, shape.Top.y),
                                        std::min(shape.Bottom.z, shape.Top.z)},
                                       {std::max(shape.Bottom.x, shape.Top.x), std::max(shape.Bottom.y, shape.Top.y),
                                        std::max(shape.Bottom.z, shape.Top.z)});
    bounds.Expand(shape.Radius * 2.0f);
    return bounds;
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const
{
    return Detail::ClosestPointOnCapsule(WorldShape(), point);
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    float t = 0.0f;
    Vector3 normal;
    if (!Detail::RayCapsule(ray, WorldShape(), maxDistance, t, normal))
        return false;
    hit = {const_cast<CapsuleCollider*>(this), ray.GetPoint(t), normal, t};
    return true;
}

void CapsuleCollider::ReadFields(FieldReader& fields)
{
    Collider::ReadFields(fields);
    fields.Read("radius", m_Radius);
    fields.Read("height", m_Height);
    // Read into a local so that an invalid value is reported without replacing the current
    // direction.
    int direction = m_Direction;
    if (fields.Read("direction", direction)) {
        if (direction >= 0 && direction <= 2)
            m_Direction = direction;
        else
            fields.Fail("field direction should be 0, 1 or 2, got " + std::to_string(direction));
    }
}

// ---- mesh ------------------------------------------------------------------

Bounds MeshCollider::WorldBounds() const
{
    // Without vertices there is no box to transform, so the bounds shrink to a point at the
    // object's position.
    if (!m_Mesh || m_Mesh->VertexCount() == 0)
        return {GetTransform().Position(), Vector3::Zero()};
    Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    Bounds local = m_Mesh->GetBounds();
    Vector3 lo = local.Min(), hi = local.Max();
    Bounds world(toWorld.MultiplyPoint3x4(lo), Vector3::Zero());
    // Corner 0 is the starting box above; the bits of the index pick high or low per axis, so 5 is
    // (hi.x, lo.y, hi.z). All eight are needed, as a rotation can make any of them the outermost.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(
            toWorld.MultiplyPoint3x4({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return world;
}

// A point inside the bounds comes back unchanged, even when no triangle is near it.
Vector3 MeshCollider::ClosestPoint(const Vector3& point) const { return WorldBounds().ClosestPoint(point); }

// Tests the triangles one by one in world space, so the cost grows with the triangle count. Each
// hit shortens the reach for the rest, which leaves the nearest one at the end.
bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    if (!m_Mesh || m_Mesh->TriangleCount() == 0)
        return false;
    Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    const auto& vertices = m_Mesh->Vertices();
    const auto& triangles = m_Mesh->Triangles();
    float best = maxDistance;
    bool found = false;
    Vector3 normal;
    // The bound drops one or two leftover indices that do not make a full triangle.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector3 a = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i])]);
        Vector3 b = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i + 1])]);
        Vector3 c = toWorld.MultiplyPoint3x4(vertices[static_cast<std::size_t>(triangles[i + 2])]);
        float t = 0.0f;
        if (Detail::RayTriangle(ray, a, b, c, best, t)) {
            best = t;
            found = true;
            // Made from world-space edges, so the normal stays right under uneven scale.
            normal = Vector3::Cross(b - a, c - a).Normalized();
        }
    }
    if (!found)
        return false;
    // Facing the ray, whichever way the triangle winds.
    if (Vector3::Dot(normal, ray.Direction) > 0.0f)
        normal = -normal;
    hit = {const_cast<MeshCollider*>(this), ray.GetPoint(best), normal, best};
    return true;
}

}
