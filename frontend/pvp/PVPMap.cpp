/*
 * Keeps one map icon per fighter and places it around the player's own, which sits at the centre.
 * setUserinfoList makes the entries, and OnFrame subscribes once and then moves the icons. An
 * entry goes when the hide topic names its actor, when its character or icon object is gone, or
 * when the map is torn down. Icons come from ResourceSystem and are handed back to it whenever an
 * entry is dropped.
 */
#include "frontend/pvp/PVPMap.h"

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
#include "frontend/toolkitui/UIManager.h"

namespace {

// The camp of the player's own character, when there is a role and the
// character is in the scene.
std::optional<std::int32_t> OwnCamp()
{
    if (!LobbyClient::Instance().HasCurrentRole())
        return std::nullopt;
    // The local shared pointer keeps the info alive while the camp is read.
    std::shared_ptr<SharedGameObjectInfo> self = GfxSystem::Instance().Objects().PlayerSelfInfo();
    if (!self)
        return std::nullopt;
    return self->CampId.load();
}

}

void PVPMap::setUserinfoList(const std::vector<GfxUserInfo>& users)
{
    Guarded("setUserinfoList", [&] {
        for (const GfxUserInfo& user : users) {
            Engine::GameObject* player = LogicSystem::GetGameObject(user.m_ActorId);
            std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
            // A fighter whose character or shared info is not there yet is passed over, and this
            // method does not come back to it; a later call has to list it again.
            if (!player || !info)
                continue;
            const std::optional<std::int32_t> camp = OwnCamp();
            if (!camp)
                continue;
            // The player's own character matches its own camp and so gets the ally icon.
            const char* name = info->CampId.load() == *camp ? c_AllyIcon : c_EnemyIcon;
            const std::optional<std::string> path = UIManager::Instance().GetPathByName(name);
            Engine::GameObject* icon = path ? ResourceSystem::NewObject(*path) : nullptr;
            if (!icon)
                continue;
            icon->GetTransform().SetParent(&GetTransform(), false);
            icon->SetActive(true);
            // An actor id is listed once: a repeated fighter keeps its newest icon.
            HidePlayerInPVPMap(user.m_ActorId);
            // Added after the removal above: the other way round, a fighter listed for the first
            // time would lose the icon just made.
            m_Entries.push_back({user.m_ActorId, player, icon});
        }
    });
}

// Null if the actor is not listed, and also if its icon object is gone.
Engine::GameObject* PVPMap::IconOf(std::int32_t actorId) const
{
    for (const Entry& entry : m_Entries)
        if (entry.ActorId == actorId)
            return entry.Icon.Get();
    return nullptr;
}

void PVPMap::SubscribeTopics()
{
    // Set before the attempt, so a failed subscription is not tried again every frame.
    m_Subscribed = true;
    Guarded("Subscribe", [this] {
        Subscribe(GfxTopics::GeUiPvpmapHideplayer, [this](std::int32_t actorid) { HidePlayerInPVPMap(actorid); });
    });
}

void PVPMap::OnFrame()
{
    if (m_Gone)
        return;
    if (!m_Subscribed)
        SubscribeTopics();
    MoveIcons();
}

void PVPMap::MoveIcons()
{
    const Engine::GameObject* self = LogicSystem::PlayerSelf();
    bool lost = false;
    for (Entry& entry : m_Entries) {
        Engine::GameObject* player = entry.Player.Get();
        Engine::GameObject* icon = entry.Icon.Get();
        if (!player || !icon) {
            lost = true;
            continue;
        }
        const Engine::Vector3 position = player->GetTransform().Position();
        // The own icon stays at the centre. selfpos keeps its value between frames, so entries
        // listed ahead of the player's own are placed by the position of the frame before.
        if (player == self) {
            selfpos = position;
            icon->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
            continue;
        }
        const Engine::Vector3 d = position - selfpos;
        // Y and z swap places, so the ground plane (x, z) becomes the map plane (x, y), at c_Scale
        // per unit: an offset of (2, 1, 4) puts the icon at (6, 12, 3).
        icon->GetTransform().SetLocalPosition({c_Scale * d.x, c_Scale * d.z, c_Scale * d.y});
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate its
    // iterators.
    if (!lost)
        return;
    // A fighter whose character object went without a leave notice loses
    // its icon; the others carry on.
    std::erase_if(m_Entries, [](Entry& entry) {
        if (entry.Player.Get() && entry.Icon.Get())
            return false;
        // If only the character is gone, the icon still exists and is handed back before the entry
        // goes.
        if (Engine::GameObject* icon = entry.Icon.Get())
            ResourceSystem::RecycleObject(icon);
        return true;
    });
}

void PVPMap::HidePlayerInPVPMap(std::int32_t actorid)
{
    // Stopping at the first match is enough, as an actor id is listed once. An unknown id changes
    // nothing.
    auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                              [actorid](const Entry& entry) { return entry.ActorId == actorid; });
    if (found == m_Entries.end())
        return;
    if (Engine::GameObject* icon = found->Icon.Get())
        ResourceSystem::RecycleObject(icon);
    m_Entries.erase(found);
}

void PVPMap::RecycleIcons()
{
    for (Entry& entry : m_Entries)
        if (Engine::GameObject* icon = entry.Icon.Get())
            ResourceSystem::RecycleObject(icon);
    m_Entries.clear();
}

void PVPMap::UnSubscribe()
{
    // Done first, so that no hide topic reaches the map while it is torn down.
    DropSubscriptions();
    OnUnsubscribe();
}

void PVPMap::OnUnsubscribe()
{
    if (m_Gone)
        return;
    // Set before the teardown, so that a second call returns at once and OnFrame stops working on
    // the map.
    m_Gone = true;
    // The icons are children of this map, so they are handed back before its object is destroyed.
    RecycleIcons();
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}
