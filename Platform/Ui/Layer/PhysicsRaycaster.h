#pragma once
// Pointer events on 3D colliders: beside a camera, it casts the pointer's
// ray through that camera against the colliders of its event mask (within
// the camera's culling mask), so a press on a model reaches the model's
// handlers.  UI elements stay above it: a collider hears the pointer only
// where no UI system has a hit.
//
// Field: "eventMask" (number; absent: every layer).

#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Ui/Layer/PointerEventData.h"

namespace Ui {

class PhysicsRaycaster : public Engine::Component {
public:
    // Every enabled raycaster, in the order they were enabled.
    static const std::vector<PhysicsRaycaster*>& All();
    // The nearest collider hit through any enabled raycaster's camera.
    static RaycastResult RaycastAll(const Engine::Vector2& screenPoint);

    Engine::LayerMask EventMask() const { return m_EventMask; }
    void SetEventMask(Engine::LayerMask mask) { m_EventMask = mask; }
    // The nearest collider under the point through this camera, or an
    // invalid result (also without a camera on the object).
    RaycastResult Raycast(const Engine::Vector2& screenPoint) const;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::LayerMask m_EventMask{0xFFFFFFFFu};
};

}
