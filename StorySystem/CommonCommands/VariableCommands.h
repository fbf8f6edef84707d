#pragma once
// The commands that set and step variables and set list elements.  Each
// finishes in the step in which it runs.  "=", "inc" and "dec" take the
// variable's name as written (@local or @@global); any other name makes
// them do nothing.

#include <string>

#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/StoryValue.h"

// @name = value;  assign(@name, value);
class AssignCommand final : public StoryCommandBase<AssignCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_VarName;
    StoryValue<> m_Value;
};

// inc(@name[, amount]) and dec(@name[, amount]).  An integer variable stays
// an integer (32-bit, wrapping); any other becomes a float.  A variable that
// does not exist is not created.
class IncDecCommandBase : public AbstractStoryCommand {
protected:
    explicit IncDecCommandBase(int sign)
        : m_Sign(sign)
    { }
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    int m_Sign;
    int m_ParamNum = 0;
    std::string m_VarName;
    StoryValue<> m_Value;
};

class IncCommand final : public ClonableWith<IncCommand, IncDecCommandBase> {
public:
    IncCommand()
        : ClonableWith(1)
    { }
};

class DecCommand final : public ClonableWith<DecCommand, IncDecCommandBase> {
public:
    DecCommand()
        : ClonableWith(-1)
    { }
};

// propset(name, value): the name is computed at run time; a name with a
// single "@" sets a local, any other name (with "@@" or no sigil) a global.
class PropSetCommand final : public StoryCommandBase<PropSetCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    // Untyped so that a name that is null (a missing variable) is told
    // apart from a text.
    StoryValue<> m_VarName;
    StoryValue<> m_Value;
};

// listset(list, index, value): replaces the element, or appends for an
// index outside the list.
class ListSetCommand final : public StoryCommandBase<ListSetCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<> m_ListValue;
    StoryValue<std::int32_t> m_IndexValue;
    StoryValue<> m_Value;
};
