/*
 * Connects the tweens to the values they animate: each getter reads, and each setter writes, a
 * property of a UIWidget or UIPanel on the tween's own game object. When the object has no such
 * component, both fall back to m_Detached, so a value written there reads back unchanged. The
 * getter and setter of a tween must test the components in the same order, or it would read one
 * target and write another.
 */
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenColor.h"
#include "Platform/Ui/TweenSize.h"
#include "Platform/Ui/UIPanelScaleTween.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIWidget.h"

// The targets are looked up on each read and write rather than cached: a
// copied object's tween then writes its own copy's widget, and a widget
// added or removed under a running tween is followed.

namespace Ui {

namespace {

// Rounds to the nearest whole number, halves away from zero: 99.5 gives 100 and -2.5 gives -3.
int ToUnits(float value)
{
    // Must come before the clamp, which lets NaN through to lround. An infinity also gives 0, not
    // the limit.
    if (!std::isfinite(value))
        return 0;
    // Well inside the range of a 32-bit int (2147483647), so the cast below cannot overflow.
    constexpr float kLimit = 1.0e9f;
    return static_cast<int>(std::lround(std::clamp(value, -kLimit, kLimit)));
}

}

float TweenAlpha::CurrentValue() const
{
    // The widget wins when the object carries both components.
    if (const auto* widget = GetGameObject().GetComponent<UIWidget>())
        return widget->Alpha();
    if (const auto* panel = GetGameObject().GetComponent<UIPanel>())
        return panel->Alpha();
    return m_Detached;
}

void TweenAlpha::SetCurrentValue(const float& value)
{
    if (auto* widget = GetGameObject().GetComponent<UIWidget>())
        widget->SetAlpha(value);
    else if (auto* panel = GetGameObject().GetComponent<UIPanel>())
        panel->SetAlpha(value);
    else
        m_Detached = value;
}

Engine::Color TweenColor::CurrentValue() const
{
    if (const auto* widget = GetGameObject().GetComponent<UIWidget>())
        return widget->GetColor();
    return m_Detached;
}

void TweenColor::SetCurrentValue(const Engine::Color& value)
{
    if (auto* widget = GetGameObject().GetComponent<UIWidget>())
        widget->SetColor(value);
    else
        m_Detached = value;
}

float TweenWidth::CurrentValue() const
{
    if (const auto* widget = GetGameObject().GetComponent<UIWidget>())
        return static_cast<float>(widget->Width());
    return m_Detached;
}

void TweenWidth::SetCurrentValue(const float& value)
{
    // Only the widget path rounds: 10.4 reaches SetWidth as 10, while m_Detached keeps 10.4.
    if (auto* widget = GetGameObject().GetComponent<UIWidget>())
        widget->SetWidth(ToUnits(value));
    else
        m_Detached = value;
}

float TweenHeight::CurrentValue() const
{
    if (const auto* widget = GetGameObject().GetComponent<UIWidget>())
        return static_cast<float>(widget->Height());
    return m_Detached;
}

void TweenHeight::SetCurrentValue(const float& value)
{
    if (auto* widget = GetGameObject().GetComponent<UIWidget>())
        widget->SetHeight(ToUnits(value));
    else
        m_Detached = value;
}

Engine::Vector4 UIPanelScaleTween::CurrentValue() const
{
    if (const auto* panel = GetGameObject().GetComponent<UIPanel>())
        return panel->BaseClipRegion();
    return m_Detached;
}

void UIPanelScaleTween::SetCurrentValue(const Engine::Vector4& value)
{
    if (auto* panel = GetGameObject().GetComponent<UIPanel>())
        panel->SetBaseClipRegion(value);
    else
        m_Detached = value;
}

}
