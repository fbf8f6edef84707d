#pragma once
// Colliders: shapes on scene objects that physics queries, trigger volumes,
// character controllers and rigid bodies meet.  Each has a centre in its
// object's local space, a trigger flag (a trigger volume is passed through
// and reports enter and exit) and the component's enabled flag; an enabled
// collider on an active object takes part in physics.  Shapes follow their
// object's world pose and scale.
//
// Template fields: "center", "isTrigger", and per shape "size" (box),
// "radius" (sphere, capsule), "height" and "direction" (capsule: 0 x, 1 y,
// 2 z).

#include <cstdint>
#include <memory>
#include <type_traits>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/ComponentType.h"
#include "Platform/Engine/Math/Bounds.h"
#include "Platform/Engine/Math/Ray.h"
#include "Platform/Engine/Rendering/Mesh.h"

namespace Engine {

class Rigidbody;

struct RaycastHit;

class Collider : public Component {
public:
    Vector3 Center() const { return m_Center; }
    void SetCenter(const Vector3& center) { m_Center = center, Touch(); }
    bool IsTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger) { m_IsTrigger = trigger, Touch(); }

    // The world-space box around the shape.
    virtual Bounds WorldBounds() const = 0;
    // The point of the shape nearest to `point`; the point itself inside.
    virtual Vector3 ClosestPoint(const Vector3& point) const = 0;
    // The nearest hit along the ray no farther than maxDistance; a ray that
    // starts inside a solid shape does not hit it.  The ray's direction must
    // have length 1.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The world centre of the shape.
    Vector3 WorldCenter() const;

    // The rigid body on this object or its parents, or null.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(FieldReader& fields) override;

protected:
    Collider() = default;
    Collider(const Collider& other);
    // The shape changed: the physics index must look at it again.
    void Touch();

private:
    Vector3 m_Center;
    bool m_IsTrigger = false;
};

class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return m_Size; }
    void SetSize(const Vector3& size) { m_Size = size, Touch(); }

    Bounds WorldBounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    void ReadFields(FieldReader& fields) override;

    // Half extents in world units along the object's own axes.
    Vector3 WorldHalfExtents() const;

private:
    Vector3 m_Size = Vector3::One();
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius, Touch(); }
    float WorldRadius() const;

    Bounds WorldBounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    void ReadFields(FieldReader& fields) override;

private:
    float m_Radius = 0.5f;
};

// A segment with a radius: the shape of capsules and character controllers.
struct CapsuleShape {
    Vector3 Bottom;
    Vector3 Top;
    float Radius = 0.0f;
};

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius, Touch(); }
    float Height() const { return m_Height; }
    void SetHeight(float height) { m_Height = height, Touch(); }
    // 0 the x axis, 1 y, 2 z; other values are refused with an error line.
    int Direction() const { return m_Direction; }
    void SetDirection(int axis);

    CapsuleShape WorldShape() const;
    Bounds WorldBounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    void ReadFields(FieldReader& fields) override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

// Triangles of a mesh, for terrain and level geometry.  Ray casts meet the
// triangles from either side; degenerate triangles are skipped.  Closest
// points and overlaps use the mesh's world bounds.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh), Touch(); }

    Bounds WorldBounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};

namespace Detail {

// The collider as one of the final collider kinds, or null: the component's
// own type record says which kind it is, without a dynamic cast.
template <class T>
const T* ColliderAs(const Collider& collider)
{
    static_assert(std::is_final_v<T> && std::is_base_of_v<Collider, T>);
    return &collider.Type() == &ComponentType::Of<T>() ? static_cast<const T*>(&collider) : nullptr;
}

}

}
