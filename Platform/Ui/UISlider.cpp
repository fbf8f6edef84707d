/*
 * Keeps a slider's value and its thumb in step with the pointer. Press and drag messages both end
 * in FollowPointer, which turns the pointer's place into a fraction and stores it through
 * SetValue. ForceUpdate goes the other way, from the value to the thumb's place on the foreground.
 */
#include "Platform/Ui/UISlider.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"

namespace Ui {

float UISlider::ValueAt(const Engine::Vector3& worldPoint)
{
    // A point that gives no fraction yields the present value, so callers need no failure case.
    float fraction = 0.0f;
    return FractionAt(worldPoint, fraction) ? std::clamp(fraction, 0.0f, 1.0f) : Value();
}

void UISlider::FollowPointer()
{
    float fraction = 0.0f;
    if (PointerFraction(fraction))
        SetValue(std::clamp(fraction, 0.0f, 1.0f));
}

void UISlider::OnPress(bool pressed)
{
    if (pressed)
        FollowPointer();
}

void UISlider::OnDrag(Engine::Vector2 /*delta*/) { FollowPointer(); }

void UISlider::ForceUpdate()
{
    UIProgressBar::ForceUpdate();
    Engine::Transform* thumb = m_Thumb.Resolve(*this);
    UIWidget* foreground = ForegroundWidget();
    if (!thumb || !foreground)
        return;
    Engine::Vector4 d = foreground->DrawingDimensions();
    bool vertical =
        GetFillDirection() == FillDirection::BottomToTop || GetFillDirection() == FillDirection::TopToBottom;
    bool reversed =
        GetFillDirection() == FillDirection::RightToLeft || GetFillDirection() == FillDirection::TopToBottom;
    // Dimensions run left, bottom, right, top. With d = (0, 0, 200, 20) and value 0.25,
    // LeftToRight puts the thumb at (50, 10), RightToLeft at (150, 10).
    float t = reversed ? 1.0f - Value() : Value();
    Engine::Vector3 local = vertical ? Engine::Vector3{(d.x + d.z) * 0.5f, d.y + (d.w - d.y) * t, 0.0f}
                                     : Engine::Vector3{d.x + (d.z - d.x) * t, (d.y + d.w) * 0.5f, 0.0f};
    thumb->SetPosition(foreground->GetTransform().TransformPoint(local));
}

void UISlider::ReadFields(Engine::FieldReader& fields)
{
    UIProgressBar::ReadFields(fields);
    m_Thumb.Read(fields, "thumb");
}

void UISlider::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &UISlider::OnPress);
    methods.Add("OnDrag", &UISlider::OnDrag);
}

}
