#pragma once
#include "frontend/Interfaces/IInputSwitches.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/touch/TouchManager.h"

// The touch input's switches as the toolkit turns them: the joystick
// provider's flag and showing, and the touch manager's flags.  Main thread.
class InputSwitches final : public IInputSwitches {
public:
    static InputSwitches& Instance()
    {
        static InputSwitches s_Instance;
        return s_Instance;
    }

    void SetJoyStickEnable(bool enable) override { JoyStickInputProvider::SetJoyStickEnable(enable); }
    void SetTouchEnable(bool enable) override { TouchManager::SetTouchEnable(enable); }
    void SetGestureEnable(bool enable) override { TouchManager::SetGestureEnable(enable); }
    void SetJoyStickActive(bool active) override { JoyStickInputProvider::SetActive(active); }
};
