/*
 * Converts touches into the bar's value and the value into the span its foreground covers.
 * ForceUpdate places the handle at value times the free length, which is 1 minus the bar size, and
 * CentreAt solves the same relation backwards from a pointer place. OnPress claims a touch and
 * records the grab offset that OnDrag then subtracts, until that touch is released or the bar is
 * disabled.
 */
#include "Platform/Ui/UIScrollBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UICamera.h"

namespace Ui {

void UIScrollBar::SetBarSize(float size)
{
    m_BarSize = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f);
    ForceUpdate();
}

void UIScrollBar::ForceUpdate()
{
    UIWidget* foreground = ForegroundWidget();
    if (!foreground)
        return;
    // With value 0.5 and size 0.25 the handle starts at 0.375 and ends at 0.625.
    float start = Value() * (1.0f - m_BarSize);
    ShowRange(*foreground, start, start + m_BarSize);
}

void UIScrollBar::CentreAt(float centre)
{
    const float free = 1.0f - m_BarSize;
    if (free <= 0.0f || !std::isfinite(centre))
        return;
    const float before = Value();
    SetValue(std::clamp((centre - m_BarSize * 0.5f) / free, 0.0f, 1.0f));
    // Compared after setting, so a press or drag that leaves the value as it was raises no
    // drag-finished.
    if (Value() != before)
        m_Moved = true;
}

void UIScrollBar::OnPress(bool pressed)
{
    if (!pressed) {
        if (!IsPressed() || UICamera::CurrentTouchID() != m_TouchId)
            return;
        m_TouchId = kNoTouch;
        if (std::exchange(m_Moved, false))
            m_OnDragFinished.Invoke();
        return;
    }
    if (IsPressed() || !Enabled() || !GetGameObject().ActiveInHierarchy())
        return;  // one touch drives the bar at a time
    m_TouchId = UICamera::CurrentTouchID();
    m_Moved = false;
    m_Grab = 0.0f;
    float at = 0.0f;
    if (!PointerFraction(at))
        return;
    const float start = Value() * (1.0f - m_BarSize);
    if (at >= start && at <= start + m_BarSize) {
        // For a handle from 0.375 to 0.625 pressed at 0.6 the grab is 0.1, so a drag to 0.7 asks
        // for the centre at 0.6.
        m_Grab = at - (start + m_BarSize * 0.5f);
        return;
    }
    CentreAt(at);
}

void UIScrollBar::OnDrag(Engine::Vector2 /*delta*/)
{
    if (!IsPressed() || UICamera::CurrentTouchID() != m_TouchId)
        return;
    float at = 0.0f;
    if (PointerFraction(at))
        CentreAt(at - m_Grab);
}

void UIScrollBar::OnDisable()
{
    // The press is dropped without running the drag-finished callbacks.
    m_TouchId = kNoTouch;
    m_Moved = false;
}

void UIScrollBar::ReadFields(Engine::FieldReader& fields)
{
    UIProgressBar::ReadFields(fields);
    float size = m_BarSize;
    if (fields.Read("barSize", size))
        m_BarSize = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f);
}

void UIScrollBar::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &UIScrollBar::OnPress);
    methods.Add("OnDrag", &UIScrollBar::OnDrag);
}

}
