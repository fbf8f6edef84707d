#pragma once
// A bar with a value from 0 to 1 (progress bars; sliders and scroll bars
// build on it).  The value is clamped; a value that is not a number is
// refused with an error line and the bar keeps its value.  With
// `NumberOfSteps` of 2 or more the value snaps to the nearest of that many
// evenly spaced stops (0 and 1 included).
//
// The foreground widget shows the value: a filled sprite or texture fills
// by it (fill amount), any other widget shows the part of its rectangle in
// the fill direction.  The foreground can be swapped at run time; the new
// one shows the value at once.
//
// A change of value raises `onChange` (UIProgressBar::Current() is the bar
// in the handlers); setting the value it has raises nothing.
//
// Template fields: "value", "numberOfSteps", "foregroundWidget" (a child
// path), "fillDirection" (0 left to right, 1 right to left, 2 bottom to
// top, 3 top to bottom).

#include <cstdint>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/EventDelegate.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"

namespace Ui {

class UIProgressBar : public Engine::Component {
public:
    UIProgressBar() = default;
    UIProgressBar(const UIProgressBar&) = default;

    enum class FillDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return m_Value; }
    void SetValue(float value);
    int NumberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int steps);
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction);

    UIWidget* ForegroundWidget() { return m_Foreground.Resolve(*this); }
    void SetForegroundWidget(UIWidget* widget);

    // Shows the value on the foreground widget.
    virtual void ForceUpdate();

    EventDelegate onChange;
    // The bar whose change handlers run; null outside them.
    static UIProgressBar* Current();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override { ForceUpdate(); }

protected:
    // The name in error lines ("UIProgressBar", "UISlider").
    virtual const char* KindName() const { return "UIProgressBar"; }
    float Snapped(float value) const;
    // Shows the part `from`..`to` (0 to 1) of the bar on a widget.
    void ShowRange(UIWidget& widget, float from, float to) const;
    // How far along the foreground's rectangle a world point lies, in the
    // fill direction (0 at its start, 1 at its end, not clamped); false
    // without a foreground or for a point or rectangle that gives none.
    bool FractionAt(const Engine::Vector3& worldPoint, float& fraction);
    // The same for the point where the current touch's ray meets the
    // foreground's plane; false without a touch or a toolkit camera.
    bool PointerFraction(float& fraction);

private:
    float m_Value = 0.0f;
    int m_NumberOfSteps = 0;
    FillDirection m_FillDirection = FillDirection::LeftToRight;
    WidgetRef<UIWidget> m_Foreground;
};

}
