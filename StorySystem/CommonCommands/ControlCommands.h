#pragma once
// The control-flow commands: if/else, the four loops and the timed wait.
// The if and the loops are composite: they run their bodies with the queue
// discipline of a message handler, hand every nested command an iterator
// ("$$"), run as many iterations in one step as their bodies allow, and give
// the tick back when a nested command keeps running.  A loop also gives the
// tick back after StoryLimits::MaxLoopIterationsPerTick iterations in one
// step (logged), so that a body that never waits cannot hold the logic
// thread.

#include <cstdint>
#include <string>
#include <vector>

#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/StoryCommandList.h"
#include "StorySystem/StoryValue.h"

// if(condition) { ... } [else { ... }]: the first step chooses the branch,
// the following steps run it, and the if ends at the first step that finds
// the chosen branch done.
class IfElseCommand final : public CompositeStoryCommandBase<IfElseCommand> {
protected:
    void ResetState() override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::FunctionData& funcData) override;
    void Load(const ScriptableData::StatementData& statementData) override;

private:
    StoryObject m_Iterator;
    StoryArgsPtr m_Arguments;
    StoryValue<std::int32_t> m_Condition;
    StoryCommandList m_IfCommands;
    StoryCommandList m_ElseCommands;
    bool m_AlreadyExecute = false;
};

// The shared part of the loops: the body and the iteration bound.
class LoopCommandBase : public CompositeStoryCommand {
protected:
    void ResetBody() { m_Body.ResetQueue(); }
    void StartIteration(StoryInstance& instance, const StoryObject& iterator)
    {
        m_Body.Start(instance, iterator, m_Arguments ? m_Arguments : EmptyStoryArgs());
    }
    // False, after the error is logged, once this step has started the most
    // iterations a step may.
    bool MayStartIteration(StoryInstance& instance, int startedInStep, const char* keyword) const;

    StoryArgsPtr m_Arguments;
    StoryCommandList m_Body;
};

// loop(count) { ... }: "$$" is the iteration number, 0 first.
class LoopCommand final : public ClonableWith<LoopCommand, LoopCommandBase> {
protected:
    void ResetState() override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    StoryValue<std::int32_t> m_Count;
    std::int32_t m_CurCount = 0;
};

// while(condition) { ... }: "$$" is the iteration number.  The condition is
// read against the variables at the start of every step and again before
// each further iteration within the step.
class WhileCommand final : public ClonableWith<WhileCommand, LoopCommandBase> {
protected:
    void ResetState() override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    StoryValue<std::int32_t> m_Condition;
    std::int32_t m_CurCount = 0;
};

// foreach(v1, v2, ...) { ... }: "$$" is each parameter's value in turn.
class ForeachCommand final : public ClonableWith<ForeachCommand, LoopCommandBase> {
protected:
    void ResetState() override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    std::vector<StoryValue<>> m_LoadedIterators;
    // The position of the first holder not yet iterated in this run.
    std::size_t m_NextIterator = 0;
};

// looplist(list) { ... }: "$$" is each element of a snapshot of the list
// taken when the run starts; a text is walked by its characters.  Any other
// value runs no iteration and is logged as an error.
class LoopListCommand final : public ClonableWith<LoopListCommand, LoopCommandBase> {
protected:
    void ResetState() override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::FunctionData& funcData) override;

private:
    void TryUpdateValue();
    static std::vector<StoryObject> Characters(const std::string& text);

    StoryValue<> m_LoadedList;
    std::vector<StoryObject> m_Iterators;
    std::size_t m_NextIterator = 0;
    bool m_Started = false;
    // The value of this run is neither a list nor a text.
    bool m_NotEnumerable = false;
};

// wait(ms) / sleep(ms): keeps running while the milliseconds accumulated
// before the step do not exceed the duration.
class SleepCommand final : public StoryCommandBase<SleepCommand> {
protected:
    void ResetState() override { m_CurTime = 0; }
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::int32_t> m_Time;
    std::int32_t m_CurTime = 0;
};
