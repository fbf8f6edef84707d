#include "Platform/Engine/Core/Console.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "Platform/Engine/Core/Time.h"

namespace Engine {

namespace {

constexpr std::size_t c_KeptTextRoom = 4096;

struct ConsoleState {
    std::mutex m_Mutex;
    // The kept lines in a ring, the oldest at m_Head: a line past the bound
    // takes the place (and the text's room) of the oldest, so a console that
    // is full keeps its lines without allocating.
    std::vector<ConsoleLine> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
    std::size_t m_MaxKept = 10000;
    std::size_t m_ErrorCount = 0;
    std::atomic<bool> m_Echo{false};

    void DropOldest()
    {
        m_Head = (m_Head + 1) % m_Ring.size();
        --m_Count;
    }
    // The slot of a new newest line; the ring grows while it is full and
    // below the bound.
    ConsoleLine& NewestSlot()
    {
        if (m_Count == m_Ring.size()) {
            std::rotate(m_Ring.begin(), m_Ring.begin() + static_cast<std::ptrdiff_t>(m_Head), m_Ring.end());
            m_Head = 0;
            m_Ring.emplace_back();
        }
        ++m_Count;
        return m_Ring[(m_Head + m_Count - 1) % m_Ring.size()];
    }
    // The kept line `i` places after the oldest.
    const ConsoleLine& At(std::size_t i) const { return m_Ring[(m_Head + i) % m_Ring.size()]; }
};

ConsoleState& State()
{
    static ConsoleState s_State;
    return s_State;
}

const char* Prefix(ConsoleLevel level)
{
    switch (level) {
    case ConsoleLevel::Warning:
        return "[engine warning] ";
    case ConsoleLevel::Error:
        return "[engine error] ";
    default:
        return "[engine] ";
    }
}

}

void Console::Log(std::string_view text) { Write(ConsoleLevel::Log, text); }
void Console::LogWarning(std::string_view text) { Write(ConsoleLevel::Warning, text); }
void Console::LogError(std::string_view text) { Write(ConsoleLevel::Error, text); }

void Console::Write(ConsoleLevel level, std::string_view text)
{
    ConsoleState& state = State();
    if (state.m_Echo.load(std::memory_order_relaxed)) {
        std::string line = Prefix(level);
        line.append(text).push_back('\n');
        std::fputs(line.c_str(), stderr);
    }
    std::lock_guard lock(state.m_Mutex);
    if (level == ConsoleLevel::Error)
        ++state.m_ErrorCount;
    if (state.m_MaxKept == 0)
        return;
    while (state.m_Count >= state.m_MaxKept)
        state.DropOldest();
    ConsoleLine& line = state.NewestSlot();
    line.Level = level;
    // The room of a long line is not held for the short ones after it.
    if (line.Text.capacity() > c_KeptTextRoom && text.size() <= c_KeptTextRoom)
        std::string().swap(line.Text);
    line.Text.assign(text);
    line.Frame = Time::FrameCountRelaxed();
}

std::vector<ConsoleLine> Console::Lines()
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    std::vector<ConsoleLine> lines;
    lines.reserve(state.m_Count);
    for (std::size_t i = 0; i < state.m_Count; ++i)
        lines.push_back(state.At(i));
    return lines;
}

std::vector<std::string> Console::Texts(ConsoleLevel level)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < state.m_Count; ++i)
        if (state.At(i).Level == level)
            texts.push_back(state.At(i).Text);
    return texts;
}

bool Console::Contains(std::string_view fragment)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    for (std::size_t i = 0; i < state.m_Count; ++i)
        if (state.At(i).Text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool Console::Contains(ConsoleLevel level, std::string_view fragment)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    for (std::size_t i = 0; i < state.m_Count; ++i)
        if (state.At(i).Level == level && state.At(i).Text.find(fragment) != std::string::npos)
            return true;
    return false;
}

std::size_t Console::ErrorCount()
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    return state.m_ErrorCount;
}

void Console::Clear()
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    // The lines' room goes too.
    std::vector<ConsoleLine>().swap(state.m_Ring);
    state.m_Head = 0;
    state.m_Count = 0;
    state.m_ErrorCount = 0;
}

void Console::SetEchoToStderr(bool echo) { State().m_Echo.store(echo, std::memory_order_relaxed); }
bool Console::EchoToStderr() { return State().m_Echo.load(std::memory_order_relaxed); }

void Console::SetMaxKeptLines(std::size_t count)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    state.m_MaxKept = count;
    while (state.m_Count > count)
        state.DropOldest();
}

}
