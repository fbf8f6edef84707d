#pragma once
// The on-screen virtual joystick: a canvas under a fixed name holding a
// move stick and named touch pads.  Every frame it gives each finger that
// lands on a stick or pad (the UI layer's topmost element there, with no
// other UI system above it) to that stick or pad until the finger lifts;
// the stick sets its axes ("Horizontal", "Vertical") and a pad its axes
// ("Horizontal1", "Vertical1") through Engine::Input, where the battle's
// axis reader finds them.  Without touches the mouse's left button acts as
// one finger.
//
// The control can be switched off: its axes then read 0 and fingers are
// ignored; switching off, like a release, sets the axes to 0 at once (and a
// pad held at that moment hears its touch-up), so nothing keeps moving on
// a release that was lost.

#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"

namespace Engine {
class ObjectTemplate;
}

namespace Ui {

class JoystickStick;
class TouchPad;

class VirtualJoystick : public Engine::Component {
public:
    // The object name of the joystick's canvas.
    static constexpr const char* CanvasName = "VirtualJoystickCanvas";

    // The first enabled control, or null.
    static VirtualJoystick* Current();
    // Destroys the scene's joystick canvas (the object of that name), if
    // any, and makes a copy of the template under the name; null, with an
    // error line, when the template holds no control.
    static VirtualJoystick* Install(const Engine::ObjectTemplate& controlTemplate);
    // The touch pad of that name in the current control, or null.
    static TouchPad* FindTouchPad(std::string_view name);

    static bool IsOn();
    static void SetOn(bool on);

    const std::vector<JoystickStick*>& Sticks() const { return m_Sticks; }
    const std::vector<TouchPad*>& Pads() const { return m_Pads; }

    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class JoystickStick;
    friend class TouchPad;
    void Add(JoystickStick& stick);
    void Add(TouchPad& pad);
    void Remove(JoystickStick& stick);
    void Remove(TouchPad& pad);

    // Ends every finger's hold and sets every axis to 0.
    void ReleaseAll();
    void Finger(int id, bool began, bool ended, const Engine::Vector2& position);
    bool Claim(int id, const Engine::Vector2& position);
    bool IsHeld(int id) const;

    std::vector<JoystickStick*> m_Sticks;
    std::vector<TouchPad*> m_Pads;
};

}
