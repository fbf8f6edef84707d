/*
 * Holds the close actions of the item pop-up and the number entry. Each component publishes its
 * handler under the name "OnClick", and the handler asks UIManager to hide a window by the name
 * constant of its manager class.
 */
#include "frontend/bag/BagItemActions.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "frontend/bag/CalculaterManage.h"
#include "frontend/bag/GodEquipManager.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/bag/ItemPropertyManager.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"

// ---- the item-action pop-up

// ---- the actions

// ---- the number entry

// ---- close buttons

void ItemPropertyButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    // The string is the name callers look up and differs from the C++ name, so the method can be
    // renamed freely but the string cannot.
    methods.Add("OnClick", &ItemPropertyButtonEvents::OnCloseButtonClick);
}

void ItemPropertyButtonEvents::OnCloseButtonClick()
{
    UIManager::Instance().HideWindowByName(ItemPropertyManager::c_WindowName);
}

void CalculaterButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &CalculaterButtonEvents::OnCloseButtonClick);
}

void CalculaterButtonEvents::OnCloseButtonClick()
{
    // Only the hide is requested here. The entered count is not handed on; that happens in
    // CalculaterManage::OkClick.
    UIManager::Instance().HideWindowByName(CalculaterManage::c_WindowName);
}
