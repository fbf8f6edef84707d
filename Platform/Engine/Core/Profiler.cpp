#include "Platform/Engine/Core/Profiler.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>

#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

struct OpenSection {
    std::string Name;
    Clock::time_point Started;
};

struct ProfilerState {
    std::mutex m_Mutex;
    std::map<std::string, ProfilerStats, std::less<>> m_Stats;
};

ProfilerState& State()
{
    static ProfilerState s_State;
    return s_State;
}

thread_local std::vector<OpenSection> t_Open;

void Record(const OpenSection& section, int depth)
{
    double seconds = std::chrono::duration<double>(Clock::now() - section.Started).count();
    ProfilerState& state = State();
    std::lock_guard lock(state.m_Mutex);
    auto it = state.m_Stats.find(section.Name);
    if (it == state.m_Stats.end())
        it = state.m_Stats.emplace(section.Name, ProfilerStats{section.Name}).first;
    ProfilerStats& stats = it->second;
    ++stats.Count;
    stats.TotalSeconds += seconds;
    stats.MaxSeconds = std::max(stats.MaxSeconds, seconds);
    stats.MaxDepth = std::max(stats.MaxDepth, depth);
}

void CloseInnermost()
{
    int depth = static_cast<int>(t_Open.size());
    OpenSection section = std::move(t_Open.back());
    t_Open.pop_back();
    Record(section, depth);
}

}

void Profiler::BeginSection(std::string_view name)
{
    if (name.empty()) {
        Console::LogError("Profiler: a section needs a name");
        return;
    }
    t_Open.push_back({std::string(name), Clock::now()});
}

void Profiler::EndSection(std::string_view name)
{
    if (t_Open.empty()) {
        Console::LogError("Profiler: EndSection(\"" + std::string(name) + "\") with no open section");
        return;
    }
    if (name.empty() || t_Open.back().Name == name) {
        CloseInnermost();
        return;
    }
    auto open = std::find_if(t_Open.rbegin(), t_Open.rend(), [&](const OpenSection& s) { return s.Name == name; });
    Console::LogError("Profiler: EndSection(\"" + std::string(name) + "\") while \"" + t_Open.back().Name +
                      "\" is the innermost open section");
    if (open == t_Open.rend())
        return;
    std::size_t keep = static_cast<std::size_t>(t_Open.rend() - open) - 1;
    while (t_Open.size() > keep)
        CloseInnermost();
}

int Profiler::OpenDepth() { return static_cast<int>(t_Open.size()); }

std::optional<ProfilerStats> Profiler::Find(std::string_view name)
{
    ProfilerState& state = State();
    std::lock_guard lock(state.m_Mutex);
    auto it = state.m_Stats.find(name);
    if (it == state.m_Stats.end())
        return std::nullopt;
    return it->second;
}

std::vector<ProfilerStats> Profiler::Stats()
{
    ProfilerState& state = State();
    std::lock_guard lock(state.m_Mutex);
    std::vector<ProfilerStats> all;
    for (const auto& entry : state.m_Stats)
        all.push_back(entry.second);
    return all;
}

void Profiler::Reset()
{
    t_Open.clear();
    ProfilerState& state = State();
    std::lock_guard lock(state.m_Mutex);
    state.m_Stats.clear();
}

void Profiler::CloseLeftOpen(std::string_view where)
{
    while (!t_Open.empty()) {
        Console::LogError("Profiler: section \"" + t_Open.back().Name + "\" still open at " + std::string(where));
        CloseInnermost();
    }
}

}
