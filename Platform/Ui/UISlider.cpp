#include "Platform/Ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"

namespace Ui {

float UISlider::ValueAt(const Engine::Vector3& worldPoint)
{
    UIWidget* foreground = ForegroundWidget();
    if (!foreground)
        return Value();
    Engine::Vector3 local = foreground->GetTransform().InverseTransformPoint(worldPoint);
    Engine::Vector4 d = foreground->DrawingDimensions();
    bool vertical =
        GetFillDirection() == FillDirection::BottomToTop || GetFillDirection() == FillDirection::TopToBottom;
    float from = vertical ? d.y : d.x;
    float to = vertical ? d.w : d.z;
    float along = vertical ? local.y : local.x;
    if (to <= from || std::isnan(along))
        return Value();
    float value = std::clamp((along - from) / (to - from), 0.0f, 1.0f);
    bool reversed =
        GetFillDirection() == FillDirection::RightToLeft || GetFillDirection() == FillDirection::TopToBottom;
    return reversed ? 1.0f - value : value;
}

void UISlider::FollowPointer()
{
    const UITouch* touch = UICamera::CurrentTouch();
    UIWidget* foreground = ForegroundWidget();
    Engine::Camera* camera = UICamera::MainCamera();
    if (!touch || !foreground || !camera)
        return;
    // Where the pointer's ray meets the foreground's plane.
    Engine::Ray ray = camera->ScreenPointToRay({touch->Position.x, touch->Position.y, 0.0f});
    const Engine::Transform& plane = foreground->GetTransform();
    Engine::Vector3 normal = plane.Forward();
    float facing = Engine::Vector3::Dot(ray.Direction, normal);
    if (std::abs(facing) < 1e-6f)
        return;
    float distance = Engine::Vector3::Dot(plane.Position() - ray.Origin, normal) / facing;
    SetValue(ValueAt(ray.GetPoint(distance)));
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
