/*
 * Makes a corps row pressable: OnInit hides the row's "join" child and binds the button on the
 * row's own object to JoinCorps, which shows a tip and publishes the join event.
 */
#include "frontend/corps/CorpItem.h"

#include <functional>

#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/corps/CorpsRowWidgets.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/corps/UIVerification.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

using CorpsWindowKit::NamedTip;
using CorpsWindowKit::Tip;

}

void CorpItem::OnInit()
{
    SetActive(GetGameObject(), "join", false);
    // A row whose object has no button gets no binding. The handler runs through Guarded under the
    // name JoinCorps.
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { Guarded("JoinCorps", [this] { JoinCorps(); }); });
}

void CorpItem::JoinCorps()
{
    NamedTip(c_JoinTip, m_Name);
    // Name and id are read at the press, so both have to be filled in by then. The tip comes first
    // and does not depend on how the join turns out.
    LogicSystem::PublishLogicEvent(LogicTopics::GeJoinCorps, corpID);
}
