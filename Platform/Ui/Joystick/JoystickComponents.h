#pragma once
// Registers the virtual joystick's component types under their class
// names, so that a joystick template can carry them with their fields.

namespace Ui {

void RegisterJoystickComponents();

}
