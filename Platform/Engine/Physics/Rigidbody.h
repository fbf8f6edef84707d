#pragma once
// A rigid body: moves its object under gravity, drag and the forces and
// impulses it is given, integrated on each fixed step (semi-implicit Euler).
// Its colliders are kept out of solid colliders that have no body of their
// own (level geometry): the body is pushed out and loses the speed it had
// into the surface, and a little of its sliding and spin, so that a falling
// wreck comes to rest.  Bodies do not push each other.  A kinematic body is
// moved only by code.
//
// Template fields: "mass", "drag", "angularDrag", "useGravity",
// "isKinematic", "freezeRotation".

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

enum class ForceMode : std::uint8_t { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
public:
    float Mass() const { return m_Mass; }
    // Refused, with an error line, unless positive and finite.
    void SetMass(float mass);
    float Drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag < 0.0f ? 0.0f : drag; }
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag) { m_AngularDrag = drag < 0.0f ? 0.0f : drag; }
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool use) { m_UseGravity = use; }
    bool IsKinematic() const { return m_IsKinematic; }
    // Becoming kinematic stops the body.
    void SetKinematic(bool kinematic);
    bool FreezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector3 Velocity() const { return m_Velocity; }
    void SetVelocity(const Vector3& velocity) { m_Velocity = velocity, m_Sleeping = false, m_RestingSteps = 0; }
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(const Vector3& velocity) { m_AngularVelocity = velocity; }

    // Forces act over the next fixed step; impulses and velocity changes at
    // once.  Ignored by a kinematic body; a non-finite value is refused with
    // an error line.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Also turns the body about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // The object's position (the stand-in puts the centre of mass there).
    Vector3 WorldCenterOfMass() const;
    bool IsSleeping() const { return m_Sleeping; }

    // One fixed step of `seconds`.
    void Integrate(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(FieldReader& fields) override;

private:
    float InverseInertia() const;
    void ResolveContacts();

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_FreezeRotation = false;
    bool m_Sleeping = false;
    int m_RestingSteps = 0;
    Vector3 m_Velocity;
    Vector3 m_AngularVelocity;
    // Accelerations from forces, applied over the next step.
    Vector3 m_Acceleration;
    Vector3 m_AngularAcceleration;
};

}
