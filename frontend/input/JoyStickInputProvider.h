#pragma once
// The process-wide switch of the on-screen joystick: whether it may take
// input.  Writing only stores the value; the joystick widget reads it.  The
// show, hide and activation calls are kept for their callers and do nothing.

#include "Platform/Engine/Core/Component.h"

class JoyStickInputProvider : public Engine::Component {
public:
    static bool JoyStickEnable() { return s_JoyStickEnable; }
    static void SetJoyStickEnable(bool enable) { s_JoyStickEnable = enable; }

    static void ShowJoyStick() { }
    static void HideJoyStick() { }
    static void SetActive(bool active) { (void)active; }

private:
    static inline bool s_JoyStickEnable = true;
};
