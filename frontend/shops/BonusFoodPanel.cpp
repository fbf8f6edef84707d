#include "frontend/shops/BonusFoodPanel.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

