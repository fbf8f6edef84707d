#include "frontend/input/binding/BindingComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/input/binding/ScreenJoyStick.h"

void RegisterBindingComponents() { Engine::ComponentRegistry::Register<ScreenJoyStick>("ScreenJoyStick"); }
