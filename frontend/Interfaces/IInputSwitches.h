#pragma once
// What the toolkit window manager switches of the touch input (the input
// folder, above it): the joystick's and the touch manager's enable flags,
// which the exclusion windows and the hide-all step turn off and on, and the
// sticks' showing, which the dialog turns.  Main thread.

class IInputSwitches {
public:
    virtual ~IInputSwitches() = default;
    // JoyStickInputProvider.JoyStickEnable.
    virtual void SetJoyStickEnable(bool enable) = 0;
    // TouchManager.TouchEnable.
    virtual void SetTouchEnable(bool enable) = 0;
    // TouchManager.GestureEnable (the window root's touch input mode).
    virtual void SetGestureEnable(bool enable) = 0;
    // JoyStickInputProvider.SetActive: hides and shows the on-screen sticks
    // (the dialog, while it is up).
    virtual void SetJoyStickActive(bool active) = 0;

    static IInputSwitches& Null();
};

// No touch input: nothing to switch.
class NullInputSwitches : public IInputSwitches {
public:
    void SetJoyStickEnable(bool) override { }
    void SetTouchEnable(bool) override { }
    void SetGestureEnable(bool) override { }
    void SetJoyStickActive(bool) override { }
};

inline IInputSwitches& IInputSwitches::Null()
{
    static NullInputSwitches s_Null;
    return s_Null;
}
