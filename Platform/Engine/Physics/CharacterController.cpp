/*
 * Moves an upright capsule through the scene and answers shape queries about it. Move cuts the
 * motion into short steps; after each it asks the physics index for nearby colliders, pushes the
 * capsule out of them and removes the part of the step that runs into them. The transform is the
 * shared state: WorldShape rebuilds the capsule from it, so a new position has to be written there
 * before the shape is taken again. The contact flags and velocity are stored at the end for the
 * getters.
 */
#include "Platform/Engine/Physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/ShapeMath.h"

namespace Engine {

namespace {

// More steps than this per move make each step longer instead.
constexpr int kMaxSteps = 256;
// Pushing out of one collider can press the capsule into another, as in a corner, so each step is
// resolved several times at most.
constexpr int kResolvePasses = 4;

}

CapsuleShape CharacterController::WorldShape(Vector3& center) const
{
    // The ends of the returned segment are the centres of the round caps, not the tips. With
    // height 2, radius 0.5 and scale 1, half is 0.5 and the tips lie 1 from the centre. A height
    // below twice the radius gives half 0, which is a sphere.
    Vector3 scale = GetTransform().LossyScale();
    float radius = std::fabs(m_Radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
    float half = std::max(0.0f, std::fabs(m_Height * scale.y) * 0.5f - radius);
    center = WorldCenter();
    // A controller stays upright whatever its object's rotation.
    return {center - Vector3(0.0f, half, 0.0f), center + Vector3(0.0f, half, 0.0f), radius};
}

CapsuleShape CharacterController::WorldShape() const
{
    Vector3 center;
    return WorldShape(center);
}

Bounds CharacterController::WorldBounds() const { return Detail::CapsuleBounds(WorldShape()); }

Vector3 CharacterController::ClosestPoint(const Vector3& point) const
{
    return Detail::ClosestPointOnCapsule(WorldShape(), point);
}

bool CharacterController::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    float t = 0.0f;
    Vector3 normal;
    if (!Detail::RayCapsule(ray, WorldShape(), maxDistance, t, normal))
        return false;
    hit = {const_cast<CharacterController*>(this), ray.GetPoint(t), normal, t};
    return true;
}

// The two refusals return before anything is stored, so Flags and Velocity still describe the
// previous completed move.
std::uint8_t CharacterController::Move(const Vector3& motion)
{
    if (!IsActiveAndEnabled()) {
        Console::LogWarning("CharacterController '" + Name() + "': Move on a disabled or inactive controller");
        return CollisionNone;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Console::LogError("CharacterController '" + Name() + "': Move by a non-finite motion " + motion.ToString());
        return CollisionNone;
    }
    Transform& transform = GetTransform();
    Vector3 start = transform.Position();
    CapsuleShape shape = WorldShape();
    // The lower bound keeps the division below finite when the radius is zero.
    float stepLength = std::max(shape.Radius * 0.5f, 1e-3f);
    // With radius 0.5 a motion of 1 takes 4 steps of 0.25. At least one step is taken, so a zero
    // motion does not divide by zero.
    int steps = std::clamp(static_cast<int>(std::ceil(motion.Magnitude() / stepLength)), 1, kMaxSteps);
    Vector3 step = motion / static_cast<float>(steps);
    std::uint8_t flags = CollisionNone;
    Vector3 position = start;
    const GameObject* self = &GetGameObject();

    // Sliding can use up the whole step, for instance when moving straight into a wall; the
    // remaining steps are then skipped.
    for (int i = 0; i < steps && step.SqrMagnitude() > 0.0f; ++i) {
        position += step;
        transform.SetPosition(position);
        for (int pass = 0; pass < kResolvePasses; ++pass) {
            shape = WorldShape();
            Bounds reach = Detail::CapsuleBounds(shape);
            reach.Expand(m_SkinWidth * 2.0f);
            bool pushed = false;
            // Another controller's shape comes from the index, which placed it
            // where it stands: nothing moves between the query and the visits.
            Detail::ForEachColliderNear(reach, [&](Collider& other, const Detail::IndexedCapsule* indexed) {
                // The test is on the object, so other colliders on the controller's own object are
                // ignored too.
                if (other.IsTrigger() || &other.GetGameObject() == self)
                    return;
                // Too far apart across to touch: the test below would return.
                if (indexed && Detail::UprightCapsulesApart(shape, indexed->Shape, shape.Radius + m_SkinWidth))
                    return;
                Vector3 onCore, onOther;
                if (indexed)
                    Detail::NearestPoints(shape, *indexed, onCore, onOther);
                else
                    Detail::NearestPoints(shape, other, onCore, onOther);
                Vector3 apart = onCore - onOther;
                float distance = apart.Magnitude();
                if (distance >= shape.Radius + m_SkinWidth)
                    return;
                // When the nearest points coincide there is no direction between them, so the
                // capsule is pushed back against its step.
                Vector3 normal = distance > 1e-6f ? apart / distance : -step.Normalized();
                float into = Vector3::Dot(step, normal);
                float push = shape.Radius - distance;
                // Inside the skin but not overlapping, a contact counts only if the step heads
                // into it. With radius 0.5, skin 0.01 and distance 0.505, push is -0.005, so
                // moving along or away leaves no flag.
                if (push <= 0.0f && into >= 0.0f)
                    return;
                // Heights are compared with the cap centres: a contact lower than the bottom one
                // is on the lower cap, and one level with the straight part is a side.
                if (onOther.y < shape.Bottom.y - 1e-4f)
                    flags |= CollidedBelow;
                else if (onOther.y > shape.Top.y + 1e-4f)
                    flags |= CollidedAbove;
                else
                    flags |= CollidedSides;
                if (push > 0.0f) {
                    // The local capsule moves along with the position, so colliders visited later
                    // in this pass are tested against the pushed shape.
                    position += normal * push;
                    shape.Bottom += normal * push;
                    shape.Top += normal * push;
                    pushed = true;
                }
                // What is left of the move slides along the surface.
                if (into < 0.0f)
                    step -= normal * into;
            });
            // Written only after the visits: changing a transform during them would make the index
            // stop handing out its stored capsules.
            transform.SetPosition(position);
            if (!pushed)
                break;
        }
    }
    m_Flags = flags;
    float delta = Time::DeltaTime();
    // Taken from the distance really covered, so a blocked move reports less than was asked for:
    // 0.1 in 0.02 seconds is 5.
    m_Velocity = delta > 0.0f ? (position - start) / delta : Vector3::Zero();
    return flags;
}

void CharacterController::ReadFields(FieldReader& fields)
{
    // The base ReadFields is not called, so "isTrigger" is not read for a controller. The centre
    // goes through its setter because the member is private to Collider.
    Vector3 center = Center();
    if (fields.Read("center", center))
        SetCenter(center);
    fields.Read("radius", m_Radius);
    fields.Read("height", m_Height);
    fields.Read("slopeLimit", m_SlopeLimit);
    fields.Read("stepOffset", m_StepOffset);
    fields.Read("skinWidth", m_SkinWidth);
}

}
