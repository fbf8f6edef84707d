#include "Platform/Engine/Core/Profiler.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <mutex>

#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

struct OpenSection {
    std::string Name;
    // Where the caller's name was: the key of the thread's cache of entries.
    const char* Key = nullptr;
    Clock::time_point Started;
};

struct ProfilerState {
    std::mutex m_Mutex;
    std::map<std::string, ProfilerStats, std::less<>> m_Stats;
    // Counts the Resets: an entry found before the last one is gone.
    std::uint64_t m_Generation = 0;
};

ProfilerState& State()
{
    static ProfilerState s_State;
    return s_State;
}

// The open sections are the first t_Depth entries; the entries past them are
// kept with their names' buffers, so that opening a section again at the same
// depth allocates nothing once the names have fitted there.
thread_local std::vector<OpenSection> t_Open;
thread_local std::size_t t_Depth = 0;

// The entries this thread closed sections into lately, by where the callers'
// names were (most name it by a literal, so the same place comes back every
// frame): a close finds its entry with one comparison of the name instead of
// a walk of the map.  A slot holds the last key that fell on it; the name
// comparison makes a reused place or a changed text find its own entry.
struct CachedEntry {
    const char* Key = nullptr;
    ProfilerStats* Stats = nullptr;
    std::uint64_t Generation = 0;
};
constexpr std::size_t c_CacheSlots = 256;
thread_local std::array<CachedEntry, c_CacheSlots> t_Cache{};

std::size_t SlotOf(const char* key)
{
    const auto bits = reinterpret_cast<std::uintptr_t>(key);
    return static_cast<std::size_t>((bits ^ (bits >> 8) ^ (bits >> 16)) & (c_CacheSlots - 1));
}

// Under the state's lock.
ProfilerStats& EntryOf(ProfilerState& state, const OpenSection& section)
{
    CachedEntry& cached = t_Cache[SlotOf(section.Key)];
    if (cached.Key == section.Key && cached.Stats && cached.Generation == state.m_Generation &&
        cached.Stats->Name == section.Name)
        return *cached.Stats;
    auto it = state.m_Stats.find(section.Name);
    if (it == state.m_Stats.end())
        it = state.m_Stats.emplace(section.Name, ProfilerStats{section.Name}).first;
    cached = {section.Key, &it->second, state.m_Generation};
    return it->second;
}

void Record(const OpenSection& section, int depth)
{
    double seconds = std::chrono::duration<double>(Clock::now() - section.Started).count();
    ProfilerState& state = State();
    std::lock_guard lock(state.m_Mutex);
    ProfilerStats& stats = EntryOf(state, section);
    ++stats.Count;
    stats.TotalSeconds += seconds;
    stats.MaxSeconds = std::max(stats.MaxSeconds, seconds);
    stats.MaxDepth = std::max(stats.MaxDepth, depth);
}

OpenSection& Innermost() { return t_Open[t_Depth - 1]; }

void CloseInnermost()
{
    const int depth = static_cast<int>(t_Depth);
    --t_Depth;
    Record(t_Open[t_Depth], depth);
}

}

void Profiler::BeginSection(std::string_view name)
{
    if (name.empty()) {
        Console::LogError("Profiler: a section needs a name");
        return;
    }
    if (t_Depth == t_Open.size())
        t_Open.emplace_back();
    OpenSection& section = t_Open[t_Depth++];
    section.Name.assign(name);
    section.Key = name.data();
    section.Started = Clock::now();
}

void Profiler::EndSection(std::string_view name)
{
    if (t_Depth == 0) {
        Console::LogError("Profiler: EndSection(\"" + std::string(name) + "\") with no open section");
        return;
    }
    if (name.empty() || Innermost().Name == name) {
        CloseInnermost();
        return;
    }
    const auto innermost = std::make_reverse_iterator(t_Open.begin() + static_cast<std::ptrdiff_t>(t_Depth));
    auto open = std::find_if(innermost, t_Open.rend(), [&](const OpenSection& s) { return s.Name == name; });
    Console::LogError("Profiler: EndSection(\"" + std::string(name) + "\") while \"" + Innermost().Name +
                      "\" is the innermost open section");
    if (open == t_Open.rend())
        return;
    std::size_t keep = static_cast<std::size_t>(t_Open.rend() - open) - 1;
    while (t_Depth > keep)
        CloseInnermost();
}

int Profiler::OpenDepth() { return static_cast<int>(t_Depth); }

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
    t_Depth = 0;
    ProfilerState& state = State();
    std::lock_guard lock(state.m_Mutex);
    state.m_Stats.clear();
    ++state.m_Generation;
}

void Profiler::CloseLeftOpen(std::string_view where)
{
    while (t_Depth > 0) {
        Console::LogError("Profiler: section \"" + Innermost().Name + "\" still open at " + std::string(where));
        CloseInnermost();
    }
}

}
