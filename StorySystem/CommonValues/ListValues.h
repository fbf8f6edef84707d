#pragma once
// The values that build and read lists.  Lists are shared by reference: a
// list a value yields is the one object that every holder of it sees.

#include <string>
#include <vector>

#include "StorySystem/CommonValues/ValueSupport.h"
#include "StorySystem/IStoryValue.h"

// stringlist(text), intlist(text), floatlist(text): the parts of a text
// separated by ",", " " and "|".  A part of intlist or floatlist that is no
// number makes the whole list empty (and logs a Debug line).
template <class Derived>
class TextListValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr || call->GetParamNum() != 1)
            return;
        m_ListString.InitFromDsl(*call->GetParam(0));
        TryUpdateValue();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        m_ListString.Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        m_ListString.Evaluate(instance);
        TryUpdateValue();
    }

private:
    void TryUpdateValue()
    {
        if (!m_ListString.HaveValue())
            return;
        this->m_Value = StoryObject(Derived::Split(m_ListString.Value()));
        this->m_HaveValue = true;
    }
    StoryValue<std::string> m_ListString;
};

class StringListValue final : public TextListValue<StringListValue> {
public:
    static constexpr std::string_view c_Keyword = "stringlist";
    static ObjectListPtr Split(const std::string& text);
};

class IntListValue final : public TextListValue<IntListValue> {
public:
    static constexpr std::string_view c_Keyword = "intlist";
    static ObjectListPtr Split(const std::string& text);
};

class FloatListValue final : public TextListValue<FloatListValue> {
public:
    static constexpr std::string_view c_Keyword = "floatlist";
    static ObjectListPtr Split(const std::string& text);
};

// list(items...): a new list of the items' values.
class ListValue final : public StoryValueBase<ListValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    std::vector<StoryValue<>> m_List;
};

// rndfromlist(list[, default]): a random element, drawn at every variable
// pass; the default (or null) for an empty list.
class RandomFromListValue final : public StoryValueBase<RandomFromListValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    int m_ParamNum = 0;
    StoryValue<> m_ListValue;
    StoryValue<> m_DefaultValue;
};

// listget(list, index[, default]): an index outside the list gives the last
// element, an empty list the default (or null).
class ListGetValue final : public StoryValueBase<ListGetValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    int m_ParamNum = 0;
    StoryValue<> m_ListValue;
    StoryValue<std::int32_t> m_IndexValue;
    StoryValue<> m_DefaultValue;
};

// listsize(list).
class ListSizeValue final : public StoryValueBase<ListSizeValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    StoryValue<> m_ListValue;
};
