/*
 * Ties each touch component class to the text name under which the engine's component registry
 * finds it.
 */
#include "frontend/input/touch/TouchComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/touch/FingerDown.h"
#include "frontend/input/touch/FingerMotion.h"
#include "frontend/input/touch/FingerUp.h"
#include "frontend/input/touch/MouseInputProvider.h"
#include "frontend/input/touch/TapRecognizer.h"
#include "frontend/input/touch/TouchInputProvider.h"
#include "frontend/input/touch/TouchManager.h"

void RegisterTouchComponents()
{
    // The strings are the lookup keys and stand apart from the class names: a class can be renamed
    // freely, but a changed string no longer matches the scenes and templates that use it.
    Engine::ComponentRegistry::Register<TouchManager>("TouchManager");
    Engine::ComponentRegistry::Register<TouchInputProvider>("TouchInputProvider");
    Engine::ComponentRegistry::Register<MouseInputProvider>("MouseInputProvider");
    Engine::ComponentRegistry::Register<FingerDown>("FingerDown");
    Engine::ComponentRegistry::Register<FingerUp>("FingerUp");
    Engine::ComponentRegistry::Register<FingerMotion>("FingerMotion");
    Engine::ComponentRegistry::Register<JoyStickInputProvider>("JoyStickInputProvider");
    // The recognizers are registered here as well, beside the manager, the providers and the
    // finger events.
    Engine::ComponentRegistry::Register<TapRecognizer>("TapRecognizer");
    Engine::ComponentRegistry::Register<LongPressRecognizer>("LongPressRecognizer");
}
