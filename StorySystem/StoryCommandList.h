#pragma once
// A list of story commands loaded from a body, with the queue of the current
// run.  The queue always holds the loaded commands from some position to the
// end (a run queues them all and drops them from the front as they finish),
// so it is kept as that position: no command is copied or allocated per run.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ScriptableData/ISyntaxComponent.h"
#include "StorySystem/IStoryCommand.h"

class StoryCommandList {
public:
    StoryCommandList() = default;
    // A clone of every command, with an empty queue.
    StoryCommandList(const StoryCommandList& other);
    StoryCommandList& operator=(const StoryCommandList& other);
    StoryCommandList(StoryCommandList&&) noexcept = default;
    StoryCommandList& operator=(StoryCommandList&&) noexcept = default;

    // One command per statement the command registry knows, in order.
    void Load(const ScriptableData::SyntaxComponentList& statements);
    void Clear();

    std::size_t Size() const { return m_Commands.size(); }
    bool QueueEmpty() const { return m_Next >= m_Commands.size(); }
    IStoryCommand& Front() { return *m_Commands[m_Next]; }

    // Abandons the current run, queues every command and prepares each.
    // When a preparation raises, the queue is left empty and the error
    // passes on.
    void Start(StoryInstance& instance, const StoryObject& iterator, const StoryArgsPtr& args);
    // Runs the queue as far as it goes; true when a command keeps running.
    bool Run(StoryInstance& instance, std::int64_t delta);
    // Resets every queued command and empties the queue.
    void ResetQueue();

private:
    std::vector<StoryCommandPtr> m_Commands;
    std::size_t m_Next = static_cast<std::size_t>(-1);
};
