#include "Platform/Ui/UIBasicSprite.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

namespace {

float Unit(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}

void UIBasicSprite::SetFillAmount(float amount) { m_FillAmount = Unit(amount); }

void UIBasicSprite::SetDrawRegion(const Engine::Vector4& region)
{
    float left = Unit(region.x);
    float bottom = Unit(region.y);
    m_DrawRegion = {left, bottom, std::max(left, Unit(region.z)), std::max(bottom, Unit(region.w))};
}

void UIBasicSprite::ReadFields(Engine::FieldReader& fields)
{
    UIWidget::ReadFields(fields);
    int type = static_cast<int>(m_Type);
    if (fields.Read("type", type)) {
        if (type >= 0 && type <= 3)
            m_Type = static_cast<Type>(type);
        else
            fields.Fail("type should be 0 to 3, got " + std::to_string(type));
    }
    int direction = static_cast<int>(m_FillDirection);
    if (fields.Read("fillDirection", direction)) {
        if (direction >= 0 && direction <= 4)
            m_FillDirection = static_cast<FillDirection>(direction);
        else
            fields.Fail("fillDirection should be 0 to 4, got " + std::to_string(direction));
    }
    float amount = m_FillAmount;
    if (fields.Read("fillAmount", amount))
        SetFillAmount(amount);
    fields.Read("invert", m_Invert);
    Engine::Vector4 region = m_DrawRegion;
    if (fields.Read("drawRegion", region))
        SetDrawRegion(region);
}

}
