#pragma once
// The animated waiting hint: the dictionary text 144 followed by one to six
// full stops, one more every 0.3 s of real time, then one again.  A toolkit
// widget on the window base.  Main thread only.

#include <cstdint>
#include <span>

#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UILoadingHint : public WindowBase {
public:
    static constexpr std::int32_t Number = 6;
    static constexpr float c_Step = 0.3f;
    static constexpr int c_HintTextId = 144;

    UILoadingHint()
        : WindowBase(WindowFamily::Toolkit)
    { }

    // "lblHint": the label, on this object unless the field names another
    // path; optional (without it the hint still counts).
    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel>& LblHint() { return lblHint; }
    std::int32_t Amount() const { return m_Amount; }
    float GetDelta() const { return Delta; }

protected:
    void OnFrame() override;
    // Fields: "lblHint" (path of the label from this object, read by the
    // base), "m_Amount" (0 or more), "Delta" (seconds to the next step).
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Ui::WidgetRef<Ui::UILabel> lblHint;
    std::int32_t m_Amount = 1;
    float Delta = c_Step;
};
