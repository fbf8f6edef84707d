#pragma once
// A scroll bar: a progress bar whose foreground is a handle `BarSize` long
// (0 to 1 of the bar) that stands at the value's place along the
// foreground's free length.  A scroll view (another part of the toolkit)
// drives the value and the size and listens to onChange.
//
// Template fields (besides the progress bar's): "barSize".

#include "Platform/Ui/UIProgressBar.h"

namespace Ui {

class UIScrollBar : public UIProgressBar {
public:
    UIScrollBar() = default;
    UIScrollBar(const UIScrollBar&) = default;

    float BarSize() const { return m_BarSize; }
    // Clamped to 0..1; not a number counts as 0.
    void SetBarSize(float size);

    void ForceUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    const char* KindName() const override { return "UIScrollBar"; }

private:
    float m_BarSize = 1.0f;
};

}
