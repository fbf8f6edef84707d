/*
 * Builds the hall front-end on the window fixture's UI root before a test and undoes its global
 * parts afterwards. The base fixture is set up first, because the root and layers used here come
 * from it, and torn down last. The controller is made once the root, the layers and the event
 * system are ready.
 */
#include "HallFixture.h"

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hallui/UIGlobalEventManager.h"

namespace FrontendTests {

void HallFixture::SetUp()
{
    WindowFixture::SetUp();
    RegisterHallComponents();
    UIRoot()->AddComponent<Ui::RectTransform>()->SetSizeDelta({1366.0f, 640.0f});
    UIRoot()->AddComponent<Ui::Canvas>();
    for (const char* name : {"MapUI", "Normal", "AlwaysFirst"})
        Layer(name)->AddComponent<Ui::RectTransform>()->SetSizeDelta({1366.0f, 640.0f});
    Ui::EventSystem::EnsureExists();
    // The lambda holds its own share of the list, so recording does not depend on the fixture
    // object.
    auto calls = m_ToolkitDialogs;
    UIDataCache::SetToolkitDialog([calls](std::string message, std::string caption0, std::any caption1,
                                          std::any caption2, MyAction<std::int32_t> callback, bool onLogicThread) {
        calls->push_back({std::move(message), std::move(caption0), std::move(caption1), std::move(caption2),
                          std::move(callback), onLogicThread});
    });
    UIController::Instance();
}

void HallFixture::TearDown()
{
    // Both are reached through static state and would otherwise carry over into the next test.
    UIDataCache::ResetToolkitDialog();
    UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
    WindowFixture::TearDown();
}

std::string HallFixture::PathOf(const Engine::GameObject& object)
{
    std::string path = object.Name();
    for (const Engine::Transform* node = object.GetTransform().Parent(); node; node = node->Parent())
        path = node->GetGameObject().Name() + "/" + path;
    return path;
}

}
