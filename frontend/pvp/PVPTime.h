#pragma once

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
