/*
 * Adds the three text component types to the component registry, each under its class name, apart
 * from the list in RegisterHallComponents.
 */
#include "frontend/hallui/HallTextComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/hallui/Localization.h"
#include "frontend/hallui/UIStaticStrDictionary.h"

void RegisterHallTextComponents()
{
    Engine::ComponentRegistry::Register<UIStaticStrDictionary>("UIStaticStrDictionary");
    Engine::ComponentRegistry::Register<LocalizationText>("LocalizationText");
    Engine::ComponentRegistry::Register<LocalizationImage>("LocalizationImage");
}
