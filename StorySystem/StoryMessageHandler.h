#pragma once
// One onmessage section of a story: the message id it listens to and its
// commands.  A message turns into a run of the commands, which may last
// several ticks; runs of one handler never overlap.

#include <cstdint>
#include <string>

#include "ScriptableData/FunctionData.h"
#include "StorySystem/StoryCommandList.h"

class StoryMessageHandler {
public:
    // The id is every parameter's id joined with ":"; the commands come
    // from the body.
    void Load(const ScriptableData::FunctionData& messageHandlerData);
    // The same id and a clone of every command.
    std::unique_ptr<StoryMessageHandler> Clone() const;

    // Abandons any run and starts one for a message with these arguments.
    // A command whose preparation raises is logged once and fails the
    // instance: no command of that run runs.
    void Trigger(StoryInstance& instance, const StoryArgsPtr& args);
    // Runs the current run as far as it goes in this tick.  A command that
    // raises an error is logged once and fails the instance: its runner
    // recycles it like a terminated one.
    void Tick(StoryInstance& instance, std::int64_t delta);
    // Abandons a run.
    void Reset();

    const std::string& MessageId() const { return m_MessageId; }
    bool IsTriggered() const { return m_IsTriggered; }
    std::size_t CommandCount() const { return m_LoadedCommands.Size(); }

private:
    std::string m_MessageId;
    StoryCommandList m_LoadedCommands;
    bool m_IsTriggered = false;
};
