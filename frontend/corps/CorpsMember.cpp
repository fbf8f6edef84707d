/*
 * Turns a press on a member row's kick-out control into a confirmation opened by the surrounding
 * corps window. The row keeps no pointer to that window and looks for it at each press.
 */
#include "frontend/corps/CorpsMember.h"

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
#include "frontend/corps/CorpsManager.h"
#include "frontend/corps/CorpsRowWidgets.h"
#include "frontend/corps/UIVerification.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

void CorpsMember::OnInit()
{
    BindButton(GetGameObject(), "kickout", [this] { Guarded("onButtonKickout", [this] { onButtonKickout(); }); });
}

void CorpsMember::onButtonKickout()
{
    // Climbs from the row's parent towards the root and stops at the first object carrying a
    // CorpsManager. A row outside such a window does nothing.
    for (Engine::Transform* up = GetGameObject().GetTransform().Parent(); up; up = up->Parent())
        if (auto* window = up->GetGameObject().GetComponent<CorpsManager>()) {
            // OpenVerification is private and reachable here through the friend declaration. It
            // receives a pointer to the row's own record, never null, so the dialog is always
            // given the member.
            window->OpenVerification(static_cast<int>(UIVerification::OpenType::KickoutCorpsMember),
                                     &m_corpsMemberInfo);
            return;
        }
}
