#pragma once
// The base of most story commands.  A simple command reads the variables
// once per run, at its first step; a composite command (one with nested
// command lists) reads them again at every step.

#include "Common/Foundation/ClonableWith.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/StatementData.h"
#include "StorySystem/IStoryCommand.h"

class AbstractStoryCommand : public IStoryCommand {
public:
    void Init(const ScriptableData::ISyntaxComponent* config) final;
    void Reset() final;
    void Prepare(StoryInstance& instance, const StoryObject& iterator, const StoryArgsPtr& args) final;
    bool Execute(StoryInstance& instance, std::int64_t delta) final;

    bool IsCompositeCommand() const { return m_IsCompositeCommand; }
    void SetCompositeCommand(bool value) { m_IsCompositeCommand = value; }

protected:
    virtual void ResetState() { }
    virtual void UpdateArguments(const StoryObject& /*iterator*/, const StoryArgsPtr& /*args*/) { }
    virtual void UpdateVariables(StoryInstance& /*instance*/) { }
    virtual bool ExecCommand(StoryInstance& /*instance*/, std::int64_t /*delta*/) { return false; }
    virtual void Load(const ScriptableData::CallData& /*callData*/) { }
    virtual void Load(const ScriptableData::FunctionData& /*funcData*/) { }
    virtual void Load(const ScriptableData::StatementData& /*statementData*/) { }
    // A clone is a full, deep copy of the loaded state that starts in its
    // initial run state.
    void PrepareClone() { Reset(); }

private:
    bool m_LastExecResult = false;
    bool m_IsCompositeCommand = false;
};

// A command with nested command lists: its clones are composite.
class CompositeStoryCommand : public AbstractStoryCommand {
protected:
    void PrepareClone()
    {
        Reset();
        SetCompositeCommand(true);
    }
};

// The base of a command class: Clone is its copy, then a reset.
template <class Derived>
using StoryCommandBase = ClonableWith<Derived, AbstractStoryCommand>;

// The base of a composite command class: as above, and the clone is composite.
template <class Derived>
using CompositeStoryCommandBase = ClonableWith<Derived, CompositeStoryCommand>;
