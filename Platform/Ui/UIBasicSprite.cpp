/*
 * Keeps the fill amount and draw region in range by sending both code and template values through
 * the same setters.
 */
#include "Platform/Ui/UIBasicSprite.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Ui/EnumFields.h"

namespace Ui {

namespace {

// NaN is tested first because std::clamp would hand it back unchanged.
float Unit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}

void UIBasicSprite::SetFillAmount(float amount) { m_FillAmount = Unit(amount); }

void UIBasicSprite::SetDrawRegion(const Engine::Vector4& region)
{
    float left = Unit(region.x);
    float bottom = Unit(region.y);
    // Reversed edges collapse instead of swapping: left 0.6 with right 0.2 gives right 0.6, a
    // region of no width.
    m_DrawRegion = {left, bottom, std::max(left, Unit(region.z)), std::max(bottom, Unit(region.w))};
}

void UIBasicSprite::ReadFields(Engine::FieldReader& fields)
{
    UIWidget::ReadFields(fields);
    ReadEnumByNumber(fields, "type", 4, "0 to 3", m_Type);
    ReadEnumByNumber(fields, "fillDirection", 5, "0 to 4", m_FillDirection);
    // Starts from the current value and stores through the setter, so authored numbers are clamped
    // too.
    float amount = m_FillAmount;
    if (fields.Read("fillAmount", amount))
        SetFillAmount(amount);
    fields.Read("invert", m_Invert);
    Engine::Vector4 region = m_DrawRegion;
    if (fields.Read("drawRegion", region))
        SetDrawRegion(region);
}

}
