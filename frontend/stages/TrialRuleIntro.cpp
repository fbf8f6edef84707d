/*
 * Shows a rules window with one optional description label and a close control. The control is
 * looked up by name under the window's own object during setup, and a click on it hides the window
 * through the UI manager.
 */
#include "frontend/stages/TrialRuleIntro.h"

#include <cmath>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/stages/TrialLobby.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

std::span<const WidgetPath> TrialRuleIntro::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&TrialRuleIntro::lblDescribe>("Describe", WidgetNeed::Optional, "lblDescribe"),
    };
    return s_Widgets;
}

void TrialRuleIntro::OnInit()
{
    // The close control is found by hand, not through the widget table, and a window without a
    // "Close" child simply gets no handler. The click runs inside Guarded like the lobby's
    // handlers.
    if (Engine::Transform* close = GetGameObject().GetTransform().Find("Close"))
        Ui::UIEventListener::Get(close->GetGameObject())->onClick.Add([this](Engine::GameObject*) {
            Guarded("OnClickClose", [this] { OnClickClose(); });
        });
}

// Hides by window name, so this string must match the name the window is registered under.
void TrialRuleIntro::OnClickClose() { UIManager::Instance().HideWindowByName("TrialRuleIntro"); }
