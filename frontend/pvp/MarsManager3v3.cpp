/*
 * Registers the 3v3 window's callable methods by passing the table on to MarsManager, so this
 * window adds no names of its own. The match flow is in the base class, MarsMatchWindow.
 */
#include "frontend/pvp/MarsManager3v3.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Pvp/GowConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/pvp/MarsManager.h"
#include "frontend/pvp/Ranking.h"
#include "frontend/toolkitui/UIManager.h"

void MarsManager3v3::DeclareMethods(Engine::MethodTable& methods)
{
    // MarsManager is not a base of this class; the call reaches its static method by name.
    MarsManager::DeclareMethods(methods);
}
