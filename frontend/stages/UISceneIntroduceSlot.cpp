/*
 * Turns a click on this object into a request to the item pop-up: OnCreate wires the click and
 * OnClick decides whether to act on it.
 */
#include "frontend/stages/UISceneIntroduceSlot.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/toolkitui/UIManager.h"

void UISceneIntroduceSlot::OnCreate()
{
    Ui::UIEventListener::Get(GetGameObject())->onClick.Add([this](Engine::GameObject*) {
        // A standard exception from OnClick is logged here instead of reaching the event listener.
        try {
            OnClick();
        } catch (const std::exception& e) {
            LogicSystem::LogicErrorLog("UISceneIntroduceSlot: {0}", e.what());
        }
    });
}

bool UISceneIntroduceSlot::OnClick()
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* pop = windows.GetWindowGoByName("ItemProperty");
    // m_ItemId starts at -1, so a slot that was never given an id ignores clicks.
    if (!pop || m_ItemId <= 0 || windows.IsWindowVisible("ItemProperty"))
        return false;
    pop->SendMessage("ShowItemProperty", m_ItemId, Engine::MessageOptions::DontRequireReceiver);
    windows.ShowWindowByName("ItemProperty");
    return true;
}
