#pragma once
// The commands that send and drop messages within the story instance, stop
// the story and write to the log.  Each finishes in the step in which it runs.

#include <vector>

#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/StoryValue.h"

// localmessage(id, arguments...): queues the message for the same instance.
class LocalMessageCommand final : public StoryCommandBase<LocalMessageCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    // Untyped so that a null id (nothing loaded, a missing variable) is
    // reported instead of reaching the handler of the empty id.
    StoryValue<> m_MsgId;
    std::vector<StoryValue<>> m_MsgArgs;
};

// clearmessage(ids...): empties those queues, or every queue without ids.
class ClearMessageCommand final : public StoryCommandBase<ClearMessageCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::vector<StoryValue<>> m_MsgIds;
};

// terminate(): marks the instance terminated; the runner stops it after the tick.
class TerminateCommand final : public StoryCommandBase<TerminateCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

// log(format, arguments...): an Info line, composite formatting.
class LogCommand final : public StoryCommandBase<LogCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::string> m_Format;
    std::vector<StoryValue<>> m_FormatArgs;
};
