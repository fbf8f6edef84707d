#include "StorySystem/StoryCommandList.h"

#include "StorySystem/StoryCommandManager.h"

StoryCommandList::StoryCommandList(const StoryCommandList& other)
{
    m_Commands.reserve(other.m_Commands.size());
    for (const auto& command : other.m_Commands)
        m_Commands.push_back(command->Clone());
}

StoryCommandList& StoryCommandList::operator=(const StoryCommandList& other)
{
    if (this != &other) {
        StoryCommandList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void StoryCommandList::Load(const ScriptableData::SyntaxComponentList& statements)
{
    Clear();
    for (const auto& statement : statements) {
        if (!statement)
            continue;
        if (auto command = StoryCommandManager::Instance().CreateCommand(*statement))
            m_Commands.push_back(std::move(command));
    }
}

void StoryCommandList::Clear()
{
    m_Commands.clear();
    m_Next = static_cast<std::size_t>(-1);
}

void StoryCommandList::Start(StoryInstance& instance, const StoryObject& iterator, const StoryArgsPtr& args)
{
    ResetQueue();
    m_Next = 0;
    try {
        for (auto& command : m_Commands)
            command->Prepare(instance, iterator, args);
    } catch (...) {
        // The commands after the failing one still hold an earlier run's
        // arguments: a half-prepared queue must never run.
        ResetQueue();
        throw;
    }
}

bool StoryCommandList::Run(StoryInstance& instance, std::int64_t delta)
{
    while (!QueueEmpty()) {
        IStoryCommand& command = *m_Commands[m_Next];
        if (command.Execute(instance, delta))
            return true;
        // The command reset its own story (a story that stops itself): the
        // run is over, and none of the commands after it may run.
        if (QueueEmpty())
            return false;
        command.Reset();
        ++m_Next;
    }
    return false;
}

void StoryCommandList::ResetQueue()
{
    for (std::size_t i = m_Next; i < m_Commands.size(); ++i)
        m_Commands[i]->Reset();
    m_Next = static_cast<std::size_t>(-1);
}
