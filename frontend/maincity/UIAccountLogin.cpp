/*
 * Replaces the account window with the hall's login window on a click, and tells the lobby link
 * through the logic queue that the front-end does not choose the role.
 */
#include "frontend/maincity/UIAccountLogin.h"

#include "Client/Lobby/LobbyLink.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/hallui/UIController.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> UIAccountLogin::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIAccountLogin::btnQuickLogin>("QuickLoginBtn", WidgetNeed::Required),
    };
    return s_Widgets;
}

void UIAccountLogin::OnInit()
{
    if (Ui::UIButton* button = btnQuickLogin.Resolve(*this))
        button->onClick.Add([this] { Guarded("QuickLoginCheck", [this] { QuickLoginCheck(); }); });
}

void UIAccountLogin::QuickLoginCheck()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
    // The hall's login keeps the lobby client's automatic role step.
    LogicSystem::QueueLogicAction(
        MyAction<bool>([](bool chooses) { LobbyNetworkSystem::Instance().Link().OnFrontendChoosesRole(chooses); }),
        false);
    // The window opens right after the call is queued, without waiting for it to have run.
    UIController::Instance().OpenUI("LoginWindow");
}
