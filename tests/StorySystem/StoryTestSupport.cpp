/*
 * Records log output in memory and drives a single story with a clock moved by hand. A test wraps
 * its commands with StartStory, and StoryRunner loads that text into its own store, clones the
 * story and, if asked, starts it; ticks then advance it and its locals show the outcome. Ticking
 * and reading locals need an instance, so Started() has to hold first.
 */
#include "StoryTestSupport.h"

namespace StoryTest {

LogCapture::LogCapture()
    : m_Previous(LogSystem::GetOnOutput())
{
    // Both vectors grow together, so index i in each describes the same line. The hook keeps a
    // pointer to this object, which is why the destructor must put the previous hook back.
    LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string line) {
        m_Types.push_back(type);
        m_Lines.push_back(std::move(line));
    }));
}

LogCapture::~LogCapture() { LogSystem::SetOnOutput(m_Previous); }

std::vector<std::string> LogCapture::LinesOf(Log_Type type) const
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
        if (m_Types[i] == type)
            result.push_back(m_Lines[i]);
    return result;
}

std::vector<std::string> LogCapture::StoryLogLines() const
{
    std::vector<std::string> result;
    for (const std::string& line : LinesOf(Log_Type::LT_Info)) {
        if (line.rfind("[Info]:StoryInstance ", 0) == 0 || line.rfind("[Info]:ParseStory", 0) == 0)
            continue;
        // The prefix "[Info]:" is 7 characters long.
        result.push_back(line.substr(7));
    }
    return result;
}

bool LogCapture::Contains(std::string_view text) const
{
    for (const auto& line : m_Lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

StoryRunner::StoryRunner(std::string_view text, std::int32_t storyId, bool start)
    : m_Store(StoryConfigManager::NewInstance())
{
    m_Store->LoadStoryText(text, 0);
    m_Instance = m_Store->NewStoryInstance(storyId, 0);
    if (!m_Instance)
        return;
    m_Instance->SetGlobalVariables(&m_Globals);
    if (start)
        m_Instance->Start();
}

void StoryRunner::Tick(std::int64_t deltaMs)
{
    // The instance takes an absolute time, not a step: the clock starts at 1000, so the first
    // default tick passes 1040.
    m_Clock += deltaMs;
    m_Instance->Tick(m_Clock);
}

int StoryRunner::TicksUntilLocal(const std::string& name, int maxTicks, std::int64_t deltaMs)
{
    // The tick comes before the check, so the result is 1 even when the local was already set.
    for (int tick = 1; tick <= maxTicks; ++tick) {
        Tick(deltaMs);
        if (HasLocal(name))
            return tick;
    }
    return -1;
}

StoryObject StoryRunner::Local(const std::string& name)
{
    auto& locals = m_Instance->LocalVariables();
    auto it = locals.find(name);
    return it == locals.end() ? StoryObject() : it->second;
}

bool StoryRunner::HasLocal(const std::string& name) { return m_Instance->LocalVariables().count(name) != 0; }

std::string StartStory(std::string_view commands, std::string_view locals)
{
    std::string text = "story(1) {\n";
    if (!locals.empty())
        text += "local { " + std::string(locals) + " };\n";
    text += "onmessage(\"start\") {\n" + std::string(commands) + "\n};\n};\n";
    return text;
}

}
