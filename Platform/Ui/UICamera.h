#pragma once
// The toolkit's input camera: every frame it casts the ray of the current
// pointer (the first touch, else the mouse) through each enabled toolkit
// camera, nearest-drawn first (highest depth), against the colliders of its
// event mask, and keeps whether one was hit.  The engine side asks this
// before it lets a touch through to the scene, so that a press on a widget
// does not also move the player.
//
// It sits beside an Engine::Camera on the same object.  Field:
// "eventReceiverMask" (number; absent: the camera's culling mask).

#include <cstdint>
#include <optional>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Ui {

class UICamera : public Engine::Component {
public:
    // The last pointer ray met a collider of some toolkit camera.
    static bool LastRayHitCollider();
    // Where that ray met it (world space); zero without a hit.
    static Engine::Vector3 LastHitPoint();
    // Casts the current pointer's ray now (the frame's update does it once).
    static void Raycast();

    void SetEventReceiverMask(Engine::LayerMask mask) { m_EventReceiverMask = mask; }
    Engine::LayerMask EventReceiverMask() const;

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::optional<Engine::LayerMask> m_EventReceiverMask;
};

}
