/*
 * Times sections by name: Start finds or creates the entry for a name and stamps it, Stop takes
 * the elapsed time and passes it to the output hooks. Entries, hooks and the enable flag live in
 * one process-wide state. The public Start and Stop check the flag first, then take the recursive
 * lock and run their Locked variant, logging standard exceptions instead of passing them to the
 * timed code. An empty name or an unmatched call ends in a warning through the format hook.
 */
#include "Common/Foundation/ZQProfiler.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <atomic>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"

namespace {
// Sections are looked up by the caller's text as it is.
struct NameHash {
    using is_transparent = void;
    // Together with std::equal_to<> this lets find take a string_view, so looking up a known
    // section builds no std::string.
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct ProfilerState {
    // Recursive: a hook that itself profiles must not deadlock.
    std::recursive_mutex m_Mutex;
    std::unordered_map<std::string, std::unique_ptr<ZQProfiler::Profiler>, NameHash, std::equal_to<>> m_ProfilerDict;
    EventOutput m_HandOutput;
    EventOutput2 m_HandOutput2;
    // Atomic because Start and Stop read it before they take m_Mutex.
    std::atomic<bool> m_Enable{true};
};

ProfilerState& State()
{
    static ProfilerState s_State;
    return s_State;
}
}

void ZQProfiler::Profiler::Start()
{
    m_Elapsed = 0.0;
    m_StartedAt = std::chrono::steady_clock::now();
    m_Running = true;
}

void ZQProfiler::Profiler::Stop()
{
    // Without a running measurement the previous elapsed value is kept.
    if (m_Running)
        m_Elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_StartedAt).count();
    m_Running = false;
}

void ZQProfiler::Start(std::string_view name)
{
    if (!ProfilerEnable())
        return;
    std::lock_guard lock(State().m_Mutex);
    try {
        StartLocked(name);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ZQProfiler.Start throw exception:{0}\n{1}");
    }
}

void ZQProfiler::StartLocked(std::string_view name)
{
    auto& dict = State().m_ProfilerDict;
    if (name.empty()) {
        Output("[Warn]:ZQProfiler.Profiler name empty.", {});
        return;
    }
    auto it = dict.find(name);
    // A second Start without a Stop drops the entry and times nothing. A Stop that follows warns
    // too; another Start begins a fresh measurement.
    if (it != dict.end() && it->second->IsRunning()) {
        Output("[Profiler][Warn]:ZQProfiler.Profiler:{0} not Stop.", MakeArgs(std::string(name)));
        dict.erase(it);
        return;
    }
    if (it == dict.end())
        it = dict.emplace(std::string(name), std::make_unique<Profiler>(std::string(name))).first;
    it->second->Start();
}

void ZQProfiler::Stop(std::string_view name)
{
    // With the flag off a Stop is ignored, so a section left running meets the "not Stop" warning
    // at its next Start once profiling is on again.
    if (!ProfilerEnable())
        return;
    std::lock_guard lock(State().m_Mutex);
    try {
        StopLocked(name);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ZQProfiler.Stop throw exception:{0}\n{1}");
    }
}

void ZQProfiler::StopLocked(std::string_view name)
{
    auto& dict = State().m_ProfilerDict;
    if (name.empty()) {
        Output("[Profiler][Warn]:ZQProfiler.Profiler name empty.", {});
        return;
    }
    auto it = dict.find(name);
    if (it == dict.end()) {
        Output("[Profiler][Warn]:ZQProfiler.Profiler:{0} not Start.", MakeArgs(std::string(name)));
        return;
    }
    if (!it->second->IsRunning()) {
        Output("[Profiler][Warn]:ZQProfiler.Profiler:{0} not Start.", MakeArgs(std::string(name)));
        dict.erase(it);
        return;
    }
    it->second->Stop();
    // The entry stays, stopped: a Stop without a new Start finds it stopped
    // and warns as it would on no entry.
    try {
        Report(*it->second);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ZQProfiler.OnProfilerStop throw exception:{0}\n{1}");
    }
}

void ZQProfiler::Report(const Profiler& profiler)
{
    if (!State().m_HandOutput && !State().m_HandOutput2)
        return;
    const std::string format = "[Profiler]:{0} Elapsed:{1}.";
    ObjectArray args = MakeArgs(profiler.Name(), profiler.Elapsed());
    Output(format, args);
    // The first hook gets the format and its arguments apart, the second the finished text.
    Output2(StringFormat(format, args));
}

// Unlike Stop, this erases the entry after the report, so a reference to the stored profiler must
// not be used afterwards. When a hook throws, the erase is skipped and the entry stays.
void ZQProfiler::OnProfilerStop(Profiler& profiler)
{
    std::lock_guard lock(State().m_Mutex);
    try {
        Report(profiler);
        // A copy: the erase destroys the profiler that owns the name.
        const std::string name = profiler.Name();  // NOLINT(performance-unnecessary-copy-initialization)
        State().m_ProfilerDict.erase(name);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ZQProfiler.OnProfilerStop throw exception:{0}\n{1}");
    }
}

void ZQProfiler::Output(const std::string& format, const ObjectArray& args)
{
    // StartLocked and StopLocked arrive here with the mutex already held, which a recursive mutex
    // allows. The hook runs under the lock, so a slow one holds up other threads that profile.
    std::lock_guard lock(State().m_Mutex);
    if (State().m_HandOutput)
        State().m_HandOutput(format, args);
}

void ZQProfiler::Output2(const std::string& text)
{
    std::lock_guard lock(State().m_Mutex);
    if (State().m_HandOutput2)
        State().m_HandOutput2(text);
}

void ZQProfiler::SetHandOutput(EventOutput hook)
{
    std::lock_guard lock(State().m_Mutex);
    State().m_HandOutput = std::move(hook);
}

void ZQProfiler::SetHandOutput2(EventOutput2 hook)
{
    std::lock_guard lock(State().m_Mutex);
    State().m_HandOutput2 = std::move(hook);
}

void ZQProfiler::SetProfilerEnable(bool enable) { State().m_Enable.store(enable); }

bool ZQProfiler::ProfilerEnable() { return State().m_Enable.load(); }

void ZQProfiler::Reset()
{
    // Running sections go too, so a later Stop for one of them warns; the hooks and the enable
    // flag stay as they are.
    std::lock_guard lock(State().m_Mutex);
    State().m_ProfilerDict.clear();
}
