#pragma once
// Text, random, clock and property values.  "propget", "rndint",
// "rndfloat" and "time" never compute at load, so they are never folded
// into constants: every command run reads the variable, draws or reads the
// clock anew.

#include <string>
#include <vector>

#include "StorySystem/CommonValues/ValueSupport.h"
#include "StorySystem/IStoryValue.h"

// propget(name[, default]): the local ("@"), global (any other name but
// "$"), iterator ("$$") or message argument ("$N") under a computed name.
class PropGetValue final : public StoryValueBase<PropGetValue>, private FreshOnCopy<StoryMessagePass> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue(StoryInstance& instance);

    int m_ParamNum = 0;
    StoryValue<std::string> m_VarName;
    StoryValue<> m_DefaultValue;
};

// rndint(min, max): uniform in [min, max); min for a span of 0 or 1.
class RandomIntValue final : public StoryValueBase<RandomIntValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    StoryValue<std::int32_t> m_Min;
    StoryValue<std::int32_t> m_Max;
};

// No operands (parameters are ignored) and a new result, Derived::Read(),
// at every variable pass; never one at load.
template <class Derived>
class ReadingValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        m_Accepted = StoryValueSupport::AcceptCall(param, Derived::c_Keyword) != nullptr;
    }
    void Evaluate(const StoryObject&, const StoryArgsPtr&) override { }
    void Evaluate(StoryInstance&) override
    {
        if (!m_Accepted)
            return;
        this->m_Value = Derived::Read();
        this->m_HaveValue = true;
    }

private:
    bool m_Accepted = false;
};

// rndfloat(): uniform in [0, 1).
class RandomFloatValue final : public ReadingValue<RandomFloatValue> {
public:
    static constexpr std::string_view c_Keyword = "rndfloat";
    static StoryObject Read();
};

// format(format, arguments...): composite formatting.
class FormatValue final : public StoryValueBase<FormatValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    StoryValue<std::string> m_Format;
    std::vector<StoryValue<>> m_FormatArgs;
};

// substring(text[, start[, length]]), counted in UTF-16 units.  Without a
// length the text runs to its end; without a start it is the whole text.
class SubstringValue final : public StoryValueBase<SubstringValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    int m_ParamNum = 0;
    StoryValue<std::string> m_String;
    StoryValue<std::int32_t> m_Start;
    StoryValue<std::int32_t> m_Length;
};

// time(): the logic clock's milliseconds, cut to their low 32 bits.
class TimeValue final : public ReadingValue<TimeValue> {
public:
    static constexpr std::string_view c_Keyword = "time";
    static StoryObject Read();
};
