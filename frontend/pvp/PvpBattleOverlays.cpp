/*
 * Drives the mini map and the count-down of a battle and holds the current one of each.
 * PvpOverlays checks that the object it is given carries the right component, retires the one held
 * before, and then passes the data on. The map keeps a list of entries that tie an actor id to a
 * character object and an icon; new users add to it, and leave notices, lost objects and teardown
 * take from it. Both components share one teardown path, in which m_Gone makes a second call do
 * nothing.
 */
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
#include "frontend/toolkitui/UIManager.h"

namespace {

// The camp of the player's own character, when there is a role and the
// character is in the scene.
std::optional<std::int32_t> OwnCamp()
{
    // An empty optional keeps "no camp known" apart from a real camp number such as 0.
    if (!LobbyClient::Instance().HasCurrentRole())
        return std::nullopt;
    std::shared_ptr<SharedGameObjectInfo> self = GfxSystem::Instance().PlayerSelfInfo();
    if (!self)
        return std::nullopt;
    return self->CampId.load();
}

std::string TwoDigits(long long value)
{
    // Pads single characters only: 7 becomes "07", 12 stays "12" and 100 stays "100".
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

}

// ---- PVPMap

void PVPMap::setUserinfoList(const std::vector<GfxUserInfo>& users)
{
    // Adds to the map and does not clear it first: fighters missing from the new list keep their
    // icons. A user is skipped when the character object, its shared info, the player's own camp
    // or the icon template cannot be had.
    Guarded("setUserinfoList", [&] {
        for (const GfxUserInfo& user : users) {
            Engine::GameObject* player = LogicSystem::GetGameObject(user.m_ActorId);
            std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
            if (!player || !info)
                continue;
            const std::optional<std::int32_t> camp = OwnCamp();
            if (!camp)
                continue;
            const char* name = info->CampId.load() == *camp ? c_AllyIcon : c_EnemyIcon;
            const std::optional<std::string> path = UIManager::Instance().GetPathByName(name);
            Engine::GameObject* icon = path ? ResourceSystem::NewObject(*path) : nullptr;
            // Checked before the old icon is taken away, so a fighter whose new icon cannot be
            // made keeps the one already on the map.
            if (!icon)
                continue;
            icon->GetTransform().SetParent(&GetTransform(), false);
            icon->SetActive(true);
            // An actor id is listed once: a repeated fighter keeps its newest icon.
            HidePlayerInPVPMap(user.m_ActorId);
            m_Entries.push_back({user.m_ActorId, player, icon});
        }
    });
}

Engine::GameObject* PVPMap::IconOf(std::int32_t actorId) const
{
    // Null means either that the actor is not listed or that its icon object is gone.
    for (const Entry& entry : m_Entries)
        if (entry.ActorId == actorId)
            return entry.Icon.Get();
    return nullptr;
}

void PVPMap::SubscribeTopics()
{
    // Set first, so the topic is subscribed once and not again on each frame.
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
    // Places icons relative to selfpos, which changes only when the player's own entry is met.
    // While that entry is missing, the others stay centred on the last position stored.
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
        if (player == self) {
            selfpos = position;
            icon->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
            continue;
        }
        const Engine::Vector3 d = position - selfpos;
        // Map y takes world z, and depth takes the height. With the player at (10, 0, 1) and a
        // fighter at (12, 1, 5), d is (2, 1, 4) and the icon goes to (6, 12, 3).
        icon->GetTransform().SetLocalPosition({c_Scale * d.x, c_Scale * d.z, c_Scale * d.y});
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate the
    // iteration.
    if (!lost)
        return;
    // A fighter whose character object went without a leave notice loses
    // its icon; the others carry on.
    std::erase_if(m_Entries, [](Entry& entry) {
        // An entry needs both objects. If only the character is gone, the icon is still there and
        // goes back to the resource system before the entry is dropped.
        if (entry.Player.Get() && entry.Icon.Get())
            return false;
        if (Engine::GameObject* icon = entry.Icon.Get())
            ResourceSystem::RecycleObject(icon);
        return true;
    });
}

void PVPMap::HidePlayerInPVPMap(std::int32_t actorid)
{
    // Unknown ids are ignored, which lets setUserinfoList call this for a fighter who has no icon
    // yet.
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
    // An icon whose object is already gone is passed over; the list is emptied either way, so no
    // entry outlives its icon.
    for (Entry& entry : m_Entries)
        if (Engine::GameObject* icon = entry.Icon.Get())
            ResourceSystem::RecycleObject(icon);
    m_Entries.clear();
}

void PVPMap::UnSubscribe()
{
    DropSubscriptions();
    OnUnsubscribe();
}

void PVPMap::OnUnsubscribe()
{
    if (m_Gone)
        return;
    m_Gone = true;
    // The icons are children of this map's transform, so they are given back before the map object
    // itself is destroyed.
    RecycleIcons();
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}

// ---- PVPTime

std::string PVPTime::TimeText(float seconds)
{
    // A remainder between 0 and 1 second passes this test and still prints "00:00", since the
    // seconds are cut below.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return "00:00";
    const long long minutes = static_cast<long long>(seconds / 60.0f);
    const long long rest = static_cast<long long>(std::fmod(seconds, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

void PVPTime::SetCountDownTime(std::int32_t time)
{
    // Restarts the time left and the start stamp but leaves m_PendingTime alone, so seconds
    // already counted still reach the statistics.
    isTiming = true;
    StartTime = TimeUtility::GetServerMilliseconds();
    countDownTime = static_cast<float>(time);
}

void PVPTime::OnFrame()
{
    if (m_Gone)
        return;
    if (!m_Started)
        Start();
    Guarded("Update", [this] { Count(); });
}

void PVPTime::Start()
{
    m_Started = true;
    Guarded("Start", [this] {
        // Subscribed first, so that a count-down that cannot find the
        // player still stops on a result and goes on "ge_ui_unsubscribe".
        Subscribe(GfxTopics::GeSendScenestartTime, [this](std::int64_t time) { PvpSceneStartTime(time); });
        Subscribe(GfxTopics::GePvpResult,
                  [this](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t, std::int32_t, std::int32_t, std::int32_t, const std::string&) { Stop(); });
        Subscribe(GfxTopics::GePartnerpvpResult, [this](const ChallengeInfo&) { Stop(); });
        Subscribe(GfxTopics::GeStopCountdown, [this] { Stop(); });
        if (Engine::Transform* label = GetTransform().Find(c_LabelName))
            timelabel = label->GetGameObject().GetComponent<Ui::UILabel>();
        if (!timelabel.Get())
            LogicSystem::LogicErrorLog("PVPTime: the count-down has no label \"{0}\"; it does not count",
                                       std::string(c_LabelName));
        if (!LobbyClient::Instance().HasCurrentRole())
            LogicSystem::LogicErrorLog("PVPTime: no current role; the count-down counts without statistics");
        else
            m_HasStatistics = GfxSystem::Instance().PlayerSelfInfo() != nullptr;
        LogicSystem::PublishLogicEvent(LogicTopics::GeGetScenestartTime);
    });
}

void PVPTime::Count()
{
    Ui::UILabel* label = timelabel.Get();
    // Without a label nothing is subtracted, so the time left stands still and zero is not reached
    // here.
    if (!isTiming || !label)
        return;
    const float dt = Ui::RealTime::DeltaTime();
    countDownTime -= dt;
    if (m_HasStatistics) {
        m_PendingTime += dt;
        if (m_PendingTime >= c_StatisticStep)
            FlushStatistics();
    }
    // Written before the stop, so the label's last text is "00:00" even when the final frame
    // overshoots.
    label->SetText(TimeText(countDownTime));
    if (countDownTime <= 0.0f)
        Stop();
}

void PVPTime::FlushStatistics()
{
    if (!(m_PendingTime > 0.0f))
        return;
    const float add = m_PendingTime;
    m_PendingTime = 0.0f;
    m_HandedTime += add;
    ++m_HandOvers;
    static const MyAction<float> s_AddTime([](float seconds) {
        // Looked up when the action runs, not when it is queued; with no player character by then
        // the seconds are dropped, although m_HandedTime has counted them.
        if (MechaInfo* self = WorldSystem::Instance().Characters().GetPlayerSelf()) {
            CombatStatisticInfo& statistics = self->GetCombatStatisticInfo();
            statistics.SetTime(statistics.Time() + seconds);
        }
    });
    LogicSystem::QueueLogicAction(s_AddTime, add);
}

void PVPTime::PvpSceneStartTime(std::int64_t startTime)
{
    if (!UIDataCache::Instance().IsArenaPvPScene())
        StartTime = startTime;
}

void PVPTime::Stop()
{
    Guarded("Stop", [this] {
        isTiming = false;
        // Hands over the part step: a stop with 0.6 s pending queues those 0.6 s now.
        FlushStatistics();
        SetEnabled(false);
    });
}

void PVPTime::UnSubscribe()
{
    DropSubscriptions();
    OnUnsubscribe();
}

void PVPTime::OnUnsubscribe()
{
    if (m_Gone)
        return;
    m_Gone = true;
    isTiming = false;
    // Flushed before the object is destroyed, or the seconds since the last step would be lost.
    FlushStatistics();
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}

// ---- PvpOverlays

namespace {

// Retires the held object and takes the next. Passing the object already held changes nothing, so
// a repeated call for the same timer only restarts its time.
void Replace(Engine::ObjectRef<Engine::GameObject>& current, Engine::GameObject& next)
{
    Engine::GameObject* old = current.Get();
    if (old && old != &next) {
        // UnSubscribe instead of a plain destroy: the map has to recycle its icons and the timer
        // has to hand over its pending seconds. An object with neither component is simply
        // destroyed.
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
    // Looked up before Replace, so an object without the component is logged and refused while the
    // current count-down carries on.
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
    // Replaced first and filled afterwards; when the same map comes again, its existing icons stay
    // and the users are merged in.
    Replace(m_Map, map);
    pvpMap->setUserinfoList(users);
}

PVPTime* PvpOverlays::CurrentTimer() const
{
    // The reference may point to an object that has destroyed itself since; that reads as no
    // timer.
    Engine::GameObject* timer = m_Timer.Get();
    return timer ? timer->GetComponent<PVPTime>() : nullptr;
}

PVPMap* PvpOverlays::CurrentMap() const
{
    Engine::GameObject* map = m_Map.Get();
    return map ? map->GetComponent<PVPMap>() : nullptr;
}
