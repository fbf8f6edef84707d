#include "frontend/shops/LuckDrawPanel.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/DailyLuckDrawConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/shops/ActivityClock.h"
#include "frontend/shops/BonusPanels.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/toolkitui/UIManager.h"

