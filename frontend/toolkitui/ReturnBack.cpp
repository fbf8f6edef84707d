/*
 * Ends its own object on OnPress, so nothing may touch the component after that call.
 */
#include "frontend/toolkitui/ReturnBack.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

void ReturnBack::OnPress(bool pressed)
{
    (void)pressed;
    Engine::DestroyNow(&GetGameObject());
}

void ReturnBack::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnPress", &ReturnBack::OnPress); }
