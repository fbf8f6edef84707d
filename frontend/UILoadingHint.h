#pragma once
// The animated waiting hint: the dictionary text 144 followed by one to six
// full stops, one more every 0.3 s of real time, then one again.  Main
// thread only.

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

class UILoadingHint : public Engine::Component {
public:
    static constexpr std::int32_t Number = 6;
    static constexpr float c_Step = 0.3f;
    static constexpr int c_HintTextId = 144;

    void OnUpdate() override;
    // Fields: "lblHint" (path of the label from this object), "m_Amount"
    // (0 or more), "Delta" (seconds to the next step).
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel>& LblHint() { return lblHint; }
    std::int32_t Amount() const { return m_Amount; }
    float GetDelta() const { return Delta; }

private:
    Ui::WidgetRef<Ui::UILabel> lblHint;
    std::int32_t m_Amount = 1;
    float Delta = c_Step;
};
