/*
 * Turns the selection of a room's toggle into a call on the window that holds it. OnInit hooks the
 * toggle's change event to OnClick, and OnClick hands the index loaded by ReadWindowFields to the
 * nearest CorpsFightUI above it.
 */
#include "frontend/corps/NewCorpsRoomItem.h"

#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsBattleConfigProvider.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/corps/CorpsFightUI.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

void NewCorpsRoomItem::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("m_RoomIndex", m_RoomIndex); }

void NewCorpsRoomItem::OnInit()
{
    if (auto* toggle = GetGameObject().GetComponent<Ui::UIToggle>())
        toggle->onChange.Add([this] { Guarded("OnClick", [this] { OnClick(); }); });
}

void NewCorpsRoomItem::OnClick()
{
    // The change event also reports a toggle going off. That case is dropped here, so the room
    // being left does not overwrite the newly chosen index.
    Ui::UIToggle* toggle = Ui::UIToggle::Current();
    if (!toggle || !toggle->Value())
        return;
    // The search starts at the parent and stops at the first match; without such a window the
    // click does nothing.
    for (Engine::Transform* up = GetGameObject().GetTransform().Parent(); up; up = up->Parent())
        if (auto* window = up->GetGameObject().GetComponent<CorpsFightUI>()) {
            window->SetRoomIndex(m_RoomIndex);
            return;
        }
}
