#include "frontend/input/InputSwitches.h"

#include <gtest/gtest.h>

// The window manager's exclusion windows turn the touch input through this
// entry; each switch must reach the flag the input reads.
TEST(InputSwitches, EachSwitchReachesTheFlagTheInputReads)
{
    const bool touch = TouchManager::TouchEnable();
    const bool joystick = JoyStickInputProvider::JoyStickEnable();
    IInputSwitches& switches = InputSwitches::Instance();
    bool joystickNow = joystick;
    for (bool on : {true, false, true}) {
        switches.SetTouchEnable(on);
        EXPECT_EQ(TouchManager::TouchEnable(), on);
        EXPECT_EQ(JoyStickInputProvider::JoyStickEnable(), joystickNow) << "the touch switch leaves the joystick alone";
        switches.SetJoyStickEnable(!on);
        EXPECT_EQ(JoyStickInputProvider::JoyStickEnable(), !on);
        joystickNow = !on;
        EXPECT_EQ(TouchManager::TouchEnable(), on) << "the joystick switch leaves touch alone";
    }
    TouchManager::SetTouchEnable(touch);
    JoyStickInputProvider::SetJoyStickEnable(joystick);
}
