#pragma once
// Named sections of slow one-off work, timed in wall-clock milliseconds and
// reported through two replaceable hooks (none installed by default).  A
// section once started keeps its entry, so that timing it again (the frame's
// section, each frame) allocates nothing; with no hook set, nothing is
// composed for the report.

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"

using EventOutput = MyAction<std::string, ObjectArray>;
using EventOutput2 = MyAction<std::string>;

class ZQProfiler {
public:
    class Profiler {
    public:
        explicit Profiler(std::string name)
            : m_Name(std::move(name))
        { }
        void Start();
        void Stop();
        bool IsRunning() const { return m_Running; }
        const std::string& Name() const { return m_Name; }
        double Elapsed() const { return m_Elapsed; }

    private:
        std::string m_Name;
        double m_Elapsed = 0.0;
        bool m_Running = false;
        std::chrono::steady_clock::time_point m_StartedAt{};
    };

    static void Start(std::string_view name);
    static void Stop(std::string_view name);
    static void Output(const std::string& format, const ObjectArray& args);
    static void Output2(const std::string& text);
    // Reports the stopped section and forgets its entry.
    static void OnProfilerStop(Profiler& profiler);

    static void SetHandOutput(EventOutput hook);
    static void SetHandOutput2(EventOutput2 hook);
    static void SetProfilerEnable(bool enable);
    static bool ProfilerEnable();
    // Forgets every section (tests).
    static void Reset();

private:
    static void StartLocked(std::string_view name);
    static void StopLocked(std::string_view name);
    // The report of a stopped section to the hooks that are set.
    static void Report(const Profiler& profiler);
};
