/*
 * Turns a held finger's screen point into a value of length 0 to 1 and publishes it. Press, Move
 * and Release all end in SetValue, which alone writes the stored value, the two input axes and the
 * thumb's position, so the three agree. Enabling adds the stick to the nearest VirtualJoystick
 * among its parents, and disabling undoes that.
 */
#include "Platform/Ui/Joystick/JoystickStick.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"

namespace Ui {

void JoystickStick::SetAxes(std::string x, std::string y)
{
    // Zeroes the axes under their old names first; after the renaming nothing here would reset
    // them.
    SetValue({});
    m_AxisX = std::move(x);
    m_AxisY = std::move(y);
}

float JoystickStick::Radius() const
{
    if (m_Radius > 0.0f)
        return m_Radius;
    const Engine::Vector2 size = GetGameObject().GetOrAddComponent<RectTransform>()->Size();
    // A 200 by 120 rectangle gives 60. The floor of 1 keeps the division in Move from dividing by
    // zero on an empty rectangle.
    return std::max(std::min(size.x, size.y) * 0.5f, 1.0f);
}

void JoystickStick::Press(int finger, const Engine::Vector2& screenPoint)
{
    m_Finger = finger;
    Move(screenPoint);
}

void JoystickStick::Move(const Engine::Vector2& screenPoint)
{
    if (!IsHeld())
        return;
    RectTransform& rect = *GetGameObject().GetOrAddComponent<RectTransform>();
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const Engine::Camera* camera = canvas ? const_cast<Canvas*>(canvas)->RootCanvas().EventCamera() : nullptr;
    Engine::Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return;
    const Engine::SpriteRect area = rect.Rect();
    const Engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    Engine::Vector2 value = (local - centre) / Radius();
    // With radius 60, an offset of (90, 0) gives (1.5, 0) and is cut to (1, 0); an offset of (30,
    // 0) stays (0.5, 0).
    if (value.SqrMagnitude() > 1.0f)
        value = value.Normalized();
    SetValue(value);
}

void JoystickStick::Release()
{
    m_Finger = NoFinger;
    SetValue({});
}

void JoystickStick::SetValue(const Engine::Vector2& value)
{
    m_Value = value;
    Engine::Input::SetAxis(m_AxisX, value.x);
    Engine::Input::SetAxis(m_AxisY, value.y);
    // The value is already limited, so the thumb stays within one radius of its anchored origin.
    if (RectTransform* thumb = m_Thumb.Get(*this))
        thumb->SetAnchoredPosition(value * Radius());
}

void JoystickStick::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("axisX", m_AxisX);
    fields.Read("axisY", m_AxisY);
    fields.Read("radius", m_Radius);
    std::string thumb;
    if (fields.Read("thumb", thumb))
        m_Thumb.SetPath(thumb);
}

void JoystickStick::OnEnable()
{
    m_Control = GetGameObject().GetComponentInParent<VirtualJoystick>();
    if (VirtualJoystick* control = m_Control.Get())
        control->Add(*this);
}

void JoystickStick::OnDisable()
{
    // Runs even when no finger is held, so a disabled stick leaves its axes at 0.
    Release();
    if (VirtualJoystick* control = m_Control.Get())
        control->Remove(*this);
    m_Control = nullptr;
}

}
