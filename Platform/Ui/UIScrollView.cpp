/*
 * Slides a panel's contents under its clip window from three sources: a touch, leftover momentum
 * and linked scroll bars. All three end in MoveRelative, which shifts the object and the clip
 * offset by opposite amounts and then refreshes the bars. Press claims a touch, Drag moves the
 * contents and builds momentum, Release settles the bounds, and OnLateUpdate spends the momentum
 * while no touch is held. Bounds, measured in the view's own space, feeds the limits, the fit test
 * and the bar values. A flag held while the bars are written keeps their change callbacks from
 * moving the contents again.
 */
#include "Platform/Ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Ray.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/MotionMath.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/SpringPanel.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIScrollBar.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

namespace {

// Momentum below this (units per second) has run out.
constexpr float kMomentumAtRest = 0.5f;

// Intersects the screen point's ray with the plane through the transform's position, facing along
// its forward axis. It fails when the ray runs almost parallel to the plane, where the division
// below would blow up, or when the result is not finite; `out` must not be used then.
bool PointOnPlane(Engine::Camera& camera, const Engine::Vector2& screen, const Engine::Transform& plane,
                  Engine::Vector3& out)
{
    Engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0.0f});
    Engine::Vector3 normal = plane.Forward();
    float facing = Engine::Vector3::Dot(ray.Direction, normal);
    if (std::abs(facing) < 1e-6f)
        return false;
    float distance = Engine::Vector3::Dot(plane.Position() - ray.Origin, normal) / facing;
    out = ray.GetPoint(distance);
    return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

}

void UIScrollView::SetMomentumAmount(float amount) { m_MomentumAmount = Motion::NonNegative(amount); }

void UIScrollView::SetMomentumDecay(float decay) { m_MomentumDecay = Motion::NonNegative(decay); }

void UIScrollView::SetDragEnabled(bool enabled)
{
    m_DragEnabled = enabled;
    if (!enabled)
        Release();
}

UIPanel* UIScrollView::Panel() const { return GetComponent<UIPanel>(); }

bool UIScrollView::Bounds(Engine::Vector2& min, Engine::Vector2& max) const
{
    const UIPanel* panel = Panel();
    if (!panel)
        return false;
    const Engine::Transform& self = GetTransform();
    // The limits start inverted so that the first corner replaces both. With no active widget they
    // stay inverted, which is why callers must check the result before using them.
    min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool any = false;
    for (const UIWidget* widget : panel->Widgets()) {
        if (!widget->GetGameObject().ActiveInHierarchy())
            continue;
        for (const Engine::Vector3& corner : widget->WorldCorners()) {
            // Corners are taken into the view's own space, the same space as the clip region, so
            // the two can be compared directly.
            Engine::Vector3 local = self.InverseTransformPoint(corner);
            min.x = std::min(min.x, local.x), min.y = std::min(min.y, local.y);
            max.x = std::max(max.x, local.x), max.y = std::max(max.y, local.y);
            any = true;
        }
    }
    return any;
}

namespace {

// Whether the view moves its contents along x (or y): its movement rule
// goes that way, and with "disableDragIfFits" the contents overflow the
// region there.
bool CanMoveAlong(const UIScrollView& view, bool horizontal)
{
    using Movement = UIScrollView::Movement;
    const Movement movement = view.GetMovement();
    const float custom = horizontal ? view.CustomMovement().x : view.CustomMovement().y;
    const bool along = movement == (horizontal ? Movement::Horizontal : Movement::Vertical) ||
                       movement == Movement::Unrestricted || (movement == Movement::Custom && custom != 0.0f);
    // The movement rule is settled first, so the contents are measured only when the fit matters.
    if (!along || !view.DisableDragIfFits())
        return along;
    const UIPanel* panel = view.Panel();
    Engine::Vector2 min, max;
    if (!panel || !view.Bounds(min, max))
        return false;
    // The region holds its centre in x and y and its width and height in z and w. Contents exactly
    // as large as the region count as fitting.
    const Engine::Vector4 region = panel->FinalClipRegion();
    return horizontal ? max.x - min.x > region.z : max.y - min.y > region.w;
}

}

bool UIScrollView::CanMoveHorizontally() const { return CanMoveAlong(*this, true); }

bool UIScrollView::CanMoveVertically() const { return CanMoveAlong(*this, false); }

Engine::Vector3 UIScrollView::Restricted(Engine::Vector3 offset) const
{
    offset.z = 0.0f;
    switch (m_Movement) {
    case Movement::Horizontal:
        offset.y = 0.0f;
        break;
    case Movement::Vertical:
        offset.x = 0.0f;
        break;
    case Movement::Unrestricted:
        break;
    case Movement::Custom:
        // A custom movement of (1, 0) turns a drag of (10, 4) into (10, 0); 0.5 on an axis would
        // halve the travel there.
        offset.x *= m_CustomMovement.x;
        offset.y *= m_CustomMovement.y;
        break;
    }
    if (m_DisableDragIfFits) {
        if (!CanMoveHorizontally())
            offset.x = 0.0f;
        if (!CanMoveVertically())
            offset.y = 0.0f;
    }
    return offset;
}

void UIScrollView::RememberStart()
{
    // The start is taken once and kept, so this has to run before anything moves the view. Later
    // calls change nothing, and ResetPosition returns to the place recorded here.
    if (*m_HasStart)
        return;
    *m_HasStart = true;
    m_StartPosition = GetTransform().LocalPosition();
    if (const UIPanel* panel = Panel())
        m_StartClipOffset = panel->ClipOffset();
}

void UIScrollView::MoveRelative(const Engine::Vector3& relative)
{
    RememberStart();
    // A single non-finite step would stay in the position and the clip offset for good, as both
    // are accumulated, so it is dropped whole.
    if (!std::isfinite(relative.x) || !std::isfinite(relative.y) || !std::isfinite(relative.z))
        return;
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + relative);
    // The clip offset takes the opposite of the move: after a move of (0, 30) the object is 30
    // higher and the offset 30 lower, and the window has not shifted. Changing one without the
    // other would drag the window along.
    if (UIPanel* panel = Panel())
        panel->SetClipOffset(panel->ClipOffset() - Engine::Vector2(relative.x, relative.y));
    if (HasBars())
        UpdateScrollbars();
}

void UIScrollView::MoveAbsolute(const Engine::Vector3& world)
{
    const Engine::Transform& self = GetTransform();
    // Subtracting the transformed origin cancels the view's position and leaves the amount turned
    // and scaled into its space.
    MoveRelative(self.InverseTransformPoint(world) - self.InverseTransformPoint(Engine::Vector3()));
}

namespace {

// The move along one axis that brings the contents low..high to the
// region from..to: contents larger than the region cover it edge to edge;
// smaller ones sit at its start (the high end when `startHigh`).
float ConstrainAxis(float low, float high, float from, float to, bool startHigh)
{
    // With a region 0 to 100, contents 20 to 60 move by -20 to sit at the low end, or by 40 to sit
    // at the high end.
    if (high - low <= to - from)
        return startHigh ? to - high : from - low;
    // Contents longer than the region can leave a gap at one end at most, so the order of these
    // tests does not matter. Contents -30 to 90 in a region 0 to 100 leave 10 uncovered at the
    // high end and move by 10.
    if (low > from)
        return from - low;
    if (high < to)
        return to - high;
    return 0.0f;
}

}

// Contents shorter than the region sit at its left and top.
Engine::Vector3 UIScrollView::ConstrainOffset() const
{
    const UIPanel* panel = Panel();
    Engine::Vector2 min, max;
    // Without clipping there is no window to keep the contents in, so the move is zero and
    // RestrictWithinBounds reports that nothing was out of place.
    if (!panel || panel->GetClipping() == UIPanel::Clipping::None || !Bounds(min, max))
        return {};
    Engine::Vector4 region = panel->FinalClipRegion();
    Engine::Vector3 offset;
    if (CanMoveHorizontally())
        offset.x = ConstrainAxis(min.x, max.x, region.x - region.z * 0.5f, region.x + region.z * 0.5f, false);
    if (CanMoveVertically())
        offset.y = ConstrainAxis(min.y, max.y, region.y - region.w * 0.5f, region.y + region.w * 0.5f, true);
    return offset;
}

bool UIScrollView::RestrictWithinBounds(bool instant)
{
    Engine::Vector3 offset = ConstrainOffset();
    // The limit is on the squared length, so corrections shorter than 0.001 units count as inside.
    // This keeps rounding remainders from starting a spring or cancelling momentum.
    if (offset.SqrMagnitude() < 1e-6f)
        return false;
    if (instant) {
        // A spring still running would go on pulling toward its older target after the contents
        // have been put in place.
        DisableSpring();
        MoveRelative(offset);
        return true;
    }
    // The start has to be recorded before the spring begins to move the object. The spring's
    // target is a local position, the current one plus the correction, not a relative move.
    RememberStart();
    SpringPanel::Begin(GetGameObject(), GetTransform().LocalPosition() + offset, m_SpringStrength);
    return true;
}

void UIScrollView::DisableSpring()
{
    if (auto* spring = GetComponent<SpringPanel>())
        spring->SetEnabled(false);
}

void UIScrollView::ResetPosition()
{
    // Releasing comes first because it can start a spring and leave momentum behind; the two lines
    // below then clear both. In the other order a spring could outlive the reset.
    Release();
    m_Momentum = {};
    DisableSpring();
    // A view that has not recorded a start yet is taken to stand at it, so there is nothing to
    // move back.
    if (!*m_HasStart) {
        RememberStart();
        return;
    }
    GetTransform().SetLocalPosition(m_StartPosition);
    if (UIPanel* panel = Panel())
        panel->SetClipOffset(m_StartClipOffset);
    if (HasBars())
        UpdateScrollbars();
}

void UIScrollView::Press(bool pressed)
{
    if (!pressed) {
        // The end of a press is handled before the checks below, so a view that can no longer
        // accept presses still lets go of its touch. Other touches ending do not affect it.
        if (IsPressed() && UICamera::CurrentTouchID() == m_TouchId)
            Release();
        return;
    }
    if (!m_DragEnabled || !Enabled() || !GetGameObject().ActiveInHierarchy() || !Panel())
        return;
    if (IsPressed())
        return;  // one touch drives the view at a time
    RememberStart();
    m_TouchId = UICamera::CurrentTouchID();
    m_Dragged = false;
    // Taking hold stops whatever motion was left, so the contents stay still under the finger
    // until it moves.
    m_Momentum = {};
    DisableSpring();
}

void UIScrollView::Release()
{
    if (!IsPressed())
        return;
    // The flag is copied because the press state is cleared before the bounds are settled. The
    // callbacks at the end then find the view released and already corrected or springing back.
    bool dragged = m_Dragged;
    m_TouchId = kNoTouch;
    m_Dragged = false;
    if (m_RestrictWithinPanel) {
        if (m_DragEffect == DragEffect::MomentumAndSpring) {
            // Once the spring takes over, the momentum is dropped, or both would move the contents
            // at the same time.
            if (RestrictWithinBounds(false))
                m_Momentum = {};
        } else {
            RestrictWithinBounds(true);
        }
    }
    // Drag gathers momentum whatever the effect is, so with no effect it has to be discarded here.
    if (m_DragEffect == DragEffect::None)
        m_Momentum = {};
    if (dragged)
        m_OnDragFinished.Invoke();
}

void UIScrollView::Drag()
{
    if (!IsPressed() || !m_DragEnabled || UICamera::CurrentTouchID() != m_TouchId)
        return;
    const UITouch* touch = UICamera::CurrentTouch();
    Engine::Camera* camera = UICamera::MainCamera();
    if (!touch || !camera)
        return;
    Engine::Vector3 now, before;
    const Engine::Transform& plane = GetTransform();
    // Both pointer places are projected with the plane as it stands now. Their difference is
    // therefore the pointer's own travel, unaffected by how far the view has already moved.
    if (!PointOnPlane(*camera, touch->Position, plane, now) ||
        !PointOnPlane(*camera, touch->LastPosition, plane, before))
        return;
    Engine::Vector3 offset = Restricted(plane.InverseTransformPoint(now) - plane.InverseTransformPoint(before));
    // The test follows the movement rule, so a pointer travelling along a blocked axis does not
    // count as a drag and raises neither the started nor the finished callbacks.
    if (offset.SqrMagnitude() < 1e-12f)
        return;
    if (!m_Dragged) {
        m_Dragged = true;
        m_OnDragStarted.Invoke();
    }
    MoveRelative(offset);
    float seconds = RealTime::DeltaTime();
    if (std::isfinite(seconds) && seconds > 0.0f) {
        // Ten units in 0.02 seconds is 500 units per second, and an amount of 35 keeps 175 of it.
        // Blending by 0.67 gives about 117 after the first such step from rest and 156 after the
        // second, which smooths uneven frames.
        Engine::Vector3 speed = offset * (1.0f / seconds) * (m_MomentumAmount * 0.01f);
        m_Momentum = Engine::Vector3::LerpUnclamped(m_Momentum, speed, 0.67f);
    }
    if (m_RestrictWithinPanel && m_DragEffect == DragEffect::None)
        RestrictWithinBounds(true);
}

void UIScrollView::SetHorizontalScrollBar(UIProgressBar* bar) { Link(m_HorizontalBar, bar); }

void UIScrollView::SetVerticalScrollBar(UIProgressBar* bar) { Link(m_VerticalBar, bar); }

void UIScrollView::Link(Transient<BarLink>& link, UIProgressBar* bar)
{
    // Linking the same bar again would add its callbacks a second time.
    if (link->Bar.Get() == bar)
        return;
    Unlink(*link);
    if (!bar)
        return;
    // The bar may outlive the view: its callbacks reach the view through a
    // reference that reads as null once the view is gone.
    Engine::ObjectRef<UIScrollView> self(this);
    link->Bar = bar;
    link->ChangeId = bar->onChange.Add([self] {
        if (UIScrollView* view = self.Get())
            view->OnBarChanged();
    });
    // A plain progress bar has no drag-finished list, so FinishedId stays at kNone for it.
    if (auto* scrollBar = dynamic_cast<UIScrollBar*>(bar)) {
        link->FinishedId = scrollBar->OnDragFinished().Add([self] {
            if (UIScrollView* view = self.Get())
                view->m_OnDragFinished.Invoke();
        });
    }
    UpdateScrollbars();
}

void UIScrollView::Unlink(BarLink& link)
{
    // A bar that has been destroyed reads as null here, and then just the link is cleared. The ids
    // are needed for removal, so the link is reset last.
    if (UIProgressBar* bar = link.Bar.Get()) {
        bar->onChange.Remove(link.ChangeId);
        if (auto* scrollBar = dynamic_cast<UIScrollBar*>(bar))
            scrollBar->OnDragFinished().Remove(link.FinishedId);
    }
    link = {};
}

namespace {

// How far contents low..high are scrolled through the region from..to (0
// to 1), and the part of them the region covers; false when they fit.
bool ScrollPlace(float low, float high, float from, float to, bool fromHigh, float& value, float& size)
{
    // Contents 0 to 400 seen through a region 100 to 200 have a range of 300. The value is 100 /
    // 300, about 0.33, counted from the low end, or 200 / 300, about 0.67, counted from the high
    // end, and the size is 100 / 400 = 0.25.
    const float range = (high - low) - (to - from);
    // Written as a negated test so that a range that is not a number also lands here. It also
    // keeps the divisions below away from zero.
    if (!(range > 0.0f)) {
        value = 0.0f;
        size = 1.0f;
        return false;
    }
    // Contents pulled past a bound give a place outside 0 to 1, which the clamp holds at the end
    // of the bar.
    value = std::clamp((fromHigh ? high - to : from - low) / range, 0.0f, 1.0f);
    size = (to - from) / (high - low);
    return true;
}

void ShowOnBar(UIProgressBar* bar, float value, float size)
{
    if (!bar)
        return;
    if (auto* scrollBar = dynamic_cast<UIScrollBar*>(bar))
        scrollBar->SetBarSize(size);
    bar->SetValue(value);
}

}

void UIScrollView::UpdateScrollbars()
{
    const UIPanel* panel = Panel();
    Engine::Vector2 min, max;
    if (!HasBars() || !panel || !Bounds(min, max))
        return;
    const Engine::Vector4 region = panel->FinalClipRegion();
    float value = 0.0f, size = 1.0f;
    *m_SettingBars = true;
    // The flag is cleared by a destructor so that it is reset on every way out, an exception
    // included. If it stayed set, OnBarChanged would ignore the player from then on.
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{*m_SettingBars};
    // The result is not needed: contents that fit yield value 0 and size 1, which a scroll bar
    // shows as a full handle.
    ScrollPlace(min.x, max.x, region.x - region.z * 0.5f, region.x + region.z * 0.5f, false, value, size);
    ShowOnBar(m_HorizontalBar->Bar.Get(), value, size);
    ScrollPlace(min.y, max.y, region.y - region.w * 0.5f, region.y + region.w * 0.5f, true, value, size);
    ShowOnBar(m_VerticalBar->Bar.Get(), value, size);
}

void UIScrollView::SetDragAmount(float x, float y)
{
    const UIPanel* panel = Panel();
    Engine::Vector2 min, max;
    // Clamping would pass a value that is not a number straight through into the move.
    if (!panel || !Bounds(min, max) || std::isnan(x) || std::isnan(y))
        return;
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    const Engine::Vector4 region = panel->FinalClipRegion();
    const float left = region.x - region.z * 0.5f;
    const float top = region.y + region.w * 0.5f;
    // The region moves against the object: a move by r shifts it by -r in
    // the view's own space, where the contents stay put.
    Engine::Vector3 move;
    const float rangeX = (max.x - min.x) - region.z;
    const float rangeY = (max.y - min.y) - region.w;
    // For contents 0 to 400, a region whose left edge is at 100 and width is 100, and x = 0.5, the
    // move is 100 - 0 - 150 = -50. The region's left edge then lies at 150, half of the 300 range.
    if (CanMoveHorizontally() && rangeX > 0.0f)
        move.x = left - min.x - x * rangeX;
    // The vertical place is measured down from the top: with contents 0 to 400, the region's top
    // at 200, height 100 and y = 0.5, the move is 150 - 400 + 200 = -50, which brings the region's
    // top to 250.
    if (CanMoveVertically() && rangeY > 0.0f)
        move.y = y * rangeY - max.y + top;
    if (move.SqrMagnitude() > 0.0f)
        MoveRelative(move);
}

void UIScrollView::OnBarChanged()
{
    if (*m_SettingBars)
        return;
    // The callback carries no argument, so the bar is identified through the one currently
    // reporting a change. This matters because both axes share this handler.
    const UIProgressBar* bar = UIProgressBar::Current();
    const UIProgressBar* horizontal = m_HorizontalBar->Bar.Get();
    const UIProgressBar* vertical = m_VerticalBar->Bar.Get();
    if (!bar || (bar != horizontal && bar != vertical))
        return;
    // Motion left over from an earlier drag would otherwise carry the contents away from the place
    // the bar asks for.
    m_Momentum = {};
    DisableSpring();
    const UIPanel* panel = Panel();
    Engine::Vector2 min, max;
    if (!panel || !Bounds(min, max))
        return;
    // The other axis stays where it is.
    const Engine::Vector4 region = panel->FinalClipRegion();
    // Both places are first read from the contents, then the changed bar's value replaces its own
    // axis. Passing 0 for the other axis would throw it back to its start.
    float x = 0.0f, y = 0.0f, size = 1.0f;
    ScrollPlace(min.x, max.x, region.x - region.z * 0.5f, region.x + region.z * 0.5f, false, x, size);
    ScrollPlace(min.y, max.y, region.y - region.w * 0.5f, region.y + region.w * 0.5f, true, y, size);
    if (bar == horizontal)
        x = bar->Value();
    if (bar == vertical)
        y = bar->Value();
    SetDragAmount(x, y);
}

void UIScrollView::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &UIScrollView::OnPress);
    methods.Add("OnDrag", &UIScrollView::OnDrag);
}

void UIScrollView::OnStart()
{
    // Has no effect if an earlier press or move has already recorded the start.
    RememberStart();
    UpdateScrollbars();
}

void UIScrollView::OnDestroy()
{
    // Takes the view's callbacks off bars that may live on after it.
    Unlink(*m_HorizontalBar);
    Unlink(*m_VerticalBar);
}

void UIScrollView::OnDisable()
{
    // Unlike Release, this neither settles the bounds nor runs the drag-finished callbacks.
    m_TouchId = kNoTouch;
    m_Dragged = false;
    m_Momentum = {};
}

void UIScrollView::OnLateUpdate()
{
    if (IsPressed() || m_Momentum.SqrMagnitude() == 0.0f)
        return;
    // A momentum that is not a number fails every comparison, so the rest test alone would let it
    // through; hence the separate finite checks.
    if (m_Momentum.SqrMagnitude() < kMomentumAtRest * kMomentumAtRest || !std::isfinite(m_Momentum.x) ||
        !std::isfinite(m_Momentum.y)) {
        m_Momentum = {};
        return;
    }
    float seconds = RealTime::DeltaTime();
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        return;
    // The distance an exponentially decaying speed covers in the frame.
    float keep = std::exp(-m_MomentumDecay * seconds);
    // With decay 9 and a frame of 0.02 seconds, keep is about 0.835 and the frame covers 0.0183
    // seconds' worth of the starting speed. Momentum 175 thus moves about 3.2 units. Because this
    // is the exact integral, the total travel does not depend on the frame rate. Zero decay would
    // divide by zero, so the speed then simply holds for the whole frame.
    float covered = m_MomentumDecay > 0.0f ? (1.0f - keep) / m_MomentumDecay : seconds;
    MoveRelative(Restricted(m_Momentum * covered));
    m_Momentum = m_Momentum * keep;
    if (!m_RestrictWithinPanel)
        return;
    // Either way the momentum ends once a bound is passed: the spring takes over the motion, or
    // the contents have just been put back and would be pushed out again next frame.
    if (m_DragEffect == DragEffect::MomentumAndSpring) {
        if (RestrictWithinBounds(false))
            m_Momentum = {};
    } else if (RestrictWithinBounds(true)) {
        m_Momentum = {};
    }
}

void UIScrollView::ReadFields(Engine::FieldReader& fields)
{
    // The count and the text both describe the enum, so a value added to Movement or DragEffect
    // has to be reflected here.
    ReadEnumByNumber(fields, "movement", 4, "0 to 3 (horizontal, vertical, unrestricted, custom)", m_Movement);
    ReadEnumByNumber(fields, "dragEffect", 3, "0 to 2 (none, momentum, momentum and spring)", m_DragEffect);
    fields.Read("restrictWithinPanel", m_RestrictWithinPanel);
    fields.Read("disableDragIfFits", m_DisableDragIfFits);
    // The number goes through the setter so that a negative or not-a-number field becomes 0; an
    // absent field keeps the current setting.
    float number = m_MomentumAmount;
    if (fields.Read("momentumAmount", number))
        SetMomentumAmount(number);
    number = m_MomentumDecay;
    if (fields.Read("momentumDecay", number))
        SetMomentumDecay(number);
    fields.Read("customMovement", m_CustomMovement);
    fields.Read("springStrength", m_SpringStrength);
}

}
