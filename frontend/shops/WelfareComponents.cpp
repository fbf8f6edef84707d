/*
 * Ties each welfare component class to the name its templates use, so a string here must match the
 * template's spelling exactly, and the registration has to run before a template that names one of
 * these types is instantiated.
 */
#include "frontend/shops/WelfareComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/shops/UIActivityAward.h"
#include "frontend/shops/UIActivityGift.h"
#include "frontend/shops/UIActivityLoginAward.h"
#include "frontend/shops/UIActivitySignIn.h"

void RegisterWelfareComponents()
{
    Engine::ComponentRegistry::Register<UIActivityAward>("UIActivityAward");
    Engine::ComponentRegistry::Register<UIActivitySignIn>("UIActivitySignIn");
    Engine::ComponentRegistry::Register<UIActivitySignInSlot>("UIActivitySignInSlot");
    Engine::ComponentRegistry::Register<UIActivityGift>("UIActivityGift");
    Engine::ComponentRegistry::Register<UIActivityLoginAward>("UIActivityLoginAward");
    Engine::ComponentRegistry::Register<UIActivityLoginSlot>("UIActivityLoginSlot");
}
