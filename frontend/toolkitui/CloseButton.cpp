/*
 * Hides a configured window on a tap, after checking that the window manager knows its name.
 */
#include "frontend/toolkitui/CloseButton.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/toolkitui/UIManager.h"

void CloseButton::OnStart()
{
    Ui::UIEventListener* listener = Ui::UIEventListener::Get(GetGameObject());
    if (!listener)
        return;
    // The listener's callback holds a reference instead of `this`, so a tap that comes after the
    // button is destroyed finds null and does nothing.
    Engine::ObjectRef<CloseButton> self(this);
    listener->onClick.Add([self](Engine::GameObject*) {
        if (CloseButton* button = self.Get())
            button->Close();
    });
}

void CloseButton::Close()
{
    UIManager& windows = UIManager::Instance();
    // Checked again on every tap; m_Logged silences only the repeated message, not the lookup.
    if (!windows.GetPathByName(windowName)) {
        if (!m_Logged)
            LogicSystem::LogicErrorLog("CloseButton on {0}: no window \"{1}\" in the window table",
                                       GetGameObject().Name(), windowName);
        m_Logged = true;
        return;
    }
    windows.HideWindowByName(windowName);
}

void CloseButton::ReadFields(Engine::FieldReader& fields) { fields.Read("windowName", windowName); }
