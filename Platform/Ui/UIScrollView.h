#pragma once
// A scrolling list: the panel on the same object, clipping, with its
// contents (the widgets it draws) dragged inside the clip region.  A move
// shifts the panel's object and its clip offset against each other, so the
// window stays put and the contents slide.  The panel object's local scale
// is taken as one.
//
// Dragging: a press (Press(true), from the view's own collider or from a
// cell's UIDragScrollView) takes the touch; each drag of that touch moves
// the contents by the pointer's move on the panel's plane, kept to the
// movement rule (horizontal, vertical, unrestricted, or custom: each axis
// scaled by the custom movement).  While dragging, the momentum follows
// the drag's speed times the momentum amount / 100; after the release the
// contents keep moving with it while it decays by e^(−decay × seconds).
// Restrict within panel (contents larger than the region cover it, smaller
// ones sit at its left and top): with the spring effect, contents released (or
// carried by momentum) beyond a bound spring back inside it (SpringPanel);
// without it they are put back at once; with no drag effect they never
// leave the region.  The drag-finished callbacks run once per release of a
// press that dragged.  Contents that fit the region do not move along that
// axis when "disableDragIfFits" is on.  The view runs on the toolkit's
// real-time clock.
//
// Scroll bars (set from code; a bar is not a child of the moving panel):
// the view shows on each the part of the contents the region covers (the
// bar size, for a UIScrollBar) and how far they are scrolled (the value: 0
// at the left or top, 1 at the right or bottom end).  A change of a bar's
// value that the view did not make (the player dragging the bar) stops the
// momentum and the spring and moves the contents to that place; a scroll
// bar's drag-finished raises the view's drag-finished callbacks.
//
// Template fields: "movement" (0 horizontal, 1 vertical, 2 unrestricted,
// 3 custom), "dragEffect" (0 none, 1 momentum, 2 momentum and spring),
// "restrictWithinPanel", "disableDragIfFits", "momentumAmount",
// "momentumDecay", "customMovement", "springStrength".

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/Transient.h"
#include "Platform/Ui/UIProgressBar.h"

namespace Ui {

class UIPanel;

class UIScrollView : public Engine::Component {
public:
    enum class Movement : std::uint8_t { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect : std::uint8_t { None, Momentum, MomentumAndSpring };

    static constexpr int kNoTouch = -1000;

    Movement GetMovement() const { return m_Movement; }
    void SetMovement(Movement movement) { m_Movement = movement; }
    DragEffect GetDragEffect() const { return m_DragEffect; }
    void SetDragEffect(DragEffect effect) { m_DragEffect = effect; }
    bool RestrictWithinPanel() const { return m_RestrictWithinPanel; }
    void SetRestrictWithinPanel(bool restrict) { m_RestrictWithinPanel = restrict; }
    bool DisableDragIfFits() const { return m_DisableDragIfFits; }
    void SetDisableDragIfFits(bool disable) { m_DisableDragIfFits = disable; }
    float MomentumAmount() const { return m_MomentumAmount; }
    // Negative or not a number reads as 0 (no momentum).
    void SetMomentumAmount(float amount);
    float MomentumDecay() const { return m_MomentumDecay; }
    // Per second; negative or not a number reads as 0 (no decay).
    void SetMomentumDecay(float decay);
    Engine::Vector2 CustomMovement() const { return m_CustomMovement; }
    void SetCustomMovement(const Engine::Vector2& movement) { m_CustomMovement = movement; }
    float SpringStrength() const { return m_SpringStrength; }
    void SetSpringStrength(float strength) { m_SpringStrength = strength; }
    // Off: presses and drags are ignored (one in progress is released).
    bool DragEnabled() const { return m_DragEnabled; }
    void SetDragEnabled(bool enabled);

    // The panel on the same object, or null.
    UIPanel* Panel() const;
    // The bounds of the contents in the panel's space; false without any.
    bool Bounds(Engine::Vector2& min, Engine::Vector2& max) const;
    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;

    // Units per second, in the panel's space.
    Engine::Vector3 CurrentMomentum() const { return m_Momentum; }
    void SetCurrentMomentum(const Engine::Vector3& momentum) { m_Momentum = momentum; }
    bool IsPressed() const { return m_TouchId != kNoTouch; }
    bool IsDragging() const { return m_TouchId != kNoTouch && m_Dragged; }

    UIProgressBar* HorizontalScrollBar() const { return m_HorizontalBar->Bar.Get(); }
    UIProgressBar* VerticalScrollBar() const { return m_VerticalBar->Bar.Get(); }
    // Null unlinks the bar the view had on that axis.
    void SetHorizontalScrollBar(UIProgressBar* bar);
    void SetVerticalScrollBar(UIProgressBar* bar);
    // Shows the contents' place and size on the scroll bars.
    void UpdateScrollbars();
    // Moves the contents to a place in their range on each axis the view
    // moves on: x from 0 (left edge on the region's left) to 1 (right edge
    // on its right), y from 0 (top) to 1 (bottom).  An axis whose contents
    // fit the region does not move.
    void SetDragAmount(float x, float y);

    CallbackList& OnDragStarted() { return m_OnDragStarted; }
    CallbackList& OnDragFinished() { return m_OnDragFinished; }

    // Moves the contents by the amount in the panel's space.
    void MoveRelative(const Engine::Vector3& relative);
    // Moves the contents by a world amount.
    void MoveAbsolute(const Engine::Vector3& world);
    // Brings contents beyond the region back inside it, at once or by the
    // spring; false when they were inside.
    bool RestrictWithinBounds(bool instant);
    // Stops the spring back, if one runs.
    void DisableSpring();
    // Back to where the view stood when it first ran (or was last reset),
    // with no momentum and no spring.
    void ResetPosition();

    // The press of the current touch begins (true) or ends (false).
    void Press(bool pressed);
    // The current touch moved: drags the contents when it is the touch
    // that pressed.
    void Drag();
    // Ends a press in progress as a release would (no callbacks when it
    // did not drag); nothing without one.
    void ReleasePress() { Release(); }

    static void DeclareMethods(Engine::MethodTable& methods);
    void OnPress(bool pressed) { Press(pressed); }
    void OnDrag(Engine::Vector2 /*delta*/) { Drag(); }

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    // A scroll bar the view drives, with the ids of the callbacks it added.
    struct BarLink {
        Engine::ObjectRef<UIProgressBar> Bar;
        int ChangeId = 0;
        CallbackList::Id FinishedId = CallbackList::kNone;
    };
    void Link(Transient<BarLink>& link, UIProgressBar* bar);
    static void Unlink(BarLink& link);
    void OnBarChanged();
    bool HasBars() const { return m_HorizontalBar->Bar || m_VerticalBar->Bar; }

    void Release();
    void RememberStart();
    Engine::Vector3 Restricted(Engine::Vector3 offset) const;
    // The move that brings the contents inside the region, along the axes
    // the view moves on.
    Engine::Vector3 ConstrainOffset() const;

    Movement m_Movement = Movement::Horizontal;
    DragEffect m_DragEffect = DragEffect::MomentumAndSpring;
    bool m_RestrictWithinPanel = true;
    bool m_DisableDragIfFits = false;
    bool m_DragEnabled = true;
    float m_MomentumAmount = 35.0f;
    float m_MomentumDecay = 9.0f;
    float m_SpringStrength = 13.0f;
    Engine::Vector2 m_CustomMovement{1.0f, 0.0f};

    CallbackList m_OnDragStarted;
    CallbackList m_OnDragFinished;

    Transient<bool> m_HasStart;
    Transient<BarLink> m_HorizontalBar;
    Transient<BarLink> m_VerticalBar;
    // Set while the view writes the bars' values, so their onChange is not
    // taken for the player's.
    Transient<bool> m_SettingBars;
    Engine::Vector3 m_StartPosition;
    Engine::Vector2 m_StartClipOffset;
    Engine::Vector3 m_Momentum;
    int m_TouchId = kNoTouch;
    bool m_Dragged = false;
};

}
