#pragma once
// What the UI layer's event system tells a handler about the pointer, and
// the handler interfaces a component implements to hear it.  A handler is
// found from the object under the pointer upwards: the first object with a
// component of that interface takes the event (a button's label passes a
// press on to its button).

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Ui {

class Canvas;

// One hit of the pointer: a UI-layer element or a 3D collider.
struct RaycastResult {
    Engine::GameObject* Object = nullptr;
    // The element's canvas; null for a collider.
    Canvas* HitCanvas = nullptr;
    // The camera the hit was seen through (null for an overlay canvas).
    const Engine::Camera* EventCamera = nullptr;
    int SortingOrder = 0;
    // For a collider: the distance along the ray and the point hit.
    float Distance = 0.0f;
    Engine::Vector3 WorldPosition;
    Engine::Vector2 ScreenPosition;

    bool IsValid() const { return Object != nullptr; }
};

class PointerEventData {
public:
    // -1 the mouse's left button, else the touch's finger id.
    int PointerId = -1;
    Engine::Vector2 Position;
    // Since the pointer's last frame.
    Engine::Vector2 Delta;
    Engine::Vector2 PressPosition;
    bool Dragging = false;
    bool UseDragThreshold = true;
    bool EligibleForClick = false;
    int ClickCount = 0;
    float ClickTime = 0.0f;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;

    // The object the pointer is over (the one that heard enter), the one
    // that took the press, the one under the pointer at the press, and the
    // one being dragged; each null once destroyed.
    Engine::GameObject* PointerEnter() const { return m_Enter.Get(); }
    Engine::GameObject* PointerPress() const { return m_Press.Get(); }
    Engine::GameObject* RawPointerPress() const { return m_RawPress.Get(); }
    Engine::GameObject* PointerDrag() const { return m_Drag.Get(); }
    void SetPointerEnter(Engine::GameObject* object) { m_Enter = object; }
    void SetPointerPress(Engine::GameObject* object) { m_Press = object; }
    void SetRawPointerPress(Engine::GameObject* object) { m_RawPress = object; }
    void SetPointerDrag(Engine::GameObject* object) { m_Drag = object; }

    bool IsPointerMoving() const { return Delta.SqrMagnitude() > 0.0f; }

private:
    Engine::ObjectRef<Engine::GameObject> m_Enter;
    Engine::ObjectRef<Engine::GameObject> m_Press;
    Engine::ObjectRef<Engine::GameObject> m_RawPress;
    Engine::ObjectRef<Engine::GameObject> m_Drag;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// The selected object (the focused input field) hears when it is selected
// and when another press takes the selection away.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Finding and calling handlers.
class ExecuteEvents {
public:
    // The first object from `start` upwards with an enabled component of
    // interface H; null when there is none.
    template <class H>
    static Engine::GameObject* GetEventHandler(Engine::GameObject* start)
    {
        for (Engine::GameObject* object = start; object; object = Parent(*object))
            if (HasHandler<H>(*object))
                return object;
        return nullptr;
    }

    // Calls `call` on every enabled H of the object; false when it has none.
    template <class H, class F>
    static bool Execute(Engine::GameObject* object, F&& call)
    {
        if (!object || object->IsDestroyed())
            return false;
        bool any = false;
        for (Engine::Component* component : object->Components()) {
            auto* handler = dynamic_cast<H*>(component);
            if (!handler || !component->IsActiveAndEnabled())
                continue;
            any = true;
            call(*handler);
        }
        return any;
    }

    // Execute on the handler found from `start` upwards; the object that
    // took it, or null.
    template <class H, class F>
    static Engine::GameObject* ExecuteHierarchy(Engine::GameObject* start, F&& call)
    {
        Engine::GameObject* target = GetEventHandler<H>(start);
        if (target)
            Execute<H>(target, call);
        return target;
    }

private:
    static Engine::GameObject* Parent(const Engine::GameObject& object)
    {
        const Engine::Transform* parent = object.GetTransform().Parent();
        return parent ? &parent->GetGameObject() : nullptr;
    }
    template <class H>
    static bool HasHandler(const Engine::GameObject& object)
    {
        for (Engine::Component* component : object.Components())
            if (dynamic_cast<H*>(component) && component->IsActiveAndEnabled())
                return true;
        return false;
    }
};

}
