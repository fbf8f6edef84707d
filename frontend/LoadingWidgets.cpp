/*
 * Ties each loading and overlay component type to a string key in the engine's component registry,
 * after the toolkit has registered its own types.
 */
#include "frontend/LoadingWidgets.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Ui/UiComponents.h"
#include "frontend/FPSCounter.h"
#include "frontend/Frames.h"
#include "frontend/LoadingNotice.h"
#include "frontend/LoadingProgressBar.h"
#include "frontend/LoadingSword.h"
#include "frontend/PrintCurve.h"
#include "frontend/UILoadingHint.h"

void RegisterLoadingWidgets()
{
    Ui::RegisterComponents();
    // The key is a plain literal, not derived from the type, so renaming a class does not change
    // the name it is registered under.
    Engine::ComponentRegistry::Register<LoadingProgressBar>("LoadingProgressBar");
    Engine::ComponentRegistry::Register<LoadingSword>("LoadingSword");
    Engine::ComponentRegistry::Register<LoadingNotice>("LoadingNotice");
    Engine::ComponentRegistry::Register<UILoadingHint>("UILoadingHint");
    Engine::ComponentRegistry::Register<Frames>("Frames");
    Engine::ComponentRegistry::Register<FPSCounter>("FPSCounter");
    Engine::ComponentRegistry::Register<PrintCurve>("PrintCurve");
}
