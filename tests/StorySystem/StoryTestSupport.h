#pragma once
// Helpers of the story engine tests: capturing log lines and running one
// story from its text with a fixed tick.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "StorySystem/StoryConfigManager.h"
#include "StorySystem/StoryInstance.h"

namespace StoryTest {

// Collects every log line while it lives, and restores the previous hook.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }
    std::vector<std::string> LinesOf(Log_Type type) const;
    // The Info lines written by the "log" command (the "[Info]:" prefix
    // removed), without the engine's own queue and ignore lines.
    std::vector<std::string> StoryLogLines() const;
    bool Contains(std::string_view text) const;

private:
    LogSystemOutputDelegation m_Previous;
    std::vector<std::string> m_Lines;
    std::vector<Log_Type> m_Types;
};

// One story loaded from text in its own store, cloned and started.
class StoryRunner {
public:
    // Loads the text as scene 0 and starts story storyId; Started() is
    // false when the story did not load.
    explicit StoryRunner(std::string_view text, std::int32_t storyId = 1, bool start = true);

    bool Started() const { return m_Instance != nullptr; }
    StoryInstance& Instance() { return *m_Instance; }
    StoryVariables& Globals() { return m_Globals; }
    StoryConfigManager& Store() { return *m_Store; }

    // One tick, deltaMs after the previous one.
    void Tick(std::int64_t deltaMs = 40);
    // Ticks until the local is set or maxTicks ran; the number of ticks
    // run, or -1 when it was never set.
    int TicksUntilLocal(const std::string& name, int maxTicks = 50, std::int64_t deltaMs = 40);
    // The local, or a null value when it is absent.
    StoryObject Local(const std::string& name);
    bool HasLocal(const std::string& name);

private:
    std::unique_ptr<StoryConfigManager> m_Store;
    std::unique_ptr<StoryInstance> m_Instance;
    StoryVariables m_Globals;
    std::int64_t m_Clock = 1000;
};

// The text of a story whose "start" handler holds the given commands.
std::string StartStory(std::string_view commands, std::string_view locals = {});

}
