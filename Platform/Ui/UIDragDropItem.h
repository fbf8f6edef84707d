#pragma once
// An item the player drags with a finger (or the mouse) and drops on a
// container.  The restriction decides which gestures start a drag: any
// (None); one that moved at least as far across as up or down
// (Horizontal); at least as far up or down as across (Vertical); or one
// pressed at least the hold time before it started to move (PressAndHold,
// 1 s of real time by default).  A refused gesture leaves the item where it
// is (a drag-scroll-view forwarder on it still scrolls its list).
//
// At the start of a drag the item (or, with cloneOnDrag, a copy of it made
// beside it, which then takes over the gesture) stops taking hits and
// forwarding drags, and moves under the drag-and-drop root (UIDragDropRoot)
// when there is one, so it shows above every panel.  It follows the pointer
// by the toolkit's delta times the root's pixel size adjustment.  At the
// release it is handed the surface under the finger (null over nothing):
// dropped on a UIDragDropContainer (on the surface or above it) it moves
// under the container's re-parent target, else back under the parent it
// came from; a copy is destroyed instead.  It takes hits again, and the
// grids and tables of the parents it left and joined lay out again.
// Derived items override OnDragDropStart, OnDragDropMove and
// OnDragDropRelease; the release callbacks are told the surface.
//
// Template fields: "restriction" (0 none, 1 horizontal, 2 vertical,
// 3 press and hold), "cloneOnDrag", "pressAndHoldDelay".

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Ui {

class UIDragDropItem : public Engine::Component {
public:
    enum class Restriction : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3 };
    static constexpr int kNoTouch = -2147483647 - 1;
    using ReleaseCallback = std::function<void(Engine::GameObject* surface)>;

    Restriction GetRestriction() const { return m_Restriction; }
    void SetRestriction(Restriction restriction) { m_Restriction = restriction; }
    bool CloneOnDrag() const { return m_CloneOnDrag; }
    void SetCloneOnDrag(bool clone) { m_CloneOnDrag = clone; }
    float PressAndHoldDelay() const { return m_PressAndHoldDelay; }
    // Negative or not a number reads as 0.
    void SetPressAndHoldDelay(float seconds);
    // Told the surface under the finger at each release, after the item
    // has settled (not for copies, which are destroyed).
    void SetOnRelease(ReleaseCallback callback) { m_OnRelease = std::move(callback); }

    bool IsDragging() const { return m_TouchId != kNoTouch; }
    // True on a copy made by cloneOnDrag.
    bool IsClone() const { return m_IsClone; }

    // Starts a drag of this item from code on the current touch: it becomes
    // the pressed and dragged object of the gesture.  False without a
    // current touch or while it is dragged already.
    bool StartDragging();

    static void DeclareMethods(Engine::MethodTable& methods);
    void OnPress(bool pressed);
    void OnDragStart();
    void OnDrag(Engine::Vector2 delta);
    void OnDragEnd();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnDisable() override;

protected:
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(const Engine::Vector3& delta);
    virtual void OnDragDropRelease(Engine::GameObject* surface);

    // The parent the drag started from (null once gone).
    Engine::Transform* StartParent() const;

private:
    bool Allowed() const;
    void TakeHits(bool take);

    Restriction m_Restriction = Restriction::None;
    bool m_CloneOnDrag = false;
    float m_PressAndHoldDelay = 1.0f;
    ReleaseCallback m_OnRelease;

    bool m_IsClone = false;
    int m_TouchId = kNoTouch;
    float m_PressTime = 0.0f;
    float m_PixelSize = 1.0f;
    Engine::ObjectRef<Engine::Transform> m_Parent;
};

// Marks the object dragged items move under while they are dragged; the
// most recently enabled root wins.
class UIDragDropRoot : public Engine::Component {
public:
    static UIDragDropRoot* Current();

    void OnEnable() override;
    void OnDisable() override;
};

// A surface items are dropped on: they move under the re-parent target
// (the container's own object when none is set).
class UIDragDropContainer : public Engine::Component {
public:
    Engine::Transform* ReparentTarget() const;
    void SetReparentTarget(Engine::Transform* target);

private:
    Engine::ObjectRef<Engine::Transform> m_Target;
};

}
