#include "Platform/Ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Ray.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/SpringPanel.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

namespace {

float NonNegative(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// Momentum below this (units per second) has run out.
constexpr float kMomentumAtRest = 0.5f;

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

void UIScrollView::SetMomentumAmount(float amount) { m_MomentumAmount = NonNegative(amount); }

void UIScrollView::SetMomentumDecay(float decay) { m_MomentumDecay = NonNegative(decay); }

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
    min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool any = false;
    for (const UIWidget* widget : panel->Widgets()) {
        if (!widget->GetGameObject().ActiveInHierarchy())
            continue;
        for (const Engine::Vector3& corner : widget->WorldCorners()) {
            Engine::Vector3 local = self.InverseTransformPoint(corner);
            min.x = std::min(min.x, local.x), min.y = std::min(min.y, local.y);
            max.x = std::max(max.x, local.x), max.y = std::max(max.y, local.y);
            any = true;
        }
    }
    return any;
}

bool UIScrollView::CanMoveHorizontally() const
{
    bool along = m_Movement == Movement::Horizontal || m_Movement == Movement::Unrestricted ||
                 (m_Movement == Movement::Custom && m_CustomMovement.x != 0.0f);
    if (!along || !m_DisableDragIfFits)
        return along;
    const UIPanel* panel = Panel();
    Engine::Vector2 min, max;
    if (!panel || !Bounds(min, max))
        return false;
    return max.x - min.x > panel->FinalClipRegion().z;
}

bool UIScrollView::CanMoveVertically() const
{
    bool along = m_Movement == Movement::Vertical || m_Movement == Movement::Unrestricted ||
                 (m_Movement == Movement::Custom && m_CustomMovement.y != 0.0f);
    if (!along || !m_DisableDragIfFits)
        return along;
    const UIPanel* panel = Panel();
    Engine::Vector2 min, max;
    if (!panel || !Bounds(min, max))
        return false;
    return max.y - min.y > panel->FinalClipRegion().w;
}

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
    if (!std::isfinite(relative.x) || !std::isfinite(relative.y) || !std::isfinite(relative.z))
        return;
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + relative);
    if (UIPanel* panel = Panel())
        panel->SetClipOffset(panel->ClipOffset() - Engine::Vector2(relative.x, relative.y));
}

void UIScrollView::MoveAbsolute(const Engine::Vector3& world)
{
    const Engine::Transform& self = GetTransform();
    MoveRelative(self.InverseTransformPoint(world) - self.InverseTransformPoint(Engine::Vector3()));
}

namespace {

// The move along one axis that brings the contents low..high to the
// region from..to: contents larger than the region cover it edge to edge;
// smaller ones sit at its start (the high end when `startHigh`).
float ConstrainAxis(float low, float high, float from, float to, bool startHigh)
{
    if (high - low <= to - from)
        return startHigh ? to - high : from - low;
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
    if (offset.SqrMagnitude() < 1e-6f)
        return false;
    if (instant) {
        DisableSpring();
        MoveRelative(offset);
        return true;
    }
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
    Release();
    m_Momentum = {};
    DisableSpring();
    if (!*m_HasStart) {
        RememberStart();
        return;
    }
    GetTransform().SetLocalPosition(m_StartPosition);
    if (UIPanel* panel = Panel())
        panel->SetClipOffset(m_StartClipOffset);
}

void UIScrollView::Press(bool pressed)
{
    if (!pressed) {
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
    m_Momentum = {};
    DisableSpring();
}

void UIScrollView::Release()
{
    if (!IsPressed())
        return;
    bool dragged = m_Dragged;
    m_TouchId = kNoTouch;
    m_Dragged = false;
    if (m_RestrictWithinPanel) {
        if (m_DragEffect == DragEffect::MomentumAndSpring) {
            if (RestrictWithinBounds(false))
                m_Momentum = {};
        } else {
            RestrictWithinBounds(true);
        }
    }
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
    if (!PointOnPlane(*camera, touch->Position, plane, now) ||
        !PointOnPlane(*camera, touch->LastPosition, plane, before))
        return;
    Engine::Vector3 offset = Restricted(plane.InverseTransformPoint(now) - plane.InverseTransformPoint(before));
    if (offset.SqrMagnitude() < 1e-12f)
        return;
    if (!m_Dragged) {
        m_Dragged = true;
        m_OnDragStarted.Invoke();
    }
    MoveRelative(offset);
    float seconds = RealTime::DeltaTime();
    if (std::isfinite(seconds) && seconds > 0.0f) {
        Engine::Vector3 speed = offset * (1.0f / seconds) * (m_MomentumAmount * 0.01f);
        m_Momentum = Engine::Vector3::LerpUnclamped(m_Momentum, speed, 0.67f);
    }
    if (m_RestrictWithinPanel && m_DragEffect == DragEffect::None)
        RestrictWithinBounds(true);
}

void UIScrollView::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &UIScrollView::OnPress);
    methods.Add("OnDrag", &UIScrollView::OnDrag);
}

void UIScrollView::OnStart() { RememberStart(); }

void UIScrollView::OnDisable()
{
    m_TouchId = kNoTouch;
    m_Dragged = false;
    m_Momentum = {};
}

void UIScrollView::OnLateUpdate()
{
    if (IsPressed() || m_Momentum.SqrMagnitude() == 0.0f)
        return;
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
    float covered = m_MomentumDecay > 0.0f ? (1.0f - keep) / m_MomentumDecay : seconds;
    MoveRelative(Restricted(m_Momentum * covered));
    m_Momentum = m_Momentum * keep;
    if (!m_RestrictWithinPanel)
        return;
    if (m_DragEffect == DragEffect::MomentumAndSpring) {
        if (RestrictWithinBounds(false))
            m_Momentum = {};
    } else if (RestrictWithinBounds(true)) {
        m_Momentum = {};
    }
}

void UIScrollView::ReadFields(Engine::FieldReader& fields)
{
    int value = static_cast<int>(m_Movement);
    if (fields.Read("movement", value) && value >= 0 && value <= 3)
        m_Movement = static_cast<Movement>(value);
    value = static_cast<int>(m_DragEffect);
    if (fields.Read("dragEffect", value) && value >= 0 && value <= 2)
        m_DragEffect = static_cast<DragEffect>(value);
    fields.Read("restrictWithinPanel", m_RestrictWithinPanel);
    fields.Read("disableDragIfFits", m_DisableDragIfFits);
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
