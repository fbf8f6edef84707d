#include "frontend/input/gestures/GestureComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/input/gestures/CustomRegognizer.h"
#include "frontend/input/gestures/EasyRegognizer.h"

void RegisterGestureComponents()
{
    Engine::ComponentRegistry::Register<EasyRegognizer>("SectionedStrokeRecognizer");
    Engine::ComponentRegistry::Register<CustomRegognizer>("DrawnShapeRecognizer");
}
