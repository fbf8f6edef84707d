#pragma once
// The frame step of the gesture feedback widgets' animations: real time cut
// into steps of 0.03 s, rounded to the nearest step with halves to the even
// neighbour.  Time is summed in floats, so a value within float noise of a
// half (0.045 s, 0.075 s) counts as the half itself.

#include <cmath>

namespace GestureFeedback {

inline constexpr float c_StepSeconds = 0.03f;

inline int StepOf(float seconds)
{
    const double steps = static_cast<double>(seconds) / static_cast<double>(c_StepSeconds);
    const double below = std::floor(steps);
    if (std::fabs(steps - (below + 0.5)) < 1e-4) {
        const auto whole = static_cast<long long>(below);
        return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
    }
    return static_cast<int>(std::lround(steps));
}

}
