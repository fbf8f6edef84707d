#include "Platform/Engine/Core/Console.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>

#include "Platform/Engine/Core/Time.h"

namespace Engine {

namespace {

struct ConsoleState {
    std::mutex m_Mutex;
    std::deque<ConsoleLine> m_Lines;
    std::size_t m_MaxKept = 10000;
    std::size_t m_ErrorCount = 0;
    std::atomic<bool> m_Echo{false};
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
    while (state.m_Lines.size() >= state.m_MaxKept)
        state.m_Lines.pop_front();
    state.m_Lines.push_back({level, std::string(text), Time::FrameCountRelaxed()});
}

std::vector<ConsoleLine> Console::Lines()
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    return {state.m_Lines.begin(), state.m_Lines.end()};
}

std::vector<std::string> Console::Texts(ConsoleLevel level)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    std::vector<std::string> texts;
    for (const ConsoleLine& line : state.m_Lines)
        if (line.Level == level)
            texts.push_back(line.Text);
    return texts;
}

bool Console::Contains(std::string_view fragment)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    for (const ConsoleLine& line : state.m_Lines)
        if (line.Text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool Console::Contains(ConsoleLevel level, std::string_view fragment)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    for (const ConsoleLine& line : state.m_Lines)
        if (line.Level == level && line.Text.find(fragment) != std::string::npos)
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
    state.m_Lines.clear();
    state.m_ErrorCount = 0;
}

void Console::SetEchoToStderr(bool echo) { State().m_Echo.store(echo, std::memory_order_relaxed); }
bool Console::EchoToStderr() { return State().m_Echo.load(std::memory_order_relaxed); }

void Console::SetMaxKeptLines(std::size_t count)
{
    ConsoleState& state = State();
    std::lock_guard lock(state.m_Mutex);
    state.m_MaxKept = count;
    while (state.m_Lines.size() > count)
        state.m_Lines.pop_front();
}

}
