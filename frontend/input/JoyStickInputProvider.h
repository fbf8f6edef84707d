#pragma once
// The process-wide switches of the on-screen joystick.  `JoyStickEnable`
// says whether it may take input: writing only stores the value, which the
// window manager and the input mode own.  `SetActive` hides and shows every
// on-screen stick (a dialog is up): a hidden stick takes no touch and ends
// a hold under way, and a stick made while they are hidden starts hidden.
// The show and hide calls are kept for their callers and do nothing.  Main
// thread.

#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"

class ScreenJoyStick;

class JoyStickInputProvider : public Engine::Component {
public:
    static bool JoyStickEnable() { return s_JoyStickEnable; }
    static void SetJoyStickEnable(bool enable) { s_JoyStickEnable = enable; }

    static void ShowJoyStick() { }
    static void HideJoyStick() { }
    static void SetActive(bool active);
    static bool IsActive() { return s_Active; }

    // A stick joins when it is first made active; destroyed ones drop out.
    static void AddStick(ScreenJoyStick& stick);

private:
    static inline bool s_JoyStickEnable = true;
    static inline bool s_Active = true;
    static inline std::vector<Engine::ObjectRef<ScreenJoyStick>> s_Sticks;
};
