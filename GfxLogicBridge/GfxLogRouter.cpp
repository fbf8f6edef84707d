#include "GfxLogicBridge/GfxLogRouter.h"

#include <any>
#include <utility>

#include "Common/Foundation/DeferredStackTraces.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"

void GfxLogRouter::ToConsole(std::string text)
{
    // A line from the logic thread may still hold a stack to symbolise.
    if (DeferredStackTraces::Holds(text))
        text = DeferredStackTraces::Resolve(text);
    if (Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot"))
        root->SendMessage("LogToConsole", std::any(std::move(text)), Engine::MessageOptions::DontRequireReceiver);
}

void GfxLogRouter::ToErrorConsole(std::string text)
{
    if (DeferredStackTraces::Holds(text))
        text = DeferredStackTraces::Resolve(text);
    if (Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot"))
        root->SendMessage("LogToConsole", std::any(text), Engine::MessageOptions::DontRequireReceiver);
    Engine::Console::LogError(text);
}

void GfxLogRouter::SetLogicLogCallback(LogicLogCallback callback)
{
    m_LogicLogCallback = callback.IsEmpty() ? nullptr : std::make_shared<const LogicLogCallback>(std::move(callback));
}

void GfxLogRouter::ToLogic(bool isError, std::string_view format, ObjectArray args) const
{
    if (!m_LogicLogCallback)
        return;
    m_Logic.Post(m_LogicLogCallback,
                 ObjectArray{std::any(isError), std::any(std::string(format)), std::any(std::move(args))});
}
