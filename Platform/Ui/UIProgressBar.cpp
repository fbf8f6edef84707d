#include "Platform/Ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Ui/UIBasicSprite.h"

namespace Ui {

namespace {

UIProgressBar*& CurrentBar()
{
    static UIProgressBar* s_Current = nullptr;
    return s_Current;
}

}

UIProgressBar* UIProgressBar::Current() { return CurrentBar(); }

float UIProgressBar::Snapped(float value) const
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_NumberOfSteps > 1) {
        auto stops = static_cast<float>(m_NumberOfSteps - 1);
        value = std::round(value * stops) / stops;
    }
    return value;
}

void UIProgressBar::SetValue(float value)
{
    if (std::isnan(value)) {
        Engine::Console::LogError(std::string(KindName()) + " '" + Name() + "': the value is not a number; kept " +
                                  std::to_string(m_Value));
        return;
    }
    float snapped = Snapped(value);
    if (snapped == m_Value)
        return;
    m_Value = snapped;
    ForceUpdate();
    UIProgressBar* previous = CurrentBar();
    CurrentBar() = this;
    struct Restore {
        UIProgressBar* Previous;
        ~Restore() { CurrentBar() = Previous; }
    } restore{previous};
    onChange.Execute();
}

void UIProgressBar::SetNumberOfSteps(int steps)
{
    m_NumberOfSteps = std::max(0, steps);
    SetValue(m_Value);
}

void UIProgressBar::SetFillDirection(FillDirection direction)
{
    m_FillDirection = direction;
    ForceUpdate();
}

void UIProgressBar::SetForegroundWidget(UIWidget* widget)
{
    m_Foreground.Set(widget);
    ForceUpdate();
}

void UIProgressBar::ShowRange(UIWidget& widget, float from, float to) const
{
    bool vertical = m_FillDirection == FillDirection::BottomToTop || m_FillDirection == FillDirection::TopToBottom;
    bool reversed = m_FillDirection == FillDirection::RightToLeft || m_FillDirection == FillDirection::TopToBottom;
    auto* sprite = dynamic_cast<UIBasicSprite*>(&widget);
    if (!sprite)
        return;
    if (sprite->GetType() == UIBasicSprite::Type::Filled && from == 0.0f) {
        sprite->SetFillAmount(to);
        sprite->SetInvert(reversed);
        return;
    }
    if (reversed) {
        float start = 1.0f - to;
        to = 1.0f - from;
        from = start;
    }
    sprite->SetDrawRegion(vertical ? Engine::Vector4{0.0f, from, 1.0f, to} : Engine::Vector4{from, 0.0f, to, 1.0f});
}

void UIProgressBar::ForceUpdate()
{
    if (UIWidget* foreground = ForegroundWidget())
        ShowRange(*foreground, 0.0f, m_Value);
}

void UIProgressBar::ReadFields(Engine::FieldReader& fields)
{
    float value = m_Value;
    if (fields.Read("value", value))
        m_Value = std::isnan(value) ? m_Value : std::clamp(value, 0.0f, 1.0f);
    int steps = m_NumberOfSteps;
    if (fields.Read("numberOfSteps", steps))
        m_NumberOfSteps = std::max(0, steps);
    m_Value = Snapped(m_Value);
    m_Foreground.Read(fields, "foregroundWidget");
    int direction = static_cast<int>(m_FillDirection);
    if (fields.Read("fillDirection", direction)) {
        if (direction >= 0 && direction <= 3)
            m_FillDirection = static_cast<FillDirection>(direction);
        else
            fields.Fail("fillDirection should be 0 to 3, got " + std::to_string(direction));
    }
}

}
