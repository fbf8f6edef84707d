#pragma once
// The toolkit's input camera.  It sits beside an Engine::Camera on the same
// object and turns the injected pointers (each touch by its finger id, the
// mouse as pointer -1) into notifications on widgets.
//
// The pointer ray: every frame it casts the ray of the current pointer
// (the first touch, else the mouse) through each enabled toolkit camera,
// nearest-drawn first (highest depth), against the colliders of its event
// mask, and keeps whether one was hit.  The engine side asks this before it
// lets a touch through to the scene, so that a press on a widget does not
// also move the player.
//
// The hit test (HitTest): through the cameras by depth, highest first, the
// first camera whose ray meets a collider that shows answers.  A collider
// shows when its object is active and every clipping panel above it shows
// the point it was hit at; among those, the highest widget depth wins (the
// widget on the collider's object, else the highest one under it), then the
// nearest hit.  Disabled colliders take no part (a disabled button disables
// its collider).  Dispatch takes every hit through PointerHit, which asks
// the pointer arbiter (PointerHits) so that one press has one receiver
// across the toolkit and the engine's UI layer: a widget under a canvas is
// not hit.  A test may point it elsewhere (SetHitSource).
//
// Dispatch, once per frame (the first enabled toolkit camera's update):
//   press      the object hit becomes the pressed object: it gets
//              "OnSelect" (true; the object selected before gets false) and
//              "OnPress" (true);
//   move       the total delta grows; once it passes the drag threshold
//              (mouse 4 pixels, touch 10, per camera "mouseDragThreshold" and
//              "touchDragThreshold") the pressed object gets "OnDragStart"
//              and then, for this and every later move, "OnDrag" (the
//              screen delta, Vector2);
//   release    a drag that started ends: "OnDragEnd" to the dragged object,
//              then "OnDrop" (the dragged object) to the object under the
//              pointer when it is another one; then "OnPress" (false) to the
//              pressed object, with PressEnded() true; then "OnClick" when no
//              drag started and the pointer is still over the pressed object.
//              A cancelled touch sends no drop and no click.  A touch
//              that began and moved or ended within one frame (the engine's
//              input then shows only its last phase) is pressed where it is
//              first seen, so a tap inside one frame still clicks.
//   hover      the mouse without a button held: "OnHover" (false) to the
//              object it leaves, (true) to the one it enters.
// Messages go by name (SendMessage, no receiver needed) to every component
// of the object that declares them.  During a notification CurrentTouchID,
// CurrentTouch and CurrentObject say which pointer and object it is about;
// a handler may re-point the gesture (a drag-and-drop item makes itself the
// pressed and dragged object of the current touch, and later notifications
// of that gesture go to it).
// An object destroyed or deactivated mid-gesture is dropped from the
// gesture; notifications for it stop.
//
// Template fields: "eventReceiverMask" (number; absent: the camera's
// culling mask), "mouseDragThreshold", "touchDragThreshold".

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
}

namespace Ui {

class UIPanel;

// What a screen point meets in the toolkit.
struct UIHit {
    Engine::GameObject* Object = nullptr;
    // The depths the hit was ranked by: its panel's (0 outside every panel)
    // and its widget's.
    int PanelDepth = 0;
    int Depth = 0;
    // The panel the object is drawn in (null outside every panel).
    UIPanel* Panel = nullptr;
    class UICamera* Camera = nullptr;
    Engine::Vector3 Point;
    float Distance = 0.0f;
};

// One pointer's gesture: a touch by its finger id, or the mouse (-1).
struct UITouch {
    int Id = 0;
    Engine::Vector2 Position;
    Engine::Vector2 LastPosition;
    Engine::Vector2 Delta;
    Engine::Vector2 TotalDelta;
    Engine::ObjectRef<Engine::GameObject> Current;
    Engine::ObjectRef<Engine::GameObject> Pressed;
    Engine::ObjectRef<Engine::GameObject> Dragged;
    bool DragStarted = false;
    bool PressEnded = false;
    bool Held = false;
};

class UICamera : public Engine::Component {
public:
    static constexpr int c_MouseId = -1;

    // The last pointer ray met a collider of some toolkit camera.
    static bool LastRayHitCollider();
    // Where that ray met it (world space); zero without a hit.
    static Engine::Vector3 LastHitPoint();
    // Casts the current pointer's ray now (the frame's update does it once).
    static void Raycast();

    // The toolkit's own hit test of a screen point (pixels, origin bottom
    // left); none when no widget collider there shows.
    static std::optional<UIHit> HitTest(const Engine::Vector2& screenPoint);
    // The hit dispatch uses: the hit source when one is set, else HitTest
    // unless a canvas of the UI layer is over it.
    static std::optional<UIHit> PointerHit(const Engine::Vector2& screenPoint);
    using HitSource = std::function<std::optional<UIHit>(const Engine::Vector2&)>;
    // Null goes back to HitTest.
    static void SetHitSource(HitSource source);
    // The toolkit's entry with the pointer arbiter (PointerHits): without a
    // hit source, a hit that a canvas of the UI layer covers is no hit.
    static int PointerSystemId();

    // The enabled toolkit cameras, highest camera depth first.
    static std::vector<UICamera*> List();
    // The camera events come through: the first of List(), or null.
    static UICamera* EventCamera();
    // Its Engine::Camera, or null.
    static Engine::Camera* MainCamera();

    // During a notification: the pointer, its gesture and the object
    // notified; -1 / null / null outside (the mouse is -1 too).
    static int CurrentTouchID();
    static UITouch* CurrentTouch();
    static Engine::GameObject* CurrentObject();
    static UICamera* CurrentCamera();
    // The gestures under way.
    static const std::vector<UITouch>& ActiveTouches();
    static Engine::GameObject* HoveredObject();
    static Engine::GameObject* SelectedObject();
    // Makes an object the selected one ("OnSelect" false to the old, true to
    // the new).
    static void SetSelectedObject(Engine::GameObject* object);
    // Inside the release of a press (its "OnPress" false and "OnClick").
    static bool PressEnded();
    // True while some pointer drags.
    static bool IsDragging();

    // Sends a notification by name to the object, as if a pointer had
    // raised it; false when the object is null, destroyed or inactive.
    static bool Notify(Engine::GameObject* object, std::string_view message, const std::any& argument = {});
    static bool SimulateClick(Engine::GameObject* object) { return Notify(object, "OnClick"); }
    static bool SimulatePress(Engine::GameObject* object, bool pressed) { return Notify(object, "OnPress", pressed); }

    // Runs the frame's dispatch now (the first camera's update does it once
    // a frame).
    static void ProcessInput();

    void SetEventReceiverMask(Engine::LayerMask mask) { m_EventReceiverMask = mask; }
    Engine::LayerMask EventReceiverMask() const;
    float MouseDragThreshold() const { return m_MouseDragThreshold; }
    float TouchDragThreshold() const { return m_TouchDragThreshold; }
    void SetDragThresholds(float mouse, float touch);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::optional<Engine::LayerMask> m_EventReceiverMask;
    float m_MouseDragThreshold = 4.0f;
    float m_TouchDragThreshold = 10.0f;
};

}
