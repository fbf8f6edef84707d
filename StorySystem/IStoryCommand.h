#pragma once
// The protocol of every story command: loaded once from its syntax node,
// cloned into each story instance, prepared with a message's arguments when
// its handler starts a run, and executed once per tick until it reports
// that it is done (false).

#include <cstdint>
#include <memory>

#include "ScriptableData/ISyntaxComponent.h"
#include "StorySystem/StoryObject.h"

class StoryInstance;

class IStoryCommand {
public:
    virtual ~IStoryCommand() = default;

    // A null node loads nothing.
    virtual void Init(const ScriptableData::ISyntaxComponent* config) = 0;
    virtual std::unique_ptr<IStoryCommand> Clone() const = 0;
    virtual void Reset() = 0;
    virtual void Prepare(StoryInstance& instance, const StoryObject& iterator, const StoryArgsPtr& args) = 0;
    // True while the command is still running.
    virtual bool Execute(StoryInstance& instance, std::int64_t delta) = 0;
};

using StoryCommandPtr = std::unique_ptr<IStoryCommand>;

class IStoryCommandFactory {
public:
    virtual ~IStoryCommandFactory() = default;
    virtual StoryCommandPtr Create(const ScriptableData::ISyntaxComponent& commandConfig) const = 0;
};

template <class T>
class StoryCommandFactoryHelper final : public IStoryCommandFactory {
public:
    StoryCommandPtr Create(const ScriptableData::ISyntaxComponent& commandConfig) const override
    {
        auto command = std::make_unique<T>();
        command->Init(&commandConfig);
        return command;
    }
};
