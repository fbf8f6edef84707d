#pragma once
// The base of most story commands.  A simple command reads the variables
// once per run, at its first step; a composite command (one with nested
// command lists) reads them again at every step.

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

private:
    bool m_LastExecResult = false;
    bool m_IsCompositeCommand = false;
};

// Clone for a command class whose copy is a full, deep copy of its loaded
// state: the copy starts in its initial run state.
template <class Derived>
class StoryCommandBase : public AbstractStoryCommand {
public:
    StoryCommandPtr Clone() const override
    {
        auto clone = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        clone->Reset();
        return clone;
    }
};

// Clone for composite commands: as above, and the clone is composite.
template <class Derived>
class CompositeStoryCommandBase : public AbstractStoryCommand {
public:
    StoryCommandPtr Clone() const override
    {
        auto clone = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        clone->Reset();
        clone->SetCompositeCommand(true);
        return clone;
    }
};
