#pragma once
// The two small overlays of a PvP battle that the window root makes and
// places itself, and the front end it hands them to (IPvpOverlays):
//
//   PVPMap   the mini map: one icon per fighter, from the ally or the enemy
//            icon template by camp, kept centred on the player's own
//            character and moved every frame (3 map units per world unit:
//            world x to map x, world z to map y, the height difference to
//            the icon's depth).  A fighter leaving the room, or whose
//            character object is gone, loses its icon.
//   PVPTime  the count-down: the label "Label" counts the fight time down
//            as minutes and seconds on the real frame time, adds the elapsed
//            time to the player's battle statistics (on the logic thread,
//            about once a second and at the stop), and stops at zero, on a
//            PvP or arena result and on "ge_stop_countdown".
//
// Both subscribe at their first frame and destroy themselves on
// "ge_ui_unsubscribe".  The window root makes one of each per topic; the
// newest replaces the one before.  Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/Interfaces/IPvpOverlays.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class PVPMap final : public WindowBase {
public:
    static constexpr const char* c_AllyIcon = "PVPMapAllySprite";
    static constexpr const char* c_EnemyIcon = "PVPMapEnemySprite";
    static constexpr float c_Scale = 3.0f;

    PVPMap()
        : WindowBase(WindowFamily::Hud)
    { }
    PVPMap(const PVPMap& other)
        : WindowBase(other)
    { }

    // Makes the icons of the fighters (the window root's list of them).
    void setUserinfoList(const std::vector<GfxUserInfo>& users);
    void HidePlayerInPVPMap(std::int32_t actorid);
    // Drops the subscriptions, gives the icons back and destroys the map.
    void UnSubscribe();

    // What the map holds (tests, the benchmark).
    std::size_t IconCount() const { return m_Entries.size(); }
    Engine::GameObject* IconOf(std::int32_t actorId) const;
    const Engine::Vector3& SelfPos() const { return selfpos; }
    bool Subscribed() const { return m_Subscribed; }

protected:
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    struct Entry {
        std::int32_t ActorId = 0;
        Engine::ObjectRef<Engine::GameObject> Player;
        Engine::ObjectRef<Engine::GameObject> Icon;
    };
    void SubscribeTopics();
    void MoveIcons();
    void RecycleIcons();

    // In the order the fighters were added: the character and the icon of
    // each actor id together.
    std::vector<Entry> m_Entries;
    Engine::Vector3 selfpos = Engine::Vector3::Zero();
    bool m_Subscribed = false;
    bool m_Gone = false;
};

class PVPTime final : public WindowBase {
public:
    static constexpr const char* c_LabelName = "Label";
    // The statistics take the counted time in steps of this many seconds.
    static constexpr float c_StatisticStep = 1.0f;

    PVPTime()
        : WindowBase(WindowFamily::Hud)
    { }
    PVPTime(const PVPTime& other)
        : WindowBase(other)
    { }

    void SetCountDownTime(std::int32_t time);
    void PvpSceneStartTime(std::int64_t startTime);
    // Stops counting; the label keeps its text, the subscriptions stay.
    void Stop();
    void UnSubscribe();

    // Minutes and seconds of a time left, two digits at least each; a time
    // at or below zero (an overshooting last frame) shows "00:00".
    static std::string TimeText(float seconds);

    bool IsTiming() const { return isTiming; }
    bool Started() const { return m_Started; }
    float CountDownTime() const { return countDownTime; }
    std::int64_t StartTimeMs() const { return StartTime; }
    bool HasStatistics() const { return m_HasStatistics; }
    // Counted seconds not yet handed to the statistics.
    float PendingStatisticTime() const { return m_PendingTime; }
    // Seconds queued to the statistics, and how many times.
    float HandedStatisticTime() const { return m_HandedTime; }
    int StatisticHandOvers() const { return m_HandOvers; }

protected:
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    void Start();
    void Count();
    void FlushStatistics();

    Engine::ObjectRef<Ui::UILabel> timelabel;
    std::int64_t StartTime = 0;
    float countDownTime = 0.0f;
    float m_PendingTime = 0.0f;
    float m_HandedTime = 0.0f;
    int m_HandOvers = 0;
    bool isTiming = false;
    bool m_Started = false;
    bool m_HasStatistics = false;
    bool m_Gone = false;
};

// The PvP front end of the window root's overlay seam.
class PvpOverlays final : public IPvpOverlays {
public:
    void SetCountDownTime(Engine::GameObject& timer, std::int32_t seconds) override;
    void SetUserinfoList(Engine::GameObject& map, const std::vector<GfxUserInfo>& users) override;

    PVPTime* CurrentTimer() const;
    PVPMap* CurrentMap() const;

private:
    Engine::ObjectRef<Engine::GameObject> m_Timer;
    Engine::ObjectRef<Engine::GameObject> m_Map;
};
