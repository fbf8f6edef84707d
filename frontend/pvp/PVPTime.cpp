/*
 * Runs a battle count-down on a label. The first frame subscribes to the stop topics, looks up the
 * label and asks for the scene's start time; each later frame takes the real frame time off
 * countDownTime and rewrites the text. Elapsed seconds also gather in m_PendingTime and go to the
 * logic side in steps through FlushStatistics. SetCountDownTime has to be called before anything
 * counts, and Stop or OnUnsubscribe hands over the remainder.
 */
#include "frontend/pvp/PVPTime.h"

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
#include "frontend/toolkitui/UIManager.h"

namespace {

std::string TwoDigits(long long value)
{
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

}

std::string PVPTime::TimeText(float seconds)
{
    // Written as a negated "greater than" so that NaN, which fails every comparison, also ends
    // here; infinity would overflow the integer casts below.
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        return "00:00";
    // Both parts are cut, not rounded: 125.7 gives 2 minutes and 5 seconds, "02:05", and 6000
    // gives "100:00".
    const long long minutes = static_cast<long long>(seconds / 60.0f);
    const long long rest = static_cast<long long>(std::fmod(seconds, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

void PVPTime::SetCountDownTime(std::int32_t time)
{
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
    // Set before the work, so a Start that breaks off midway is not run again on the next frame.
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
            m_HasStatistics = GfxSystem::Instance().Objects().PlayerSelfInfo() != nullptr;
        // Asked last: the subscription for the answer is already in place, even if the answer
        // comes during this call.
        LogicSystem::PublishLogicEvent(LogicTopics::GeGetScenestartTime);
    });
}

void PVPTime::Count()
{
    Ui::UILabel* label = timelabel.Get();
    if (!isTiming || !label)
        return;
    const float dt = Ui::RealTime::DeltaTime();
    countDownTime -= dt;
    if (m_HasStatistics) {
        m_PendingTime += dt;
        // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2 and the whole 1.2 is handed over, so no
        // fraction is lost.
        if (m_PendingTime >= c_StatisticStep)
            FlushStatistics();
    }
    label->SetText(TimeText(countDownTime));
    if (countDownTime <= 0.0f)
        Stop();
}

void PVPTime::FlushStatistics()
{
    if (!(m_PendingTime > 0.0f))
        return;
    const float add = m_PendingTime;
    // Cleared before queueing, so a second flush, as when Stop is followed by OnUnsubscribe, finds
    // nothing and adds no time twice.
    m_PendingTime = 0.0f;
    m_HandedTime += add;
    ++m_HandOvers;
    // The action captures nothing and gets the seconds as its argument, so it can still run after
    // this object is destroyed.
    static const MyAction<float> s_AddTime([](float seconds) {
        if (MechaInfo* self = WorldSystem::Instance().Characters().GetPlayerSelf()) {
            CombatStatisticInfo& statistics = self->GetCombatStatisticInfo();
            statistics.SetTime(statistics.Time() + seconds);
        }
    });
    LogicSystem::QueueLogicAction(s_AddTime, add);
}

void PVPTime::PvpSceneStartTime(std::int64_t startTime)
{
    // In a Pvap scene the server time taken by SetCountDownTime stays.
    if (!WorldSystem::Instance().Scenes().IsPvapScene())
        StartTime = startTime;
}

void PVPTime::Stop()
{
    Guarded("Stop", [this] {
        isTiming = false;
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
    FlushStatistics();
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}
