/*
 * Enters the three binding components in the engine's registry; the strings are what templates
 * name them by, so renaming a class must leave them alone.
 */
#include "frontend/input/binding/BindingComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/input/binding/ReceiveInput.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "frontend/input/binding/TestSkillInput.h"

void RegisterBindingComponents()
{
    Engine::ComponentRegistry::Register<ReceiveInput>("ReceiveInput");
    Engine::ComponentRegistry::Register<ScreenJoyStick>("ScreenJoyStick");
    Engine::ComponentRegistry::Register<TestSkillInput>("TestSkillInput");
}
