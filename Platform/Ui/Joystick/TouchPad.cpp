/*
 * Collects a finger's movement between BeginFrame and EndFrame and writes it, scaled, to two input
 * axes. Press and Move only gather; the axes change in EndFrame and Release. Listeners are called
 * directly from Press and Release.
 */
#include "Platform/Ui/Joystick/TouchPad.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"

namespace Ui {

const std::string& TouchPad::PadName() const { return m_PadName.empty() ? Name() : m_PadName; }

void TouchPad::Press(int finger, const Engine::Vector2& screenPoint)
{
    m_Finger = finger;
    m_Last = screenPoint;
    m_Moved = {};
    m_OnTouchStart.Invoke(screenPoint);
}

void TouchPad::Move(const Engine::Vector2& screenPoint)
{
    if (!IsHeld())
        return;
    // Adds up, so several moves within one frame all count.
    m_Moved += screenPoint - m_Last;
    m_Last = screenPoint;
}

void TouchPad::Release()
{
    // Lets OnDisable call this freely: touch-up is raised once per touch, and only after the
    // finger and axes are reset.
    if (!IsHeld())
        return;
    m_Finger = NoFinger;
    m_Moved = {};
    WriteAxes({});
    m_OnTouchUp.Invoke();
}

// Moves of 10 and 5 pixels at sensitivity 0.1 give 1.5; the result is not limited to 1.
void TouchPad::EndFrame() { WriteAxes(IsHeld() ? m_Moved * m_Sensitivity : Engine::Vector2()); }

void TouchPad::WriteAxes(const Engine::Vector2& value)
{
    m_Value = value;
    Engine::Input::SetAxis(m_AxisX, value.x);
    Engine::Input::SetAxis(m_AxisY, value.y);
}

void TouchPad::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("padName", m_PadName);
    fields.Read("axisX", m_AxisX);
    fields.Read("axisY", m_AxisY);
    fields.Read("sensitivity", m_Sensitivity);
}

void TouchPad::OnEnable()
{
    m_Control = GetGameObject().GetComponentInParent<VirtualJoystick>();
    if (VirtualJoystick* control = m_Control.Get())
        control->Add(*this);
}

void TouchPad::OnDisable()
{
    Release();
    if (VirtualJoystick* control = m_Control.Get())
        control->Remove(*this);
    m_Control = nullptr;
}

}
