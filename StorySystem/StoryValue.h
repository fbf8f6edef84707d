#pragma once
// The argument holder: one parameter of a story command or value.  Its
// syntax node decides what it is, once, at load:
//   $$            the iterator (bound in the message pass)
//   $N            message argument N (bound in the message pass)
//   @name         a local variable, @@name a global one (the variable pass)
//   an expression built by a value keyword: a constant when all its inputs
//                 are constants, otherwise evaluated in both passes
//   a literal     a number (float with ".", unsigned with "0x", else int)
//                 or the text of an identifier, string or boolean
// A holder never loses a result: a pass that finds nothing leaves the last
// one.  StoryValue<> is untyped; StoryValue<T> converts every result with
// StoryValueHelper::CastTo<T>.

#include <optional>
#include <string>

#include "StorySystem/IStoryValue.h"
#include "StorySystem/StoryValueHelper.h"

class StoryValueBinding {
public:
    StoryValueBinding() = default;
    StoryValueBinding(const StoryValueBinding& other);
    StoryValueBinding& operator=(const StoryValueBinding& other);
    StoryValueBinding(StoryValueBinding&&) noexcept = default;
    StoryValueBinding& operator=(StoryValueBinding&&) noexcept = default;

    // Reads the node; returns the result of a constant, nullopt for a
    // binding.  A "$" form, or a number literal, that does not parse raises
    // FormatException.
    std::optional<StoryObject> InitFromDsl(const ScriptableData::ISyntaxComponent& param);
    // The result of the pass, or null when the pass finds nothing.
    const StoryObject* Evaluate(const StoryObject& iterator, const StoryArgsPtr& args);
    const StoryObject* Evaluate(StoryInstance& instance);

    bool IsIterator() const { return m_ArgIndex == c_IteratorIndex; }
    int ArgIndex() const { return m_ArgIndex; }
    const std::string& LocalName() const { return m_LocalName; }
    const std::string& GlobalName() const { return m_GlobalName; }
    bool HasProxy() const { return m_Proxy != nullptr; }

private:
    static constexpr int c_NoArgument = -1;
    static constexpr int c_IteratorIndex = -2;

    void Unbind();

    int m_ArgIndex = c_NoArgument;
    std::string m_LocalName;
    std::string m_GlobalName;
    StoryObjectValuePtr m_Proxy;
};

template <class T = StoryObject>
class StoryValue final : public IStoryValue<T> {
public:
    StoryValue() = default;
    // A clone holds its own copy of a list result, so that a list folded
    // into a constant is never shared between a prototype and its clones:
    // shared, a list command of one run would change the constant for the
    // prototype, every other clone and every later run.
    StoryValue(const StoryValue& other)
        : IStoryValue<T>()
        , m_Binding(other.m_Binding)
        , m_HaveValue(other.m_HaveValue)
        , m_Value(CopyResult(other.m_Value))
    { }
    StoryValue& operator=(const StoryValue& other)
    {
        if (this != &other) {
            m_Binding = other.m_Binding;
            m_HaveValue = other.m_HaveValue;
            m_Value = CopyResult(other.m_Value);
        }
        return *this;
    }

    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        m_HaveValue = false;
        m_Value = T{};
        if (auto constant = m_Binding.InitFromDsl(param))
            Store(*constant);
    }
    std::unique_ptr<IStoryValue<T>> Clone() const override { return std::make_unique<StoryValue<T>>(*this); }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        if (const StoryObject* result = m_Binding.Evaluate(iterator, args))
            Store(*result);
    }
    void Evaluate(StoryInstance& instance) override
    {
        if (const StoryObject* result = m_Binding.Evaluate(instance))
            Store(*result);
    }
    bool HaveValue() const override { return m_HaveValue; }
    const T& Value() const override { return m_Value; }

    const StoryValueBinding& Binding() const { return m_Binding; }

private:
    static T CopyResult(const T& value)
    {
        if constexpr (std::is_same_v<T, StoryObject>) {
            return DeepCopyLists(value);
        } else if constexpr (std::is_same_v<T, ObjectListPtr>) {
            return value ? DeepCopyLists(StoryObject(value)).AsList() : value;
        } else {
            return value;
        }
    }

    void Store(const StoryObject& result)
    {
        if constexpr (std::is_same_v<T, StoryObject>)
            m_Value = result;
        else
            m_Value = StoryValueHelper::CastTo<T>(result);
        m_HaveValue = true;
    }

    StoryValueBinding m_Binding;
    bool m_HaveValue = false;
    T m_Value{};
};
