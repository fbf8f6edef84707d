/*
 * Gathers forces on a body and turns them into movement once per fixed step. AddForce and
 * AddTorque write either to accelerations that wait for the next step or straight to the
 * velocities. Integrate uses up the waiting accelerations, moves the transform and then calls
 * ResolveContacts, which corrects position and velocity against solid colliders and decides
 * whether the body falls asleep. A sleeping body is not integrated until a force, a torque or
 * SetVelocity wakes it.
 */
#include "Platform/Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Physics/ShapeMath.h"

namespace Engine {

namespace {

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Below these speeds for this many steps in contact, a body rests.
constexpr float kRestSpeed = 0.05f;
constexpr int kRestSteps = 10;
// Share of sliding speed and spin kept per step in contact.
constexpr float kContactFriction = 0.8f;

}

void Rigidbody::SetMass(float mass)
{
    // The negated comparison also refuses NaN, which fails every comparison. AddForce and
    // InverseInertia divide by the mass, so zero must not get in.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Console::LogError("Rigidbody '" + Name() + "': mass must be positive, got " + std::to_string(mass));
        return;
    }
    m_Mass = mass;
}

void Rigidbody::SetKinematic(bool kinematic)
{
    m_IsKinematic = kinematic;
    if (kinematic) {
        m_Velocity = m_AngularVelocity = m_Acceleration = m_AngularAcceleration = Vector3::Zero();
    }
}

void Rigidbody::SetFreezeRotation(bool freeze)
{
    m_FreezeRotation = freeze;
    if (freeze)
        m_AngularVelocity = m_AngularAcceleration = Vector3::Zero();
}

// One value serves all axes. The radius is the largest half extent of the world bounds, at least
// 0.1 so that the division stays finite. Mass 2 and radius 0.5 give 1 / (0.4 * 2 * 0.25) = 5.
float Rigidbody::InverseInertia() const
{
    // A solid sphere as big as the body's first collider.
    float radius = 0.5f;
    if (const Collider* collider = GetGameObject().GetComponent<Collider>()) {
        Vector3 half = collider->WorldBounds().Extents();
        radius = std::max({half.x, half.y, half.z, 0.1f});
    }
    return 1.0f / (0.4f * m_Mass * radius * radius);
}

Vector3 Rigidbody::WorldCenterOfMass() const { return GetTransform().Position(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    // Tested before the kinematic check, so a bad value is logged even on a body that would ignore
    // it. A single NaN would otherwise spread from velocity to position.
    if (!IsFinite(force)) {
        Console::LogError("Rigidbody '" + Name() + "': AddForce with a non-finite force " + force.ToString());
        return;
    }
    if (m_IsKinematic)
        return;
    // Integrate skips a sleeping body, so the force has to wake it; the count restarts to give it
    // the full run of steps before it rests again.
    m_Sleeping = false;
    m_RestingSteps = 0;
    switch (mode) {
    // Force adds up over calls until the next step: 10 on mass 2 adds an acceleration of 5, which
    // a step of 0.02 s turns into a speed of 0.1. The same value as Impulse adds a speed of 5 at
    // once.
    case ForceMode::Force:
        m_Acceleration += force / m_Mass;
        break;
    case ForceMode::Acceleration:
        m_Acceleration += force;
        break;
    case ForceMode::Impulse:
        m_Velocity += force / m_Mass;
        break;
    case ForceMode::VelocityChange:
        m_Velocity += force;
        break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode)
{
    if (!IsFinite(torque)) {
        Console::LogError("Rigidbody '" + Name() + "': AddTorque with a non-finite torque " + torque.ToString());
        return;
    }
    if (m_IsKinematic || m_FreezeRotation)
        return;
    m_Sleeping = false;
    m_RestingSteps = 0;
    switch (mode) {
    case ForceMode::Force:
        m_AngularAcceleration += torque * InverseInertia();
        break;
    case ForceMode::Acceleration:
        m_AngularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        m_AngularVelocity += torque * InverseInertia();
        break;
    case ForceMode::VelocityChange:
        m_AngularVelocity += torque;
        break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode)
{
    if (!IsFinite(force) || !IsFinite(position)) {
        Console::LogError("Rigidbody '" + Name() + "': AddForceAtPosition with a non-finite value");
        return;
    }
    AddForce(force, mode);
    // The lever arm crossed with the force: 3 up applied 2 to the right of the centre gives a
    // torque of 6 about z. A force through the centre gives none.
    AddTorque(Vector3::Cross(position - WorldCenterOfMass(), force), mode);
}

void Rigidbody::Integrate(float seconds)
{
    // Waiting accelerations are dropped here, so they cannot burst out when the body is next
    // integrated.
    if (m_IsKinematic || !(seconds > 0.0f)) {
        m_Acceleration = m_AngularAcceleration = Vector3::Zero();
        return;
    }
    if (m_Sleeping)
        return;
    Vector3 acceleration = m_Acceleration + (m_UseGravity ? Physics::Gravity() : Vector3::Zero());
    // Dividing by 1 + drag * seconds slows the body without ever reversing it for a drag of zero
    // or more: drag 1 over 0.5 s keeps two thirds of the speed.
    m_Velocity = (m_Velocity + acceleration * seconds) * (1.0f / (1.0f + m_Drag * seconds));
    if (m_FreezeRotation)
        m_AngularVelocity = Vector3::Zero();
    else
        m_AngularVelocity =
            (m_AngularVelocity + m_AngularAcceleration * seconds) * (1.0f / (1.0f + m_AngularDrag * seconds));
    // A force lasts one step; a steady push needs AddForce before each one.
    m_Acceleration = m_AngularAcceleration = Vector3::Zero();

    Transform& transform = GetTransform();
    Vector3 position = transform.Position() + m_Velocity * seconds;
    Quaternion rotation = transform.Rotation();
    float spin = m_AngularVelocity.Magnitude();
    // The guard avoids dividing by a zero spin. Multiplying on the left turns the body about world
    // axes.
    if (spin > 1e-6f)
        rotation = Quaternion::AngleAxis(spin * seconds * Mathf::Rad2Deg, m_AngularVelocity / spin) * rotation;
    transform.SetPositionAndRotation(position, rotation);
    ResolveContacts();
}

void Rigidbody::ResolveContacts()
{
    bool touching = false;
    const GameObject* self = &GetGameObject();
    for (Collider* own : GetGameObject().GetComponents<Collider>()) {
        if (!own->IsActiveAndEnabled() || own->IsTrigger())
            continue;
        // Leaving one collider can push the body into another, so the search repeats until a pass
        // pushes nothing, four times at most.
        for (int pass = 0; pass < 4; ++pass) {
            CapsuleShape shape = Detail::CoreShape(*own);
            bool pushed = false;
            Detail::ForEachColliderNear(own->WorldBounds(), [&](Collider& other) {
                if (other.IsTrigger() || &other.GetGameObject() == self)
                    return;
                // Kinematic bodies still count as solid here; only freely moving ones are passed
                // over.
                if (Rigidbody* body = other.AttachedRigidbody(); body && !body->IsKinematic())
                    return;
                Vector3 onCore, onOther;
                Detail::NearestPoints(shape, other, onCore, onOther);
                Vector3 apart = onCore - onOther;
                float distance = apart.Magnitude();
                if (distance >= shape.Radius)
                    return;
                // With the core on the other's nearest point there is no direction to take, so the
                // body goes up by its full radius.
                Vector3 normal = distance > 1e-6f ? apart / distance : Vector3::Up();
                float push = shape.Radius - distance;
                GetTransform().SetPosition(GetTransform().Position() + normal * push);
                // The local shape follows the object, so colliders visited later in this pass are
                // tested against the corrected place.
                shape.Bottom += normal * push;
                shape.Top += normal * push;
                // Only speed into the surface is removed. On a floor, (3, -4, 0) becomes (3, 0,
                // 0), and friction then leaves (2.4, 0, 0).
                float into = Vector3::Dot(m_Velocity, normal);
                if (into < 0.0f)
                    m_Velocity -= normal * into;
                Vector3 sliding = m_Velocity - normal * Vector3::Dot(m_Velocity, normal);
                m_Velocity -= sliding * (1.0f - kContactFriction);
                m_AngularVelocity *= kContactFriction;
                touching = pushed = true;
            });
            if (!pushed)
                break;
        }
    }
    // Contact is required, so a body that is slow at the top of a throw does not fall asleep in
    // the air.
    if (touching && m_Velocity.Magnitude() < kRestSpeed && m_AngularVelocity.Magnitude() < kRestSpeed) {
        if (++m_RestingSteps >= kRestSteps) {
            m_Sleeping = true;
            m_Velocity = m_AngularVelocity = Vector3::Zero();
        }
    } else {
        m_RestingSteps = 0;
    }
}

void Rigidbody::OnEnable() { Detail::RegisterRigidbody(*this); }
void Rigidbody::OnDisable() { Detail::UnregisterRigidbody(*this); }

void Rigidbody::ReadFields(FieldReader& fields)
{
    // Read into a copy so that a refused mass leaves the old one in place.
    float mass = m_Mass;
    if (fields.Read("mass", mass)) {
        if (mass > 0.0f)
            m_Mass = mass;
        else
            fields.Fail("field mass should be positive");
    }
    fields.Read("drag", m_Drag);
    fields.Read("angularDrag", m_AngularDrag);
    fields.Read("useGravity", m_UseGravity);
    fields.Read("isKinematic", m_IsKinematic);
    fields.Read("freezeRotation", m_FreezeRotation);
}

}
