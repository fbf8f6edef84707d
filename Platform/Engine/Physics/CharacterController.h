#pragma once
// A character controller: an upright capsule that moves only when told,
// sliding along the solid colliders it meets (trigger volumes are passed
// through and report as usual).  Each move is taken in steps no longer than
// half the radius, pushing the capsule out of what it touches after each
// step, and reports which parts of the capsule touched: its sides, its top
// (above) or its bottom (below, which makes it grounded).  A controller is
// a collider: queries and other controllers meet it.
//
// Template fields: "center", "radius", "height", "slopeLimit",
// "stepOffset", "skinWidth".

#include <cstdint>

#include "Platform/Engine/Physics/Collider.h"

namespace Engine {

enum CollisionFlags : std::uint8_t { CollisionNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController final : public Collider {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius, Touch(); }
    float Height() const { return m_Height; }
    void SetHeight(float height) { m_Height = height, Touch(); }
    float SlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees) { m_SlopeLimit = degrees; }
    float StepOffset() const { return m_StepOffset; }
    void SetStepOffset(float offset) { m_StepOffset = offset; }
    float SkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float width) { m_SkinWidth = width; }

    // Moves the object by `motion` as far as solid colliders let it.  A
    // disabled or inactive controller does not move (a warning line); a
    // non-finite motion is refused with an error line.
    std::uint8_t Move(const Vector3& motion);
    // The flags of the last move.
    std::uint8_t Flags() const { return m_Flags; }
    bool IsGrounded() const { return (m_Flags & CollidedBelow) != 0; }
    // The distance actually moved by the last move, over the frame delta.
    Vector3 Velocity() const { return m_Velocity; }

    CapsuleShape WorldShape() const;
    // The same, with the world centre it stands around.
    CapsuleShape WorldShape(Vector3& center) const;
    Bounds WorldBounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    void ReadFields(FieldReader& fields) override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    float m_SlopeLimit = 45.0f;
    float m_StepOffset = 0.3f;
    float m_SkinWidth = 0.01f;
    std::uint8_t m_Flags = CollisionNone;
    Vector3 m_Velocity;
};

}
