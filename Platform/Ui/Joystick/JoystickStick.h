#pragma once
// The joystick's move stick: a finger held on it sets its value, the
// finger's offset from the centre of its rectangle over the radius, no
// longer than 1 (a drag beyond the radius points the same way at full
// length).  The value goes to its two axes at once; a release sets them to
// 0.  The thumb, when there is one, follows the value.
//
// Fields: "axisX" ("Horizontal"), "axisY" ("Vertical"), "radius" (canvas
// units; 0: half the rectangle's smaller side), "thumb" (path from the
// stick's object).

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Layer/ChildRef.h"
#include "Platform/Ui/Layer/RectTransform.h"

namespace Ui {

class VirtualJoystick;

class JoystickStick : public Engine::Component {
public:
    Engine::Vector2 Value() const { return m_Value; }
    bool IsHeld() const { return m_Finger != NoFinger; }
    int Finger() const { return m_Finger; }
    const std::string& AxisX() const { return m_AxisX; }
    const std::string& AxisY() const { return m_AxisY; }
    void SetAxes(std::string x, std::string y);
    float Radius() const;
    void SetRadius(float radius) { m_Radius = radius; }
    void SetThumb(RectTransform* thumb) { m_Thumb.Set(thumb); }

    void Press(int finger, const Engine::Vector2& screenPoint);
    void Move(const Engine::Vector2& screenPoint);
    void Release();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr int NoFinger = -1000;

private:
    void SetValue(const Engine::Vector2& value);

    std::string m_AxisX = "Horizontal";
    std::string m_AxisY = "Vertical";
    float m_Radius = 0.0f;
    ChildRef<RectTransform> m_Thumb;
    Engine::Vector2 m_Value;
    int m_Finger = NoFinger;
    Engine::ObjectRef<VirtualJoystick> m_Control;
};

}
