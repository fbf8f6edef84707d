#pragma once
// A named touch pad of the joystick: a finger that lands on it starts a
// touch (touch-start listeners hear the screen point), its movement sets
// the pad's axes each frame (the frame's movement in pixels times the
// sensitivity, 0 while the finger rests), and its lift ends the touch
// (touch-up listeners hear it, without argument) and sets the axes to 0.
// Callers replace the listeners with SetListener.
//
// Fields: "padName" (default: the object's name), "axisX" ("Horizontal1"),
// "axisY" ("Vertical1"), "sensitivity" (0.1).

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Layer/UiEvent.h"

namespace Ui {

class VirtualJoystick;

class TouchPad : public Engine::Component {
public:
    static constexpr int NoFinger = -1000;

    const std::string& PadName() const;
    void SetPadName(std::string name) { m_PadName = std::move(name); }
    const std::string& AxisX() const { return m_AxisX; }
    const std::string& AxisY() const { return m_AxisY; }
    float Sensitivity() const { return m_Sensitivity; }
    void SetSensitivity(float sensitivity) { m_Sensitivity = sensitivity; }

    UiEvent<Engine::Vector2>& OnTouchStart() { return m_OnTouchStart; }
    UiEvent<>& OnTouchUp() { return m_OnTouchUp; }

    bool IsHeld() const { return m_Finger != NoFinger; }
    int Finger() const { return m_Finger; }
    // This frame's axis values.
    Engine::Vector2 Value() const { return m_Value; }

    void Press(int finger, const Engine::Vector2& screenPoint);
    void Move(const Engine::Vector2& screenPoint);
    void Release();
    // Starts a frame: the movement so far is spent.
    void BeginFrame() { m_Moved = {}; }
    // Writes the frame's movement to the axes.
    void EndFrame();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WriteAxes(const Engine::Vector2& value);

    std::string m_PadName;
    std::string m_AxisX = "Horizontal1";
    std::string m_AxisY = "Vertical1";
    float m_Sensitivity = 0.1f;
    UiEvent<Engine::Vector2> m_OnTouchStart;
    UiEvent<> m_OnTouchUp;
    int m_Finger = NoFinger;
    Engine::Vector2 m_Last;
    Engine::Vector2 m_Moved;
    Engine::Vector2 m_Value;
    Engine::ObjectRef<VirtualJoystick> m_Control;
};

}
