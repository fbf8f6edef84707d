/*
 * Turns a click on the object into a hide request to the window manager, with the window's name
 * taken from the template.
 */
#include "frontend/hallui/UICloseButton.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/toolkitui/UIManager.h"

void UICloseButton::OnClick()
{
    if (HideWindowName.empty()) {
        // The object's name goes into the line so that the button with the unset field can be
        // found.
        LogicSystem::LogicErrorLog("UICloseButton on '{0}': no window name to hide", GetGameObject().Name());
        return;
    }
    UIManager::Instance().HideWindowByName(HideWindowName);
}

void UICloseButton::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &UICloseButton::OnClick); }

void UICloseButton::ReadFields(Engine::FieldReader& fields) { fields.Read("HideWindowName", HideWindowName); }
