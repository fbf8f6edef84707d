/*
 * Gives a hall window its container, an instance of the window's template placed under its UI
 * layer. LoadUIContainer builds it inactive and attaches it, IsOpen reads the container's own
 * active flag, and DestroyUIContainer takes it down. A load is refused while a container exists,
 * so the old one must be destroyed first.
 */
#include "frontend/hallui/UIBase.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UILoadManager.h"

UIBase::UIBase()
    : WindowBase(WindowFamily::Hall)
{ }

// LoadUIContainer hands this name to UILoadManager and puts the window path before it for the
// template path.
std::string UIBase::GetUIResourcePath() const { return WindowName(); }

void UIBase::OnInit() { OnInitMenu(); }

bool UIBase::IsOpen() const
{
    const Engine::GameObject* container = Container();
    return container && container->ActiveSelf();
}

Engine::Transform* UIBase::TransUIContainer() const
{
    Engine::GameObject* container = Container();
    return container ? &container->GetTransform() : nullptr;
}

bool UIBase::LoadUIContainer()
{
    if (Container()) {
        LogicSystem::LogicErrorLog("UIContainer已加载，不能重复加载：{0}", WindowName());
        return false;
    }
    const std::string name = GetUIResourcePath();
    // Set before the load, so that the error line below can name the path.
    SetTemplatePath(std::string(UILoadManager::uiPath_Window) + name);
    std::shared_ptr<Engine::ObjectTemplate> original = UILoadManager::Instance().LoadWindow(name);
    if (!original) {
        // The cache has logged the path; the window stays without a container.
        LogicSystem::LogicErrorLog("{0}: no window template {1}", WindowName(), TemplatePath());
        return false;
    }
    Engine::Transform* parent = UIController::Instance().LayerParent(UILayer());
    Engine::GameObject* container = Engine::Instantiate(*original, parent, false);
    if (!container)
        return false;
    container->SetName(original->Root() ? original->Root()->Name() : name);
    container->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // A freshly loaded window therefore counts as closed until its container is activated.
    container->SetActive(false);
    return AttachContainer(*container);
}

void UIBase::DestroyUIContainer()
{
    if (Container()) {
        // The hook runs while the container still exists, so an override can reach its widgets.
        Guarded("OnDestroyUIContainer", [this] { OnDestroyUIContainer(); });
        UIUnSubscribe();
        DestroyContainer();
    }
    SetEnabled(false);
}
