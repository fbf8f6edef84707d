#pragma once
// Frame time.  All values are those of the frame being run (or of the last
// one, between frames).  Game time is scaled by the time scale; unscaled time
// is the sum of the deltas the host passed; real time comes from the
// installed real-time source, or follows unscaled time when none is
// installed, which keeps runs with a fixed delta deterministic.

#include <atomic>
#include <functional>

namespace Engine {

class Time {
public:
    // Scaled frame delta; inside a fixed step, the fixed delta.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled time at the start of this frame; inside a fixed step, the time
    // of that step.
    static float GameTime();
    static double GameTimeAsDouble();
    static float UnscaledTime();
    static float FixedDeltaTime();
    // Rejected, with an error line, unless positive.
    static void SetFixedDeltaTime(float seconds);
    static float FixedTime();
    // Starts the fixed steps afresh at the current game time: the time left
    // over from the frames so far is dropped, and the next step comes one
    // fixed delta of game time from now. For a run that must not depend on
    // how many frames came before it (a frame delta that does not divide the
    // fixed delta leaves a different remainder after each count of frames).
    static void RestartFixedSteps();
    // Frames started so far: 1 during the first frame, 0 before it.
    static int FrameCount();
    static float RealtimeSinceStartup();
    static double RealtimeAsDouble();
    static float TimeScale();
    // Rejected, with an error line, when negative.
    static void SetTimeScale(float scale);
    // The longest frame the game clock advances by; a longer host delta is
    // cut to it, so that a stall does not run a burst of fixed steps.
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static bool InFixedStep();

    // Installs a source of real seconds (for example a monotonic clock);
    // an empty function returns to following unscaled time.
    static void SetRealtimeSource(std::function<double()> source);

    // The frame count, readable from any thread.
    static int FrameCountRelaxed();
};

namespace Detail {

struct TimeState {
    std::atomic<int> FrameCount{0};
    double GameTime = 0.0;
    double UnscaledTime = 0.0;
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    float FixedDeltaTime = 0.02f;
    double FixedTime = 0.0;
    double FixedAccumulator = 0.0;
    float TimeScale = 1.0f;
    float MaximumDeltaTime = 1.0f / 3.0f;
    bool InFixedStep = false;
    std::function<double()> RealtimeSource;
    double RealtimeOrigin = 0.0;

    void Reset();
};

TimeState& Clock();

}

}
