#pragma once
// The speed and movement curves that an impact row describes in text: a start
// time followed by sections of a duration and their values.  Times are
// seconds on the reaction's clock.

#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Vector3.h"

// A stepwise-constant speed: "t d1 s1 d2 s2 ..." gives [t, t + d1) at s1 and so on.
class CurveInfo {
public:
    struct Section {
        float StartTime = 0.0f;
        float EndTime = 0.0f;
        float Speed = 1.0f;
    };

    CurveInfo() = default;
    explicit CurveInfo(std::string_view data);

    // The speed of the first section holding the time, else 1.
    float GetSpeedByTime(float time) const;
    const std::vector<Section>& Sections() const { return m_Sections; }

private:
    std::vector<Section> m_Sections;
};

// A velocity in sections: "t d vx vy vz ax ay az ..." in groups of seven.
class CurveMoveInfo {
public:
    struct Section {
        float StartTime = 0.0f;
        float EndTime = 0.0f;
        float XSpeed = 0.0f;
        float YSpeed = 0.0f;
        float ZSpeed = 0.0f;
        float XAcce = 0.0f;
        float YAcce = 0.0f;
        float ZAcce = 0.0f;
    };

    CurveMoveInfo() = default;
    explicit CurveMoveInfo(std::string_view data);

    // The local velocity at the time, gravity added to the vertical
    // acceleration; outside the sections only gravity acts.
    Engine::Vector3 GetSpeedByTime(float time, float gravity) const;
    // The first section's start and the last one's end; 0 without sections.
    float GetStartTime() const;
    float GetEndTime() const;
    const std::vector<Section>& Sections() const { return m_Sections; }

private:
    std::vector<Section> m_Sections;
};
