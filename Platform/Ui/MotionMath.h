#pragma once
// Small steps the toolkit's motions share: tweens, springs and the scroll
// view's momentum.

#include <cmath>

#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/RealTime.h"

namespace Ui::Motion {

// A duration, strength, distance or amount: negative, infinite or not a
// number reads as 0.
inline float NonNegative(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// This frame's seconds for a motion: the toolkit's real time when it
// ignores the time scale, the game's otherwise; a reading that is not a
// number or negative is 0.
inline float FrameSeconds(bool ignoreTimeScale)
{
    const float seconds = ignoreTimeScale ? RealTime::DeltaTime() : Engine::Time::DeltaTime();
    return std::isfinite(seconds) && seconds >= 0.0f ? seconds : 0.0f;
}

// The share of its gap a spring of `strength` closes in `seconds`: the
// same share per second whatever the frame rate.
inline float SpringShare(float strength, float seconds) { return 1.0f - std::exp(-strength * seconds); }

}
