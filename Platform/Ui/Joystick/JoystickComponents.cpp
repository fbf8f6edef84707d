/*
 * Binds each joystick component type to the name string that looks it up, so a changed string no
 * longer matches templates that use the old one.
 */
#include "Platform/Ui/Joystick/JoystickComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Ui/Joystick/JoystickStick.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"

namespace Ui {

void RegisterJoystickComponents()
{
    Engine::ComponentRegistry::Register<VirtualJoystick>("VirtualJoystick");
    Engine::ComponentRegistry::Register<JoystickStick>("JoystickStick");
    Engine::ComponentRegistry::Register<TouchPad>("TouchPad");
}

}
