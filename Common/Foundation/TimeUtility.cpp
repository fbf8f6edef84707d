/*
 * Turns the monotonic microsecond clock into local milliseconds, on which server time and both
 * readings in seconds build, so freezing or shifting the local clock moves them all. Tick sampling
 * and the per-thread stopwatch read the microsecond clock directly and keep running during a
 * freeze. The shared values are relaxed atomics: each is read whole, but nothing orders one
 * against another.
 */
#include "Common/Foundation/TimeUtility.h"

#include <chrono>
#include <ctime>

#include "Common/Foundation/GlobalVariables.h"

TimeUtility::TimeUtility()
    : m_StartTimeUs(GetElapsedTimeUs())
{ }

TimeUtility& TimeUtility::Instance()
{
    static TimeUtility s_Instance;
    return s_Instance;
}

std::int64_t TimeUtility::GetElapsedTimeUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t TimeUtility::GetLocalMilliseconds()
{
    // Zero is a valid frozen time; only a negative value lets the clock run.
    if (const std::int64_t frozen = s_FrozenLocalMs.load(std::memory_order_relaxed); frozen >= 0)
        return frozen;
    return (GetElapsedTimeUs() - Instance().m_StartTimeUs.load(std::memory_order_relaxed)) / 1000;
}

std::int64_t TimeUtility::GetServerMilliseconds()
{
    std::int64_t local = GetLocalMilliseconds();
    if (!GlobalVariables::Instance().IsClient())
        return local;
    std::int64_t server = local + RemoteTimeOffset();
    // With local 5000 and offset -7000 the sum is -2000, so 5000 is returned.
    return server > 0 ? server : local;
}

float TimeUtility::GetLocalSeconds() { return static_cast<float>(GetLocalMilliseconds()) * 0.001f; }

float TimeUtility::GetServerSeconds() { return static_cast<float>(GetServerMilliseconds()) * 0.001f; }

double TimeUtility::CurTimestamp()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // On a device at UTC+9 the result is the Unix time plus 3600.
    double unix = duration_cast<duration<double>>(now.time_since_epoch()).count();
    // Local wall time read as if it were UTC, less eight hours.
    return unix + double(local.tm_gmtoff) - 8.0 * 3600.0;
}

void TimeUtility::SampleClientTick()
{
    TimeUtility& self = Instance();
    std::int64_t now = GetElapsedTimeUs();
    // The delta must be stored first, while the previous tick time is still there to subtract.
    self.m_ClientDeltaTime.store(now - self.m_ClientTickTimeUs.load(std::memory_order_relaxed),
                                 std::memory_order_relaxed);
    self.m_ClientTickTimeUs.store(now, std::memory_order_relaxed);
}

void TimeUtility::SetLocalMillisecondsForTest(std::int64_t ms)
{
    // A frozen value still takes precedence over the start time set here.
    Instance().m_StartTimeUs.store(GetElapsedTimeUs() - ms * 1000, std::memory_order_relaxed);
}

TimeSnapshot& TimeSnapshot::Instance()
{
    thread_local TimeSnapshot s_Instance;
    return s_Instance;
}

void TimeSnapshot::Start()
{
    // Both later readings subtract these values, so Start must come first.
    m_StartTime = TimeUtility::GetElapsedTimeUs();
    m_LastSnapshotTime = m_StartTime;
}

std::int64_t TimeSnapshot::DoCheckPoint()
{
    std::int64_t now = TimeUtility::GetElapsedTimeUs();
    std::int64_t elapsed = now - m_LastSnapshotTime;
    m_LastSnapshotTime = now;
    return elapsed;
}

std::int64_t TimeSnapshot::End()
{
    m_EndTime = TimeUtility::GetElapsedTimeUs();
    return m_EndTime - m_StartTime;
}
