#pragma once
// The toolkit window root's class-wide input mode, which the window manager
// and the input code read: touch or joystick.  Main thread.

#include "GfxLogicBridge/GestureArgs.h"

class QORUiRoot {
public:
    static InputType InputMode() { return s_InputMode; }
    static void SetInputMode(InputType mode) { s_InputMode = mode; }

private:
    static inline InputType s_InputMode = InputType::Touch;
};
