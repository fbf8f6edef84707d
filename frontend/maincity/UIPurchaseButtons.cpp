/*
 * Toggles purchase windows by name and sends the return button's story message; the buttons keep
 * no state of their own.
 */
#include "frontend/maincity/UIPurchaseButtons.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

void TogglePurchaseWindow(const std::string& name)
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.GetWindowGoByName(name);
    if (!window)
        return;
    if (window->ActiveSelf())
        windows.HideWindowByName(name);
    else
        windows.ShowWindowByName(name);
}

void UISignButtonClick::OnClick()
{
    // The mode flips before the toggle, so a window that opens does so under the new mode.
    QORUiRoot::SetInputMode(QORUiRoot::InputMode() == InputType::Joystick ? InputType::Touch : InputType::Joystick);
    TogglePurchaseWindow("TiliBuy");
}

void UIReturnToMaincity::OnClick() { LogicSystem::SendStoryMessage("returntomaincity"); }
