#pragma once
// The value protocol of the story language.  A value is read once from its
// syntax node at load, cloned with its story instance, and evaluated in two
// passes: against the message arguments and the iterator, and against the
// story's local and global variables.

#include <memory>

#include "Common/Foundation/ClonableWith.h"
#include "ScriptableData/ISyntaxComponent.h"
#include "StorySystem/StoryObject.h"

class StoryInstance;

template <class T>
class IStoryValue {
public:
    virtual ~IStoryValue() = default;

    virtual void InitFromDsl(const ScriptableData::ISyntaxComponent& param) = 0;
    virtual std::unique_ptr<IStoryValue<T>> Clone() const = 0;
    // The message pass.
    virtual void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) = 0;
    // The variable pass.
    virtual void Evaluate(StoryInstance& instance) = 0;
    virtual bool HaveValue() const = 0;
    virtual const T& Value() const = 0;
};

using IStoryObjectValue = IStoryValue<StoryObject>;
using StoryObjectValuePtr = std::unique_ptr<IStoryObjectValue>;

// The shape the built-in value classes share: the result and whether there
// is one.  A value class derives from StoryValueBase<Itself>, whose clone
// copies the whole value (holders copy deeply).
class StoryValueResult : public IStoryObjectValue {
public:
    bool HaveValue() const override { return m_HaveValue; }
    const StoryObject& Value() const override { return m_Value; }

protected:
    void PrepareClone() { }

    bool m_HaveValue = false;
    StoryObject m_Value;
};

template <class Derived>
using StoryValueBase = ClonableWith<Derived, StoryValueResult>;

// What a value keeps from its message pass, for its variable pass: a clone
// starts without it (a FreshOnCopy record).
struct StoryMessagePass {
    StoryObject m_Iterator;
    StoryArgsPtr m_Args;
};
