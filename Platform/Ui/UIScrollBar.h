#pragma once
// A scroll bar: a progress bar whose foreground is a handle `BarSize` long
// (0 to 1 of the bar) that stands at the value's place along the
// foreground's free length.  A scroll view drives the value and the size
// and listens to onChange.
//
// The player drags the handle: a press on the bar's object (its collider)
// takes the touch; a press on the handle grabs it where it was pressed, one
// beside it brings the handle's centre to the pointer; each drag of that
// touch keeps the grabbed point under the pointer along the foreground.
// The drag-finished callbacks run once per release of a press that moved
// the value (a scroll view raises its own drag-finished from them).  A bar
// whose handle fills it (size 1) does not move.
//
// Template fields (besides the progress bar's): "barSize".

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/UIProgressBar.h"

namespace Ui {

class UIScrollBar : public UIProgressBar {
public:
    UIScrollBar() = default;
    // A copy takes the settings, not a press in progress.
    UIScrollBar(const UIScrollBar& other)
        : UIProgressBar(other)
        , m_BarSize(other.m_BarSize)
    { }

    float BarSize() const { return m_BarSize; }
    // Clamped to 0..1; not a number counts as 0.
    void SetBarSize(float size);

    bool IsPressed() const { return m_TouchId != kNoTouch; }
    CallbackList& OnDragFinished() { return m_OnDragFinished; }

    void ForceUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;
    void OnDisable() override;
    static void DeclareMethods(Engine::MethodTable& methods);

protected:
    const char* KindName() const override { return "UIScrollBar"; }

private:
    static constexpr int kNoTouch = -1000;

    void OnPress(bool pressed);
    void OnDrag(Engine::Vector2 delta);
    // Puts the handle's centre at `centre` (0 to 1 along the bar).
    void CentreAt(float centre);

    float m_BarSize = 1.0f;
    CallbackList m_OnDragFinished;
    int m_TouchId = kNoTouch;
    // Where along the bar the pointer holds the handle, from its centre.
    float m_Grab = 0.0f;
    bool m_Moved = false;
};

}
