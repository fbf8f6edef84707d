#pragma once
// The toolkit's slider (progress bars included): a value from 0 to 1.

#include "Platform/Engine/Core/Component.h"

namespace Ui {

class UISlider : public Engine::Component {
public:
    float Value() const { return m_Value; }
    // Clamped to 0..1; a value that is not a number is refused with an
    // error line and the slider keeps its value.
    void SetValue(float value);

    // Field: "value".
    void ReadFields(Engine::FieldReader& fields) override;

private:
    float m_Value = 0.0f;
};

}
