#include "Platform/Ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

void UISlider::SetValue(float value)
{
    if (std::isnan(value)) {
        Engine::Console::LogError("UISlider '" + Name() + "': the value is not a number; kept " +
                                  std::to_string(m_Value));
        return;
    }
    m_Value = std::clamp(value, 0.0f, 1.0f);
}

void UISlider::ReadFields(Engine::FieldReader& fields)
{
    float value = m_Value;
    if (fields.Read("value", value))
        m_Value = std::clamp(value, 0.0f, 1.0f);
}

}
