/*
 * Works out the light's place from the bar's current fill and width on each update, so nothing
 * carries over from the previous frame.
 */
#include "frontend/hallui/UICircleExpBar.h"

#include <cmath>
#include <numbers>

#include "Platform/Engine/Core/FieldReader.h"

void UICircleExpBar::OnUpdate()
{
    Ui::UISprite* bar = expBar.Resolve(*this);
    if (!bar)
        return;
    percent = bar->FillAmount();
    r = static_cast<float>(bar->Width()) / 2.0f - 2.0f;
    angle = percent * 360.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    // Sine feeds x and cosine y, so angle 0 points up: width 100 and fill 0.25 give r 48, angle 90
    // and position (48, 0).
    x = r * std::sin(radians);
    y = r * std::cos(radians);
    position = Engine::Vector3(x, y, 0.0f);
    if (Engine::Transform* light = expLight.Resolve(*this))
        light->SetLocalPosition(position);
}

void UICircleExpBar::ReadFields(Engine::FieldReader& fields)
{
    expBar.Read(fields, "expBar");
    expLight.Read(fields, "expLight");
}
