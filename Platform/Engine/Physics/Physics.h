#pragma once
// Physics queries against the enabled colliders of the scene: ray casts
// (nearest hit, or all hits by distance), line casts and sphere overlaps,
// each limited by a layer mask; trigger volumes; gravity; and the sampling
// of ground height.  Queries see colliders where their objects stand at
// the moment of the query.  A spatial grid keeps queries proportional to
// the colliders near the ray or sphere; shapes much larger than a grid cell
// (terrain) are kept on a list every query looks at.
//
// Bad input gives a clear result: a ray with a zero direction, a negative
// or non-finite distance or radius, or a non-finite point meets nothing.
//
// Trigger volumes: after each fixed step (the fixed-step hooks, then the
// movement of rigid bodies) every enabled trigger collider is tested
// against the colliders its bounds touch; a pair that starts overlapping
// calls OnTriggerEnter on the components of both objects, a pair that stops
// calls OnTriggerExit, once each.  As in the engines the game was written
// for, a pair only counts when one of the two objects (or a parent) has a
// rigid body or a character controller.  A pair whose collider is disabled
// or destroyed is dropped without an exit.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Math/Ray.h"
#include "Platform/Engine/Physics/Collider.h"

namespace Engine {

class GameObject;
class Transform;

struct RaycastHit {
    Collider* HitCollider = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;

    Transform* HitTransform() const;
    GameObject* HitObject() const;
};

enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr LayerMask AllLayers{0xFFFFFFFFu};
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, LayerMask mask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask mask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity, LayerMask mask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into `hits` (emptied first), whose storage is kept: for a
    // caller that casts every frame.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Infinity,
                           LayerMask mask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first hit on the segment from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, LayerMask mask = AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, in the order they were
    // enabled.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same colliders into found (emptied first, its room kept).
    static void OverlapSphere(std::vector<Collider*>& found, const Vector3& center, float radius,
                              LayerMask mask = AllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The height of the highest collider under (x, z) on the mask, cast
    // straight down from `fromHeight`; false when nothing is under it.
    static bool SampleHeight(float x, float z, LayerMask mask, float& height, float fromHeight = 10000.0f);

    // Whether queries meet trigger volumes when they do not say; true by
    // default.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    // The edge of a spatial grid cell; positive values only.
    static float IndexCellSize();
    static void SetIndexCellSize(float size);

    // Enabled colliders, in the order they were enabled.
    static std::vector<Collider*> Colliders();
    static std::size_t ColliderCount();
    // Trigger pairs overlapping now.
    static std::size_t TriggerPairCount();

    // Default gravity, triggers hit, no pairs (engine reset).
    static void Reset();
};

namespace Detail {
void RegisterCollider(Collider& collider);
void UnregisterCollider(Collider& collider);
void TouchCollider(const Collider& collider);
// The object's layer changed: its colliders are placed again at the next query.
void LayerChanged(const GameObject& object);
// A call of a visitor the caller holds for the length of the call it is
// given to: neither copied nor stored, so passing a lambda allocates nothing.
template <class... Args>
class VisitorOf {
public:
    // The constraint keeps copies and moves of a visitor on the implicit
    // constructors.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, VisitorOf> && std::is_invocable_v<F&, Args...>)
        VisitorOf(F&& visit)  // NOLINT(bugprone-forwarding-reference-overload)
        : m_Visit(const_cast<void*>(static_cast<const void*>(std::addressof(visit))))
        , m_Call([](void* target, Args... args) {
            (*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...);
        })
    { }
    void operator()(Args... args) const { m_Call(m_Visit, std::forward<Args>(args)...); }

private:
    void* m_Visit;
    void (*m_Call)(void*, Args...);
};
using ColliderVisitor = VisitorOf<Collider&>;
// A character controller's world centre and shape as the index took them
// when it last placed it: what its WorldCenter() and WorldShape() give while
// no transform changes.
struct IndexedCapsule {
    Vector3 Center;
    CapsuleShape Shape;
};
// Every enabled collider whose world bounds meet the box, as of now.
void ForEachColliderNear(const Bounds& box, ColliderVisitor visit);
// The same, handing a character controller's visit what the index holds of
// its shape while that is still where the controller stands (null for other
// colliders, and once a visit has changed any transform or collider).
void ForEachColliderNear(const Bounds& box, VisitorOf<Collider&, const IndexedCapsule*> visit);
void RegisterRigidbody(Rigidbody& body);
void UnregisterRigidbody(Rigidbody& body);
// Moves rigid bodies and reports trigger volumes; the frame loop calls it
// after the fixed-step hooks of each fixed step.
void PhysicsFixedStep();
}

}
