/*
 * Binds five component classes to the string names the engine's registry knows them by; the two
 * recognizers are registered under strings that differ from their class names, so those strings
 * must stay when a class is renamed.
 */
#include "frontend/input/gestures/GestureComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/input/gestures/CustomRegognizer.h"
#include "frontend/input/gestures/DirectionUI.h"
#include "frontend/input/gestures/EasyRegognizer.h"
#include "frontend/input/gestures/ExInputEffect.h"
#include "frontend/input/gestures/TouchCircle.h"

void RegisterGestureComponents()
{
    Engine::ComponentRegistry::Register<EasyRegognizer>("SectionedStrokeRecognizer");
    Engine::ComponentRegistry::Register<CustomRegognizer>("DrawnShapeRecognizer");
    Engine::ComponentRegistry::Register<DirectionUI>("DirectionUI");
    Engine::ComponentRegistry::Register<TouchCircle>("TouchCircle");
    Engine::ComponentRegistry::Register<ExInputEffect>("ExInputEffect");
}
