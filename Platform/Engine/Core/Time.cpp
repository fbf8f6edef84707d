/*
 * Holds the clock state in one shared object and answers the Time queries from it. Inside a fixed
 * step, delta and game time switch to the fixed values, so the same game code works in both
 * places. The setters refuse bad values with an error line and keep the old ones.
 */
#include "Platform/Engine/Core/Time.h"

#include <string>

#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace Detail {

// Fields are set one by one because the atomic frame count makes the struct non-assignable; a new
// field needs its line here and the same default as in the declaration.
void TimeState::Reset()
{
    FrameCount.store(0, std::memory_order_relaxed);
    GameTime = 0.0;
    UnscaledTime = 0.0;
    DeltaTime = 0.0f;
    UnscaledDeltaTime = 0.0f;
    FixedDeltaTime = 0.02f;
    FixedTime = 0.0;
    FixedAccumulator = 0.0;
    TimeScale = 1.0f;
    MaximumDeltaTime = 1.0f / 3.0f;
    InFixedStep = false;
    RealtimeSource = {};
    RealtimeOrigin = 0.0;
}

TimeState& Clock()
{
    static TimeState s_State;
    return s_State;
}

}

using Detail::Clock;

float Time::DeltaTime() { return Clock().InFixedStep ? Clock().FixedDeltaTime : Clock().DeltaTime; }
float Time::UnscaledDeltaTime() { return Clock().UnscaledDeltaTime; }
float Time::GameTime() { return static_cast<float>(GameTimeAsDouble()); }
double Time::GameTimeAsDouble() { return Clock().InFixedStep ? Clock().FixedTime : Clock().GameTime; }
float Time::UnscaledTime() { return static_cast<float>(Clock().UnscaledTime); }
float Time::FixedDeltaTime() { return Clock().FixedDeltaTime; }
float Time::FixedTime() { return static_cast<float>(Clock().FixedTime); }
int Time::FrameCount() { return Clock().FrameCount.load(std::memory_order_relaxed); }
// Relaxed order makes only the count itself readable across threads; it does not publish the other
// clock fields, which are plain variables.
int Time::FrameCountRelaxed() { return Clock().FrameCount.load(std::memory_order_relaxed); }
float Time::TimeScale() { return Clock().TimeScale; }
float Time::MaximumDeltaTime() { return Clock().MaximumDeltaTime; }
bool Time::InFixedStep() { return Clock().InFixedStep; }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeAsDouble()); }

double Time::RealtimeAsDouble()
{
    const auto& clock = Clock();
    if (clock.RealtimeSource)
        return clock.RealtimeSource() - clock.RealtimeOrigin;
    return clock.UnscaledTime;
}

void Time::SetFixedDeltaTime(float seconds)
{
    // Written as a negated comparison so that NaN is refused as well; seconds <= 0 would let it
    // through.
    if (!(seconds > 0.0f)) {
        Console::LogError("Time: fixed delta must be positive, got " + std::to_string(seconds));
        return;
    }
    Clock().FixedDeltaTime = seconds;
}

void Time::RestartFixedSteps()
{
    auto& clock = Clock();
    clock.FixedAccumulator = 0.0;
    clock.FixedTime = clock.GameTime;
}

void Time::SetTimeScale(float scale)
{
    // Zero is accepted and stops scaled time; NaN fails the comparison and is refused.
    if (!(scale >= 0.0f)) {
        Console::LogError("Time: time scale must not be negative, got " + std::to_string(scale));
        return;
    }
    Clock().TimeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds)
{
    if (!(seconds > 0.0f)) {
        Console::LogError("Time: maximum delta must be positive, got " + std::to_string(seconds));
        return;
    }
    Clock().MaximumDeltaTime = seconds;
}

void Time::SetRealtimeSource(std::function<double()> source)
{
    auto& clock = Clock();
    // Must be read before the source is replaced. If real time stands at 5 and the new source
    // reads 100, the origin becomes 95, and a later reading of 101 gives 6.
    double now = Time::RealtimeAsDouble();
    clock.RealtimeSource = std::move(source);
    // Real time goes on from where it was rather than jumping.
    clock.RealtimeOrigin = clock.RealtimeSource ? clock.RealtimeSource() - now : 0.0;
}

}
