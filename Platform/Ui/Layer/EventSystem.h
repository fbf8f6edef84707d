#pragma once
// The UI layer's event system: which object the pointer reaches, the
// selected object, and whether the pointer is over UI.  A scene without one
// gets one from EnsureExists: an object "EventSystem" carrying it and a
// standalone input module, which turns the injected pointer into events.
//
// The pointer reaches the topmost raycast target of the highest canvas,
// unless another UI system (the toolkit) has a hit above it, in which case
// the UI layer hears nothing; with no UI hit anywhere it reaches the
// nearest 3D collider of a physics raycaster.
//
// Field: "pixelDragThreshold" (pixels a press moves before it drags).

#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/PointerEventData.h"

namespace Ui {

class EventSystem : public Engine::Component {
public:
    static constexpr const char* DefaultObjectName = "EventSystem";

    // The first enabled event system, or null.
    static EventSystem* Current();
    // The current one, made with its input module when the scene has none.
    static EventSystem& EnsureExists();
    // What the pointer at the point reaches (see above); invalid for nothing.
    static RaycastResult PointerTarget(const Engine::Vector2& screenPoint);

    // True when any UI system has a hit at the current pointer (the first
    // touch, else the mouse), or at a given point.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(const Engine::Vector2& screenPoint) const;

    int PixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_PixelDragThreshold = pixels; }

    Engine::GameObject* CurrentSelectedGameObject() const { return m_Selected.Get(); }
    // Deselects the selected object (its deselect handlers hear it) and
    // selects the new one (its select handlers hear it); null selects none.
    void SetSelectedGameObject(Engine::GameObject* object);

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectRef<Engine::GameObject> m_Selected;
    int m_PixelDragThreshold = 10;
    bool m_Selecting = false;
};

}
