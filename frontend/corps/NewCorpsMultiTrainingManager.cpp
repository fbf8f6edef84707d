/*
 * Binds the close button of the training window and hides the window by name when it is tapped;
 * nothing else happens here.
 */
#include "frontend/corps/NewCorpsMultiTrainingManager.h"

#include <charconv>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/corps/NewCorpsTrainingDetailManager.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> NewCorpsMultiTrainingManager::WidgetPaths() const
{
    // The path ties the member to the child named Close, so renaming that child in the layout
    // means changing it here too.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewCorpsMultiTrainingManager::closeButton>("Close", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsMultiTrainingManager::OnInit()
{
    // Without a resolved button no handler is added, and the rest of the window is unaffected.
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Close", [] { UIManager::Instance().HideWindowByName(c_WindowName); }); });
}
