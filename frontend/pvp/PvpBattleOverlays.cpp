#include "frontend/pvp/PvpBattleOverlays.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Client/Lobby/ChallengeInfo.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/RealTime.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/pvp/PVPMap.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/toolkitui/UIManager.h"

// ---- PVPMap

// ---- PVPTime

// ---- PvpOverlays

namespace {

void Replace(Engine::ObjectRef<Engine::GameObject>& current, Engine::GameObject& next)
{
    Engine::GameObject* old = current.Get();
    if (old && old != &next) {
        if (auto* map = old->GetComponent<PVPMap>())
            map->UnSubscribe();
        else if (auto* timer = old->GetComponent<PVPTime>())
            timer->UnSubscribe();
        else
            Engine::Destroy(old);
    }
    current = &next;
}

}

void PvpOverlays::SetCountDownTime(Engine::GameObject& timer, std::int32_t seconds)
{
    auto* countDown = timer.GetComponent<PVPTime>();
    if (!countDown) {
        LogicSystem::LogicErrorLog("PvpOverlays: the count-down \"{0}\" has no PVPTime", timer.Name());
        return;
    }
    Replace(m_Timer, timer);
    countDown->SetCountDownTime(seconds);
}

void PvpOverlays::SetUserinfoList(Engine::GameObject& map, const std::vector<GfxUserInfo>& users)
{
    auto* pvpMap = map.GetComponent<PVPMap>();
    if (!pvpMap) {
        LogicSystem::LogicErrorLog("PvpOverlays: the map \"{0}\" has no PVPMap", map.Name());
        return;
    }
    Replace(m_Map, map);
    pvpMap->setUserinfoList(users);
}

PVPTime* PvpOverlays::CurrentTimer() const
{
    Engine::GameObject* timer = m_Timer.Get();
    return timer ? timer->GetComponent<PVPTime>() : nullptr;
}

PVPMap* PvpOverlays::CurrentMap() const
{
    Engine::GameObject* map = m_Map.Get();
    return map ? map->GetComponent<PVPMap>() : nullptr;
}
