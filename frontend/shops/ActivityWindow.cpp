/*
 * Acts as a redirect: its frame step shows the recharge window, turns it to the rebate tab and
 * hides itself.
 */
#include "frontend/shops/ActivityWindow.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Recharge/PaymentRebateConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/shops/Recharge.h"
#include "frontend/toolkitui/UIManager.h"

void ActivityWindow::OnFrame()
{
    UIManager& windows = UIManager::Instance();
    // Loaded hidden first when the scene did not make it.
    Engine::GameObject* object = windows.TryGetWindowGameObject(Recharge::c_WindowName);
    windows.ShowWindowByName(Recharge::c_WindowName);
    // OpenType runs after the window is shown. Without an object or a Recharge component the tab
    // choice is skipped, but this window still hides below.
    if (auto* window = object ? object->GetComponent<Recharge>() : nullptr)
        window->OpenType(RechargeOpenType::Activity_t);
    windows.HideWindowByName(c_WindowName);
}
