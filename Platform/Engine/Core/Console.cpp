#include "Platform/Engine/Core/Console.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Time.h"

namespace Engine {

namespace {

constexpr std::size_t c_KeptTextRoom = 4096;

// A kept line; its text is the kept texts' bytes from Begin (counted from the
// first byte ever kept) on.
struct KeptLine {
    ConsoleLevel Level = ConsoleLevel::Log;
    int Frame = 0;
    std::size_t Begin = 0;
    std::size_t Size = 0;
};

struct ConsoleState {
    std::mutex m_Mutex;
    // The kept lines in a ring, the oldest at m_Head, and their texts one
    // after another in one text whose first byte is byte m_TextBase of all
    // those kept: a line takes no text of its own, and the room the dropped
    // lines leave is taken again, so lines are kept without allocating once
    // the room has grown.
    std::vector<KeptLine> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
    std::string m_Texts;
    std::size_t m_TextBase = 0;
    std::size_t m_MaxKept = 10000;
    std::size_t m_ErrorCount = 0;
    std::atomic<bool> m_Echo{false};

    void DropOldest()
    {
        m_Head = (m_Head + 1) % m_Ring.size();
        --m_Count;
    }
    void Add(ConsoleLevel level, std::string_view text, int frame)
    {
        CloseGap();
        if (m_Count == m_Ring.size()) {
            // A full ring grows, below the bound.
            std::rotate(m_Ring.begin(), m_Ring.begin() + static_cast<std::ptrdiff_t>(m_Head), m_Ring.end());
            m_Head = 0;
            m_Ring.emplace_back();
        }
        ++m_Count;
        m_Ring[(m_Head + m_Count - 1) % m_Ring.size()] = {level, frame, m_TextBase + m_Texts.size(), text.size()};
        m_Texts.append(text);
    }
    // Takes the texts of the dropped lines off the front once they are half
    // of the kept texts or more.
    void CloseGap()
    {
        const std::size_t end = m_TextBase + m_Texts.size();
        const std::size_t gone = (m_Count == 0 ? end : At(0).Begin) - m_TextBase;
        if (gone == 0 || gone < m_Texts.size() - gone)
            return;
        m_Texts.erase(0, gone);
        m_TextBase += gone;
        // The room a long line left is not held for far shorter ones.
        if (m_Texts.capacity() > c_KeptTextRoom && m_Texts.size() < m_Texts.capacity() / 8)
            m_Texts.shrink_to_fit();
    }
    // The kept line `i` places after the oldest.
    const KeptLine& At(std::size_t i) const { return m_Ring[(m_Head + i) % m_Ring.size()]; }
    std::string_view TextOf(const KeptLine& line) const
    {
        return std::string_view(m_Texts).substr(line.Begin - m_TextBase, line.Size);
    }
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
    state.Add(level, text, Time::FrameCountRelaxed());
}

std::vector<ConsoleLine> Console::Lines()
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    std::vector<ConsoleLine> lines;
    lines.reserve(state.m_Count);
    for (std::size_t i = 0; i < state.m_Count; ++i) {
        const KeptLine& line = state.At(i);
        lines.push_back({line.Level, std::string(state.TextOf(line)), line.Frame});
    }
    return lines;
}

std::vector<std::string> Console::Texts(ConsoleLevel level)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < state.m_Count; ++i)
        if (state.At(i).Level == level)
            texts.emplace_back(state.TextOf(state.At(i)));
    return texts;
}

bool Console::Contains(std::string_view fragment)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    for (std::size_t i = 0; i < state.m_Count; ++i)
        if (state.TextOf(state.At(i)).find(fragment) != std::string_view::npos)
            return true;
    return false;
}

bool Console::Contains(ConsoleLevel level, std::string_view fragment)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    for (std::size_t i = 0; i < state.m_Count; ++i)
        if (state.At(i).Level == level && state.TextOf(state.At(i)).find(fragment) != std::string_view::npos)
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
    std::vector<KeptLine>().swap(state.m_Ring);
    std::string().swap(state.m_Texts);
    state.m_TextBase = 0;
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
