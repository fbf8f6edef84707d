#pragma once
// The one clock of the logic side.
//
// Intervals (the microsecond clock, local and server milliseconds) come from
// the monotonic clock, so cool-downs and time-outs never jump when the
// device's wall clock is changed; only CurTimestamp reads the wall clock.

#include <atomic>
#include <cstdint>

class TimeUtility {
public:
    // Raw microsecond time of the monotonic clock.
    static std::int64_t GetElapsedTimeUs();
    // Milliseconds since the clock was first used.
    static std::int64_t GetLocalMilliseconds();
    // Local milliseconds plus the server offset learnt from pongs, when that
    // sum is positive; local milliseconds outside the client.
    static std::int64_t GetServerMilliseconds();
    static float GetLocalSeconds();
    static float GetServerSeconds();
    // Seconds since 1970-01-01 of the local date and time taken as UTC+8:
    // the Unix time on a device whose zone is UTC+8.
    static double CurTimestamp();

    static std::int64_t AverageRoundtripTime() { return s_AverageRoundtripTime.load(std::memory_order_relaxed); }
    static void SetAverageRoundtripTime(std::int64_t ms)
    {
        s_AverageRoundtripTime.store(ms, std::memory_order_relaxed);
    }
    static std::int64_t RemoteTimeOffset() { return s_RemoteTimeOffset.load(std::memory_order_relaxed); }
    static void SetRemoteTimeOffset(std::int64_t ms) { s_RemoteTimeOffset.store(ms, std::memory_order_relaxed); }
    static void SetGfxFps(float fps) { s_GfxFps.store(fps, std::memory_order_relaxed); }

    // Records the time since the previous call (the first call stores the
    // whole microsecond time as the delta).
    static void SampleClientTick();
    static std::int64_t ClientTickTimeUs() { return Instance().m_ClientTickTimeUs.load(std::memory_order_relaxed); }
    static std::int64_t ClientDeltaTime() { return Instance().m_ClientDeltaTime.load(std::memory_order_relaxed); }

    // For tests: local milliseconds as if the clock had started `ms` ago.
    static void SetLocalMillisecondsForTest(std::int64_t ms);
    // The local clock stands still at `ms` until it is moved again or released
    // with a negative value: tests, and stepped runs that follow game time.
    static void FreezeLocalMilliseconds(std::int64_t ms) { s_FrozenLocalMs.store(ms, std::memory_order_relaxed); }

private:
    TimeUtility();
    static TimeUtility& Instance();

    static inline std::atomic<std::int64_t> s_AverageRoundtripTime{0};
    static inline std::atomic<std::int64_t> s_RemoteTimeOffset{0};
    static inline std::atomic<float> s_GfxFps{0.0f};
    static inline std::atomic<std::int64_t> s_FrozenLocalMs{-1};

    std::atomic<std::int64_t> m_StartTimeUs{0};
    std::atomic<std::int64_t> m_ClientTickTimeUs{0};
    std::atomic<std::int64_t> m_ClientDeltaTime{0};
};

// A stopwatch on the same microsecond clock; Instance() is the calling
// thread's own, so loops on different threads time themselves without locks.
class TimeSnapshot {
public:
    void Start();
    // Microseconds since the previous check point (or Start).
    std::int64_t DoCheckPoint();
    // Microseconds since Start.
    std::int64_t End();

    static TimeSnapshot& Instance();

private:
    std::int64_t m_StartTime = 0;
    std::int64_t m_LastSnapshotTime = 0;
    std::int64_t m_EndTime = 0;
};
